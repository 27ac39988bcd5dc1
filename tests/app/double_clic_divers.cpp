// The other windows double-clicked on their save: the farm sheet, the categories opened by the entry
// card's "+", and the identification cards, which close as their save returns.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <vector>

#include "Fermes.h"
#include "contacts/PropExplAdmin.h"
#include "identification/CarteSortie.h"
#include "identification/Genealogie.h"
#include "identification/Ident_Entrees.h"
#include "identification/Ident_Entrees_Cons.h"
#include "lists/PropAnimCateg.h"
#include "support/DoubleClic.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Animaux;

// Each case names the window, may prepare the farm, opens and edits the window, and names the save
// button. It may also give, per counter, the number of records expected to be added, and a check
// on the files written.
const std::vector<CasDoubleClic> Cas = {
    {.nom = "FicheDeLExploitation",
     .ouvre =
         [](D&) -> Fenetre* {
             auto& f = D::ouvreFenetre<PropExplAdmin>();
             // The farm's name is typed here. The file check then expects "EARL du Val" exactly
             // once in ExplAdmin.fic, so the double click must not write it twice.
             D::tape(f.Text(0), QStringLiteral("EARL du Val"));
             return &f;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropExplAdmin*>(f)->Command0(); },
     .ecrit = [](D& d) { EXPECT_EQ(d.lit(QStringLiteral("\\ExplAdmin.fic")).count("EARL du Val"), 1); }},
    // Opened by a "+": "Enregistrer" with no category being changed closes it.
    {.nom = "CategoriesParAjoutRapide",
     .ouvre =
         [](D&) -> Fenetre* {
             // The "+" at index 6 of the entry card is the one that opens the categories window
             // checked below.
             D::clique(D::ouvreFenetre<Ident_Entrees>().CommandPlus(6));
             auto& c = Fenetres::get<PropAnimCateg>();
             EXPECT_TRUE(c.isVisible());
             D::tape(c.Text2(), QStringLiteral("1"));
             return &c;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropAnimCateg*>(f)->Command1(); }},
    {.nom = "CarteDEntreeModifiee",
     .prepare = [](D&) { Fermes::animal(false); },
     .ouvre =
         [](D&) -> Fenetre* {
             Module1.NumFicheAnimal = 1;
             auto& carte = D::ouvreFenetre<Ident_Entrees_Cons>();
             // The lot changed to "0002 Maternité" is saved with no animal record added.
             carte.Combo1(7)->setEditText(QStringLiteral("0002 Maternité"));
             return &carte;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Ident_Entrees_Cons*>(f)->Command1(1); },
     .ajouts = {{Animaux, 0}}},
    {.nom = "SortieDUnReproducteur",
     .prepare = [](D&) { Fermes::animal(false); },
     .ouvre = [](D&) -> Fenetre* { return &Fermes::carteSortie(false, QStringLiteral("5 Réformes"), QStringLiteral("N1")); },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<CarteSortie*>(f)->Command1(); },
     .ajouts = {{Animaux, 0}}},
    {.nom = "Genealogie",
     .prepare = [](D&) { Fermes::animal(false); },
     .ouvre =
         [](D&) -> Fenetre* {
             // Record 1 is the animal that Fermes::animal prepared, so the genealogy card opens on
             // it.
             Module1.NumFicheAnimal = 1;
             auto& g = D::ouvreFenetre<IdentGenealogieCons>();
             g.RichTextBox()->setPlainText(QStringLiteral("Née chez Martin"));
             return &g;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<FenetreGenealogie*>(f)->Command1(); }},
};
}  // namespace

// Runs every case as a FenetresDoubleClic test under the prefix Divers, naming each one with
// nomDuDoubleClic.
INSTANTIATE_TEST_SUITE_P(Divers, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
