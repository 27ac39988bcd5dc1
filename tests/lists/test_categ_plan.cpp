// The categories with their coefficients, and the production plan in days or weeks.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Enregistrements.h"
#include "lists/PropAnimCateg.h"
#include "lists/PropAnimPlan.h"
#include "store/Module1.h"

namespace {
const QString Categories = QStringLiteral("\\Propos\\Animaux\\Catégories.fic");
const QString Plan = QStringLiteral("\\Propos\\Animaux\\Plan.fic");
const QString Enregistrement = QStringLiteral("Enregistrement");
const QString CoefficientUGB = QStringLiteral("Veuillez renseigner le coefficient UGB");

class CategoriesEtPlan : public ListesAnimaux {
protected:
    static QByteArray categories(const QByteArray& truies) {
        return enregistrement("Porcs \xE0 l'engrais", "1", 1) + enregistrement("Porcelets <8 kg", "0.15", 2) +
               enregistrement("Porcelets >8 <25 kg", "0.3", 3) + enregistrement("Truies", truies, 4) +
               enregistrement("Truies + Port\xE9" "e", "3.3", 5) + enregistrement("Verrats", "1.5", 6);
    }
};
}  // namespace

TEST_F(CategoriesEtPlan, CoefficientModifie) {
    PropAnimCateg& f = ouvre<PropAnimCateg>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Catégories porcines"));
    EXPECT_FALSE(f.Text1()->isEnabled());
    ASSERT_EQ(libelles(f.List1()).at(3), QStringLiteral("Truies"));

    // Double-click and "Enregistrer" at once keep 1.5.
    doubleCliqueElement(f.List1(), 3);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Truies"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(QApplication::focusWidget(), f.List1());
    repondOui();
    clique(f.Command1());
    derniereBoite(QStringLiteral("Confirmation de la modification"), Question, QStringLiteral("Enregistrement - Modification"));
    EXPECT_TRUE(f.Text2()->text().isEmpty());

    // A coefficient above 1 passes the field; a comma is typed as a point.
    doubleCliqueElement(f.List1(), 3);
    f.Text2()->clear();
    tape(f.Text2(), QStringLiteral("2,5"));
    touche(f.Text2(), Qt::Key_Tab);
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(repondeur.bips, 1);
    repondOui();
    clique(f.Command1());
    EXPECT_EQ(repondeur.bips, 2);

    // A coefficient of value 0, or above 9.99, is refused; a letter or Backspace empties the field.
    for (const QString& c : {QString(), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("0.0"),
                             QStringLiteral("10"), QStringLiteral("12.5"), QStringLiteral("99.9")}) {
        doubleCliqueElement(f.List1(), 3);
        f.Text2()->clear();
        tape(f.Text2(), c);
        repondOK();
        clique(f.Command1());
        derniereBoite(CoefficientUGB, Refus, Enregistrement);
        EXPECT_EQ(QApplication::focusWidget(), f.Text2());
    }
    f.Text2()->clear();
    tape(f.Text2(), QStringLiteral("1.2x"));
    EXPECT_TRUE(f.Text2()->text().isEmpty());
    tape(f.Text2(), QStringLiteral("1.2"));
    touche(f.Text2(), Qt::Key_Backspace);
    EXPECT_TRUE(f.Text2()->text().isEmpty());

    // A coefficient with no category being changed adds nothing and stays in its field.
    presseElement(f.List1(), 0);
    tape(f.Text2(), QStringLiteral("0.7"));
    const int boites = repondeur.boites.size();
    clique(f.Command1());
    laisseFiler();
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("0.7"));
    EXPECT_EQ(repondeur.boites.size(), boites);
    EXPECT_EQ(f.List1()->count(), 6);

    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Categories), categories("2.5"));
}

TEST_F(CategoriesEtPlan, CategoriesSupprimeesEtAjoutRapide) {
    PropAnimCateg& f = ouvre<PropAnimCateg>();
    // No press is needed: a category selected with the keyboard is enough.
    f.List1()->setFocus();
    f.List1()->setCurrentRow(5);
    repondNon();
    touche(f.List1(), Qt::Key_Delete);
    derniereBoite(QStringLiteral(
                      "ATTENTION !!! La modification d'un élément peut perturber les automatismes\rCONFIRMATION DE LA SUPPRESSION ?"),
                  Avertissement, QStringLiteral("Suppression d'un élément de la liste"));
    EXPECT_EQ(f.List1()->count(), 6);
    while (f.List1()->count() > 0) {
        f.List1()->setCurrentRow(0);
        repondOui();
        touche(f.List1(), Qt::Key_Backspace);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.List1());
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Categories), QByteArray());

    // Opened by a "+" button: the first "Enregistrer" with no category being changed closes it.
    Module1.ListeAppelee = PropAnimCateg::nom();
    ouvre<PropAnimCateg>();
    EXPECT_EQ(f.List1()->count(), 0);
    tape(f.Text2(), QStringLiteral("1"));
    touche(f.Text2(), Qt::Key_Return);  // Enter presses "Enregistrer"
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.estChargee(); }));
}

TEST_F(CategoriesEtPlan, PlanEnJoursEtSemaines) {
    PropAnimPlan& f = ouvre<PropAnimPlan>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Plan de Production"));
    EXPECT_EQ(libelles(f.List1()),
              QStringList({QStringLiteral("120 Finition"), QStringLiteral("180 Sortie"), QStringLiteral("60 Engraissement")}));

    // Weeks typed give days; a letter or Backspace in the weeks leaves 0 in both fields.
    tape(f.Text3(), QStringLiteral("3"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("21"));
    EXPECT_EQ(f.Text3()->text(), QStringLiteral("3"));
    tape(f.Text3(), QStringLiteral("x"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text3()->text(), QStringLiteral("0"));
    f.Text3()->clear();
    tape(f.Text3(), QStringLiteral("15"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("105"));

    // 105 days is accepted (Enter in the weeks presses "Enregistrer"); the new item takes its
    // text place.
    tape(f.Text1(), QStringLiteral("Finition lente"));
    touche(f.Text3(), Qt::Key_Return);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(f.List1()->item(0)->text(), QStringLiteral("105 Finition lente"));
    EXPECT_TRUE(f.Text2()->text().isEmpty());
    EXPECT_EQ(f.Text3()->text(), QStringLiteral("0"));
    // Days typed elsewhere than in the weeks field do not come back from the weeks.
    ajoute(f, QStringLiteral("Vente"), QStringLiteral("90"));
    ajoute(f, QStringLiteral("Tri"), QStringLiteral("15"));
    EXPECT_EQ(libelles(f.List1()),
              QStringList({QStringLiteral("105 Finition lente"), QStringLiteral("120 Finition"), QStringLiteral("15 Tri"),
                           QStringLiteral("180 Sortie"), QStringLiteral("60 Engraissement"), QStringLiteral("90 Vente")}));

    // A day count of 0 is refused.
    repondOK();
    ajoute(f, QStringLiteral("Rien"), QStringLiteral("0"));
    derniereBoite(QStringLiteral("Veuillez renseigner le Code (2 chiffres)"), Refus, Enregistrement);

    // A double-click shows the label without its day count, the days and the weeks.
    doubleCliqueElement(f.List1(), 4);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Engraissement"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("60"));
    EXPECT_EQ(f.Text3()->text(), QStringLiteral("8"));

    // The delete keys need a press first.
    f.List1()->setCurrentRow(2);
    touche(f.List1(), Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites.size(), 1);
    presseElement(f.List1(), 2);
    repondOui();
    touche(f.List1(), Qt::Key_Delete);
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Question, QStringLiteral("Suppression d'un élément de la liste"));

    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Plan), enregistrement("105 Finition lente", "105", 1) + enregistrement("120 Finition", "120", 2) +
                             enregistrement("180 Sortie", "180", 3) + enregistrement("60 Engraissement", "60", 4) +
                             enregistrement("90 Vente", "90", 5));
}
