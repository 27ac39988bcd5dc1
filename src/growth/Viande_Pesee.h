#pragma once
// The weighing sheet of the animal, group or litter in the growth register's strip of animals to
// weigh.
#include "growth/FeuillePesee.h"

class Viande_Pesee : public FeuillePesee {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande_Pesée"); }
    Viande_Pesee() : FeuillePesee(nom(), Source::Bande) {}
};
