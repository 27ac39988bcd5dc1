#pragma once
// Two windows of the growth register that no window opens: the performance consultation (empty
// tables of weighings and aptitudes beside two empty graph frames, a menu that closes it or opens
// the weighing sheet) and the growth graph (two sample curves against the axis titles).
#include "ui/Fenetre.h"

class Grille;
class GraphiqueCourbes;

class Viande_Consultation : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande_Consultation"); }
    Viande_Consultation();

    Grille* grillePesees();
    Grille* grilleAptitudes();

protected:
    void construire() override;
    void Form_Load() override;
};

class Viande_Graph : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande_Graph"); }
    Viande_Graph();

    GraphiqueCourbes* Graph1();

protected:
    void construire() override;
    void Form_Load() override;
};
