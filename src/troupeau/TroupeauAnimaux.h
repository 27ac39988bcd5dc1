#pragma once
// The animal herd as the registers list it: the 35 columns of the herd grid (headings, widths, search
// frames, sort keys) and the one reader of the animal files that fills them, for every register and
// list whose rows are animals.
#include <memory>
#include <vector>

#include "ui/GrilleTroupeau.h"

// Column i of the herd grid is element i.
std::vector<ColonneTroupeau> ColonnesTroupeau();

// The animal files read for one operation: identity, pedigree and exit records; the presence rule
// and the destination as the herd filter; the row writer of LigneTroupeau.
std::unique_ptr<FichesLues> LitTroupeau(const Lecture& lecture);
