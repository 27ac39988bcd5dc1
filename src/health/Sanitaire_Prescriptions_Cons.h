#pragma once
// The consultation of a stored prescription line (`NumFicheOrdonnance`), opened from the act's
// consultation: its members corrected, every copy of the line rewritten, the caller's row refreshed.
#include "health/SaisiePrescription.h"

class Sanitaire_Prescriptions_Cons : public SaisiePrescription {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Prescriptions_Cons"); }
    Sanitaire_Prescriptions_Cons();
};
