/*
 * Declares the general health plan window by handing one constant model to the shared list window,
 * which does all the work. The model gives the list file, the caption, the place of each label,
 * field and button, a code of up to four characters with a weeks field next to it, and a sorted
 * list whose deletions use the confirmation mode.
 */
#include "health/PropSanitPlanSanitaire.h"

#include "store/FichiersListes.h"

namespace {
// The day count is the code: 1 to 4 digits (1 to 9999 days).
const Liste::ModeleListe Modele{
    .nom = PropSanitPlanSanitaire::nom(),
    .titre = QStringLiteral("Plan sanitaire général"),
    .fichier = FichiersListes::PlanSanitaire,
    .fenetre = {540, 4335, 4185, 5085},
    .liste = {120, 120, 3840, 2535},
    .legendeLibelle = QStringLiteral(" Intervention"),
    .etiquetteLibelle = {120, 2760, 1215, 255},
    .champLibelle = {120, 3000, 3840, 285},
    .legendeCode = QStringLiteral(" Age (jours)"),
    .etiquetteCode = {120, 3480, 1335, 255},
    .champCode = {1560, 3465, 495, 285},
    .longueurCode = 4,
    .semaines = true,
    .etiquetteSemaines = {120, 3900, 1335, 255},
    .champSemaines = {1560, 3885, 495, 285},
    .bouton = {2760, 3420, 1095, 375},
    .controleCode = {.nonNul = true, .minimum = 1, .maximum = 4},
    .suppression = Liste::Suppression::Confirmation,
    .codeEcrit = Liste::CodeEcrit::Blancs,
    .trie = true,
};
}  // namespace

// The window keeps no state of its own: everything it shows and checks comes from Modele.
PropSanitPlanSanitaire::PropSanitPlanSanitaire() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropSanitPlanSanitaire)
