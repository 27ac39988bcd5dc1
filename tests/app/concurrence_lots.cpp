// The windows of lots, movements and weighings left open while another window saves the same
// records: the lot card, the lot move, the movement correction, the change of lot of the lot lists
// and the deletion of a weighing from the weighing sheet.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "Fermes.h"
#include "growth/Ident_Pesee.h"
#include "growth/Viande.h"
#include "growth/Viande_Pesee.h"
#include "movements/Mouvements.h"
#include "movements/Mouvements_Histo.h"
#include "movements/Mouvements_Lot.h"
#include "movements/Mouvements_Lots.h"
#include "movements/Mouvements_Lots_Cons.h"
#include "movements/PropAnimLots.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/Module1.h"
#include "support/FichesLots.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace Fermes {
// Builds the farm shared by the lot cases: two buildings, lot 1 "Engrais" in Site A Bât 1 since
// 01/02/2024 with the reason "Arrivée", lot 2 "Maternité" in Site B Loge 2 since 05/01/2024, one
// movement per lot, and one sow filed in "0001 Engrais". Each data file is followed by its count
// file holding the number of records just written.
void ferme(F& f) {
    // The current day is fixed so that every window opened later in the case works from the same
    // date on each run.
    Module1.DateJour = QStringLiteral("14/03/2026");
    f.ecrit(u"\\Propos\\Admin\\PropBat.fic"_qs, ficheBatiment(1, u"Site A"_qs, u"Bât 1"_qs) + ficheBatiment(2, u"Site B"_qs, u"Loge 2"_qs));
    // Holds 2, matching the two building records written just above.
    f.ecrit(u"\\Propos\\Admin\\PropExplBat.fic"_qs, "2\r\n");
    f.ecrit(u"\\Identite\\Lots.fic"_qs,
            ficheLot({1, 1, 1, u"Engrais"_qs, u""_qs, u"Site A Bât 1"_qs, u"01/02/2024"_qs, u"__/__/____"_qs, u"Arrivée"_qs}) +
                ficheLot({2, 2, 2, u"Maternité"_qs, u""_qs, u"Site B Loge 2"_qs, u"05/01/2024"_qs, u"__/__/____"_qs, u""_qs}));
    f.ecrit(u"\\Identite\\CourLots.fic"_qs, "2\r\n");
    // The movements mirror the lots one record per lot, but their open end is an empty string
    // where the lot file uses the empty date mask.
    f.ecrit(u"\\Identite\\MvtLots.fic"_qs,
            ficheLot({1, 1, 1, u"Engrais"_qs, u""_qs, u"Site A Bât 1"_qs, u"01/02/2024"_qs, u""_qs, u"Arrivée"_qs}) +
                ficheLot({2, 2, 2, u"Maternité"_qs, u""_qs, u"Site B Loge 2"_qs, u"05/01/2024"_qs, u""_qs, u""_qs}));
    f.ecrit(u"\\Identite\\CourMvtLots.fic"_qs, "2\r\n");
    f.ecrit(u"\\Identite\\Identites.fic"_qs, ficheAnimal({1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Engrais"_qs, u""_qs,
                                                         u"Site A Bât 1"_qs, u"01/02/2024"_qs, u"__/__/____"_qs, u"Arrivée"_qs}));
    f.ecrit(u"\\Identite\\CourIdentites.fic"_qs, "1\r\n");
}

// Opens the movement register and finds the row whose first column is the lot number. It
// double-clicks column 1 of that row to raise the floating menu, triggers the action with the
// given object name and hides the menu again. It returns the register so callers can keep working
// on its grid.
Mouvements& menuLot(F& f, int lot, const QString& element) {
    auto& m = *static_cast<Mouvements*>(f.ouvre(u"Mouvements"_qs));
    Grille* g = m.Grid1();
    // Index 0 of the column maps to grid row 1, so lot 2, the second entry, lands on row 2. A
    // missing lot gives -1 and row 0, which the next check rejects.
    const int ligne = int(f.colonne(g, 0).indexOf(QString::number(lot))) + 1;
    EXPECT_GT(ligne, 0);
    g->setRow(ligne);
    g->setCol(1);
    m.Grid1_DblClick();
    // The action is looked up by object name among the menu's children. When it is absent, the
    // failure names it and nothing is triggered.
    QAction* a = m.MenuFlot()->findChild<QAction*>(element);
    EXPECT_NE(a, nullptr) << element.toStdString();
    if (a) a->trigger();
    m.MenuFlot()->hide();
    return m;
}

// Opens the move window on lot 1 and fills it without saving: the old stay closes on 09/06/2024,
// and the new one starts on 10/06/2024 in Site B Loge 2. Callers save it themselves.
Mouvements_Lots& deplacementLot1(F& f) {
    menuLot(f, 1, u"MenuFlotDeplacer"_qs);
    auto& d = Fenetres::get<Mouvements_Lots>();
    EXPECT_TRUE(d.isVisible());
    d.MaskEdBoxDate(1)->setText(u"09/06/2024"_qs);
    d.MaskEdBoxDate(2)->setText(u"10/06/2024"_qs);
    EXPECT_TRUE(F::choisit(d.Combo1(1), u"Site B Loge 2"_qs));
    return d;
}

// Opens lot 1's follow-up history, clicks its first movement and returns the correction window
// that this click shows.
Mouvements_Lots_Cons& correctionMouvement1(F& f) {
    menuLot(f, 1, u"MenuFlotSuiviLot"_qs);
    auto& h = Fenetres::get<Mouvements_Lots_Histo>();
    h.Grid1bis()->setRow(1);
    h.Grid1bis_Click();
    return Fenetres::get<Mouvements_Lots_Cons>();
}
// A weighing of the litter FR12345_0042 (rank 6) at record n.
QByteArray peseePortee(int n, const QString& date, const QString& poids, int age) {
    // Writes each field of an 824-byte weighing record at its fixed byte offset. The n given here
    // is what the register later shows in its first column.
    return Octets(824)
        .entier(0, n)
        .texte(2, u"FR12345_0042"_qs, 20)
        .entier(22, 6)
        .texte(386, date, 10)
        .entier(396, age)
        .texte(398, u"1.4"_qs, 10)
        .entier(418, 10)
        .texte(420, poids, 10)
        .entier(720, 0)
        .entier(722, 0);
}

// The litter in the animal file, with two weighings.
void porteePesee(F& f) {
    Module1.DateJour = QStringLiteral("14/03/2026");
    Octets litiere(1288);
    // These integers are zeroed before the named fields are set. Offset 106 is then overwritten
    // with 1 below.
    for (int position : {106, 108, 176, 188, 465, 510, 912, 1174, 1176}) litiere.entier(position, 0);
    f.ecrit(u"\\Identite\\Identites.fic"_qs, litiere.entier(0, 1)
                                                 .texte(4, u"FR12345_0042"_qs, 20)
                                                 .entier(24, 6)
                                                 .texte(26, u"012 006 006 001 000 16.8"_qs, 40)
                                                 .entier(106, 1)
                                                 .texte(150, u" "_qs, 1)
                                                 .texte(200, u"21/02/2026"_qs, 10)
                                                 .texte(872, u"Porcelets <8 kg"_qs, 40)
                                                 .texte(1198, u"009"_qs + QString(27, u'0') + u"005004"_qs, 40)
                                                 .b);
    f.ecrit(u"\\Identite\\CourIdentites.fic"_qs, "1\r\n");
    // The ages 8 and 17 are the day counts from 21/02/2026, the date stored in the litter record,
    // to 01/03/2026 and 10/03/2026, since February 2026 has 28 days.
    f.ecrit(u"\\Production\\Viande.fic"_qs, peseePortee(1, u"01/03/2026"_qs, u"4"_qs, 8) + peseePortee(2, u"10/03/2026"_qs, u"6"_qs, 17));
    f.ecrit(u"\\Production\\CourViande.fic"_qs, "2\r\n");
    // Points the windows that read the current animal at the litter, record 1.
    Module1.NumFicheAnimal = 1;
}

// The growth register's sheet on the litter, from its latest weighing's row.
Viande_Pesee& feuilleDuRegistre(F& f) {
    auto& v = *static_cast<Viande*>(f.ouvre(u"Viande"_qs));
    Grille* g = v.Grid1();
    // Looks for record 2, the weighing of 10/03/2026, and maps it to its grid row the same way
    // menuLot does.
    const int ligne = int(f.colonne(g, 0).indexOf(u"2"_qs)) + 1;
    EXPECT_GT(ligne, 0);
    g->setRow(ligne);
    g->setCol(1);
    v.MenuFlotFiche();
    auto& p = Fenetres::get<Viande_Pesee>();
    EXPECT_TRUE(p.isVisible());
    return p;
}

}  // namespace Fermes

namespace {
using F = FenetresConcurrentes;
using Fermes::correctionMouvement1;
using Fermes::deplacementLot1;
using Fermes::ferme;
using Fermes::feuilleDuRegistre;
using Fermes::menuLot;

// Lot 1 moved from the register: Site B Loge 2 from 10/06/2024, its stay in Site A closed on
// 09/06/2024.
void deplaceLot1(F& f) {
    // Saves the move. Pending events are then let through so that the save is complete before the
    // stale window acts.
    F::clique(deplacementLot1(f).Command1());
    F::laisseFiler();
}

// The lot card on lot 1, picked in its list.
PropAnimLots& carteLot1(F&) {
    // Row 0 of the card's list is lot 1. The click loads that lot into the card.
    auto& c = F::ouvreFenetre<PropAnimLots>();
    c.List0()->setCurrentRow(0);
    c.List0_Click();
    return c;
}

// The litter's latest weighing (row 1 of a history) deleted, after a Yes.
void supprimePremiere(F& f, Grille* historique) {
    // The Yes is pushed to the front of the answer queue, so that it answers the confirmation
    // raised by the Delete key.
    F::choisitLigne(historique, 1);
    f.repondeur.reponses.push_front(Messages::Oui);
    F::touche(historique, Qt::Key_Delete);
}

// Each case gives its name, the farm setup, the window opened with unsaved edits, the save made in
// another window, the press on the stale window's button, and the checks made on that window
// afterwards.
const std::vector<CasConcurrent> Cas = {
    {"CarteDeLot_LotDeplace", ferme,
     [](F& f) -> Fenetre* {
         PropAnimLots& c = carteLot1(f);
         c.Text1()->setText(u"Engrais B"_qs);
         return &c;
     },
     deplaceLot1, [](F&, Fenetre* w) { F::appuie(static_cast<PropAnimLots*>(w)->Command1()); },
     [](F&, Fenetre* w) {
         auto* c = static_cast<PropAnimLots*>(w);
         // The typed "Engrais B" is gone while the moved place and its first day 10/06/2024
         // appear. The card was reloaded from the records, not saved over them.
         EXPECT_EQ(c->Text1()->text(), u"Engrais"_qs);
         EXPECT_EQ(c->Combo1(1)->currentText(), u"Site B Loge 2"_qs);
         EXPECT_EQ(c->MaskEdBoxDate(0)->text(), u"10/06/2024"_qs);
     }},
    {"DeplacementDeLot_LotCorrigeSurSaCarte", ferme,
     [](F& f) -> Fenetre* {
         menuLot(f, 1, u"MenuFlotDeplacer"_qs);
         auto& d = Fenetres::get<Mouvements_Lots>();
         EXPECT_TRUE(F::choisit(d.Combo1(1), u"Site B Loge 2"_qs));
         return &d;
     },
     [](F& f) {
         PropAnimLots& c = carteLot1(f);
         c.Text1()->setText(u"Engrais B"_qs);
         c.RichTextBox()->setPlainText(u"Recompté"_qs);
         F::clique(c.Command1());
     },
     [](F&, Fenetre* w) { F::appuie(static_cast<Mouvements_Lots*>(w)->Command1()); },
     [](F&, Fenetre* w) {
         auto* d = static_cast<Mouvements_Lots*>(w);
         EXPECT_TRUE(d->estChargee());
         // The card's rename reaches the open move window as "0001 Engrais B", with the lot number
         // written on four digits as in the lot's label.
         EXPECT_EQ(d->Text(0)->text(), u"0001 Engrais B"_qs);
         EXPECT_EQ(d->RichTextBox(0)->toPlainText(), u"Recompté"_qs);
     }},
    {"CorrectionDeMouvement_LotDeplace", ferme,
     [](F& f) -> Fenetre* {
         auto& c = correctionMouvement1(f);
         EXPECT_TRUE(c.MaskEdBoxDate(3)->estVide());
         return &c;
     },
     deplaceLot1, [](F&, Fenetre* w) { F::appuie(static_cast<Mouvements_Lots_Cons*>(w)->Command1()); },
     [](F&, Fenetre* w) {
         auto* c = static_cast<Mouvements_Lots_Cons*>(w);
         EXPECT_TRUE(c->estChargee());
         // Empty before, the end of the first stay now shows 09/06/2024, the day the move closed
         // it.
         EXPECT_EQ(c->MaskEdBoxDate(3)->text(), u"09/06/2024"_qs);
     }},
    {"ChangementDeLot_LotDeLAnimalDeplace", ferme,
     [](F& f) -> Fenetre* {
         Mouvements& m = menuLot(f, 1, u"MenuFlotAnimLot"_qs);  // lot 1 in the second list
         menuLot(f, 2, u"MenuFlotAnimLot"_qs);                  // lot 2 in the first list
         auto& liste = Fenetres::get<Mouvements_Lot0>();
         // The register's current row becomes lot 2, which the change frame takes as its target.
         m.Grid1()->setRow(int(f.colonne(m.Grid1(), 0).indexOf(u"2"_qs)) + 1);  // the target: lot 2
         liste.Grid1()->setRow(1);
         liste.SelectionTroupeau();
         EXPECT_TRUE(liste.Frame1()->isVisible());
         return &liste;
     },
     deplaceLot1, [](F&, Fenetre* w) { F::appuie(static_cast<ListeLot*>(w)->Frame1()->findChild<QPushButton*>(u"Command1"_qs)); },
     [](F&, Fenetre* w) {
         auto* l = static_cast<ListeLot*>(w);
         // Loaded again as it opened, on its own lot: the change frame closed.
         EXPECT_EQ(l->Caption(), u"0001 Engrais"_qs);
         // Column 18 of the list's first animal shows the new place, Site B Loge 2.
         EXPECT_EQ(l->Grid1()->TextMatrix(1, 18), u"Site B Loge 2"_qs);
         EXPECT_FALSE(l->Frame1()->isVisible());
     }},
    {"FeuilleDePesee_PeseeSupprimeeAilleurs", Fermes::porteePesee,
     [](F& f) -> Fenetre* {
         Viande_Pesee& p = feuilleDuRegistre(f);
         F::choisitLigne(p.Grid1(), 1);
         return &p;
     },
     [](F& f) {
         // The litter record on the litter, and its weighing sheet.
         Module1.NumFicheAnimal = 1;
         auto& litiere = Fenetres::get<Repro_Entrees_Cons>();
         litiere.afficher();
         // Option 5 of the litter record opens its weighing sheet, which the next lines check.
         F::clique(litiere.Option1(5));
         auto& p = Fenetres::get<Ident_Pesee>();
         EXPECT_TRUE(p.isVisible());
         supprimePremiere(f, p.Grid1());
     },
     [](F& f, Fenetre* w) { supprimePremiere(f, static_cast<Viande_Pesee*>(w)->Grid1()); },
     [](F& f, Fenetre* w) { EXPECT_EQ(f.colonne(static_cast<Viande_Pesee*>(w)->Grid1(), 0), QStringList({u"1"_qs})); }},
};
}  // namespace

// Runs every case as a FenetresConcurrentes test under the prefix Lots, naming each one with
// nomDuCas.
INSTANTIATE_TEST_SUITE_P(Lots, FenetresConcurrentes, ::testing::ValuesIn(Cas), nomDuCas);
