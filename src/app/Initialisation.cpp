#include "app/Initialisation.h"

void Initialisation::PremierDemarrage() {
    InitialiseEnregistrements();
    InitialisePropositions();
}

void Initialisation::InitialiseEnregistrements() {}
void Initialisation::InitialisePropositions() {}
