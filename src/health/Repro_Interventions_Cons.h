#pragma once
// The consultation of a health act recorded with a reproduction event: act `NumFicheMedic` with the
// stored lines of its prescription number, corrected and saved again; a double-click on a line, or
// "Prescriptions Médicaments" on the current line, opens it in `Repro_Prescriptions_Cons`.
#include "health/SaisieIntervention.h"

class Repro_Interventions_Cons : public SaisieIntervention {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Interventions_Cons"); }
    Repro_Interventions_Cons();
};
