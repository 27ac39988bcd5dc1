#pragma once
// The reasons for which an animal enters the herd: "\Propos\Animaux\Entrées.fic".
#include "ui/EditeurListe.h"

class PropAnimEntrees : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimEntrées"); }
    PropAnimEntrees();
};
