#pragma once
// The printed register (`ImpressionRegistre`): chosen columns of a register grid copied into a
// print table, printed in landscape pages of 50 table rows under the farm's identity line and the
// register's title with the working date and the page number; every row boxed by rules. A register
// gives its columns, its title and where its horizontal rules end.
#include <QString>
#include <vector>

class Grille;

struct ColonneImpression {
    QString titre;
    int largeur = 0;            // nominal width, twips: its share of the page is taken from it
    std::vector<int> sources;   // register columns whose trimmed texts, joined, fill the cell
};

struct ConfigImpression {
    std::vector<ColonneImpression> colonnes;
    QString titre;                // the title line, before the working date
    int finRegle = 14200;         // x where the horizontal rules end, twips
    int largeurReference = 14685; // the width the shares are taken of
    int lignesParPage = 50;       // table rows a page, the title row counted on the first
};

// Prints the register grid as it stands; the print table keeps what was printed. A cancelled print
// dialog ends silently; any other failure shows "Erreur d'impression". True when printed.
bool ImpressionRegistre(const Grille& registre, Grille& table, const ConfigImpression& config);

// The farm line of the printed registers, from the farm sheet (empty values where it lacks them).
QString LigneExploitation();
