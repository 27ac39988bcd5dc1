// The identification windows left open while another window saves the same records: the edit
// card, the two exit edit cards and the pedigree window.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include "Fermes.h"
#include "identification/Genealogie.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Cons.h"
#include "identification/Ident_Sorties_Engr.h"
#include "identification/Ident_Sorties_Engr_Cons.h"
#include "identification/Identification.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "ui/ChampMasque.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace Fermes {
// Creates animal 1 as a breeding sow, or as a litter in bande 3 with head counts; an ASSERT
// failure returns from here.
void animal(bool portee) {
    // Fixes the working date, so every case runs on the same day.
    Module1.DateJour = QStringLiteral("14/03/2026");
    EnregistrementAnimal::NouvelAnimal a;
    FicheIdentite& id = a.identite;
    id.CodePays = QStringLiteral("FR");
    // The litter and the breeding animal are given different identifications.
    id.NumIdentification = portee ? QStringLiteral("FR12ABC_2026______") : QStringLiteral("FR12ABC_1234_12345");
    id.Bande = int16_t(portee ? 3 : 0);
    id.Race = QStringLiteral("14 Large White/Piétrain");
    id.TypeEntree = QStringLiteral("4 Reproducteurs");
    id.CodeSortie = QStringLiteral(" ");
    id.DateEntree = QStringLiteral("10/01/2026");
    id.DateNaissance = QStringLiteral("01/01/2026");
    id.NbAnimaux = QStringLiteral("01");
    id.Categorie = QStringLiteral("Truies");
    id.Lot = QStringLiteral("0001 Verraterie");
    id.DateDebutLot = QStringLiteral("01/02/2026");
    // Only a litter carries head counts.
    if (portee) id.Effectifs = QStringLiteral("010005005000000000000010000000005005");
    ASSERT_TRUE(EnregistrementAnimal::cree(a).ok());
}

// Module1.NumFicheAnimal is set first so that the card opens on animal 1; the card is filled but
// not saved, and the caller decides when to save.
CarteSortie& carteSortie(bool portee, const QString& type, const QString& note) {
    Module1.NumFicheAnimal = 1;
    CarteSortie* c = portee ? static_cast<CarteSortie*>(&F::ouvreFenetre<Ident_Sorties_Engr>())
                            : static_cast<CarteSortie*>(&F::ouvreFenetre<Ident_Sorties>());
    // EXPECT, not ASSERT: a type missing from the list fails the test, but the card is still
    // filled and returned.
    EXPECT_TRUE(F::choisit(c->Combo1(0), type));
    // Only the litter card is given this count; the "1" is read back as "001" after the litter's
    // save.
    if (portee) c->TextNb(10)->setText(QStringLiteral("1"));
    F::tape(c->Text(3), note);
    return *c;
}
// Finds the animal's row by its number in column 0, double-clicks it and chooses "Effacer" from
// its menu, answering both questions with "Oui".
void supprimeDuRegistre(F& t, int animal) {
    auto* registre = static_cast<Identification*>(OuvreFenetre(Identification::nom()));
    ASSERT_NE(registre, nullptr);
    Grille* g = registre->Grid1();
    int ligne = 0;
    // Row 0 is skipped, and the `!ligne` condition stops the scan at the first row that matches.
    for (int l = 1; l < g->Rows() && !ligne; ++l)
        if (g->TextMatrix(l, 0).trimmed() == QString::number(animal)) ligne = l;
    ASSERT_GT(ligne, 0) << "animal " << animal << " is not in the register";
    // The row is made current before the double-click handler is called directly, so the handler
    // acts on the animal's row.
    g->setRow(ligne);
    g->setCol(1);
    registre->Grid1_DblClick();
    QAction* effacer = registre->MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotEffacer"));
    ASSERT_NE(effacer, nullptr);
    // Both answers are queued before the trigger, because the two questions are asked during it;
    // an empty queue afterwards shows that both were asked.
    t.repondOui();
    t.repondOui();
    effacer->trigger();
    ASSERT_TRUE(t.repondeur.reponses.empty()) << "the deletion did not ask both questions";
}

// Opens the animal's edit card, sets the identification through the mask, presses save and expects
// the card to unload.
void corrigeSurLaCarte(F& t, int animal, const QString& identification) {
    Module1.NumFicheAnimal = static_cast<int16_t>(animal);
    auto& carte = F::ouvreFenetre<Ident_Entrees_Cons>();
    ASSERT_TRUE(carte.MaskEdBoxIdent()->fixeTexte(identification));
    // The card asks for a type of entry.
    if (carte.Combo1(2)->currentText().trimmed().isEmpty()) F::choisit(carte.Combo1(2), 0);
    F::appuie(carte.Command1(1));
    // Lets queued events run before checking that the save closed the card.
    t.laisseFiler();
    ASSERT_FALSE(carte.estChargee());
}
}  // namespace Fermes

namespace {
using F = FenetresConcurrentes;
using Fermes::animal;

// An exit saved on the exit card of animal 1 (the litter's, or the breeding animal's).
void sortie(F&, bool portee, const QString& type, const QString& note) {
    // Opens the exit card with the given type and note, then saves it; the card must close.
    CarteSortie& c = Fermes::carteSortie(portee, type, note);
    F::clique(c.Command1());
    ASSERT_FALSE(c.estChargee());
}

// Each case lists, in order, its name, its preparation, the opened window with unsaved edits, the
// other save, this window's save, and the checks of what it shows afterwards.
const std::vector<CasConcurrent> Cas = {
    {"FicheDEntreeEtChangementDeLot",
     [](F&) { animal(false); },
     [](F&) -> Fenetre* {
         Module1.NumFicheAnimal = 1;
         auto& carte = F::ouvreFenetre<Ident_Entrees_Cons>();
         // An unsaved lot edit that the lot change below must replace.
         carte.Combo1(7)->setEditText(QStringLiteral("0002 Maternité"));
         return &carte;
     },
     // The lot lists' change of lot: the sow enters lot 3.
     [](F&) {
         // Moves animal 1 to lot 3 on site C, room 1, from 12/03/2026; the move must succeed.
         ASSERT_TRUE(Lots::changeLot(1, QStringLiteral("0003 Quarantaine"), QStringLiteral("Site C"), QStringLiteral("Salle 1"),
                                     QStringLiteral("12/03/2026"))
                         .ok());
     },
     [](F&, Fenetre* f) { F::appuie(static_cast<Ident_Entrees_Cons*>(f)->Command1(1)); },
     [](F&, Fenetre* f) {
         auto* carte = static_cast<Ident_Entrees_Cons*>(f);
         ASSERT_TRUE(carte->estChargee());
         EXPECT_EQ(carte->Combo1(7)->currentText(), QStringLiteral("0003 Quarantaine"));
         // The card shows the moved lot's room, and the unsaved "0002 Maternité" is gone.
         EXPECT_EQ(carte->Text(5)->text(), QStringLiteral("Salle 1"));
     }},
    {"ModificationDeLaSortieDUnReproducteur",
     [](F& t) {
         animal(false);
         // The exit saved first, which the edit card then opens on.
         sortie(t, false, QStringLiteral("5 Réformes"), QStringLiteral("N1"));
     },
     [](F&) -> Fenetre* {
         Module1.NumFicheAnimal = 1;
         auto& carte = F::ouvreFenetre<Ident_Sorties_Cons>();
         // An unsaved edit, expected empty once the other exit has been saved.
         F::tape(carte.Text(2), QStringLiteral("E"));
         return &carte;
     },
     [](F& t) { sortie(t, false, QStringLiteral("3 Porcs charcutiers"), QStringLiteral("N2")); },
     [](F&, Fenetre* f) { F::appuie(static_cast<CarteSortie*>(f)->Command1()); },
     [](F&, Fenetre* f) {
         auto* carte = static_cast<CarteSortie*>(f);
         ASSERT_TRUE(carte->estChargee());
         EXPECT_EQ(carte->Combo1(0)->currentText(), QStringLiteral("3 Porcs charcutiers"));
         EXPECT_EQ(carte->Text(3)->text(), QStringLiteral("N2"));
         EXPECT_EQ(carte->Text(2)->text(), QString());
     }},
    {"ModificationDUneSortieDePortee",
     [](F& t) {
         animal(true);
         sortie(t, true, QStringLiteral("1 Porcelets 8 kg"), QStringLiteral("N1"));
     },
     [](F&) -> Fenetre* {
         Module1.NumFicheAnimal = 1;
         // The litter exit card needs both the animal's number and the litter's number.
         Module1.NumFichePortee = 1;
         auto& carte = F::ouvreFenetre<Ident_Sorties_Engr_Cons>();
         // An unsaved note, which must be cleared by the other save.
         carte.RichTextBox()->setPlainText(QStringLiteral("Corrigée"));
         return &carte;
     },
     [](F& t) { sortie(t, true, QStringLiteral("2 Porcelets 25 kg"), QStringLiteral("N2")); },
     [](F&, Fenetre* f) { F::appuie(static_cast<CarteSortie*>(f)->Command1()); },
     [](F&, Fenetre* f) {
         auto* carte = static_cast<CarteSortie*>(f);
         ASSERT_TRUE(carte->estChargee());
         EXPECT_EQ(carte->Text(3)->text(), QStringLiteral("N2"));
         EXPECT_EQ(carte->RichTextBox()->toPlainText(), QString());
         // The "1" that carteSortie typed for the litter, shown padded.
         EXPECT_EQ(carte->TextNb(10)->text(), QStringLiteral("001"));
     }},
    {"GenealogieDuDernierAnimal",
     [](F&) { animal(false); },
     [](F&) -> Fenetre* {
         // Opened without setting an animal number; its unsaved note must give way to the edit
         // card's save.
         auto& genea = F::ouvreFenetre<IdentGenealogie>();
         genea.RichTextBox()->setPlainText(QStringLiteral("Achetée"));
         return &genea;
     },
     // The pedigree of the same animal saved from its edit card's "Suite (Généalogie)".
     [](F&) {
         Module1.NumFicheAnimal = 1;
         // The edit card's pedigree window opens on animal 1, and its save must close it.
         auto& cons = F::ouvreFenetre<IdentGenealogieCons>();
         cons.RichTextBox()->setPlainText(QStringLiteral("Née chez Martin"));
         F::clique(cons.Command1());
         ASSERT_FALSE(cons.estChargee());
     },
     [](F&, Fenetre* f) { F::appuie(static_cast<FenetreGenealogie*>(f)->Command1()); },
     [](F&, Fenetre* f) {
         auto* genea = static_cast<FenetreGenealogie*>(f);
         ASSERT_TRUE(genea->estChargee());
         // The pedigree window shows the note saved from the edit card.
         EXPECT_EQ(genea->RichTextBox()->toPlainText(), QStringLiteral("Née chez Martin"));
     }},
};
}  // namespace

// Each case takes its test name from nomDuCas, under the Identification prefix.
INSTANTIATE_TEST_SUITE_P(Identification, FenetresConcurrentes, ::testing::ValuesIn(Cas), nomDuCas);
