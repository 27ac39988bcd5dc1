#include "health/Repro_Interventions_Cons.h"

namespace {
const ConfigSaisieIntervention& config() {
    static const ConfigSaisieIntervention c{
        .legende = QStringLiteral("Tramivo - KESTRANE - Reproduction_Interventions (Consultation)"),
        .prescription = QStringLiteral("Repro_Prescriptions_Cons"),
        .options = false,
        .type = 2,
        .colonnesLait = true,
        .ajoutsRapides = false,
        .ligneParDoubleClic = true,
        .rappelsSoins = false,
        .consultation = true,
        .fermeesAvec = {QStringLiteral("Repro_Saisie_Cons")},
        .identiteAvantActe = true,
    };
    return c;
}
}  // namespace

Repro_Interventions_Cons::Repro_Interventions_Cons() : SaisieIntervention(nom(), config()) {}

DECLARE_FENETRE(Repro_Interventions_Cons)
