#pragma once
// The exit of some animals of a litter, the current animal: opened on the litter by its record window.
#include "identification/CarteSortie.h"

class Ident_Sorties_Engr : public CarteSortie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Sorties_Engr"); }
    Ident_Sorties_Engr();
};
