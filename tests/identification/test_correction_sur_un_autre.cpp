// The edit card corrected onto the number another animal carries ("déjà enregistré" answered Oui):
// refused with a word, nothing written and the card left on screen, when a record of one of them
// would then be read as the other's; made when none would.
#include <QPushButton>

#include "store/FicheAgenda.h"
#include "support/Coupures.h"
#include "test_entrees_banc.h"

namespace {
const QString Rosa = QStringLiteral("FR12345_2020_00011"), Autre = QStringLiteral("FR12345_2020_00022");
const QString DejaEnregistre = QStringLiteral("N° d'Identification déjà enregistré\rConfirmer l'enregistrement ?");

class CorrectionSurUnAutre : public BancEntrees {
protected:
    // A reminder typed in the planner for that number.
    static void rappel(const QString& animal) {
        FicheAgenda f{};
        f.DateAgenda = QStringLiteral("20/03/2026");
        f.Domaine = QStringLiteral("Identification");
        f.Objet = QStringLiteral("Boucle");
        f.Animal = animal;
        ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, f).ok());
    }
    // Animal n's edit card given the identification typed, saved, "déjà enregistré" answered Oui
    // (and, `refusee`, the box that follows OK).
    Ident_Entrees_Cons& corrige(int n, const QString& chiffres, bool refusee) {
        Module1.NumFicheAnimal = int16_t(n);
        Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
        cons.afficher();
        touche(cons.MaskEdBoxIdent(), Qt::Key_Backspace);
        tape(cons.MaskEdBoxIdent(), chiffres);
        repondOui();
        if (refusee) repondOK();
        clique(cons.Command1(1));
        return cons;
    }
};

// A reminder typed for ROSA once AUTRE was entered is ROSA's; with AUTRE under her number it would be
// AUTRE's, the latest entered: refused. Without it, nothing changes hands: made.
TEST_F(CorrectionSurUnAutre, RefuseeSiUnRappelChangeaitDeMains) {
    ferme();
    auto nee = [](EnregistrementAnimal::NouvelAnimal& a) { a.identite.DateNaissance = QStringLiteral("01/06/2020"); };
    ASSERT_EQ(animalEntre(Rosa, 0, {}, nee), 1);
    ASSERT_EQ(animalEntre(Autre, 0, {}, nee), 2);
    rappel(Rosa);
    const Coupures::Etat avant = Coupures::etat();

    Ident_Entrees_Cons& cons = corrige(2, QStringLiteral("FR12345202000011"), true);
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[0].texte, DejaEnregistre);
    EXPECT_EQ(repondeur.boites[1].texte,
              QStringLiteral("Cette correction ferait passer des enregistrements d'un animal à un autre : rien n'a été enregistré."));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonOK | Messages::IconeExclamation);
    EXPECT_TRUE(Coupures::etat() == avant);
    EXPECT_TRUE(cons.estChargee());
    EXPECT_TRUE(cons.isVisible());
    EXPECT_EQ(cons.MaskEdBoxIdent()->text(), Rosa);

    // The reminder deleted as the day list does: AUTRE takes ROSA's number, each keeping her own.
    FicheAgenda efface{};
    efface.Domaine = QStringLiteral("@@@");
    const int typed = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    ASSERT_TRUE(Enregistrements::ecrit(Agendas::Rappels.fichier, typed, efface));
    cons.decharger();
    corrige(2, QStringLiteral("FR12345202000011"), false);
    ASSERT_EQ(repondeur.boites.size(), 3);
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 2, id));
    EXPECT_EQ(id.NumIdentification.trimmed(), Rosa);
    // Her state record follows her, her note kept.
    EXPECT_EQ(fiche(Etat, 2, 246, 24), Octets(24).entier(0, 2).texte(2, Rosa, 20).entier(22, 0).b);
    EXPECT_EQ(fiche(Etat, 2, 246, 246).mid(142, 2), avant.at(QStringLiteral("Identite/Etat.fic")).mid(246 + 142, 2));
}
}  // namespace
