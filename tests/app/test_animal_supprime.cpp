// Every window that saves for an animal, left open while the animal is deleted from the
// identification register (or opened after it was), then saved: nothing at all is written, the
// farmer is told that the animal was deleted, and the window closes. The rows are in the supprime_*.cpp files of this folder.
#include <QMenu>

#include "identification/Identification.h"
#include "store/Journal.h"
#include "support/AnimalSupprime.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

void FenetresAnimalSupprime::supprimeAnimal(int animal) {
    auto* registre = static_cast<Identification*>(OuvreFenetre(Identification::nom()));
    ASSERT_NE(registre, nullptr);
    Grille* g = registre->Grid1();
    int ligne = 0;
    for (int l = 1; l < g->Rows() && !ligne; ++l)
        if (g->TextMatrix(l, 0).trimmed() == QString::number(animal)) ligne = l;
    ASSERT_GT(ligne, 0) << "animal " << animal << " is not in the register";
    g->setRow(ligne);
    g->setCol(1);
    registre->Grid1_DblClick();
    QAction* effacer = registre->MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotEffacer"));
    ASSERT_NE(effacer, nullptr);
    repondOui();
    repondOui();
    effacer->trigger();
    ASSERT_TRUE(repondeur.reponses.empty()) << "the deletion did not ask both questions";
}

TEST_P(FenetresAnimalSupprime, RienNEstEnregistre) {
    const CasAnimalSupprime& cas = GetParam();
    premierDemarrage();
    if (cas.prepare) cas.prepare(*this);
    if (cas.supprimeAvant) supprimeAnimal(cas.animal);
    if (HasFatalFailure()) return;
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    if (!cas.supprimeAvant) supprimeAnimal(cas.animal);
    if (HasFatalFailure()) return;
    const auto avant = fichiers();
    const qsizetype boites = repondeur.boites.size();
    repondOK();
    // The window the farmer comes back to, then saves.
    f->activer();
    cas.sauve(*this, f);
    laisseFiler();
    verifieRefus(avant, boites, MessageSupprime);
    if (HasFatalFailure()) return;
    Fenetre* fermee = cas.fermee ? cas.fermee(*this) : f;
    EXPECT_TRUE(attends([fermee] { return !fermee->estChargee(); })) << "the window stays open";
}
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FenetresAnimalSupprime);
