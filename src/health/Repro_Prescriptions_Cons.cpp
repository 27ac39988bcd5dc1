#include "health/Repro_Prescriptions_Cons.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c{
        .legende = QStringLiteral("Tramivo - KESTRANE - Repro - Prescriptions (Consultation)"),
        .intervention = QStringLiteral("Repro_Interventions_Cons"),
        .suffixe = false,
        .choixLibres = true,
        .unitesLibres = true,
        .laitVisible = true,
        .datesDerivees = false,
        .consultation = true,
    };
    return c;
}
}  // namespace

Repro_Prescriptions_Cons::Repro_Prescriptions_Cons() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Repro_Prescriptions_Cons)
