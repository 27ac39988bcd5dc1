#pragma once
// The consultation of a recorded health act (`NumFicheMedic`), opened by the health register's
// "Voir la Fiche complète": its fields and its prescription lines, the copies made for the other
// animals of the act folded; a click on a line opens it, the erasing keys delete it with its copies,
// "Enregistrer" rewrites the act and replaces its reminders. Its timer keeps the health register's
// caption clock running.
#include "health/SaisieIntervention.h"

class Sanitaire_Interventions_Cons : public SaisieIntervention {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Interventions_Cons"); }
    Sanitaire_Interventions_Cons();

protected:
    // A consultation saves the act it loaded, for its own animal.
    std::vector<EnregistrementSanitaire::Animal> animaux() override { return {}; }
};
