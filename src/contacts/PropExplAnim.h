#pragma once
// The livestock summary: the animals present on the farm counted by category of the categories
// list, each category weighted by its per-animal coefficient, with a TOTAL row. Computed once, when
// the window loads; it writes nothing.
#include "ui/Fenetre.h"

class Grille;

class PropExplAnim : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropExplAnim"); }
    PropExplAnim();

    Grille* Grid1();

protected:
    void construire() override;
    void Form_Load() override;
};
