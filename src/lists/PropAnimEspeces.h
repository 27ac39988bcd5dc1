#pragma once
// The species raised on the farm: "\Propos\Animaux\Espèces.fic".
#include "ui/EditeurListe.h"

class PropAnimEspeces : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimEspèces"); }
    PropAnimEspeces();
};
