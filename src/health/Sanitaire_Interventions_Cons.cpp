/*
 * Configures the shared intervention entry for consultation. It pairs it with the consultation
 * prescription window, turns quick additions and the lines button off, opens one line per click,
 * runs a clock, and sets its own place and heights.
 */
#include "health/Sanitaire_Interventions_Cons.h"

namespace {
const ConfigSaisieIntervention& config() {
    static const ConfigSaisieIntervention c{
        .legende = QStringLiteral("Tramivo - KESTRANE - Sanitaire_Interventions (Consultation)"),
        .prescription = QStringLiteral("Sanitaire_Prescriptions_Cons"),
        .ajoutsRapides = false,
        .consultation = true,
        .ligneParClic = true,
        .boutonLignes = false,
        .horloge = true,
        .legendesSansBlanc = true,
        .gauche = 45,
        .haut = 3930,
        .hauteurClient = 3720,
        .hautGrille = 1800,
    };
    return c;
}
}  // namespace

Sanitaire_Interventions_Cons::Sanitaire_Interventions_Cons() : SaisieIntervention(nom(), config()) {}

DECLARE_FENETRE(Sanitaire_Interventions_Cons)
