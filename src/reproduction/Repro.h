#pragma once
// The reproduction register: the events of a period in `Grid1`, one row each with its date under
// its type and the check and expected farrowing dates in red, and below them in `Grid2` the breeding
// females with their age and latest event. Both grids are searched and sorted; the events are
// printed and their columns chosen in `Repro_Paramètres`. A right press on a female hands her over
// to the event entry.
#include "ui/FenetreRegistre.h"
#include "ui/ReglageColonnes.h"

class Repro : public FenetreRegistre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro"); }
    Repro();

    // The register's table: grids, columns, files, menus, print.
    static const ConfigRegistre& config();

    Grille* Grid2() { return grille(1); }
    // "Elevage": the grids reloaded.
    void Command0_Click();
    // A press on `Grid2`: the right button copies the selected female into row 1, keeps only that
    // row and shows the event entry for her.
    void Grid2_MouseDown(Qt::MouseButton bouton);
    // "Effacer l'enregistrement": the event of the row chosen in `Grid1` deleted, after a
    // confirmation, with what its save set in motion; both grids reloaded.
    void MenuFlotEffacer_Click();

protected:
    void construire() override;
};

// "Affichage": the columns of `Grid1` shown.
class ReproParametres : public ReglageColonnes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Paramètres"); }
    ReproParametres();
    static const ConfigReglageColonnes& config();

protected:
    // The designed places: two columns on a light blue frame, the flags of hidden columns out of sight.
    void construire() override;
};
