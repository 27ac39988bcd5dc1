#pragma once
// The farm: the farm sheet, the livestock summary and the sites and buildings float above it; each
// item of its menu bar shows one of them again.
#include "ui/CoquilleListes.h"

class PropExpl : public CoquilleListes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropExpl"); }
    PropExpl();
};
