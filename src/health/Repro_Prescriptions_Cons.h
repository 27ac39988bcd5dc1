#pragma once
// The consultation of a stored prescription line of a reproduction event's health act: line
// `NumFicheOrdonnance` corrected with its copies, its row in `Repro_Interventions_Cons` refreshed.
#include "health/SaisiePrescription.h"

class Repro_Prescriptions_Cons : public SaisiePrescription {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Prescriptions_Cons"); }
    Repro_Prescriptions_Cons();
};
