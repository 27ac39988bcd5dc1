// Every window opens with its whole frame on the screen: at its designed place where it has one,
// else where the system puts a new window; never with its title bar above or left of the screen.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Fermes.h"
#include "app/Agenda.h"
#include "health/PropSanitMedicaments.h"
#include "health/Sanitaire_Interventions.h"
#include "identification/Genealogie.h"
#include "lists/PropAnimRepro.h"
#include "movements/Mouvements_Lots.h"
#include "movements/PropAnimLots.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro.h"
#include "reproduction/Repro_Entrees_Cons.h"

namespace {
using F = FenetresOuvertes;

struct CasEcran {
    std::string nom;
    // The window opened as the farmer opens it, over a first-run farm.
    std::function<Fenetre*(F&)> ouvre;
    // The designed place of its frame's top left corner, in pixels, where it has one.
    std::optional<QPoint> place{};
};

// A failing row printed by its name rather than as a dump of its bytes.
void PrintTo(const CasEcran& cas, std::ostream* os) {
    *os << cas.nom;
}

class FenetresALEcran : public FenetresOuvertes, public ::testing::WithParamInterface<CasEcran> {};

// The window shown, drawn by the display, and its frame known around its inside.
TEST_P(FenetresALEcran, CadreEntierALEcran) {
    fermeDuJour();
    Fenetre* f = GetParam().ouvre(*this);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attends([f] { return f->isVisible() && f->windowHandle() && f->windowHandle()->isExposed(); }));
    const QRect ecran = f->screen()->availableGeometry();
    const QRect cadre = f->frameGeometry();
    const QRect dedans = f->geometry();
    // The frame stands around the inside: the title bar above it.
    EXPECT_TRUE(cadre.contains(dedans));
    EXPECT_LT(cadre.top(), dedans.top());
    EXPECT_TRUE(ecran.contains(cadre)) << "frame " << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x" << cadre.height()
                                      << " on " << ecran.width() << "x" << ecran.height();
    if (const auto place = GetParam().place) EXPECT_EQ(cadre.topLeft(), *place);
    // Not pinned by its build: a window without a designed place is the system's to place.
    else EXPECT_FALSE(f->testAttribute(Qt::WA_Moved));
}

const std::vector<CasEcran> Cas = {
    {"FichePortee",
     [](F& f) -> Fenetre* {
         Fermes::portee(f);
         return &Fermes::fichePortee(f);
     }},
    {"FeuilleDeNaissance",
     [](F& f) -> Fenetre* {
         Fermes::truie(f);
         return &Fermes::feuilleNaissance(f);
     }},
    {"Genealogie",
     [](F&) -> Fenetre* {
         Fermes::animal(false);
         return &F::ouvreFenetre<IdentGenealogie>();
     }},
    {"ActeSanitaire", [](F&) -> Fenetre* { return &F::ouvreFenetre<Sanitaire_Interventions>(); }},
    {"CatalogueDesMedicaments", [](F&) -> Fenetre* { return &F::ouvreFenetre<PropSanitMedicaments>(); }},
    {"CartesDesTruies", [](F&) -> Fenetre* { return &F::ouvreFenetre<PropAnimReproFem>(); }},
    // Its designed place: left 2145, top 5925 twips.
    {"CarteDeLot", [](F&) -> Fenetre* { return &F::ouvreFenetre<PropAnimLots>(); }, QPoint(143, 395)},
    {"DeplacementDeLot",
     [](F& f) -> Fenetre* {
         Fermes::ferme(f);
         return &Fermes::deplacementLot1(f);
     }},
};

std::string nomDeLaFenetre(const ::testing::TestParamInfo<CasEcran>& info) {
    return info.param.nom;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetresALEcran, ::testing::ValuesIn(Cas), nomDeLaFenetre);

// A window the farmer drags past the screen's bottom right corner, closes and opens again, twice: its
// whole frame on the screen, at the same place each time. The system forgets the frame of a window
// it hid, as X11 does: its native window goes once it is closed.
TEST_F(FenetresOuvertes, UneFenetreTireeAuCoinRouvreEntiere) {
    fermeDuJour();
    for (const char* nom : {"Sauve", "PropExplBat", "PropAnimLots"}) {
        SCOPED_TRACE(nom);
        Fenetre* f = ouvre(QString::fromLatin1(nom));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        const QRect ecran = f->screen()->availableGeometry();
        f->move(ecran.bottomRight() - QPoint(40, 8));
        std::optional<QPoint> place;
        for (const char* fois : {"rouverte", "rouverte encore"}) {
            SCOPED_TRACE(fois);
            EXPECT_TRUE(f->decharger());
            f->windowHandle()->destroy();
            f->afficher();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            const QRect cadre = f->frameGeometry();
            EXPECT_LT(cadre.top(), f->geometry().top());
            EXPECT_TRUE(ecran.contains(cadre)) << "frame " << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x"
                                              << cadre.height();
            if (place) {
                EXPECT_EQ(cadre.topLeft(), *place);
            }
            place = cadre.topLeft();
        }
        EXPECT_TRUE(f->decharger());
    }
}

// A window whose opening shows a box: the reproduction register opened from the planner on a period
// without events. The box stands over the register, and once the farmer has answered it the
// register, not the planner, is the active window.
TEST_F(FenetresOuvertes, LeRegistreOuvertSurUneBoiteVientDevant) {
    fermeDuJour();
    Agenda& agenda = demarre();
    ASSERT_TRUE(attends([&] { return QApplication::activeWindow() == &agenda; }));
    QWidget* auDessusDe = nullptr;
    const BoiteReelle boite = repondALaBoite(
        [&](QMessageBox* b) {
            auDessusDe = b->parentWidget() ? b->parentWidget()->window() : nullptr;
            QTest::keyClick(b, Qt::Key_Return);
        },
        [&] { declenche(&agenda, QStringLiteral("MenuRepro")); });
    ASSERT_TRUE(boite.vue);
    EXPECT_FALSE(boite.sansReponse);
    EXPECT_EQ(boite.texte, QStringLiteral("\n Rien en fichier pour cette période"));
    Repro& registre = Fenetres::get<Repro>();
    EXPECT_EQ(auDessusDe, &registre);
    auRepos();
    EXPECT_TRUE(registre.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &registre);
    EXPECT_EQ(Fenetres::active(), &registre);
}
