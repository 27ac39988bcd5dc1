#pragma once
// The growth row (`LigneCroissance`): the 20 columns that the growth register, its strip of animals
// to weigh and the herd picker share, one weighing of "\Production\Viande.fic" a row (column 0 its
// record number). Also the layouts of such a grid and the reader of the weighings that fills it.
#include <QString>
#include <memory>
#include <vector>

#include "ui/GrilleTroupeau.h"

class Grille;

namespace Croissance {
// The column switches of the growth grids: one line of 18 flags, flag i for column i.
inline const QString ParametresViande = QStringLiteral("\\Propos\\Paramètres\\ViandeParamètres.fic");
inline constexpr int NombreParametres = 18;
inline constexpr int NombreColonnes = 20;

// Column i is element i: heading, widths of the register layout and of the full layout, search
// frame and sort key.
const std::vector<ColonneTroupeau>& Colonnes();
// The cell alignment of each column.
const std::vector<int>& Alignements();

// The weighings read once for one operation. Listed by the reload: not deleted, a weight given and
// other than the birth weight (the entry records), dated inside the range (start and end included,
// an empty end box leaving no upper limit, an empty start box listing nothing).
std::unique_ptr<FichesLues> LitPesees(const Lecture& lecture);

// The age shown for an age in days: under 180 the days and " jours", else whole 30.5-day months
// and " mois".
QString TexteAge(int jours);

// The switches of the file, 1 for those it lacks (a missing or short file shows every column).
std::vector<int> LitParametres();
}  // namespace Croissance

// Lays a growth grid out afresh: emptied, 2 rows, the register layout's widths and alignments, the
// headings, then the columns switched off given width 0.
void PrepareGrilleViande(Grille& grille);
// The full layout: every column at its full width (the name "Ordre" included); texts and rows stay.
void DeplieColonnesViande(Grille& grille);
// The columns switched off given width 0; the others keep their widths.
void MasqueColonnesViande(Grille& grille);
