#pragma once
// The entry card of a purchased breeding animal: "Entrée Reproducteur" of the identification register.
#include "identification/CarteEntree.h"

class Ident_Entrees : public CarteEntree {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Entrées"); }
    Ident_Entrees();
};
