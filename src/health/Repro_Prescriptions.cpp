/*
 * Hands SaisiePrescription a configuration built once, on first call. Its `.intervention` names
 * Repro_Interventions, whose own configuration names this window as its prescription window, so
 * each window finds the other.
 */
#include "health/Repro_Prescriptions.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c{
        .legende = QStringLiteral("Tramivo - KESTRANE - Reproduction - Prescriptions"),
        .intervention = QStringLiteral("Repro_Interventions"),
        .suffixe = false,
        .choixLibres = false,
        .unitesLibres = false,
        .laitVisible = true,
        .datesDerivees = false,
        .consultation = false,
    };
    return c;
}
}  // namespace

Repro_Prescriptions::Repro_Prescriptions() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Repro_Prescriptions)
