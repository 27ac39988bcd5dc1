// The health windows double-clicked on their save: a new act and a pending line of the health
// register, the corrections of an act and of a line, a building intervention, the lists opened by a
// "+" from the act or from the medicine catalogue, and the register's column settings.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "Fermes.h"
#include "contacts/ListeTiers.h"
#include "health/PropSanitAdministration.h"
#include "health/PropSanitAffections.h"
#include "health/PropSanitMedicaments.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Bat_Enr.h"
#include "health/Sanitaire_Batiments.h"
#include "health/Sanitaire_Interventions.h"
#include "health/Sanitaire_Interventions_Cons.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "health/Sanitaire_Prescriptions.h"
#include "health/Sanitaire_Prescriptions_Cons.h"
#include "store/FicheMedicament.h"
#include "store/FicheProposition.h"
#include "store/FichiersListes.h"
#include "support/DoubleClic.h"
#include "ui/Grille.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Actes;
using CompteursDoubleClic::Lignes;
using CompteursDoubleClic::LignesEnAttente;
using CompteursDoubleClic::Rappels;

// Bella, and a medicine of 3 days in the catalogue.
void truieEtMedicament(D& d) {
    // Bella is created first; the medicine is added to the catalogue after her.
    Fermes::truie(d);
    FicheMedicament m{};
    m.NomProduit = QStringLiteral("Amoxival");
    m.MatiereActive = QStringLiteral("Amoxicilline");
    m.Quantite = QStringLiteral("2");
    // The 3 days here are why InterventionSanitaire expects Rappels to grow by 3 from its one
    // line.
    m.NbJours = QStringLiteral("3");
    m.PreventifCuratif = 1;
    // An ASSERT failure here only returns from this helper; the test records it as a failure.
    ASSERT_TRUE(Medicaments::ajoute(m).ok());
}

// Bella picked from the herd list of the health register, then her act's entry opened.
Sanitaire_Interventions& acteDeBella(D&) {
    Sanitaire& r = D::ouvreFenetre<Sanitaire>();
    // Command0 of the register opens the herd picker.
    D::clique(r.controle<QPushButton>(QStringLiteral("Command0")));
    auto& troupeau = Fenetres::get<Sanitaire_ListeTroupeau>();
    // Row 1 is the first animal row, Bella's; the current row and the selection are both set
    // before SelectionTroupeau adds her to the register's list.
    troupeau.Grid1()->setRow(1);
    troupeau.Grid1()->setRowSel(1);
    troupeau.SelectionTroupeau();
    // The right button on the register's list opens the intervention entry for the animals listed.
    r.OuvreSaisieIntervention(Qt::RightButton);
    auto& s = Fenetres::get<Sanitaire_Interventions>();
    EXPECT_TRUE(s.isVisible());
    // The act's object is picked from Combo1(1); choisit returns false when "Blessure" is not
    // among its entries.
    EXPECT_TRUE(D::choisit(s.Combo1(1), QStringLiteral("Blessure")));
    return s;
}

// The act's prescription window, the catalogue's medicine picked.
Sanitaire_Prescriptions& ligneDuMedicament(Sanitaire_Interventions& s) {
    // Command0 of the act opens its prescription-line window.
    D::clique(s.Command0());
    auto& p = Fenetres::get<Sanitaire_Prescriptions>();
    EXPECT_TRUE(p.isVisible());
    // Row 0 is the catalogue's first medicine, Amoxival when truieEtMedicament prepared the farm.
    p.List0()->setCurrentRow(0);
    return p;
}

// The window a "+" opened, by its design name; null when it did not open.
template <class T>
T* listeOuverte(const QString& nom) {
    // dynamic_cast gives null both when no window has that name and when the window found is not a
    // T.
    auto* f = dynamic_cast<T*>(Fenetres::trouve(nom));
    EXPECT_TRUE(f && f->isVisible()) << nom.toStdString();
    // A missing or hidden window yields null, so the case types nothing and hands null back.
    return f && f->isVisible() ? f : nullptr;
}

template <class T>
QWidget* commande1(Fenetre* f) {
    // The cast is unchecked: each case passes only windows of the type it names.
    return static_cast<T*>(f)->Command1();
}

// None of these cases sets resteOuverte.
const std::vector<CasDoubleClic> Cas = {
    // The act with one line of 3 days: the act, its line's copy, the reminders of the treatment.
    {.nom = "InterventionSanitaire",
     .prepare = truieEtMedicament,
     .ouvre =
         [](D& d) -> Fenetre* {
             Sanitaire_Interventions& s = acteDeBella(d);
             // Text(0) of the act gets the prescription reference.
             D::tape(s.Text(0), QStringLiteral("ORD-1"));
             // Saving the line first attaches it to the act; laisseFiler runs the queued events
             // before the act's own save is double-clicked, which should add 1 act, 1 line and 3
             // reminders.
             D::clique(ligneDuMedicament(s).Command1());
             D::laisseFiler();
             return &s;
         },
     .bouton = commande1<Sanitaire_Interventions>,
     .ajouts = {{Actes, 1}, {Lignes, 1}, {Rappels, 3}}},
    {.nom = "PrescriptionEnAttente",
     .prepare = truieEtMedicament,
     .ouvre = [](D& d) -> Fenetre* { return &ligneDuMedicament(acteDeBella(d)); },
     .bouton = commande1<Sanitaire_Prescriptions>,
     .ajouts = {{LignesEnAttente, 1}, {Lignes, 0}}},
    {.nom = "CorrectionDUnActe",
     .prepare = Fermes::acteDeDeuxAnimaux,
     .ouvre =
         [](D& d) -> Fenetre* {
             // The act prepared by acteDeDeuxAnimaux is opened for correction and its cost
             // changed; a correction saved twice must add no act and no line.
             auto* c = static_cast<Sanitaire_Interventions_Cons*>(Fermes::acte<Sanitaire_Interventions_Cons>(d));
             c->TextNb(1)->setText(QStringLiteral("35"));
             return c;
         },
     .bouton = commande1<Sanitaire_Interventions_Cons>,
     .ajouts = {{Actes, 0}, {Lignes, 0}}},
    {.nom = "CorrectionDUneLigne",
     .prepare = Fermes::acteDeDeuxAnimaux,
     .ouvre =
         [](D& d) -> Fenetre* {
             auto* p = static_cast<Sanitaire_Prescriptions_Cons*>(Fermes::ligneConsultee<Sanitaire_Prescriptions_Cons>(d));
             // Only the line's quantity changes, so Lignes must not grow.
             p->TextNb(0)->setText(QStringLiteral("3"));
             return p;
         },
     .bouton = commande1<Sanitaire_Prescriptions_Cons>,
     .ajouts = {{Lignes, 0}}},
    {.nom = "InterventionSurUnBatiment",
     .prepare =
         [](D& d) {
             Fermes::ferme(d);
             // One "Désinfection" entry is written to the buildings' intervention list before the
             // window opens, so the entry window has an item 0 to pick.
             ASSERT_TRUE(Listes::ecrit(FichiersListes::InterventionsBatiments,
                                       {Listes::fiche(QStringLiteral("Désinfection"), QString(), 1)}));
         },
     .ouvre =
         [](D&) -> Fenetre* {
             // declenche triggers the MenuEnr action of the buildings window and reports whether
             // it ran; that action shows Sanitaire_Bat_Enr.
             EXPECT_TRUE(D::declenche(&D::ouvreFenetre<Sanitaire_Batiments>(), QStringLiteral("MenuEnr")));
             auto& e = Fenetres::get<Sanitaire_Bat_Enr>();
             // Item 0 of each of the two lists is double-clicked to pick it.
             D::doubleCliqueElement(e.List1(), 0);
             D::doubleCliqueElement(e.List2(), 0);
             // 100 is typed in the first numeric field; one TotBat record is expected and
             // Batiments.fic is then checked by its byte size.
             D::tape(e.TextNb(0), QStringLiteral("100"));
             return &e;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Sanitaire_Bat_Enr*>(f)->Command3(); },
     .ajouts = {{QStringLiteral("\\Sanitaire\\TotBat.fic"), 1}},
     .ecrit = [](D& d) { EXPECT_EQ(d.lit(QStringLiteral("\\Sanitaire\\Batiments.fic")).size(), 352); }},
    // The affection added from the act's "+": the list written once as it closes, with it once.
    {.nom = "AffectionsParAjoutRapide",
     .prepare = Fermes::truie,
     .ouvre =
         [](D& d) -> Fenetre* {
             // The act's second "+" opens the affections list.
             D::clique(acteDeBella(d).CommandPlus(1));
             auto* l = listeOuverte<PropSanitAffections>(PropSanitAffections::nom());
             if (l) D::tape(l->Text1(), QStringLiteral("Plaie au groin"));
             return l;
         },
     .bouton = commande1<PropSanitAffections>,
     .ecrit =
         [](D& d) {
             const QByteArray liste = d.lit(FichiersListes::Affections);
             // The label is searched padded with spaces to 40 bytes, so a count of 1 shows it was
             // written once when the list closed.
             EXPECT_EQ(liste.count(QByteArray("Plaie au groin").leftJustified(40, ' ')), 1);
         }},
    {.nom = "IntervenantsParAjoutRapide",
     .prepare = Fermes::truie,
     .ouvre =
         [](D& d) -> Fenetre* {
             // The act's first "+" opens the PropTiersSanit address list; one record is expected
             // in its file.
             D::clique(acteDeBella(d).CommandPlus(0));
             auto* l = listeOuverte<ListeTiers>(QStringLiteral("PropTiersSanit"));
             if (l) D::tape(l->Text(0), QStringLiteral("Dr Durand"));
             return l;
         },
     .bouton = commande1<ListeTiers>,
     .ajouts = {{QStringLiteral("\\Propos\\Admin\\PropTiersSanit.fic"), 1}}},
    // The first column hidden.
    {.nom = "ColonnesDuRegistre",
     .ouvre =
         [](D&) -> Fenetre* {
             auto& r = D::ouvreFenetre<Sanitaire_Parametres>();
             // The first checkbox found is cleared, so the settings file holds 0 first and 1 for
             // the 15 others.
             r.findChildren<QCheckBox*>().front()->setChecked(false);
             return &r;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return f->controle<QPushButton>(QStringLiteral("Command1")); },
     .ecrit =
         [](D& d) {
             // Exact equality on the whole file: one line of 16 flags ending in CRLF, so a second
             // write appended to it fails the check.
             EXPECT_EQ(d.lit(QStringLiteral("\\Propos\\Paramètres\\SanitaireParamètres.fic")),
                       "0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
         }},
    {.nom = "UnitesParAjoutRapide",
     .ouvre =
         [](D&) -> Fenetre* {
             // The catalogue's third "+" opens the administration list; this case needs no farm
             // prepared.
             D::clique(D::ouvreFenetre<PropSanitMedicaments>().CommandPlus(2));
             auto* a = listeOuverte<PropSanitAdministration>(PropSanitAdministration::nom());
             // The unit is typed in Text(2) and saved by Command(2), the third field and button of
             // that window.
             if (a) D::tape(a->Text(2), QStringLiteral("dose"));
             return a;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<PropSanitAdministration*>(f)->Command(2); },
     .ecrit =
         [](D& d) {
             const QByteArray liste = d.lit(QStringLiteral("\\Propos\\Sanitaire\\Unités.fic"));
             // The unit is counted padded to 40 bytes, like the affection above; one match means
             // one write.
             EXPECT_EQ(liste.count(QByteArray("dose").leftJustified(40, ' ')), 1);
         }},
};
}  // namespace

// The health cases run as FenetresDoubleClic tests under the Sante prefix.
INSTANTIATE_TEST_SUITE_P(Sante, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
