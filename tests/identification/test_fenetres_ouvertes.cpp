// Cards left open while other windows save: the edit card keeps the lot moves, changes of lot and
// categories saved meanwhile; the exit card copies the animal as it stands; a litter's exit closes
// only the litter record of its own litter; "Suite (Généalogie)" shows the pedigree of the card's
// animal. Records checked byte for byte.
#include <QPushButton>

#include "identification/Genealogie.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Engr.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementRepro.h"
#include "store/FicheLot.h"
#include "store/OperationsLots.h"
#include "test_entrees_banc.h"

namespace {
const QString Lot = QStringLiteral("0001 Verraterie");
const QString Batiment = QStringLiteral("Bât. 2 - Case 4");

class FenetresOuvertes : public BancEntrees {
protected:
    void SetUp() override {
        BancEntrees::SetUp();
        ferme();
    }

    // An animal as its entry card creates it, in lot 1, born on 01/01/2026.
    int animal(const QString& ident, int bande = 0, const QString& effectifs = QString()) {
        return animalEntre(ident, bande, effectifs, [&](EnregistrementAnimal::NouvelAnimal& a) {
            FicheIdentite& id = a.identite;
            // A sow's entry, a litter's too.
            id.TypeEntree = QStringLiteral("4 Reproducteurs");
            id.NbAnimaux = QStringLiteral("01");
            id.Categorie = QStringLiteral("Truies");
            id.DateNaissance = QStringLiteral("01/01/2026");
            id.DateDebutLot = QStringLiteral("01/02/2026");
            a.entreeLot.CleAnimal = Lots::CleAnimal(id);
            a.entreeLot.Lot = Lot;
            a.entreeLot.Mouvement = QStringLiteral("E");
            a.entreeLot.DateMouvement = QStringLiteral("01/02/2026");
            a.entreeLot.Localisation = QStringLiteral("Site A");
            a.entreeLot.SiteBatiment = Batiment;
        });
    }
    QByteArray identite(int n) const { return fiche(Identites, n, 1288, 1278); }
};

// Each other save changes members that were not touched on the edit card (the lot block, the
// category, the exit code): the card's save writes the invoice typed and leaves them as the other
// save wrote them; the lot entry of the animal stays the entry it was.
TEST_F(FenetresOuvertes, LaFicheGardeCeQuUneAutreFenetreAEcrit) {
    // Each case: the other save, and the members it changes (their first byte and length).
    const struct {
        const char* nom;
        std::function<bool(int n, const QString& ident)> sauve;
        int debut, taille;
    } cas[] = {
        {"déplacement du lot",
         [](int, const QString&) {
             return Lots::deplaceLot(1, QStringLiteral("13/03/2026"), QString(),
                                     {QStringLiteral("Site B"), QStringLiteral("Loge 2"), QStringLiteral("14/03/2026"),
                                      QStringLiteral("__/__/____"), QStringLiteral("Engraissement")})
                 .ok();
         },
         914, 220},
        {"changement de lot",
         [](int n, const QString&) {
             return Lots::changeLot(n, QStringLiteral("0002 Maternité"), QStringLiteral("Site C"), QStringLiteral("Salle 1"),
                                    QStringLiteral("12/03/2026"))
                 .ok();
         },
         914, 220},
        {"avortement",
         [](int n, const QString& ident) {
             EnregistrementRepro::Femelle f;
             f.numero = n;
             f.identification = ident;
             f.lot = Lot;
             f.categorie = QStringLiteral("Truies");
             EnregistrementRepro::Evenement e;
             e.type = Repros::Avortement;
             e.libelle = QStringLiteral("Avortement");
             e.date = QStringLiteral("13/03/2026");
             e.voir = e.terme = QStringLiteral("__/__/____");
             e.rang = 1;
             return EnregistrementRepro::enregistre(f, e).ok();
         },
         872, 40},
        // The exit card opened from the edit card: its exit code.
        {"sortie",
         [](int n, const QString&) {
             Module1.NumFicheAnimal = int16_t(n);
             auto& sortie = ouvre<Ident_Sorties>();
             if (!choisit(sortie.Combo1(0), QStringLiteral("5 Réformes"))) return false;
             clique(sortie.Command1());
             return !sortie.estChargee();
         },
         150, 1},
    };
    int k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString ident = QStringLiteral("FR12ABC_1234_1234") + QString::number(++k);
        const int n = animal(ident);
        Module1.NumFicheAnimal = int16_t(n);
        auto& carte = ouvre<Ident_Entrees_Cons>();
        tape(carte.Text(3), QStringLiteral("FAC-") + QString::number(k));
        const QByteArray avant = identite(n);
        ASSERT_TRUE(c.sauve(n, ident));
        const QByteArray apres = identite(n);
        ASSERT_NE(apres.mid(c.debut, c.taille), avant.mid(c.debut, c.taille));
        const int entree = DossierAnimal::lit(n, *Animaux::vivant(n)).entrees.front();
        const QByteArray entreeAvant = fiche(AnimLots, entree, 215, 215);

        clique(carte.Command1(1));
        EXPECT_TRUE(repondeur.boites.isEmpty());
        EXPECT_FALSE(carte.estChargee());
        // The invoice typed; what the other save changed as it wrote it.
        const QByteArray apresCarte = identite(n);
        EXPECT_EQ(apresCarte.mid(607, 15), (QStringLiteral("FAC-") + QString::number(k)).leftJustified(15).toLatin1());
        EXPECT_EQ(apresCarte.mid(c.debut, c.taille), apres.mid(c.debut, c.taille));
        EXPECT_EQ(fiche(AnimLots, entree, 215, 215), entreeAvant);
    }
}

// The exit card open, the edit card saved with another breed, then the exit saved: the exit
// record holds the breed the animal has now.
TEST_F(FenetresOuvertes, LaSortieCopieLAnimalTelQuIlEst) {
    const QString ident = QStringLiteral("FR12ABC_1234_12345");
    const int n = animal(ident);
    Module1.NumFicheAnimal = int16_t(n);
    auto& edition = ouvre<Ident_Entrees_Cons>();
    clique(edition.controle<QPushButton>(QStringLiteral("Command2")));
    auto& sortie = Fenetres::get<Ident_Sorties>();
    ASSERT_TRUE(sortie.isVisible());
    edition.Combo1(1)->setEditText(QStringLiteral("Duroc"));
    clique(edition.Command1(1));
    ASSERT_FALSE(edition.estChargee());
    ASSERT_TRUE(choisit(sortie.Combo1(0), QStringLiteral("5 Réformes")));
    clique(sortie.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    ASSERT_FALSE(sortie.estChargee());
    const QByteArray s = fiche(Sorties, n, 657, 104);
    EXPECT_EQ(s, Octets(104).entier(0, n).texte(2, ident, 20).entier(22, 0).texte(24, QString(), 40).texte(64, QStringLiteral("Duroc"), 40).b);
}

// The exit of a litter closes the litter record only when it shows that litter: open on another
// litter, the record stays with what it shows.
TEST_F(FenetresOuvertes, LaSortieDePorteeNeFermeQueLaFicheDeSaPortee) {
    const QString effectifs = QStringLiteral("010005005000000000000010000000005005");
    const int premiere = animal(QStringLiteral("FR12ABC_2026______"), 3, effectifs);
    const int seconde = animal(QStringLiteral("FR12ABC_2026______"), 4, effectifs);
    for (const auto& [affichee, fermee] : {std::pair{seconde, false}, std::pair{premiere, true}}) {
        SCOPED_TRACE(affichee);
        Module1.NumFicheAnimal = int16_t(affichee);
        auto& portee = ouvre<Repro_Entrees_Cons>();
        ASSERT_TRUE(portee.estChargee());
        Module1.NumFicheAnimal = int16_t(premiere);
        auto& carte = ouvre<Ident_Sorties_Engr>();
        ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("1 Porcelets 8 kg")));
        carte.TextNb(10)->setText(QStringLiteral("1"));
        clique(carte.Command1());
        ASSERT_FALSE(carte.estChargee());
        EXPECT_EQ(portee.estChargee(), !fermee);
        portee.decharger();
    }
}

// "Suite (Généalogie)" of the edit card shows the pedigree of the card's animal, the pedigree
// window having been left open on another one.
TEST_F(FenetresOuvertes, LaSuiteMontreLaGenealogieDeLaFiche) {
    const int premier = animal(QStringLiteral("FR12ABC_1234_11111"));
    const int second = animal(QStringLiteral("FR12ABC_1234_22222"));
    for (int n : {premier, second}) {
        Module1.NumFicheAnimal = int16_t(n);
        auto& carte = ouvre<Ident_Entrees_Cons>();
        clique(carte.Command1(0));
        EXPECT_TRUE(repondeur.boites.isEmpty());
        auto& genea = Fenetres::get<IdentGenealogieCons>();
        ASSERT_TRUE(genea.isVisible());
        EXPECT_EQ(genea.numeroFiche(), n);
        EXPECT_TRUE(genea.Caption().contains(n == premier ? QStringLiteral("11111") : QStringLiteral("22222")));
        carte.decharger();
    }
}
}  // namespace
