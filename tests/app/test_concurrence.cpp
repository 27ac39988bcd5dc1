// Every window that saves over records another window can change: opened, the same record then
// changed by another window's save, then the first window saved. The newer change survives byte for
// byte, nothing at all is written, the farmer is told, and the window, still on screen and active,
// shows the record as it now stands. The rows are in the concurrence_*.cpp files of this folder.
#include "store/Journal.h"
#include "support/Concurrence.h"

TEST_P(FenetresConcurrentes, LaSauvegardeDUneAutreFenetreSurvit) {
    const CasConcurrent& cas = GetParam();
    premierDemarrage();
    if (cas.prepare) cas.prepare(*this);
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    cas.autreSauve(*this);
    ASSERT_TRUE(repondeur.reponses.empty()) << "answers left by the other window's save";
    const auto avant = fichiers();
    const qsizetype boites = repondeur.boites.size();
    const bool visible = f->isVisible();
    repondOK();
    cas.sauve(*this, f);
    laisseFiler();
    verifieRefus(avant, boites, MessageModifie);
    if (HasFatalFailure()) return;
    if (visible) {
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Fenetres::active(), f);
    }
    if (cas.montreActuel) cas.montreActuel(*this, f);
}
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FenetresConcurrentes);
