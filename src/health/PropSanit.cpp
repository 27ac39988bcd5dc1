/*
 * Builds the table of the health shell: its caption, an empty colour, eight menu items each giving
 * its object name, its text and the window it opens, then two lists of window names. Every window
 * name is kept once, so the menu and the lists always name the same windows.
 */
#include "health/PropSanit.h"

namespace {
const QString Prophylaxie = QStringLiteral("PropSanitProphylaxie");
const QString Affections = QStringLiteral("PropSanitAffections");
const QString Batiments = QStringLiteral("PropSanitBatiments");
const QString Administration = QStringLiteral("PropSanitAdministration");
// The name keeps its accent: it must match the name the window is found by.
const QString Medicaments = QStringLiteral("PropSanitMédicaments");
const QString PlanGestation = QStringLiteral("PropSanitPlanGestation");
const QString PlanSanitaire = QStringLiteral("PropSanitPlanSanitaire");
const QString Tiers = QStringLiteral("PropTiersSanit");

// Tiers is only in the menu and the last list; the seven other windows are in both lists.
CoquilleListes::Modele tableCoquille() {
    return {QStringLiteral("Tramivo - KESTRANE - Sanitaire"),
            QColor(),
            {{QStringLiteral("MenuPlanGestation"), QStringLiteral("Plan de Gestation"), PlanGestation},
             {QStringLiteral("MenuPlanSanitaire"), QStringLiteral("Plan sanitaire général"), PlanSanitaire},
             {QStringLiteral("MenuProphylaxie"), QStringLiteral("Prophylaxies"), Prophylaxie},
             {QStringLiteral("MenuIntervention"), QStringLiteral("Affections, interventions"), Affections},
             {QStringLiteral("MenuAdministration"), QStringLiteral("Modes d'administration"), Administration},
             {QStringLiteral("MenuMédicaments"), QStringLiteral("Médicaments"), Medicaments},
             {QStringLiteral("MenuBatiments"), QStringLiteral("Bâtiments"), Batiments},
             {QStringLiteral("MenuTiers"), QStringLiteral("Carnet d'adresses"), Tiers}},
            {Prophylaxie, Affections, Batiments, Administration, Medicaments, PlanGestation, PlanSanitaire},
            // The two plans write their files as they close.
            {Prophylaxie, Affections, Batiments, Administration, Medicaments, Tiers, PlanGestation, PlanSanitaire}};
}
}  // namespace

PropSanit::PropSanit() : CoquilleListes(nom(), tableCoquille()) {}

DECLARE_FENETRE(PropSanit)
