#pragma once
// The pig breeds and crosses, two-digit codes: "\Propos\Animaux\Races.fic".
#include "ui/EditeurListe.h"

class PropAnimRaces : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimRaces"); }
    PropAnimRaces();
};
