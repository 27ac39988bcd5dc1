// The health-lists shell.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "health/PropSanit.h"
#include "store/Module1.h"
#include "support/Banc.h"

namespace {
class CoquilleSanit : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Bois");
    }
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
    EXPECT_EQ(barre, QStringList({QStringLiteral("MENU GENERAL"), QStringLiteral("Plan de Gestation"),
                                  QStringLiteral("Plan sanitaire général"), QStringLiteral("Prophylaxies"),
                                  QStringLiteral("Affections, interventions"), QStringLiteral("Modes d'administration"),
                                  QStringLiteral("Médicaments"), QStringLiteral("Bâtiments"),
                                  QStringLiteral("Carnet d'adresses"), QStringLiteral("Aide")}));
    // The shell's own item under "Propositions" shows it, then closes it.
    declenche(c, QStringLiteral("MenuProposSanitaire"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}
