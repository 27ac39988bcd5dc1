#pragma once
// The animal types, two-digit codes: "\Propos\Animaux\Types.fic".
#include "ui/EditeurListe.h"

class PropAnimTypes : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimTypes"); }
    PropAnimTypes();
};
