#pragma once
// Where each reference list lives (`FicheProposition` records, read by Listes::lit). Every window
// and operation names a list through this catalogue.
#include <QString>

namespace FichiersListes {
// Animals.
inline const QString Races = QStringLiteral("\\Propos\\Animaux\\Races.fic");
inline const QString Types = QStringLiteral("\\Propos\\Animaux\\Types.fic");
inline const QString Categories = QStringLiteral("\\Propos\\Animaux\\Catégories.fic");
inline const QString Entrees = QStringLiteral("\\Propos\\Animaux\\Entrées.fic");
inline const QString Sorties = QStringLiteral("\\Propos\\Animaux\\Sorties.fic");
inline const QString Especes = QStringLiteral("\\Propos\\Animaux\\Espèces.fic");
inline const QString Boucles = QStringLiteral("\\Propos\\Animaux\\Boucles.fic");
inline const QString PerfViande = QStringLiteral("\\Propos\\Animaux\\PerfViande.fic");
inline const QString CroissViande = QStringLiteral("\\Propos\\Animaux\\CroissViande.fic");
inline const QString PerfLait = QStringLiteral("\\Propos\\Animaux\\PerfLait.fic");
// The production plan: its items date the "Viande" reminders of a new animal.
inline const QString PlanProduction = QStringLiteral("\\Propos\\Animaux\\Plan.fic");

// Health.
inline const QString Affections = QStringLiteral("\\Propos\\Sanitaire\\Affections.fic");
inline const QString Prophylaxie = QStringLiteral("\\Propos\\Sanitaire\\Prophylaxie.fic");
inline const QString ModeAdministration = QStringLiteral("\\Propos\\Sanitaire\\ModeAdministration.fic");
inline const QString Unites = QStringLiteral("\\Propos\\Sanitaire\\Unités.fic");
inline const QString UnitesPar = QStringLiteral("\\Propos\\Sanitaire\\UnitésPar.fic");
inline const QString Conditionnement = QStringLiteral("\\Propos\\Sanitaire\\Conditionnement.fic");
// The kinds of intervention on a building (not the interventions themselves, "\Sanitaire\Batiments.fic").
inline const QString InterventionsBatiments = QStringLiteral("\\Propos\\Sanitaire\\Batiments.fic");
// The gestation plan ("PSG" reminders) and the general health plan ("PSP" reminders).
inline const QString PlanGestation = QStringLiteral("\\Propos\\Sanitaire\\PlanGestation.fic");
inline const QString PlanSanitaire = QStringLiteral("\\Propos\\Sanitaire\\PlanSanitaire.fic");

// The objects offered by the planner's entry windows, one list per domain.
inline const QString AgendaIdent = QStringLiteral("\\Propos\\Agendas\\Ident.fic");
inline const QString AgendaMvts = QStringLiteral("\\Propos\\Agendas\\Mvts.fic");
inline const QString AgendaSanitaire = QStringLiteral("\\Propos\\Agendas\\Sanitaire.fic");
inline const QString AgendaDivers = QStringLiteral("\\Propos\\Agendas\\Divers.fic");
inline const QString AgendaViande = QStringLiteral("\\Propos\\Agendas\\Viande.fic");
inline const QString AgendaLait = QStringLiteral("\\Propos\\Agendas\\Lait.fic");
}  // namespace FichiersListes
