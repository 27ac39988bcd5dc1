#pragma once
// The edit card of a litter's exit: the "Sortie" event NumFichePortee of the litter NumFicheAnimal.
#include "identification/CarteSortie.h"

class Ident_Sorties_Engr_Cons : public CarteSortie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Sorties_Engr_Cons"); }
    Ident_Sorties_Engr_Cons();
};
