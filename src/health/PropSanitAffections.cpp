/*
 * Declares the affections list window entirely through one list model handed to FenetreListe:
 * label-only items, numbering taken from the data, deletion limited by Suppression::HorsOfficiels,
 * and the window's own name as the quick-add tag.
 */
#include "health/PropSanitAffections.h"

#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele{
    .nom = PropSanitAffections::nom(),
    .titre = QStringLiteral("Affections, Interventions"),
    .fichier = FichiersListes::Affections,
    .saveur = Liste::Saveur::LibelleSeul,
    .fenetre = {540, 1725, 2880, 4290},
    .bouton = {1680, 3840, 1095, 375},
    .protegeOfficiels = false,
    .suppression = Liste::Suppression::HorsOfficiels,
    .numerotation = Liste::Numerotation::Donnee,
    .etiquetteAjoutRapide = PropSanitAffections::nom(),
};
}  // namespace

PropSanitAffections::PropSanitAffections() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropSanitAffections)
