#pragma once
// The printed register (`ImpressionRegistre`), in two steps that any printed list shares:
// - filling a print table: chosen columns of a grid copied into a hidden table, each cell made of
//   the texts of its source columns (line breaks shown as blanks, cut to a width where asked);
// - printing a table: landscape pages of 50 table rows under the farm's identity line and the
//   title with the working date and the page number, every row boxed by rules.
// A register or list gives its columns, its title, where its horizontal rules end and the width the
// columns share.
#include <QString>
#include <vector>

class Grille;

struct ColonneImpression {
    QString titre;
    int largeur = 0;            // nominal width, twips: its share of the page is taken from it;
                                // a column of 0 or less is not printed
    std::vector<int> sources;   // grid columns whose texts, joined, fill the cell
    int coupe = 0;              // characters kept; 0 keeps all
};

struct ConfigImpression {
    std::vector<ColonneImpression> colonnes;
    QString titre;                // the title line, before the working date
    int finRegle = 14200;         // x where the horizontal rules end, twips
    int largeurReference = 14685; // the width the shares are taken of
    int lignesParPage = 50;       // table rows a page, the title row counted on the first
    bool rogne = true;            // source texts trimmed before they are joined
    bool sautsEnBlancs = false;   // a line break in a cell printed as a blank
    bool largeurEchelle = false;  // the columns share the page's scale width rather than its width
    bool blancSiTient = false;    // the blank before a cell's text only when the text fits its column
    QString suiteTitre{};         // the title line, after the working date
    bool dateAuTitre = true;      // the working date follows the title
    QString police{};             // the font name; empty keeps the printer's
};

// Fills the print table from rows 1 to `lignes` − 1 of the grid (all its rows when negative).
void RemplitTableImpression(const Grille& source, Grille& table, const ConfigImpression& config, int lignes = -1);

// Prints the table as it stands. A cancelled print dialog ends silently; any other failure shows
// "Erreur d'impression". True when printed.
bool ImprimeTable(const Grille& table, const ConfigImpression& config);

// Both: the register grid as it stands; the print table keeps what was printed.
bool ImpressionRegistre(const Grille& registre, Grille& table, const ConfigImpression& config);

// The farm line of the printed registers, from the farm sheet (empty values where it lacks them).
QString LigneExploitation();
