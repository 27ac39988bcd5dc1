#pragma once
// A prescription line of the health act recorded with a reproduction event: its row goes to the
// grid of `Repro_Interventions`. Every choice list is pick-only, the milk withdrawal and the
// milkings are shown, and no treatment date is derived.
#include "health/SaisiePrescription.h"

class Repro_Prescriptions : public SaisiePrescription {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Prescriptions"); }
    Repro_Prescriptions();
};
