#pragma once
// The kinds of health intervention on a building, "\Propos\Sanitaire\Batiments.fic".
#include "ui/EditeurListe.h"

class PropSanitBatiments : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitBatiments"); }
    PropSanitBatiments();
};
