#pragma once
// The entry card of a purchased fattening group: "Entrée Engraissement" of the identification register.
#include "identification/CarteEntree.h"

class Ident_Entrees_Engr : public CarteEntree {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Entrées_Engr"); }
    Ident_Entrees_Engr();
};
