#pragma once
// The reasons for which an animal leaves the herd: "\Propos\Animaux\Sorties.fic".
#include "ui/EditeurListe.h"

class PropAnimSorties : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimSorties"); }
    PropAnimSorties();
};
