#include "lists/PropAnimRaces.h"

#include "store/FichiersListes.h"

namespace {
// The delete keys need a press on the list first (SupprimeElementCode).
const Liste::ModeleListe Modele{
    .nom = PropAnimRaces::nom(),
    .titre = QStringLiteral("Races porcines"),
    .fichier = FichiersListes::Races,
    .fenetre = {3105, 1035, 2910, 4290},
    .suppression = Liste::Suppression::Confirmation,
    .etiquetteAjoutRapide = PropAnimRaces::nom(),
    .reaffichees = Liste::listesReaffichees({PropAnimRaces::nom()}),
};
}  // namespace

PropAnimRaces::PropAnimRaces() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimRaces)
