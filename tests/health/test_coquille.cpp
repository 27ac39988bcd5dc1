// The health-lists shell.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "BancSanitaire.h"
#include "health/PropSanit.h"
#include "health/PropSanitPlanGestation.h"
#include "store/Module1.h"

namespace {
// Derives from Banc rather than BancSanitaire and runs first-start setup. The title suffix set
// here ends every caption checked below.
class CoquilleSanit : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Bois");
    }
    // Triggers one of the shell's actions by object name. A missing action fails the test, but
    // since this is an ASSERT inside a helper, it returns only from the helper and the caller
    // continues.
    static void declenche(Fenetre& f, const QString& nom) {
        QAction* a = f.findChild<QAction*>(nom);
        ASSERT_NE(a, nullptr) << nom.toStdString();
        a->trigger();
    }
};
}  // namespace

TEST_F(CoquilleSanit, CaptionMenusEtFermeture) {
    PropSanit& c = Fenetres::get<PropSanit>();
    c.afficher();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Sanitaire - Ferme du Bois"));
    QStringList barre;
    for (QAction* a : c.barreMenus()->actions()) barre << a->text();
    // The menu bar has ten entries, in exactly this order.
    EXPECT_EQ(barre, QStringList({QStringLiteral("MENU GENERAL"), QStringLiteral("Plan de Gestation"),
                                  QStringLiteral("Plan sanitaire général"), QStringLiteral("Prophylaxies"),
                                  QStringLiteral("Affections, interventions"), QStringLiteral("Modes d'administration"),
                                  QStringLiteral("Médicaments"), QStringLiteral("Bâtiments"),
                                  QStringLiteral("Carnet d'adresses"), QStringLiteral("Aide")}));
    // The shell's own item under "Propositions" shows it, then closes it.
    declenche(c, QStringLiteral("MenuProposSanitaire"));
    // Closing is waited for, not assumed to happen within the trigger.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
    // Closing the shell this way leaves Module1.ListeAppelee empty.
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}

TEST_F(CoquilleSanit, SeptListesEtPlansEcritsALaFermeture) {
    PropSanit& c = Fenetres::get<PropSanit>();
    c.afficher();
    // The seven list windows that opening the shell shows, looked up by name.
    const QStringList listes = {QStringLiteral("PropSanitProphylaxie"),   QStringLiteral("PropSanitAffections"),
                                QStringLiteral("PropSanitBatiments"),     QStringLiteral("PropSanitAdministration"),
                                QStringLiteral("PropSanitMédicaments"),   QStringLiteral("PropSanitPlanGestation"),
                                QStringLiteral("PropSanitPlanSanitaire")};
    for (const QString& n : listes) {
        Fenetre* f = Fenetres::trouve(n);
        ASSERT_NE(f, nullptr) << n.toStdString();
        EXPECT_TRUE(f->isVisible()) << n.toStdString();
    }
    // A plan's change reaches its file when the shell closes.
    auto& plan = Fenetres::get<PropSanitPlanGestation>();
    tape(plan.Text1(), QStringLiteral("Vaccin"));
    tape(plan.Text2(), QStringLiteral("08"));
    // Command1 records the entry in the window only. The file below still holds just the "12"
    // entry, numbered 12.
    clique(plan.Command1());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Sanitaire\\PlanGestation.fic")),
              proposition("12 Vermifuge - Vitamines A, D et E", "12", 12));
    declenche(c, QStringLiteral("MenuFermer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
    // Closing the shell unloads every one of the seven list windows.
    for (const QString& n : listes) EXPECT_FALSE(Fenetres::trouve(n)->estChargee()) << n.toStdString();
    // On close the file is written with "08 Vaccin" ahead of "12", and the entries are renumbered
    // from 1.
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Sanitaire\\PlanGestation.fic")),
              proposition("08 Vaccin", "08", 1) + proposition("12 Vermifuge - Vitamines A, D et E", "12", 2));
    // After close the other plan's file holds five entries, numbered 1 to 5 in order of their
    // codes.
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Sanitaire\\PlanSanitaire.fic")),
              proposition("01 Cordon ombilical", "01", 1) + proposition("03 Fer Dextran", "03", 2) + proposition("15 Castration", "15", 3) +
                  proposition("17 Vaccin", "17", 4) + proposition("30 Rappel", "30", 5));
}
