#pragma once
// The growth and fattening register: the weighings of a date range, newest first, with their ages,
// weights, daily gains and deviations from the reference curve; searched, sorted, printed and laid
// out column by column. Its strip of animals to weigh gathers the animal the weighing sheet weighs.
// The herd filter and "Sortis" only set the working state, which the herd picker reads.
#include "ui/FenetreRegistre.h"

class BandePesee;

class Viande : public FenetreRegistre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande"); }
    Viande();

    // The register's table: columns, files, menus, print.
    static const ConfigRegistre& config();

    // The strip of animals to weigh (`Grid2`).
    BandePesee* bande();
    Grille* Grid2();

    // "Voir la Fiche complète": the current register row copied into the strip, then the weighing
    // sheet.
    void MenuFlotFiche();

protected:
    void construire() override;
    void Form_Load() override;

private:
    // "Détails" reaches the strip and the herd picker's grid as it reaches the register.
    void DetailsBandes();
    // Leaving a date box of the date search: "Du" after "au" is refused, the box left emptied.
    void ControleDatePeriode(int index);

    BandePesee* bande_ = nullptr;
};
