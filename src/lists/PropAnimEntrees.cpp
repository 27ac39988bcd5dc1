/*
 * Registers a list window whose whole model comes from ListeCodeLettre::modele, given its name,
 * title, file and window rectangle.
 */
#include "lists/PropAnimEntrees.h"

#include "lists/ListeCodeLettre.h"
#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele =
    ListeCodeLettre::modele(PropAnimEntrees::nom(), QStringLiteral("Entrées d'animaux"), FichiersListes::Entrees, {1545, 4425, 2895, 4290});
}  // namespace

PropAnimEntrees::PropAnimEntrees() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimEntrees)
