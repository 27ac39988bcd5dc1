#pragma once
// The production plan: interventions at an age in days, "\Propos\Animaux\Plan.fic"; the age can
// also be typed in weeks. The list is kept in text order.
#include "ui/EditeurListe.h"

class PropAnimPlan : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimPlan"); }
    PropAnimPlan();
};
