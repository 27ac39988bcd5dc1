// What the farmer types is stored as typed, or refused with a message and nothing written: head
// counts beyond the three digits of the stored counts, a treatment line ending before it starts, an
// identification or a label beginning with the deletion mark, values longer than their field.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/Fermes.h"
#include "health/PropSanitMedicaments.h"
#include "health/Repro_Prescriptions.h"
#include "health/Sanitaire_Prescriptions.h"
#include "identification/Ident_Entrees.h"
#include "identification/Ident_Entrees_Engr.h"
#include "identification/Ident_Sorties.h"
#include "lists/PropAnimRepro.h"
#include "lists/PropAnimTypes.h"
#include "movements/PropAnimLots.h"
#include "platform/PressePapiers.h"
#include "reproduction/Repro_Entrees.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "support/Collages.h"
#include "support/Concurrence.h"
#include "support/Octets.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampMasque.h"

namespace {
using F = FenetresOuvertes;

const QString Identites = QStringLiteral("\\Identite\\Identites.fic");
const QString EffectifTropGrand = QStringLiteral("Effectif supérieur à 999 : enregistrement impossible");
const QString MarqueRefusee =
    QStringLiteral("\"@@@\" en début de texte est réservé aux fiches supprimées\rEnregistrement impossible");
const QString FinAvantDebut = QStringLiteral("Fin Traitement antérieure au Début Traitement\rEnregistrement impossible");

class SaisiesRefusees : public FenetresOuvertes {
protected:
    void SetUp() override {
        FenetresOuvertes::SetUp();
        fermeDuJour();
    }

    // A save refused with `message` (OK, critical): the last box, every file as before, no journal.
    void refuse(const std::map<QString, QByteArray>& avant, const QString& message) {
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.back().texte, message);
        EXPECT_EQ(repondeur.boites.back().style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_EQ(fichiers(), avant);
        EXPECT_FALSE(existe(Journal::Fichier));
    }

    // A box emptied, then typed into.
    static void retape(QLineEdit* champ, const QString& texte) {
        champ->clear();
        tape(champ, texte);
        quitteChamp(champ);
    }

    // The group card of "FR12ABC", entered on 14/03/2026, with its males and females typed.
    Ident_Entrees_Engr& groupe(const QString& males, const QString& femelles) {
        auto& c = ouvreFenetre<Ident_Entrees_Engr>();
        tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
        quitteChamp(c.MaskEdBoxIdent());
        retape(c.TextNb(2), males);
        retape(c.TextNb(3), femelles);
        tape(c.MaskEdBoxDate(3), QStringLiteral("10012026"));
        EXPECT_TRUE(choisit(c.Combo1(2), QStringLiteral("3 Porcs charcutiers")));
        EXPECT_TRUE(choisit(c.Combo1(6), QStringLiteral("Porcs à l'engrais")));
        return c;
    }

    // Bella's birth sheet with its males and females typed again.
    Repro_Entrees& naissance(const QString& males, const QString& femelles) {
        Fermes::truie(*this);
        Repro_Entrees& f = Fermes::feuilleNaissance(*this);
        retape(f.TextNb(2), males);
        retape(f.TextNb(3), femelles);
        return f;
    }

    // The clipboard's text pasted into a box with Ctrl+V.
    static void colle(QWidget* champ, const QString& texte) {
        PressePapiers::ecritTexte(texte);
        champ->setFocus();
        touche(champ, Qt::Key_V, Qt::ControlModifier);
    }
};

// The twelve counts of 500 males and 499 females just entered, then the blanks of the member.
const QByteArray Effectifs999 = QByteArray("999500499000000000000999000000500499    ");

TEST_F(SaisiesRefusees, GroupeDe999StockeEntier) {
    auto& c = groupe(QStringLiteral("500"), QStringLiteral("499"));
    EXPECT_EQ(c.TextNb(1)->text(), QStringLiteral("999"));
    clique(c.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray id = fiche(Identites, 1, 1288);
    EXPECT_EQ(id.mid(622, 10), QByteArray("999       "));
    EXPECT_EQ(id.mid(1198, 40), Effectifs999);
}

TEST_F(SaisiesRefusees, GroupeDe1000Refuse) {
    for (const auto& [males, femelles] : {std::pair{"500", "500"}, std::pair{"600", "500"}}) {
        auto& c = groupe(QString::fromLatin1(males), QString::fromLatin1(femelles));
        const auto avant = fichiers();
        repondOK();
        clique(c.Command1(1));
        refuse(avant, EffectifTropGrand);
        EXPECT_TRUE(c.isVisible()) << males << "+" << femelles;
        c.decharger();
    }
}

TEST_F(SaisiesRefusees, PorteeDe999StockeeEntiere) {
    Repro_Entrees& f = naissance(QStringLiteral("500"), QStringLiteral("499"));
    EXPECT_EQ(f.TextNb(1)->text(), QStringLiteral("999"));
    clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    const QByteArray id = fiche(Identites, 2, 1288);
    EXPECT_EQ(id.mid(622, 10), QByteArray("999       "));
    EXPECT_EQ(id.mid(1198, 40), Effectifs999);
}

TEST_F(SaisiesRefusees, PorteeDe1000Refusee) {
    Repro_Entrees& f = naissance(QStringLiteral("500"), QStringLiteral("500"));
    const auto avant = fichiers();
    repondOK();
    clique(f.Command1());
    refuse(avant, EffectifTropGrand);
    EXPECT_TRUE(f.estChargee());
}

TEST_F(SaisiesRefusees, LigneFinissantAvantSonDebutRefusee) {
    auto& l = ouvreFenetre<Sanitaire_Prescriptions>();
    tape(l.MaskEdBoxDate(2), QStringLiteral("15032024"));
    tape(l.MaskEdBoxDate(3), QStringLiteral("01012024"));
    const auto avant = fichiers();
    repondOK();
    clique(l.Command1());
    refuse(avant, FinAvantDebut);
    EXPECT_TRUE(l.estChargee());

    // The same day, or later, is saved.
    l.MaskEdBoxDate(3)->clear();
    tape(l.MaskEdBoxDate(3), QStringLiteral("15032024"));
    clique(l.Command1());
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")), QByteArray("1\r\n"));
}

// A meat withdrawal of -28 days would end before its treatment: pasted, the box refuses it whole;
// set by any other way, the save refuses it and writes nothing. The same in both line windows.
TEST_F(SaisiesRefusees, RemanenceNegativeRefusee) {
    const QString negatif =
        QStringLiteral("Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible");
    const std::vector<std::pair<std::string, std::function<SaisiePrescription&()>>> fenetres{
        {"sanitaire", []() -> SaisiePrescription& { return ouvreFenetre<Sanitaire_Prescriptions>(); }},
        {"reproduction", []() -> SaisiePrescription& { return ouvreFenetre<Repro_Prescriptions>(); }},
    };
    int ligne = 0;
    for (const auto& [nom, ouvre] : fenetres) {
        SCOPED_TRACE(nom);
        SaisiePrescription& l = ouvre();
        QLineEdit* viande = l.TextNb(4);
        tape(viande, QStringLiteral("5"));
        touche(viande, Qt::Key_Backspace);
        for (const Collages::Collage& c : Collages::tous()) {
            SCOPED_TRACE(c.nom);
            c.colle(viande, QStringLiteral("-28"));
            EXPECT_EQ(viande->text(), QString());
        }
        // A comma pasted in the quantity is the point the keys give.
        Collages::tous().front().colle(l.TextNb(0), QStringLiteral("2,5"));
        EXPECT_EQ(l.TextNb(0)->text(), QStringLiteral("2.5"));

        viande->setText(QStringLiteral("-28"));
        const auto avant = fichiers();
        repondOK();
        clique(l.Command1());
        refuse(avant, negatif);
        EXPECT_TRUE(l.estChargee());

        // Typed longer than its member, the quantity keeps ten characters: the line stores them.
        viande->clear();
        tape(viande, QStringLiteral("28"));
        l.TextNb(0)->clear();
        tape(l.TextNb(0), QStringLiteral("123456789012"));
        EXPECT_EQ(l.TextNb(0)->text(), QStringLiteral("1234567890"));
        clique(l.Command1());
        ++ligne;
        EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")), QByteArray::number(ligne) + "\r\n");
        const QByteArray enregistree = fiche(QStringLiteral("\\Sanitaire\\ProvOrdo.fic"), ligne, 746);
        EXPECT_EQ(enregistree.mid(182, 10), QByteArray("1234567890"));
        EXPECT_EQ(enregistree.mid(254, 10), QByteArray("28        "));
    }
    repondeur.bips = 0;
}

// The identification box of every card that writes one: a paste keeps to the characters its keys
// accept, "@" among the refused ones, small letters typed as capitals, or is refused whole.
struct CarteIdentifiant {
    std::string nom;
    std::function<ChampMasque*()> ouvre;
};

TEST_F(SaisiesRefusees, IdentifiantNeCollePasLaMarque) {
    const std::vector<CarteIdentifiant> cartes{
        {"entree", [] { return ouvreFenetre<Ident_Entrees>().MaskEdBoxIdent(); }},
        {"groupe", [] { return ouvreFenetre<Ident_Entrees_Engr>().MaskEdBoxIdent(); }},
        {"truie", [] { return ouvreFenetre<PropAnimReproFem>().MaskEdBoxIdent(); }},
        {"verrat", [] { return ouvreFenetre<PropAnimReproMales>().MaskEdBoxIdent(); }},
    };
    const QString vide(18, u'_');
    for (const CarteIdentifiant& c : cartes) {
        SCOPED_TRACE(c.nom);
        ChampMasque* ident = c.ouvre();
        // The design mask: a pasted "@" stops the paste there.
        colle(ident, QStringLiteral("@@@12"));
        EXPECT_EQ(ident->text(), vide);
        // The looser mask after Backspace: the same, typed or pasted.
        touche(ident, Qt::Key_Backspace);
        colle(ident, QStringLiteral("@@@12"));
        tape(ident, QStringLiteral("@"));
        EXPECT_EQ(ident->text(), vide);
        colle(ident, QStringLiteral("ab1@2"));
        EXPECT_EQ(ident->text(), vide);
        colle(ident, QStringLiteral("ab12"));
        EXPECT_EQ(ident->text(), QStringLiteral("AB12") + QString(14, u'_'));
        colle(ident, QStringLiteral("\"x"));
        EXPECT_EQ(ident->text(), QStringLiteral("AB12") + QString(14, u'_'));
    }
    repondeur.bips = 0;
}

// A label beginning with the deletion mark, typed or pasted, in each window that writes one.
struct Libelle {
    std::string nom;
    std::function<QLineEdit*()> champ;  // the window opened, its label box
    std::function<QPushButton*()> enregistre;
    QString message;
};

TEST_F(SaisiesRefusees, LibelleMarqueRefuse) {
    const std::vector<Libelle> cas{
        {"lot", [] { return ouvreFenetre<PropAnimLots>().Text1(); }, [] { return Fenetres::get<PropAnimLots>().Command1(); },
         MarqueRefusee},
        {"liste", [] { return ouvreFenetre<PropAnimTypes>().Text1(); }, [] { return Fenetres::get<PropAnimTypes>().Command1(); },
         MarqueRefusee},
        {"medicament", [] { return ouvreFenetre<PropSanitMedicaments>().Text(0); },
         [] { return Fenetres::get<PropSanitMedicaments>().Command1(); }, QStringLiteral("Veuillez compléter les données")},
    };
    for (const Libelle& c : cas) {
        for (const bool colle_ : {false, true}) {
            SCOPED_TRACE(c.nom + (colle_ ? " colle" : " tape"));
            QLineEdit* champ = c.champ();
            champ->clear();
            if (colle_) colle(champ, QStringLiteral("@@@Nord"));
            else tape(champ, QStringLiteral("@@@Nord"));
            EXPECT_EQ(champ->text(), QStringLiteral("@@@Nord"));
            const auto avant = fichiers();
            repondOK();
            clique(c.enregistre());
            refuse(avant, c.message);
        }
    }
    // Nothing reached the lists either.
    Fenetres::get<PropAnimTypes>().decharger();
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Animaux\\Types.fic")).indexOf("@@@"), -1);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourLots.fic")).trimmed(), QByteArray("0"));
    repondeur.bips = 0;
}

// A box of the entry and exit cards takes no more characters than its member of the record holds.
struct Largeur {
    std::string nom;
    std::function<QLineEdit*()> champ;
    int largeur;
};

TEST_F(SaisiesRefusees, ChampsArretesALaLargeurDuMembre) {
    Fermes::animal(false);
    Module1.NumFicheAnimal = 1;
    auto entree = [] { return &ouvreFenetre<Ident_Entrees>(); };
    auto groupe = [] { return &ouvreFenetre<Ident_Entrees_Engr>(); };
    auto sortie = [] {
        Module1.NumFicheAnimal = 1;
        return &ouvreFenetre<Ident_Sorties>();
    };
    const std::vector<Largeur> cas{
        {"entree poids", [&] { return entree()->TextNb(5); }, 10},
        {"entree prix", [&] { return entree()->TextNb(7); }, 10},
        {"entree vehicule", [&] { return entree()->Text(2); }, 15},
        {"entree facture", [&] { return entree()->Text(3); }, 15},
        {"groupe poids", [&] { return groupe()->TextNb(6); }, 10},
        {"groupe prix", [&] { return groupe()->TextNb(8); }, 10},
        {"groupe poids naissance", [&] { return groupe()->TextNb(11); }, 10},
        {"groupe vehicule", [&] { return groupe()->Text(2); }, 15},
        {"sortie poids", [&] { return sortie()->TextNb(1); }, 10},
        {"sortie prix", [&] { return sortie()->TextNb(5); }, 10},
        {"sortie bon", [&] { return sortie()->TextNb(9); }, 10},
        {"sortie vehicule", [&] { return sortie()->Text(0); }, 15},
        {"sortie facture", [&] { return sortie()->Text(1); }, 15},
    };
    for (const Largeur& c : cas) {
        SCOPED_TRACE(c.nom);
        QLineEdit* champ = c.champ();
        champ->clear();
        // Digits, which every box of the cards accepts.
        tape(champ, QStringLiteral("123456789012345678"));
        EXPECT_EQ(champ->text(), QStringLiteral("123456789012345678").left(c.largeur));
    }
}
}  // namespace
