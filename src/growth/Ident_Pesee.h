#pragma once
// The weighing sheet of the litter shown in the litter record window, which opens it ("Pesée",
// "Pesée/Sevrage") and whose boxes it reads.
#include "growth/FeuillePesee.h"

class Ident_Pesee : public FeuillePesee {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Pesée"); }
    Ident_Pesee() : FeuillePesee(nom(), Source::Portee) {}
};
