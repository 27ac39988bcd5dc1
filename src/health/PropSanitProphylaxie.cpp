/*
 * Builds the prophylaxis list window from one model: labels only, with no code field, numbered by
 * position, deletions confirmed. Its quick-add label is its own name, the same string
 * SaisieIntervention opens and reloads after a quick add.
 */
#include "health/PropSanitProphylaxie.h"

#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele{
    .nom = PropSanitProphylaxie::nom(),
    .titre = QStringLiteral("Prophylaxies, Vaccinations"),
    .fichier = FichiersListes::Prophylaxie,
    .saveur = Liste::Saveur::LibelleSeul,
    .fenetre = {45, 1035, 2880, 4290},
    .bouton = {1680, 3840, 1095, 375},
    .protegeOfficiels = false,
    .suppression = Liste::Suppression::Confirmation,
    .numerotation = Liste::Numerotation::Position,
    .etiquetteAjoutRapide = PropSanitProphylaxie::nom(),
};
}  // namespace

PropSanitProphylaxie::PropSanitProphylaxie() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropSanitProphylaxie)
