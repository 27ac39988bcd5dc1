#pragma once
// The general health plan, "\Propos\Sanitaire\PlanSanitaire.fic": interventions on litters and
// fattening groups, each at an age in days (its code, 1 to 4 digits), which can also be typed in
// weeks. The list is kept in text order and written when the window closes.
#include "ui/EditeurListe.h"

class PropSanitPlanSanitaire : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitPlanSanitaire"); }
    PropSanitPlanSanitaire();
};
