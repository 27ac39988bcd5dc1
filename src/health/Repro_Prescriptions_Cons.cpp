/*
 * Builds the consultation prescription window from the shared consultation preset. It points back
 * at Repro_Interventions_Cons, whose configuration names this window in return.
 */
#include "health/Repro_Prescriptions_Cons.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c = ConfigSaisiePrescription::pourConsultation(
        QStringLiteral("Tramivo - KESTRANE - Repro - Prescriptions (Consultation)"), QStringLiteral("Repro_Interventions_Cons"));
    return c;
}
}  // namespace

Repro_Prescriptions_Cons::Repro_Prescriptions_Cons() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Repro_Prescriptions_Cons)
