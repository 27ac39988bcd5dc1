#pragma once
// The shell of the health reference lists: the seven list windows float above it; the health
// address list opens from its own item.
#include "ui/CoquilleListes.h"

class PropSanit : public CoquilleListes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanit"); }
    PropSanit();
};
