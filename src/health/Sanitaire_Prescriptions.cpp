/*
 * Gives the shared prescription entry its caption and names the intervention entry window it
 * belongs to.
 */
#include "health/Sanitaire_Prescriptions.h"

namespace {
const ConfigSaisiePrescription& config() {
    static const ConfigSaisiePrescription c{QStringLiteral("Tramivo - KESTRANE - Sanitaire - Prescriptions"),
                                            QStringLiteral("Sanitaire_Interventions")};
    return c;
}
}  // namespace

Sanitaire_Prescriptions::Sanitaire_Prescriptions() : SaisiePrescription(nom(), config()) {}

DECLARE_FENETRE(Sanitaire_Prescriptions)
