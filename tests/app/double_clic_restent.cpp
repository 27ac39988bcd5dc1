// The windows that stay open after their save, ready for the next record, their save button
// double-clicked: the breeding cards, a list editor, the address list, the sites and buildings, the
// medicine catalogue, the lot card and the weighing sheets. One save, no box.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "Fermes.h"
#include "contacts/ListeTiers.h"
#include "growth/Ident_Pesee.h"
#include "growth/Viande_Pesee.h"
#include "health/PropSanitMedicaments.h"
#include "lists/PropAnimRepro.h"
#include "lists/PropAnimTypes.h"
#include "movements/PropAnimLots.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "support/DoubleClic.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampMasque.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Pesees;

// A breeding card with its identification typed.
template <class T>
Fenetre* carteReproducteur(D&) {
    // ouvreFenetre returns a reference, so this opener hands back the address of a window that
    // exists, never null.
    auto& f = D::ouvreFenetre<T>();
    f.MaskEdBoxIdent()->setFocus();
    // The same identification is typed on the sow card and on the boar card; each case expects
    // exactly one record added to its own file after the double-click.
    D::tape(f.MaskEdBoxIdent(), QStringLiteral("NOUVEAU42"));
    return &f;
}

// An address list opened by name, its label typed (the sites and buildings keep their preset site).
Fenetre* listeTiers(const QString& nom, const QString& libelle) {
    // The window is found by its design name and cast without a check, so every name passed here
    // must open a ListeTiers; a null result is returned as it is.
    auto* f = static_cast<ListeTiers*>(D::ouvre(nom));
    // An empty label skips the typing, which is how SitesEtBatiments keeps its preset site; a null
    // window is also left untouched.
    if (f && !libelle.isEmpty()) D::tape(f->Text(0), libelle);
    return f;
}
// The address-list cases share this getter: the save is Command1 of the ListeTiers.
QWidget* boutonTiers(Fenetre* f) { return static_cast<ListeTiers*>(f)->Command1(); }

// A weighing sheet with its total weight typed and left.
Fenetre* pese(FeuillePesee& p) {
    // The first numeric field gets 80 as the total weight.
    D::tape(p.TextNb(0), QStringLiteral("80"));
    // The field is left after typing, so whatever the sheet does when the field loses focus has
    // run before the save is double-clicked.
    D::quitteChamp(p.TextNb(0));
    return &p;
}
// A weighing sheet's save is Command1 at index 0.
QWidget* boutonPesee(Fenetre* f) { return static_cast<FeuillePesee*>(f)->Command1(0); }

// Each case names the window, optionally prepares the farm, opens and fills the window, gives its
// save button, and states the records expected per file or counter; resteOuverte is set on each of
// them.
const std::vector<CasDoubleClic> Cas = {
    {.nom = "CarteDeTruie",
     .ouvre = carteReproducteur<PropAnimReproFem>,
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<FenetreReproducteurs*>(f)->Command1(); },
     .ajouts = {{QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic"), 1}},
     .resteOuverte = true},
    {.nom = "CarteDeVerrat",
     .ouvre = carteReproducteur<PropAnimReproMales>,
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<FenetreReproducteurs*>(f)->Command1(); },
     .ajouts = {{QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic"), 1}},
     .resteOuverte = true},
    {.nom = "ListeDesTypes",
     .ouvre =
         [](D&) -> Fenetre* {
             auto& f = D::ouvreFenetre<PropAnimTypes>();
             // Text1 takes the type's label and Text2 its code.
             D::tape(f.Text1(), QStringLiteral("Verrats"));
             D::tape(f.Text2(), QStringLiteral("07"));
             return &f;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropAnimTypes*>(f)->Command1(); },
     .ecrit =
         [](D&) {
             auto& f = Fenetres::get<PropAnimTypes>();
             // The ASSERT stops the check before item(6) is read when the count is not 7; a single
             // save leaves the new type as the 7th entry, code first, then a space, then the
             // label.
             ASSERT_EQ(f.List1()->count(), 7);
             EXPECT_EQ(f.List1()->item(6)->text(), QStringLiteral("07 Verrats"));
         },
     .resteOuverte = true},
    {.nom = "ListeDesTiersDivers",
     .ouvre = [](D&) { return listeTiers(QStringLiteral("PropTiersDiv"), QStringLiteral("Abeille")); },
     .bouton = boutonTiers,
     .ajouts = {{QStringLiteral("\\Propos\\Admin\\PropTiersDiv.fic"), 1}},
     .resteOuverte = true},
    {.nom = "SitesEtBatiments",
     .ouvre = [](D&) { return listeTiers(QStringLiteral("PropExplBat"), QString()); },
     .bouton = boutonTiers,
     .ajouts = {{QStringLiteral("\\Propos\\Admin\\PropExplBat.fic"), 1}},
     .resteOuverte = true},
    {.nom = "CatalogueDesMedicaments",
     .ouvre =
         [](D&) -> Fenetre* {
             auto& f = D::ouvreFenetre<PropSanitMedicaments>();
             // Only the product name is typed; one record is expected in PropSanitMedic.fic.
             D::tape(f.Text(0), QStringLiteral("Ivomec"));
             return &f;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropSanitMedicaments*>(f)->Command1(); },
     .ajouts = {{QStringLiteral("\\Propos\\Sanitaire\\PropSanitMedic.fic"), 1}},
     .resteOuverte = true},
    {.nom = "FicheDeLot",
     .ouvre =
         [](D&) -> Fenetre* {
             auto& f = D::ouvreFenetre<PropAnimLots>();
             D::tape(f.Text1(), QStringLiteral("Engrais"));
             // The lot's first date is set directly on the mask with setText instead of being
             // typed.
             f.MaskEdBoxDate(0)->setText(QStringLiteral("01/03/2026"));
             return &f;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropAnimLots*>(f)->Command1(); },
     .ajouts = {{QStringLiteral("\\Identite\\CourLots.fic"), 1}},
     .resteOuverte = true},
    {.nom = "FeuilleDePeseeDuRegistre",
     .prepare = Fermes::porteePesee,
     .ouvre = [](D& d) { return pese(Fermes::feuilleDuRegistre(d)); },
     .bouton = boutonPesee,
     .ajouts = {{Pesees, 1}},
     .resteOuverte = true},
    {.nom = "FeuilleDePeseeDeLaPortee",
     .prepare = Fermes::porteePesee,
     .ouvre =
         [](D&) -> Fenetre* {
             // NumFicheAnimal must be set before the litter record opens, because it selects the
             // animal the record shows.
             Module1.NumFicheAnimal = 1;
             auto& litiere = D::ouvreFenetre<Repro_Entrees_Cons>();
             // Option 5 of the litter record shows the Ident_Pesee sheet, checked visible next.
             D::clique(litiere.Option1(5));
             auto& p = Fenetres::get<Ident_Pesee>();
             EXPECT_TRUE(p.isVisible());
             // This sheet is weighed like the register's and counted in the same Pesees counter.
             return pese(p);
         },
     .bouton = boutonPesee,
     .ajouts = {{Pesees, 1}},
     .resteOuverte = true},
};
}  // namespace

// Each case runs as a FenetresDoubleClic test under the RestentOuvertes prefix, named by
// nomDuDoubleClic.
INSTANTIATE_TEST_SUITE_P(RestentOuvertes, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
