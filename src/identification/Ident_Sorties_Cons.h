#pragma once
// The edit card of a breeding animal's exit, the current animal: its exit record and exit code.
// No window opens it.
#include "identification/CarteSortie.h"

class Ident_Sorties_Cons : public CarteSortie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Sorties_Cons"); }
    Ident_Sorties_Cons();
};
