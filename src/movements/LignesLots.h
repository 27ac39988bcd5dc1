#pragma once
// What the lot windows share: the rows of the eight-column grids of lots and movements (the lot
// register, the two histories, the lot movement register), and the building list of the lot
// windows with its "+" (`OuvreListeLieux`).
#include <QString>
#include <vector>

#include "ui/GrilleTroupeau.h"

struct FicheLot;
class Grille;
class QComboBox;

namespace LignesLots {
// The eight columns, headed "" (the key), "N°Lot" or "N° Lot", "Nom Lot" or "Nom du Lot",
// "Localisation 1", "Site - Bâtiment", "Du", "Au" and "Observation", with their widths.
std::vector<ColonneTroupeau> Colonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs);
// Lays a grid out with those headings and widths (headings centred at the top), one empty row.
void Prepare(Grille& g, const std::vector<QString>& titres, const std::vector<int>& largeurs);

// Row `ligne` of a lot or movement: column 0 the key in plain digits, 1 the lot number "0000", 2 the
// trimmed name, 3 and 4 the trimmed places, 5 and 6 the dates as stored, 7 the trimmed remarks.
void Ecrit(Grille& g, int ligne, int cle, const FicheLot& f);
// The row whose column 0 holds that key; -1 when none does.
int LigneDe(const Grille& g, int cle);
// Rows 1, 3, 5 ... tinted.
void Teinte(Grille& g);
}  // namespace LignesLots

namespace Lieux {
// The building list: one item per site and building, in file order, its record number as data;
// the first selected.
void RemplitBatiments(QComboBox* c);
// Selects the item of that text; a text the list lacks (a building since renamed or deleted, or
// typed on an older card) is added at its end first. An empty text selects nothing.
void ChoisitLieu(QComboBox* c, const QString& texte);
// The "+" beside a building list (i other than 0): the sites and buildings window, tagged
// "PropExplBat"; the hidden "+" of the place list (i = 0) only leaves the tag "PropExplParc".
void OuvreListeLieux(int i);
// Typed characters are dropped (the list's own search by letters included): the text is always an
// item of the list; Enter and the arrow keys still work.
void RefuseFrappe(QComboBox* c);
// The activation after a "+": the building list read again, the building just added selected.
void RechargeApresAjout(QComboBox* batiments);
}  // namespace Lieux
