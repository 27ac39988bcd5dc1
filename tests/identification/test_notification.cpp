/*
 * Opens the notification document window by name and checks its title with the farm suffix, that
 * Print leaves it shown and that Close unloads it.
 */
#include <QAction>

#include "identification/Ident_Notification.h"
#include "store/Module1.h"
#include "support/Banc.h"

namespace {
class Notification : public Banc {};
}  // namespace

TEST_F(Notification, DocumentOuvertDirectementEtFerme) {
    // The suffix is set before the window is shown, so its title ends with it.
    Module1.SuffixeTitre = QStringLiteral(" - Ferme - 22000 Dinan - EDE : 1");
    Fenetre* f = Fenetres::parNom(QStringLiteral("Ident_Notification"));
    ASSERT_NE(f, nullptr);
    f->afficher();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tramivo - KESTRANE - Document de Notification : Naissances, Entrées, "
                                               "Sorties - Ferme - 22000 Dinan - EDE : 1"));
    f->findChild<QAction*>(QStringLiteral("MenuImprimer"))->trigger();  // does nothing
    EXPECT_TRUE(f->isVisible());
    f->findChild<QAction*>(QStringLiteral("MenuFermer"))->trigger();
    EXPECT_FALSE(f->estChargee());
}
