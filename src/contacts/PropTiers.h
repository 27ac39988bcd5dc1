#pragma once
// The address book: the seven address lists float above it in a cascade; each item of its menu
// bar shows one of them again. Its module menu carries a greyed "Production Lait": the program has
// no milk window.
#include "ui/CoquilleListes.h"

class PropTiers : public CoquilleListes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropTiers"); }
    PropTiers();

protected:
    void construire() override;
};
