#pragma once
// The exit card of a breeding animal, the current animal; opened by the edit card's "Sortie". On a
// group or litter it records that every animal left has gone.
#include "identification/CarteSortie.h"

class Ident_Sorties : public CarteSortie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Sorties"); }
    Ident_Sorties();
};
