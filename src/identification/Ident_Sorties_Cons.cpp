/*
 * Registers the exit edit card as a CarteSortie template of genre Correction. It turns off
 * prixKgEtiquettes and deplaceAuChargement.
 */
#include "identification/Ident_Sorties_Cons.h"

namespace {
const CarteSortie::ModeleSortie Modele{
    .genre = CarteSortie::Genre::Correction,
    .legende = QStringLiteral("Tramivo - KESTRANE - Sortie d'un animal"),
    .etiquetteBande = QStringLiteral(" Rang"),
    .prixKgEtiquettes = false,
    .deplaceAuChargement = false,
    .listesPlus = {QStringLiteral("PropAnimSorties"), QStringLiteral("PropTiersCliAnim"), QStringLiteral("PropTiersFournDiv"), QString()},
};
}  // namespace

Ident_Sorties_Cons::Ident_Sorties_Cons() : CarteSortie(nom(), Modele) {}

DECLARE_FENETRE(Ident_Sorties_Cons)
