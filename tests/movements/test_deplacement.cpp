// The move of a lot, the two histories and the correction of a movement, driven from the lot
// register over a small fixture: lot 1 created (movement 1) and moved (movement 2), lot 2 created
// next (movement 3), and animals of both lots.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "BancLots.h"
#include "movements/Mouvements_Histo.h"
#include "movements/Mouvements_Lots.h"
#include "movements/Mouvements_Lots_Cons.h"
#include "ui/ChampDateMasque.h"

namespace {
// Fixture with two buildings, two lots and three movements. Lot 1's record points at movement 2
// and lot 2's at movement 3. Three animals are written: two in lot 2, one of them marked "V", and
// one in lot 1.
class Deplacements : public BancLots {
protected:
    void SetUp() override {
        BancLots::SetUp();
        // The buildings are numbered in this order, so in the place combos index 0 is "Nord Bât 1"
        // and index 1 is "Sud Bât 2".
        batiments({{u"Nord"_qs, u"Bât 1"_qs}, {u"Sud"_qs, u"Bât 2"_qs}});
        lots({{1, 2, 1, u"Un"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"Sevrés"_qs},
              {2, 3, 2, u"Deux"_qs, u""_qs, u"Nord Bât 1"_qs, u"05/02/2026"_qs, u"__/__/____"_qs, u"Entrée"_qs}});
        // Movement 1 is lot 1's closed stay and movement 2 its open one. Movement 3 is lot 2's
        // stay, with an empty "Au" rather than the mask, so the move has to close a stay written
        // either way.
        mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/01/2026"_qs, u"31/01/2026"_qs, u"Naissance"_qs},
                    {2, 0, 1, u"Un"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"Sevrés"_qs},
                    {3, 2, 2, u"Deux"_qs, u""_qs, u"Nord Bât 1"_qs, u"05/02/2026"_qs, u""_qs, u"Entrée"_qs}});
        // Animal records are written in this order, so animalLu(1..3) reads present, sorti and
        // autre.
        animaux({present, sorti, autre});
    }
    const Animal present{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0002 Deux"_qs, u""_qs, u"Nord Bât 1"_qs, u"05/02/2026"_qs};
    const Animal sorti{2, u"FR2"_qs, 0, u"V"_qs, u""_qs, u"Truies"_qs, u"0002 Deux"_qs, u""_qs, u"Nord Bât 1"_qs, u"05/02/2026"_qs};
    const Animal autre{3, u"FR3"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Un"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs};
};

TEST_F(Deplacements, DeplacementDUnLot) {
    Mouvements& m = ouvreMouvements();
    // The register lists lot 2 before lot 1, so row 1 is lot 2 and row 2 is lot 1 throughout these
    // tests.
    ASSERT_EQ(colonne(m.Grid1(), 1), QStringList({u"0002"_qs, u"0001"_qs}));
    menuLot(m, 1, u"MenuFlotDeplacer"_qs);
    auto& d = Fenetres::get<Mouvements_Lots>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Caption(), u"Tramivo - KESTRANE - Déplacement de Lot - Ferme du Val"_qs);
    EXPECT_EQ(d.Text(0)->text(), u"0002 Deux"_qs);
    EXPECT_EQ(d.Text(2)->text(), u"Nord Bât 1"_qs);
    EXPECT_EQ(d.MaskEdBoxDate(0)->text(), u"05/02/2026"_qs);
    // The open stay closes by default the day before today; the new one starts today.
    EXPECT_EQ(d.MaskEdBoxDate(1)->text(), u"13/03/2026"_qs);
    EXPECT_EQ(d.MaskEdBoxDate(2)->text(), u"14/03/2026"_qs);
    EXPECT_EQ(d.RichTextBox(0)->toPlainText(), u"Entrée"_qs);
    // The new-place combo starts on the lot's present place.
    EXPECT_EQ(d.Combo1(1)->currentText(), u"Nord Bât 1"_qs);

    // A new "Du" left empty is refused.
    d.MaskEdBoxDate(2)->vide();
    repondOK();
    clique(d.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Veuillez renseigner la date"_qs);
    // The movement counter still reads 3, so the refused save wrote no movement.
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "3\r\n");

    d.MaskEdBoxDate(2)->setText(u"14/03/2026"_qs);
    // Index 1 is "Sud Bât 2", the second building written in SetUp.
    choisit(d.Combo1(1), 1);
    d.RichTextBox(0)->setPlainText(u"Départ"_qs);
    d.RichTextBox(1)->setPlainText(u"Engraissement"_qs);
    // Another lot selected in the register meanwhile: the row of lot 2 is the one rewritten.
    m.Grid1()->setRow(2);
    clique(d.Command1());
    // The open stay is closed with the "Au" date and the first text box. The new movement 4 then
    // takes the new place, today's "Du" and the second text box.
    EXPECT_EQ(mouvementLu(3), ficheLot({3, 2, 2, u"Deux"_qs, u""_qs, u"Nord Bât 1"_qs, u"05/02/2026"_qs, u"13/03/2026"_qs, u"Départ"_qs}));
    EXPECT_EQ(mouvementLu(4), ficheLot({4, 0, 2, u"Deux"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, u"Engraissement"_qs}));
    // Lot 2's record now points at movement 4 and mirrors it.
    EXPECT_EQ(lotLu(2), ficheLot({2, 4, 2, u"Deux"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, u"Engraissement"_qs}));
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "4\r\n");
    Animal suit = present;
    suit.site = u"Sud Bât 2"_qs;
    suit.du = u"14/03/2026"_qs;
    suit.au = u"__/__/____"_qs;
    suit.observation = u"Engraissement"_qs;
    // Only the animal still present follows the lot. The record marked "V" and the lot 1 animal
    // stay byte for byte as written.
    EXPECT_EQ(animalLu(1), ficheAnimal(suit));
    EXPECT_EQ(animalLu(2), ficheAnimal(sorti));
    EXPECT_EQ(animalLu(3), ficheAnimal(autre));
    EXPECT_EQ(ligne(m.Grid1(), 1), QStringList({u"2"_qs, u"0002"_qs, u"Deux"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs,
                                                u"__/__/____"_qs, u"Engraissement"_qs}));
    // Lot 1's register row is left as it was.
    EXPECT_EQ(m.Grid1()->TextMatrix(2, 4), u"Sud Bât 2"_qs);
    EXPECT_EQ(m.Grid1()->TextMatrix(2, 5), u"01/02/2026"_qs);
    // The move window unloads itself after the save, so this waits for it instead of checking at
    // once.
    EXPECT_TRUE(attends([&] { return !d.estChargee(); }));
}

TEST_F(Deplacements, HistoriquesEtCorrection) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotSuiviTroupeau"_qs);
    auto& t = Fenetres::get<Mouvements_Troupeau_Histo>();
    ASSERT_TRUE(t.isVisible());
    // The herd history lists every movement of every lot, newest first.
    EXPECT_EQ(colonne(t.Grid1bis(), 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_EQ(t.Grid1bis()->TextMatrix(1, 1), u"0002"_qs);
    EXPECT_TRUE(t.Frame1()->title().isEmpty());

    menuLot(m, 2, u"MenuFlotSuiviLot"_qs);
    auto& h = Fenetres::get<Mouvements_Lots_Histo>();
    ASSERT_TRUE(h.isVisible());
    EXPECT_EQ(h.Frame1()->title(), u"0001 Un"_qs);
    // A header plus lot 1's two movements; movement 3 belongs to lot 2 and is left out.
    ASSERT_EQ(h.Grid1bis()->Rows(), 3);
    EXPECT_EQ(ligne(h.Grid1bis(), 1), QStringList({u"2"_qs, u"0001"_qs, u"Un"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs,
                                                   u"__/__/____"_qs, u"Sevrés"_qs}));
    // Row 2 is the closed first stay, ending 31/01/2026.
    EXPECT_EQ(h.Grid1bis()->TextMatrix(2, 6), u"31/01/2026"_qs);
    EXPECT_EQ(h.Grid1bis()->CellBackColor(1, 4), QColor(255, 255, 225));
    EXPECT_EQ(h.Grid1bis()->ColWidth(1), 0);
    EXPECT_EQ(h.Grid1bis()->ColWidth(4), 2000);

    // The older stay corrected: only that movement and its rows.
    const QByteArray lot1 = lotLu(1), animaux = lit(u"\\Identite\\Identites.fic"_qs);
    h.Grid1bis()->setRow(2);
    h.Grid1bis_Click();
    // The correction window reads the movement numbered by Module1.NumFicheLot, as the last test
    // sets it by hand.
    EXPECT_EQ(Module1.NumFicheLot, 1);
    auto& c = Fenetres::get<Mouvements_Lots_Cons>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.Frame1()->title(), u"0001 Un"_qs);
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Nord Bât 1"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(2)->text(), u"01/01/2026"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(3)->text(), u"31/01/2026"_qs);
    EXPECT_EQ(c.RichTextBox(1)->toPlainText(), u"Naissance"_qs);
    c.MaskEdBoxDate(2)->setText(u"02/01/2026"_qs);
    clique(c.Command1());
    EXPECT_EQ(mouvementLu(1), ficheLot({1, 1, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"02/01/2026"_qs, u"31/01/2026"_qs, u"Naissance"_qs}));
    // Both histories stay open and are rewritten. The herd history shows movement 1 on row 3
    // because it sorts newest first.
    EXPECT_EQ(h.Grid1bis()->TextMatrix(2, 5), u"02/01/2026"_qs);
    EXPECT_EQ(t.Grid1bis()->TextMatrix(3, 5), u"02/01/2026"_qs);
    EXPECT_EQ(lotLu(1), lot1);
    EXPECT_TRUE(attends([&] { return !c.estChargee(); }));

    // The current stay: the lot record and its register row too, whatever row the register shows
    // selected; the animals keep their place.
    m.Grid1()->setRow(1);
    h.Grid1bis()->setRow(1);
    h.Grid1bis_Click();
    ASSERT_TRUE(c.isVisible());
    // An open stay shows an empty "Au" box, not the mask.
    EXPECT_TRUE(c.MaskEdBoxDate(3)->estVide());
    choisit(c.Combo1(1), 0);
    c.RichTextBox(1)->setPlainText(u"Corrigé"_qs);
    clique(c.Command1());
    EXPECT_EQ(mouvementLu(2), ficheLot({2, 0, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"Corrigé"_qs}));
    // Because movement 2 is the movement lot 1 points at, the lot record takes the corrected place
    // and remark too.
    EXPECT_EQ(lotLu(1), ficheLot({1, 2, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"Corrigé"_qs}));
    EXPECT_EQ(ligne(m.Grid1(), 2), QStringList({u"1"_qs, u"0001"_qs, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/02/2026"_qs,
                                                u"__/__/____"_qs, u"Corrigé"_qs}));
    EXPECT_EQ(m.Grid1()->TextMatrix(1, 2), u"Deux"_qs);
    EXPECT_EQ(h.Grid1bis()->TextMatrix(1, 7), u"Corrigé"_qs);
    EXPECT_EQ(lit(u"\\Identite\\Identites.fic"_qs), animaux);
    // A correction rewrites in place and never adds a movement, so the counter stays at 3.
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "3\r\n");
}

TEST_F(Deplacements, CorrectionDUnLieuHorsDeLaListe) {
    // The place is not one of the buildings and the record has no observation.
    mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Ancien Bât"_qs, u"01/01/2026"_qs, u""_qs}});
    Module1.NumFicheLot = 1;
    auto& c = ouvre<Mouvements_Lots_Cons>();
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Ancien Bât"_qs);
    // The combo holds the two buildings plus the record's own place, so an old place survives the
    // correction.
    EXPECT_EQ(c.Combo1(1)->count(), 3);
    // A "Du" the farmer empties is refused.
    c.MaskEdBoxDate(2)->setFocus();
    // The date is emptied by a key press rather than by vide(), the path taken when the farmer
    // types.
    QTest::keyClick(c.MaskEdBoxDate(2), Qt::Key_Backspace);
    repondOK();
    clique(c.Command1());
    EXPECT_EQ(repondeur.boites.size(), 1);
    // The refused save leaves movement 1 exactly as written.
    EXPECT_EQ(mouvementLu(1), ficheLot({1, 1, 1, u"Un"_qs, u""_qs, u"Ancien Bât"_qs, u"01/01/2026"_qs, u""_qs}));
}
}  // namespace

// The titles shown in the two frames of the move and of its correction never lie on one another.
TEST_F(Deplacements, TitresSansChevauchement) {
    Module1.NumFicheLot = 1;
    // Both windows are opened on movement 1; the correction reads Module1.NumFicheLot, set just
    // above.
    for (Fenetre* f : std::initializer_list<Fenetre*>{&ouvre<Mouvements_Lots>(), &ouvre<Mouvements_Lots_Cons>()}) {
        for (const char* cadre : {"Frame0", "Frame1"}) {
            auto* g = f->findChild<QGroupBox*>(QString::fromLatin1(cadre));
            if (!g) continue;  // the correction has the new place alone
            QList<QLabel*> titres;
            // Only labels directly in the frame, shown and carrying text, count as titles; hidden
            // or blank ones cannot overlap visibly.
            for (QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->isVisibleTo(g) && !l->text().isEmpty()) titres << l;
            // Each pair is compared once, so three titles make three checks.
            for (int i = 0; i < titres.size(); ++i)
                for (int j = i + 1; j < titres.size(); ++j)
                    EXPECT_FALSE(titres[i]->geometry().intersects(titres[j]->geometry()))
                        << cadre << " " << titres[i]->text().toStdString() << " / " << titres[j]->text().toStdString();
        }
    }
}
