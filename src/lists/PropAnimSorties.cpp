/*
 * Registers the list window for the reasons an animal leaves the herd, built from a code-and-label
 * model over the Sorties file.
 */
#include "lists/PropAnimSorties.h"

#include "lists/ListeCodeLettre.h"
#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele =
    ListeCodeLettre::modele(PropAnimSorties::nom(), QStringLiteral("Sorties d'animaux"), FichiersListes::Sorties, {1845, 5130, 2880, 4290});
}  // namespace

PropAnimSorties::PropAnimSorties() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimSorties)
