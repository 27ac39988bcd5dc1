/*
 * Registers the litter exit card as a CarteSortie template of genre Portee. Its band label reads "
 * Bande" and it sets its own calendar position.
 */
#include "identification/Ident_Sorties_Engr.h"

namespace {
const CarteSortie::ModeleSortie Modele{
    .genre = CarteSortie::Genre::Portee,
    .legende = QStringLiteral("Tramivo - KESTRANE - Sortie d'animaux"),
    .etiquetteBande = QStringLiteral(" Bande"),
    .calendrierGauche = 1200,
    .calendrierHaut = 1440,
    .listesPlus = {QStringLiteral("PropAnimTypes"), QStringLiteral("PropTiersCliAnim"), QStringLiteral("PropTiersFournDiv"), QStringLiteral("PropAnimLots")},
};
}  // namespace

Ident_Sorties_Engr::Ident_Sorties_Engr() : CarteSortie(nom(), Modele) {}

DECLARE_FENETRE(Ident_Sorties_Engr)
