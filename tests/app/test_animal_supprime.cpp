// Every window that saves for an animal, left open while the animal is deleted from the
// identification register (or opened after it was), then saved: nothing at all is written, the
// farmer is told that the animal was deleted, and the window closes. The rows are in the supprime_*.cpp files of this folder.
#include "Fermes.h"
#include "store/Journal.h"
#include "support/AnimalSupprime.h"

void FenetresAnimalSupprime::supprimeAnimal(int animal) { Fermes::supprimeDuRegistre(*this, animal); }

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
