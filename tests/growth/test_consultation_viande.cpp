// The two windows of the growth register that nothing opens: the performance consultation and the
// growth graph.
#include <QAction>
#include <QGroupBox>
#include <QMenuBar>

#include "BancViande.h"
#include "growth/Viande_Consultation.h"
#include "growth/Viande_Pesee.h"
#include "ui/GraphiqueCourbes.h"

namespace {
// Adds nothing to BancViande, so each test starts on its hand-written growth file of eight
// records, with the day set to 14/03/2026.
class ConsultationViande : public BancViande {};

// Reads row 0 of every column, the header row, so a test can compare all headers in one list.
QStringList enTetes(Grille* g) {
    QStringList r;
    for (int c = 0; c < g->Cols(); ++c) r << g->TextMatrix(0, c);
    return r;
}
}  // namespace

TEST_F(ConsultationViande, TablesVidesEtMenus) {
    auto& c = ouvre<Viande_Consultation>();
    EXPECT_EQ(c.Caption(), u"Tramivo - KESTRANE - Performances Croissance - Engraissement - Ferme du Val"_qs);
    // Headers only, whatever the growth file holds.
    Grille* p = c.grillePesees();
    EXPECT_EQ(enTetes(p), QStringList({u"Date"_qs, u"Poids"_qs, u"Ecart"_qs, u"GMQ"_qs, u"Ecart"_qs, u"Observation"_qs}));
    // One row means the header alone: none of the growth file's records reach this grid.
    EXPECT_EQ(p->Rows(), 1);
    EXPECT_EQ(p->ColWidth(5), 2000);
    EXPECT_EQ(p->ColWidth(0), 1000);
    Grille* a = c.grilleAptitudes();
    EXPECT_EQ(enTetes(a), QStringList({u"Date"_qs, u"Aptitude"_qs, u"Niveau"_qs, u"Observation"_qs}));
    EXPECT_EQ(a->Rows(), 1);
    EXPECT_EQ(a->ColWidth(1), 2000);
    EXPECT_EQ(a->ColWidth(2), 1000);
    EXPECT_EQ(c.controle<QGroupBox>(u"ViandeGraphiqueFrame1"_qs)->title(), u"Graphique de croissance"_qs);

    // "Enregistrer Aptitude" does nothing; "Enregistrer Pesée" opens the sheet and stays open.
    auto& feuille = Fenetres::get<Viande_Pesee>();
    // A true result means the menu item was found and triggered; the sheet, fetched beforehand,
    // stays unloaded.
    EXPECT_TRUE(declenche(&c, u"MenuAptitude"_qs));
    EXPECT_FALSE(feuille.estChargee());
    EXPECT_TRUE(declenche(&c, u"MenuPesée"_qs));
    EXPECT_TRUE(feuille.isVisible());
    // Opening the sheet must not close the consultation; only "MenuFermer" below unloads it.
    EXPECT_TRUE(c.estChargee());
    EXPECT_TRUE(declenche(&c, u"MenuFermer"_qs));
    EXPECT_FALSE(c.estChargee());
}

TEST_F(ConsultationViande, GraphiqueDeDeuxCourbesDeQuatrePoints) {
    auto& f = ouvre<Viande_Graph>();
    GraphiqueCourbes* g = f.Graph1();
    EXPECT_EQ(g->titreAbscisse(), u"Age (jours)"_qs);
    EXPECT_EQ(g->titreOrdonnee(), u"Poids (kg)"_qs);
    ASSERT_EQ(g->series().size(), 2u);
    EXPECT_EQ(g->series()[0].legende, u"Type"_qs);
    EXPECT_EQ(g->series()[1].legende, u"Animal"_qs);
    // The expected weight of the "Type" curve and of the "Animal" curve at each of the four
    // points, in order.
    const double type[] = {45, 90, 120, 150}, animal[] = {60, 100, 130, 180};
    for (size_t k = 0; k < 4; ++k) {
        // value_or(-1) turns a missing point into -1, which matches no expected weight, so a gap
        // fails the test.
        EXPECT_EQ(g->series()[0].valeurs[k].value_or(-1), type[k]);
        EXPECT_EQ(g->series()[1].valeurs[k].value_or(-1), animal[k]);
    }
    EXPECT_EQ(g->series()[0].valeurs.size(), 4u);
    EXPECT_EQ(g->etiquettes().size(), 4);
}
