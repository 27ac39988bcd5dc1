#pragma once
// A line of the prescription of the health intervention being entered.
#include "health/SaisiePrescription.h"

class Sanitaire_Prescriptions : public SaisiePrescription {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Prescriptions"); }
    Sanitaire_Prescriptions();
};
