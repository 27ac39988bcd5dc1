#pragma once
// The recording printer of the tests: while it lives, every print dialog and every document goes to
// it instead of the system's printers. A print dialog with no queued answer fails the test, and so
// do answers left unused.
#include <gtest/gtest.h>

#include "platform/Imprimante.h"

class ImprimanteEnregistreuse : public EnregistreurImpression {
public:
    ImprimanteEnregistreuse() {
        Printer().reinitialise();
        Imprimante::installeSortie(this);
    }
    ~ImprimanteEnregistreuse() override {
        Printer().reinitialise();
        Imprimante::installeSortie(nullptr);
        EXPECT_TRUE(reponses.empty()) << reponses.size() << " print dialog answer(s) left unused";
    }

    // Answers of the next print dialogs.
    void choisit() { reponses.push_back(Imprimante::Choix::Choisie); }
    void annule() { reponses.push_back(Imprimante::Choix::Annulee); }
    void echoue() { reponses.push_back(Imprimante::Choix::Echec); }

    Imprimante::Choix dialogue() override {
        if (reponses.empty()) {
            ADD_FAILURE() << "print dialog without a queued answer";
            ++dialogues;
            return Imprimante::Choix::Annulee;
        }
        return EnregistreurImpression::dialogue();
    }

    // The last document handed to the printer; an empty one (and a failure) when there is none.
    const DocumentImprime& document() const {
        static const DocumentImprime aucun;
        if (documents.isEmpty()) {
            ADD_FAILURE() << "nothing was printed";
            return aucun;
        }
        return documents.last();
    }
};
