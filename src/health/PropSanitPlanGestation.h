#pragma once
// The gestation health plan, "\Propos\Sanitaire\PlanGestation.fic": interventions on a sow, each at
// a number of weeks of gestation (its two-digit code). The list is kept in text order and written
// when the window closes.
#include "ui/EditeurListe.h"

class PropSanitPlanGestation : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitPlanGestation"); }
    PropSanitPlanGestation();
};
