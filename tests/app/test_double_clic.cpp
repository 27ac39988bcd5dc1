// Every window that closes after its save, its save button double-clicked as a farmer does it,
// faster than the window closes: one save in the files, no message, no crash, the window closed.
// The rows are in the double_clic_*.cpp files of this folder.
#include <QTest>
#include <QWidget>
#include <map>

#include "store/Journal.h"
#include "support/DoubleClic.h"

int FenetresDoubleClic::compteur(const QString& fichier) const {
    return lit(fichier).trimmed().toInt();
}


TEST_P(FenetresDoubleClic, UneSeuleSauvegarde) {
    const CasDoubleClic& cas = GetParam();
    premierDemarrage();
    if (cas.prepare) cas.prepare(*this);
    if (HasFatalFailure()) return;
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    if (HasFatalFailure()) return;
    QWidget* bouton = cas.bouton(f);
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    std::map<QString, int> avant;
    for (const auto& [fichier, n] : cas.ajouts) avant[fichier] = compteur(fichier);

    // Any box beyond the questions `ouvre` answered fails the test (the scripted answerer).
    doubleCliqueBouton(bouton);
    laisseFiler();
    for (const auto& [fichier, n] : cas.ajouts)
        EXPECT_EQ(compteur(fichier), avant[fichier] + n) << fichier.toStdString();
    if (cas.ecrit) cas.ecrit(*this);
    EXPECT_FALSE(existe(Journal::Fichier));
    if (cas.resteOuverte) {
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->enregistree()) << "the window takes no more input";
    } else {
        EXPECT_TRUE(attends([f] { return !f->estChargee(); })) << "the window stays open";
    }
}
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FenetresDoubleClic);
