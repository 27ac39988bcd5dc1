/*
 * Builds the consultation variant of the reproduction act window. It takes the reproduction
 * settings and marks them as a consultation. It also closes the consultation event window together
 * with this one, and puts the farm identity in the caption before the act's animal.
 */
#include "health/Repro_Interventions_Cons.h"

namespace {
const ConfigSaisieIntervention& config() {
    static const ConfigSaisieIntervention c = [] {
        ConfigSaisieIntervention r = ConfigSaisieIntervention::pourReproduction(
            QStringLiteral("Tramivo - KESTRANE - Reproduction_Interventions (Consultation)"), QStringLiteral("Repro_Prescriptions_Cons"));
        r.consultation = true;
        r.fermeesAvec = {QStringLiteral("Repro_Saisie_Cons")};
        r.identiteAvantActe = true;
        return r;
    }();
    return c;
}
}  // namespace

Repro_Interventions_Cons::Repro_Interventions_Cons() : SaisieIntervention(nom(), config()) {}

DECLARE_FENETRE(Repro_Interventions_Cons)
