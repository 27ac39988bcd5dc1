// A double-click on a button or menu item that opens a window: the second click, landing on what
// opened under the pointer, does nothing. Delivered as the mouse delivers it: press and release on
// the item, then the double-click and its release on the widget that stands there next.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "contacts/ListeTiers.h"
#include "identification/Ident_Entrees.h"
#include "store/FicheTiers.h"
#include "support/Banc.h"
#include "app/Agenda.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
class GesteFenetres : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
    }
    static void secondClic(QWidget* w, QPoint p) {
        const QPointer<QWidget> cible = w;
        QTest::qWait(120);
        QTest::mouseDClick(cible, Qt::LeftButton, {}, p);
        if (cible) QTest::mouseRelease(cible, Qt::LeftButton, {}, p);
        laisseFiler();
    }
    static QStringList visibles() {
        QStringList r;
        for (Fenetre* f : Fenetres::toutes())
            if (f->isVisible()) r << f->objectName();
        r.sort();
        return r;
    }
};
}  // namespace

// The entry card's "+" of the carrier double-clicked: the list of suppliers opens, and its first row,
// under the pointer, is not loaded for modification.
TEST_F(GesteFenetres, LePlusOuvreLaListeSansChoisirDeLigne) {
    Tiers::Valeurs v;
    v[0] = QStringLiteral("Transports Leroy");
    ASSERT_TRUE(Tiers::ajoute(Tiers::FournisseursDivers, v).ok());
    auto& carte = ouvre<Ident_Entrees>();
    QTest::mouseClick(carte.CommandPlus(5), Qt::LeftButton);
    auto* liste = qobject_cast<ListeTiers*>(Fenetres::trouve(QStringLiteral("PropTiersFournDiv")));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    Grille* g = liste->Grid1();
    ASSERT_GE(g->Rows(), 2);
    secondClic(g->viewport(), g->visualRect(g->modele()->index(1, 1)).center());
    EXPECT_FALSE(liste->ModeModification);
    EXPECT_EQ(liste->Text(0)->text().trimmed(), QString());
}

// A module item of the main window's menu bar double-clicked: its register opens, and the item of
// the register's own menu bar under the pointer is not triggered.
TEST_F(GesteFenetres, UnElementDuMenuPrincipalOuvreUneSeuleFenetre) {
    Agenda& a = demarre();
    QMenuBar* barre = a.barreMenus();
    QAction* identification = a.findChild<QAction*>(QStringLiteral("MenuIdentification"));
    ASSERT_NE(identification, nullptr);
    const QPoint p = barre->actionGeometry(identification).center();
    QTest::mouseClick(barre, Qt::LeftButton, {}, p);
    Fenetre* registre = Fenetres::trouve(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    ASSERT_TRUE(attends([registre] { return registre->isVisible(); }));
    QMenuBar* dessous = registre->barreMenus();
    // The register's first item stands where the pointer is.
    secondClic(dessous, dessous->actionGeometry(dessous->actions().first()).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(visibles(), (QStringList{QStringLiteral("Agenda"), QStringLiteral("Identification")}));
}
