/*
 * Gives the shared intervention entry its caption and the name of its prescription window, and
 * gives it the animals of the health register's list. Each row of that list from row 1 on becomes
 * one animal when its first cell reads as a positive number.
 */
#include "health/Sanitaire_Interventions.h"

#include "health/Sanitaire.h"
#include "store/Conversions.h"
#include "ui/Grille.h"

namespace {
const ConfigSaisieIntervention& config() {
    static const ConfigSaisieIntervention c{QStringLiteral("Tramivo - KESTRANE - Sanitaire_Interventions"),
                                            QStringLiteral("Sanitaire_Prescriptions")};
    return c;
}
}  // namespace

Sanitaire_Interventions::Sanitaire_Interventions() : SaisieIntervention(nom(), config()) {}

std::vector<EnregistrementSanitaire::Animal> Sanitaire_Interventions::animaux() {
    std::vector<EnregistrementSanitaire::Animal> r;
    Grille* g = Fenetres::get<Sanitaire>().Grid2();
    for (int l = 1; l < g->Rows(); ++l) {
        // A first cell that does not read as a positive number skips the row. The value is
        // saturated into an int before the test.
        const int numero = Conversions::Sature<int>(Conversions::Val(g->TextMatrix(l, 0)));
        if (numero <= 0) continue;
        r.push_back({numero, g->TextMatrix(l, 2), Conversions::Sature<int>(Conversions::Val(g->TextMatrix(l, 3))), g->TextMatrix(l, 4),
                     g->TextMatrix(l, 5)});
    }
    return r;
}

Grille* Sanitaire_Interventions::bandeAnimaux(int& derniere) {
    Grille* g = Fenetres::get<Sanitaire>().Grid2();
    // The last row index, since row 0 is the header. For example, a list with one animal row gives
    // 1.
    derniere = g->Rows() - 1;
    return g;
}

DECLARE_FENETRE(Sanitaire_Interventions)
