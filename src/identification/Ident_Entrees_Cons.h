#pragma once
// The edit card of an entered animal, the current animal NumFicheAnimal: its save corrects the
// animal's identity record, lot entry and entry growth record.
#include "identification/CarteEntree.h"

class Ident_Entrees_Cons : public CarteEntree {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Entrées_Cons"); }
    Ident_Entrees_Cons();
};
