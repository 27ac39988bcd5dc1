/*
 * Registers the animal types list window, built from a model spelled out field by field.
 */
#include "lists/PropAnimTypes.h"

#include "store/FichiersListes.h"

namespace {
// Deleting asks for a warning first, and PropAnimRaces is named among the lists to redisplay.
const Liste::ModeleListe Modele{
    .nom = PropAnimTypes::nom(),
    .titre = QStringLiteral("Types d'animaux"),
    .fichier = FichiersListes::Types,
    .fenetre = {150, 2625, 2910, 4290},
    .suppression = Liste::Suppression::Avertissement,
    .etiquetteAjoutRapide = PropAnimTypes::nom(),
    .reaffichees = Liste::listesReaffichees({QStringLiteral("PropAnimRaces")}),
};
}  // namespace

PropAnimTypes::PropAnimTypes() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimTypes)
