// Every window that saves, its save button double-clicked as a farmer does it: one save in the
// files, no message, no crash; a window that closes after its save closes, one that stays open stays
// ready. The rows are in the double_clic_*.cpp files of this folder; each runs three ways: the whole
// double-click delivered before the event loop turns, at a farmer's pace (the loop turning between
// its clicks), and its second click arriving while the save runs.
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <map>

#include "store/Journal.h"
#include "support/DoubleClic.h"

int FenetresDoubleClic::compteur(const QString& fichier) const {
    return lit(fichier).trimmed().toInt();
}

namespace {
// The window that stood beneath the one saved: it notes every press, double-click and release it
// receives.
class Dessous : public QWidget {
public:
    int recus = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
            e->type() == QEvent::MouseButtonRelease)
            ++recus;
        return QWidget::event(e);
    }
};
}  // namespace

void FenetresDoubleClic::uneSeuleSauvegarde(const std::function<void(QWidget* bouton, QWidget* dessous)>& geste) {
    const CasDoubleClic& cas = GetParam();
    premierDemarrage();
    if (cas.prepare) cas.prepare(*this);
    if (HasFatalFailure()) return;
    Dessous dessous;
    dessous.resize(200, 100);
    dessous.show();
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    if (HasFatalFailure()) return;
    QWidget* bouton = cas.bouton(f);
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    std::map<QString, int> avant;
    for (const auto& [fichier, n] : cas.ajouts) avant[fichier] = compteur(fichier);

    // Any box beyond the questions `ouvre` answered fails the test (the scripted answerer).
    geste(bouton, &dessous);
    laisseFiler();
    for (const auto& [fichier, n] : cas.ajouts)
        EXPECT_EQ(compteur(fichier), avant[fichier] + n) << fichier.toStdString();
    if (cas.ecrit) cas.ecrit(*this);
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_EQ(dessous.recus, 0) << "the rest of the double-click reached the window beneath";
    if (cas.resteOuverte) {
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->enregistree()) << "the window takes no more input";
    } else {
        EXPECT_TRUE(attends([f] { return !f->estChargee(); })) << "the window stays open";
    }
}

TEST_P(FenetresDoubleClic, UneSeuleSauvegarde) {
    uneSeuleSauvegarde([](QWidget* bouton, QWidget*) { doubleCliqueBouton(bouton); });
}

TEST_P(FenetresDoubleClic, AuRythmeDuFermier) {
    uneSeuleSauvegarde([](QWidget* bouton, QWidget* dessous) { doubleCliqueAuRythme(bouton, dessous, 120); });
}

TEST_P(FenetresDoubleClic, SecondClicPendantLaSauvegarde) {
    uneSeuleSauvegarde([](QWidget* bouton, QWidget* dessous) { doubleCliqueAuRythme(bouton, dessous, 0); });
}
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FenetresDoubleClic);
