/*
 * Sets up the production-plan list window from one static ModeleListe alone: labelled
 * interventions, an age code with bounds and a week entry, deletion after confirmation, sorted
 * display.
 */
#include "lists/PropAnimPlan.h"

#include "store/FichiersListes.h"

namespace {
// The day count is the code: 1 to 4 digits. Closing never shows the shell's other windows again.
const Liste::ModeleListe Modele{
    .nom = PropAnimPlan::nom(),
    .titre = QStringLiteral("Plan de Production"),
    .fichier = FichiersListes::PlanProduction,
    .fenetre = {9015, 1035, 2910, 5460},
    .legendeLibelle = QStringLiteral(" Intervention"),
    .etiquetteLibelle = {120, 3120, 1095, 255},
    .legendeCode = QStringLiteral(" Age (jours)"),
    .etiquetteCode = {120, 3840, 1335, 255},
    .champCode = {1560, 3840, 495, 285},
    .longueurCode = 4,
    .semaines = true,
    .bouton = {1665, 4620, 1095, 375},
    .controleCode = {.nonNul = true, .minimum = 1, .maximum = 4},
    .suppression = Liste::Suppression::Confirmation,
    .trie = true,
    .etiquetteAjoutRapide = PropAnimPlan::nom(),
};
}  // namespace

// The window keeps no state of its own, so any change to its layout or entry rules belongs in
// Modele.
PropAnimPlan::PropAnimPlan() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimPlan)
