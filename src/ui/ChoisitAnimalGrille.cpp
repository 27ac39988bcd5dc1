/*
 * Reads the record number from the clicked row's column 0 and, when it is non-zero, recolours the
 * grid so that the clicked cell alone stands out.
 */
#include "ui/ChoisitAnimalGrille.h"

#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ModeleGrille.h"

int ChoisitAnimalGrille(Grille& grille, int& colonneChoisie, bool courant) {
    colonneChoisie = grille.ColSel();
    const int ligne = grille.RowSel();
    grille.setRow(ligne);
    grille.setCol(0);
    const int numero = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(grille.TextMatrix(ligne, 0))));
    if (courant) Module1.NumFicheAnimal = int16_t(numero);
    if (numero == 0) return 0;
    grille.commenceRemplissage();
    grille.modele()->effaceCouleurs(1);
    // The tint comes after the colours are cleared, so the odd rows keep it, and the clicked cell
    // is painted over it afterwards.
    for (int l = 1; l < grille.Rows(); l += 2) grille.setRowBackColor(l, GrilleTroupeau::Teinte());
    grille.setCellBackColor(ligne, colonneChoisie, QColor(0, 0, 100));
    grille.setCellForeColor(ligne, colonneChoisie, QColor(255, 255, 255));
    grille.termineRemplissage();
    return numero;
}
