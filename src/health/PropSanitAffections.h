#pragma once
// Affections and interventions, "\Propos\Sanitaire\Affections.fic": an official nomenclature whose
// items numbered 1 or more cannot be deleted; the numbers are written back as they are.
#include "ui/EditeurListe.h"

class PropSanitAffections : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitAffections"); }
    PropSanitAffections();
};
