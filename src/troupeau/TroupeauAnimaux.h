#pragma once
// The animal herd as the registers list it: the 35 columns of the herd grid (headings, widths, search
// frames, sort keys) and the one reader of the animal files that fills them, for every register and
// list whose rows are animals.
#include <memory>
#include <vector>

#include "ui/GrilleTroupeau.h"

// Column i of the herd grid is element i.
std::vector<ColonneTroupeau> ColonnesTroupeau();

// Where a list's rows differ from the registers' filtered reload.
struct OptionsTroupeau {
    // "Bande" in the filtered reload: 0, the registers' (nothing for no group, else "000"); otherwise
    // the group number on at least that many digits, 0 included.
    int chiffresBande = 0;
    // Column 14 "Repro" / "Engraissement" in every row, not only in a search's.
    bool destinationBis = false;
};

// The animal files read for one operation: identity, pedigree and exit records; the presence rule
// and the destination as the herd filter; the row writer of LigneTroupeau.
std::unique_ptr<FichesLues> LitTroupeau(const Lecture& lecture);
// The same for a list whose rows differ so.
std::unique_ptr<FichesLues> LitTroupeauListe(const Lecture& lecture, const OptionsTroupeau& options);
