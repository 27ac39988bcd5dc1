#pragma once
// The entry of a health intervention for the animals of the health register's list of next
// animals (`Sanitaire.Grid2`): one act per listed animal.
#include "health/SaisieIntervention.h"

class Sanitaire_Interventions : public SaisieIntervention {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Interventions"); }
    Sanitaire_Interventions();

protected:
    // The rows of the register's list that hold an animal, with their number, identification,
    // rank, name and lot.
    std::vector<EnregistrementSanitaire::Animal> animaux() override;
    Grille* bandeAnimaux(int& derniere) override;
};
