/*
 * Registers the exit card for a breeding animal, as a CarteSortie template of genre Reproducteur
 * labelled " Rang" with four extra lists.
 */
#include "identification/Ident_Sorties.h"

namespace {
const CarteSortie::ModeleSortie Modele{
    .genre = CarteSortie::Genre::Reproducteur,
    .legende = QStringLiteral("Tramivo - KESTRANE - Sortie de Reproducteur"),
    .etiquetteBande = QStringLiteral(" Rang"),
    .listesPlus = {QStringLiteral("PropAnimTypes"), QStringLiteral("PropTiersCliAnim"), QStringLiteral("PropTiersFournDiv"), QStringLiteral("PropAnimLots")},
};
}  // namespace

Ident_Sorties::Ident_Sorties() : CarteSortie(nom(), Modele) {}

DECLARE_FENETRE(Ident_Sorties)
