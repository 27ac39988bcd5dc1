// Every animal on the farm counted at every stage of a litter, through the windows the farmer uses:
// the sow whose farrowing wrote her category "Reproduction" in the livestock summary and the head
// counts by lot, the litter after a sale in the "Nb" of the identification register and of the lot
// list, a piglet dying after the weaning, and piglets sold before it.
#include "test_portee_banc.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

#include "identification/Ident_Sorties_Engr.h"
#include "identification/Identification.h"
#include "movements/Mouvements.h"
#include "movements/Mouvements_Lot.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "ui/Grille.h"

namespace {
const QString Identites = QStringLiteral("\\Identite\\Identites.fic");

class EffectifsPortee : public PorteeBanc {
protected:
    void SetUp() override {
        PorteeBanc::SetUp();
        porteeDeBella();
    }

    // The litter record of Bella's litter (animal 2).
    static Repro_Entrees_Cons& portee() {
        Module1.NumFicheAnimal = 2;
        return ouvre<Repro_Entrees_Cons>();
    }
    QByteArray identite(int n) const { return fiche(Identites, n, 1288, 1278); }
    QByteArray effectifs() const { return identite(2).mid(1198, 36); }
    // Its "Etat au" counts, "Vivants" to "Reste (F)".
    static QStringList etat(Repro_Entrees_Cons& f) {
        QStringList r;
        for (int k = 0; k <= 11; ++k) r << f.TextNbGr(k)->text();
        return r;
    }
    static void choisitEvenement(Repro_Entrees_Cons& f, int ligne) {
        f.Grid1()->setRow(ligne);
        f.Grid1()->setCol(1);
        f.Grid1_DblClick();
    }

    // Piglets sold from the litter record's "Sortie": its exit card filled and saved.
    static void vend(int males, int femelles) {
        Repro_Entrees_Cons& f = portee();
        clique(f.Option1(7));
        auto& carte = Fenetres::get<Ident_Sorties_Engr>();
        ASSERT_TRUE(carte.isVisible());
        ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("1 Porcelets 8 kg")));
        carte.TextNb(10)->setText(QString::number(males));
        carte.TextNb(11)->setText(QString::number(femelles));
        clique(carte.Command1());
        ASSERT_FALSE(carte.estChargee());
        ASSERT_FALSE(f.estChargee());
    }
    // A weaning recorded in the litter record.
    static void sevre(int males, int femelles) {
        Repro_Entrees_Cons& f = portee();
        clique(f.Option1(4));
        tape(f.TextNb(12), QString::number(males));
        tape(f.TextNb(13), QString::number(femelles));
        clique(f.Command1());
        ASSERT_FALSE(f.estChargee());
    }

    // The livestock summary from the identification register's "Etat de l'élevage", its rows.
    static QList<QStringList> recapitulation() {
        auto& registre = static_cast<Identification&>(*ouvre(Identification::nom()));
        EXPECT_TRUE(declenche(&registre, QStringLiteral("MenuEtatTroupeau")));
        Fenetre* f = Fenetres::trouve(QStringLiteral("PropExplAnim"));
        EXPECT_TRUE(f && f->isVisible());
        Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
        QList<QStringList> r;
        for (int l = 1; l < g->Rows(); ++l) r << ligne(g, l);
        f->decharger();
        return r;
    }
    // The head counts by lot from the lot register's menu: the row of lot 0001 and the totals row,
    // the columns from "Engraissement" to "TOTAL".
    static QList<QStringList> effectifsParLot() {
        auto& lots = static_cast<Mouvements&>(*ouvre(QStringLiteral("Mouvements")));
        EXPECT_TRUE(declenche(&lots, QStringLiteral("MenuRegistreCateg")));
        Fenetre* f = Fenetres::trouve(QStringLiteral("Mvts_Categ"));
        EXPECT_TRUE(f && f->isVisible());
        Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
        EXPECT_EQ(g->Rows(), 3);
        QList<QStringList> r;
        for (int l = 1; l < g->Rows(); ++l) r << ligne(g, l).mid(3, 10);
        f->decharger();
        return r;
    }
    // The "Nb" of animals 1 (Bella) and 2 (her litter) in a herd grid.
    static QStringList nb(Grille* g) {
        QStringList r(2);
        for (int l = 1; l < g->Rows(); ++l) {
            const int n = g->TextMatrix(l, 0).toInt();
            if (n == 1 || n == 2) r[n - 1] = g->TextMatrix(l, 15);
        }
        return r;
    }
};
}  // namespace

// Bella and her 11 piglets are the 12 animals on the farm: her farrowing wrote "Reproduction", a
// category no row of the list holds, and she counts in a row of her own in the summary and in her
// lot's total in the head counts. After 4 piglets are sold, 8; the register and the lot list show
// the litter's 7 in "Nb".
TEST_F(EffectifsPortee, LaTruieQuiAMisBasEtLaPorteeVendueSontComptees) {
    EXPECT_EQ(identite(1).mid(872, 40), membre("Reproduction", 40));
    QList<QStringList> recap = recapitulation();
    ASSERT_EQ(recap.size(), 8);
    EXPECT_EQ(recap[4], QStringList({u"Truies + Portée"_qs, u"11"_qs, u"3.30"_qs, u"36.30"_qs}));
    EXPECT_EQ(recap[6], QStringList({u"Reproduction"_qs, u"1"_qs, QString(), u"0.00"_qs}));
    EXPECT_EQ(recap[7], QStringList({u"TOTAL"_qs, u"12"_qs, QString(), u"36.30"_qs}));
    const QStringList lot = {QString(), QString(), QString(), QString(), u"11"_qs, QString(), QString(), QString(), QString(), u"12"_qs};
    EXPECT_EQ(effectifsParLot(), QList<QStringList>({lot, lot}));

    vend(3, 1);
    EXPECT_EQ(effectifs(), QByteArray("011006005000000000000007000004003004"));
    recap = recapitulation();
    EXPECT_EQ(recap[4], QStringList({u"Truies + Portée"_qs, u"7"_qs, u"3.30"_qs, u"23.10"_qs}));
    EXPECT_EQ(recap[7], QStringList({u"TOTAL"_qs, u"8"_qs, QString(), u"23.10"_qs}));
    const QStringList vendue = {QString(), QString(), QString(), QString(), u"7"_qs, QString(), QString(), QString(), QString(), u"8"_qs};
    EXPECT_EQ(effectifsParLot(), QList<QStringList>({vendue, vendue}));

    auto& registre = static_cast<Identification&>(*ouvre(Identification::nom()));
    EXPECT_EQ(nb(registre.Grid1()), QStringList({u"001"_qs, u"007"_qs}));
    auto& lots = static_cast<Mouvements&>(*ouvre(QStringLiteral("Mouvements")));
    lots.Grid1()->setRow(1);
    lots.Grid1()->setCol(1);
    lots.Grid1_DblClick();
    QAction* liste = lots.MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotAnimLot"));
    ASSERT_NE(liste, nullptr);
    liste->trigger();
    auto& animaux = Fenetres::get<Mouvements_Lot0>();
    ASSERT_TRUE(animaux.isVisible());
    EXPECT_EQ(nb(animaux.Grid1()), QStringList({u"001"_qs, u"007"_qs}));
}

// The whole litter weaned, a male dies the next days: the death is saved, the living and remaining
// counts lose him, nothing is left to wean. Deleted, he is back among the living, still weaned.
TEST_F(EffectifsPortee, UnPorceletMortApresLeSevrageEstEnregistre) {
    sevre(6, 5);
    EXPECT_EQ(effectifs(), QByteArray("011006005000000000011000000000006005"));
    Repro_Entrees_Cons& f = portee();
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("1"));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(f.estChargee());
    // 4 days after the birth: not an early death.
    EXPECT_EQ(effectifs(), QByteArray("010005005001000000011000000000005005"));
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourPortees.fic")), QStringLiteral("2"));
    const QByteArray mort = fiche(QStringLiteral("\\Identite\\Portées.fic"), 2, 529, 529);
    EXPECT_EQ(mort.mid(50, 4), QByteArray("Mort"));
    EXPECT_EQ(mort.mid(24, 24), Octets(24)
                                    .entier(0, 10).entier(2, 5).entier(4, 5).entier(6, 1).entier(8, 0).entier(10, 0)
                                    .entier(12, 11).entier(14, 0).entier(16, 0).entier(18, 0).entier(20, 5).entier(22, 5)
                                    .b);

    Repro_Entrees_Cons& g = portee();
    EXPECT_EQ(etat(g), QStringList({"010", "005", "005", "001", "000", "000", "011", "000", "000", "000", "005", "005"}));
    choisitEvenement(g, 2);
    ASSERT_EQ(g.EvenementChoisi, 4);
    repondOui();
    clique(g.Command3());
    EXPECT_FALSE(g.estChargee());
    EXPECT_EQ(effectifs(), QByteArray("011006005000000000011000000000006005"));
}

// 2 males and 2 females sold before the weaning are no longer to wean; the 7 left weaned, none
// remains to wean, in the stored counts and in the litter record.
TEST_F(EffectifsPortee, VendusAvantLeSevragePuisLeResteSevre) {
    vend(2, 2);
    EXPECT_EQ(effectifs(), QByteArray("011006005000000000000007000004004003"));
    sevre(4, 3);
    EXPECT_EQ(effectifs(), QByteArray("011006005000000000007000000004004003"));
    Repro_Entrees_Cons& f = portee();
    EXPECT_EQ(etat(f), QStringList({"011", "006", "005", "000", "000", "000", "007", "000", "000", "004", "004", "003"}));
}
