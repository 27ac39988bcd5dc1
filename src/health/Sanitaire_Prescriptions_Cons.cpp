/*
 * Builds the shared prescription entry's consultation settings once, from its caption and the name
 * of the intervention consultation window it works with.
 */
#include "health/Sanitaire_Prescriptions_Cons.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c = ConfigSaisiePrescription::pourConsultation(
        QStringLiteral("Tramivo - KESTRANE - Sanitaire - Prescriptions (Consultation)"), QStringLiteral("Sanitaire_Interventions_Cons"));
    return c;
}
}  // namespace

Sanitaire_Prescriptions_Cons::Sanitaire_Prescriptions_Cons() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Sanitaire_Prescriptions_Cons)
