#pragma once
// Windows that save for an animal, left open while the animal is deleted from the identification
// register: the table of cases, one row per window. Each module's rows live in a file of tests/app
// (`INSTANTIATE_TEST_SUITE_P(Module, FenetresAnimalSupprime, ::testing::ValuesIn(...), nomDuCasSupprime)`); the one test
// that runs them is in tests/app/test_animal_supprime.cpp.
#include <functional>
#include <ostream>
#include <string>

#include "support/Concurrence.h"

class FenetresAnimalSupprime;

struct CasAnimalSupprime {
    std::string nom;  // the case's name in the test's output: letters, digits and '_' only
    // The farm the case needs, over a first-run working folder.
    std::function<void(FenetresAnimalSupprime&)> prepare{};
    // The window opened for the animal and filled, not saved.
    std::function<Fenetre*(FenetresAnimalSupprime&)> ouvre{};
    // The animal's number, deleted next through the identification register.
    int animal = 0;
    // The window's save, as the farmer makes it (any question before the save answered).
    std::function<void(FenetresAnimalSupprime&, Fenetre*)> sauve{};
    // The window that must close after the message, when it is not the one `ouvre` gave.
    std::function<Fenetre*(FenetresAnimalSupprime&)> fermee{};
    // The animal deleted already before the window opens for it.
    bool supprimeAvant = false;
};

class FenetresAnimalSupprime : public FenetresOuvertes, public ::testing::WithParamInterface<CasAnimalSupprime> {
public:
    // The animal deleted as the farmer does it: its row of the identification register
    // double-clicked, "Effacer" chosen, "Oui" to both questions.
    void supprimeAnimal(int animal);
};

// The message of a save refused because its animal was deleted since the window showed it.
inline const QString MessageSupprime =
    QStringLiteral("Cet animal a été supprimé depuis l'affichage de la fiche : rien n'a été enregistré.");

inline std::string nomDuCasSupprime(const ::testing::TestParamInfo<CasAnimalSupprime>& info) {
    return info.param.nom;
}
inline void PrintTo(const CasAnimalSupprime& cas, std::ostream* os) { *os << cas.nom; }
