// The lot windows left open while the lot is moved or corrected elsewhere: a save refused because
// the lot changed is shown as it now stands, and saved again it keeps the other window's change;
// an activation after another lot was double-clicked in the register keeps the window's lot.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "BancLots.h"
#include "movements/Mouvements_Histo.h"
#include "movements/Mouvements_Lot.h"
#include "movements/Mouvements_Lots.h"
#include "movements/Mouvements_Lots_Cons.h"
#include "movements/PropAnimLots.h"
#include "ui/ChampDateMasque.h"

namespace {
const QString Modifie = QStringLiteral(
    "Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.\r"
    "Elle est affichée telle qu'elle est maintenant.");

class FenetresOuvertes : public BancLots {
protected:
    void SetUp() override {
        BancLots::SetUp();
        batiments({{u"Site A"_qs, u"Bât 1"_qs}, {u"Site B"_qs, u"Loge 2"_qs}});
        lots({{1, 1, 1, u"Engrais"_qs, u""_qs, u"Site A Bât 1"_qs, u"01/02/2024"_qs, u"__/__/____"_qs, u"Arrivée"_qs},
              {2, 2, 2, u"Maternité"_qs, u""_qs, u"Site B Loge 2"_qs, u"05/01/2024"_qs, u"__/__/____"_qs, u""_qs}});
        mouvements({{1, 1, 1, u"Engrais"_qs, u""_qs, u"Site A Bât 1"_qs, u"01/02/2024"_qs, u""_qs, u"Arrivée"_qs},
                    {2, 2, 2, u"Maternité"_qs, u""_qs, u"Site B Loge 2"_qs, u"05/01/2024"_qs, u""_qs, u""_qs}});
        animaux({truie});
    }

    // A move from the register: Site `site` from `du`, the present stay closed the day before `du`.
    void deplace(int lot, const QString& site, const QString& au, const QString& du) {
        Mouvements& m = ouvreMouvements();
        menuLot(m, lot == 2 ? 1 : 2, u"MenuFlotDeplacer"_qs);
        auto& d = Fenetres::get<Mouvements_Lots>();
        ASSERT_TRUE(d.isVisible());
        d.MaskEdBoxDate(1)->setText(au);
        d.MaskEdBoxDate(2)->setText(du);
        ASSERT_TRUE(choisit(d.Combo1(1), site));
        clique(d.Command1());
        laisseFiler();
        ASSERT_FALSE(d.estChargee());
    }
    // The refusal, answered.
    void refuse(QPushButton* enregistrer) {
        const auto avant = repondeur.boites.size();
        repondOK();
        appuie(enregistrer);
        laisseFiler();
        ASSERT_EQ(repondeur.boites.size(), avant + 1);
        EXPECT_EQ(repondeur.boites.back().texte, Modifie);
    }

    const Animal truie{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Engrais"_qs, u""_qs, u"Site A Bât 1"_qs,
                       u"01/02/2024"_qs, u"__/__/____"_qs, u"Arrivée"_qs};
    // Lot 1 and the sow after its move to Site B Loge 2 from 10/06/2024.
    const Lot ancienSejour{1, 1, 1, u"Engrais"_qs, u""_qs, u"Site A Bât 1"_qs, u"01/02/2024"_qs, u"09/06/2024"_qs, u"Arrivée"_qs};
    const Lot nouveauSejour{3, 0, 1, u"Engrais"_qs, u""_qs, u"Site B Loge 2"_qs, u"10/06/2024"_qs, u"__/__/____"_qs, u""_qs};
    const Lot lotDeplace{1, 3, 1, u"Engrais"_qs, u""_qs, u"Site B Loge 2"_qs, u"10/06/2024"_qs, u"__/__/____"_qs, u""_qs};
    const Animal truieDeplacee{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Engrais"_qs, u""_qs, u"Site B Loge 2"_qs,
                               u"10/06/2024"_qs, u"__/__/____"_qs, u""_qs};
};

// A lot picked on its card, moved from the register, then the card saved with another name: the
// card is refused and shows the new place; saved again, the name joins the move.
TEST_F(FenetresOuvertes, LaCarteDeLotGardeLeDeplacement) {
    auto& c = ouvre<PropAnimLots>();
    c.List0()->setCurrentRow(0);
    c.List0_Click();
    c.Text1()->setText(u"Engrais B"_qs);
    deplace(1, u"Site B Loge 2"_qs, u"09/06/2024"_qs, u"10/06/2024"_qs);
    refuse(c.Command1());
    EXPECT_EQ(c.Text1()->text(), u"Engrais"_qs);
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Site B Loge 2"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), u"10/06/2024"_qs);
    EXPECT_EQ(lotLu(1), ficheLot(lotDeplace));

    c.Text1()->setText(u"Engrais B"_qs);
    appuie(c.Command1());
    Lot lot = lotDeplace, courant = nouveauSejour;
    lot.nom = courant.nom = u"Engrais B"_qs;
    courant.lien = 1;
    EXPECT_EQ(lotLu(1), ficheLot(lot));
    EXPECT_EQ(mouvementLu(3), ficheLot(courant));
    EXPECT_EQ(mouvementLu(1), ficheLot(ancienSejour));
    EXPECT_EQ(animalLu(1), ficheAnimal(truieDeplacee));
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "3\r\n");
}

// The correction of the lot's open stay, the lot then moved, the correction saved unchanged: the
// stay stays closed, the lot in one building.
TEST_F(FenetresOuvertes, LaCorrectionGardeLeSejourFerme) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotSuiviLot"_qs);
    auto& h = Fenetres::get<Mouvements_Lots_Histo>();
    h.Grid1bis()->setRow(1);
    h.Grid1bis_Click();
    auto& c = Fenetres::get<Mouvements_Lots_Cons>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_TRUE(c.MaskEdBoxDate(3)->estVide());
    deplace(1, u"Site B Loge 2"_qs, u"09/06/2024"_qs, u"10/06/2024"_qs);
    const QByteArray deplaces = lit(u"\\Identite\\MvtLots.fic"_qs);
    refuse(c.Command1());
    EXPECT_EQ(c.MaskEdBoxDate(3)->text(), u"09/06/2024"_qs);

    // Saved again, a remark typed: the stay keeps its end, the lot its present stay.
    c.RichTextBox(1)->setPlainText(u"Vu"_qs);
    appuie(c.Command1());
    Lot corrige = ancienSejour;
    corrige.observation = u"Vu"_qs;
    EXPECT_EQ(mouvementLu(1), ficheLot(corrige));
    EXPECT_EQ(mouvementLu(3), deplaces.mid(2 * 398, 398));
    EXPECT_EQ(lotLu(1), ficheLot(lotDeplace));
    EXPECT_EQ(h.Grid1bis()->TextMatrix(1, 6), u"09/06/2024"_qs);
}

// The change of lot of the sow into lot 2, lot 2 moved between the right button and the save: the
// change is refused; saved again, the sow takes lot 2 where it now stands.
TEST_F(FenetresOuvertes, LeChangementDeLotPrendLeLotViseTelQuIlEst) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);  // lot 1 in the second list
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);  // lot 2 in the first list
    auto& liste = Fenetres::get<Mouvements_Lot0>();
    m.Grid1()->setRow(1);
    liste.Grid1()->setRow(1);
    liste.SelectionTroupeau();
    ASSERT_TRUE(liste.Frame1()->isVisible());
    EXPECT_EQ(liste.TextF1(3)->text(), u"0002 Maternité"_qs);
    deplace(2, u"Site A Bât 1"_qs, u"28/02/2026"_qs, u"01/03/2026"_qs);
    const QByteArray avant = lit(u"\\Identite\\Identites.fic"_qs), entrees = lit(u"\\Identite\\AnimLots.fic"_qs);
    QPushButton* enregistrer = liste.Frame1()->findChild<QPushButton*>(u"Command1"_qs);
    refuse(enregistrer);
    EXPECT_EQ(lit(u"\\Identite\\Identites.fic"_qs), avant);
    EXPECT_EQ(lit(u"\\Identite\\AnimLots.fic"_qs), entrees);
    // The list loaded again as it opened: the change is asked for again.
    EXPECT_FALSE(liste.Frame1()->isVisible());
    liste.Grid1()->setRow(1);
    liste.SelectionTroupeau();
    EXPECT_EQ(liste.TextF1(3)->text(), u"0002 Maternité"_qs);
    appuie(liste.Frame1()->findChild<QPushButton*>(u"Command1"_qs));
    Animal change = truie;
    change.lot = u"0002 Maternité"_qs;
    change.site = u"Site A Bât 1"_qs;
    change.du = u"14/03/2026"_qs;
    EXPECT_EQ(animalLu(1), ficheAnimal(change));
    EXPECT_EQ(lit(u"\\Identite\\AnimLots.fic"_qs), QByteArray(Octets(215)
                                                                  .entier(0, 1)
                                                                  .texte(2, u"FR1"_qs, 30)
                                                                  .texte(32, u"0002 Maternité"_qs, 40)
                                                                  .texte(72, u"E"_qs, 1)
                                                                  .texte(73, u"14/03/2026"_qs, 10)
                                                                  .texte(123, u"Site A Bât 1"_qs, 40)
                                                                  .entier(163, 1)));
}

// Windows open on lot 1 (its move, the correction of its first stay, its card), lot 2 then
// double-clicked in the register and each window activated again: each still shows lot 1, and the
// move moves lot 1.
TEST_F(FenetresOuvertes, LActivationGardeLeLotDeLaFenetre) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotDeplacer"_qs);
    auto& d = Fenetres::get<Mouvements_Lots>();
    menuLot(m, 2, u"MenuFlotSuiviLot"_qs);
    auto& h = Fenetres::get<Mouvements_Lots_Histo>();
    h.Grid1bis()->setRow(1);
    h.Grid1bis_Click();
    auto& c = Fenetres::get<Mouvements_Lots_Cons>();
    auto& carte = ouvre<PropAnimLots>();
    carte.List0()->setCurrentRow(0);
    carte.List0_Click();

    doubleClique(m.Grid1(), 1);
    m.MenuFlot()->hide();
    EXPECT_EQ(Module1.NumFicheLot, 2);
    for (Fenetre* f : {static_cast<Fenetre*>(&carte), static_cast<Fenetre*>(&c), static_cast<Fenetre*>(&d)}) f->activer();
    EXPECT_EQ(carte.Text2()->text(), u"0001"_qs);
    EXPECT_EQ(carte.Text1()->text(), u"Engrais"_qs);
    EXPECT_EQ(c.Frame1()->title(), u"0001 Engrais"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(2)->text(), u"01/02/2024"_qs);
    EXPECT_EQ(d.Text(0)->text(), u"0001 Engrais"_qs);

    d.MaskEdBoxDate(1)->setText(u"09/06/2024"_qs);
    d.MaskEdBoxDate(2)->setText(u"10/06/2024"_qs);
    ASSERT_TRUE(choisit(d.Combo1(1), u"Site B Loge 2"_qs));
    clique(d.Command1());
    EXPECT_EQ(lotLu(1), ficheLot(lotDeplace));
    EXPECT_EQ(mouvementLu(1), ficheLot(ancienSejour));
    EXPECT_EQ(lotLu(2), ficheLot({2, 2, 2, u"Maternité"_qs, u""_qs, u"Site B Loge 2"_qs, u"05/01/2024"_qs, u"__/__/____"_qs, u""_qs}));
}
}  // namespace
