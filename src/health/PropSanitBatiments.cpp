/*
 * Declares the building-interventions list window through one list model handed to FenetreListe:
 * label-only items numbered by their position, each deletion confirmed first, and the window's own
 * name as the quick-add tag.
 */
#include "health/PropSanitBatiments.h"

#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele{
    .nom = PropSanitBatiments::nom(),
    .titre = QStringLiteral("Interventions Bâtiments"),
    .fichier = FichiersListes::InterventionsBatiments,
    .saveur = Liste::Saveur::LibelleSeul,
    .fenetre = {1050, 2430, 2880, 4290},
    .bouton = {1680, 3840, 1095, 375},
    .protegeOfficiels = false,
    .suppression = Liste::Suppression::Confirmation,
    .numerotation = Liste::Numerotation::Position,
    .etiquetteAjoutRapide = PropSanitBatiments::nom(),
};
}  // namespace

PropSanitBatiments::PropSanitBatiments() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropSanitBatiments)
