/*
 * Declares the gestation health-plan window through one list model handed to FenetreListe: each
 * item pairs an intervention label with a two-digit week code written per CodeEcrit::Blancs, the
 * list is kept sorted, and each deletion is confirmed first.
 */
#include "health/PropSanitPlanGestation.h"

#include "store/FichiersListes.h"

namespace {
// The weeks are the code: two digits, "01" to "99", stored as typed.
const Liste::ModeleListe Modele{
    .nom = PropSanitPlanGestation::nom(),
    .titre = QStringLiteral("Plan sanitaire Gestation"),
    .fichier = FichiersListes::PlanGestation,
    .fenetre = {345, 3330, 4185, 4845},
    .liste = {120, 120, 3840, 2535},
    .legendeLibelle = QStringLiteral(" Intervention"),
    .etiquetteLibelle = {120, 2760, 1215, 255},
    .champLibelle = {120, 3000, 3840, 285},
    .legendeCode = QStringLiteral(" Durée Gestation (semaines)"),
    .etiquetteCode = {120, 3480, 2415, 255},
    .champCode = {2640, 3465, 375, 285},
    .longueurCode = 2,
    .bouton = {3120, 3420, 960, 375},
    .suppression = Liste::Suppression::Confirmation,
    .codeEcrit = Liste::CodeEcrit::Blancs,
    .trie = true,
};
}  // namespace

// Every behaviour comes from Modele; the constructor adds nothing of its own.
PropSanitPlanGestation::PropSanitPlanGestation() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropSanitPlanGestation)
