#pragma once
// The filling of one row of the identification register's herd grid from an animal's identity,
// pedigree and exit records. The register's listings use it, and so do the cards that write the
// row of the animal they create or correct. Every cell of the row is written: a cell whose rule
// gives nothing is emptied.
#include "store/FicheIdentite.h"

class Grille;

struct OptionsLigneTroupeau {
    // The unfiltered "Ensemble du Troupeau" listing: column 2 always holds the rank as "000" and
    // column 3 the name.
    bool ensemble = false;
    // Tint the row when its number is even (the register's own listing).
    bool zebre = true;
    // The rows of a search: column 14 holds "Repro" or "Engraissement" after the second destination.
    bool destinationBis = false;
};

void LigneTroupeau(Grille* grille, int ligne, const FicheIdentite& identite, const FicheGenea& genea,
                   const FicheSortie& sortie, const OptionsLigneTroupeau& options = {});
