#include "health/Sanitaire_Prescriptions_Cons.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c{
        .legende = QStringLiteral("Tramivo - KESTRANE - Sanitaire - Prescriptions (Consultation)"),
        .intervention = QStringLiteral("Sanitaire_Interventions_Cons"),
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

Sanitaire_Prescriptions_Cons::Sanitaire_Prescriptions_Cons() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Sanitaire_Prescriptions_Cons)
