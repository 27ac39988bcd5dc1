#pragma once
// What the animal entry cards read besides the reference lists: the supplier lists of the address
// book, the display settings, the plan switches, a lot, and whether a boar already has its card in
// the boars' list.
#include <QString>
#include <optional>
#include <vector>

#include "store/FicheLot.h"
#include "store/FichierCompte.h"

namespace ListesEntree {
// Animal suppliers and miscellaneous suppliers (transporters), with their counters.
inline const FichierCompte FournisseursAnimaux{QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic"),
                                               QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic")};
inline const FichierCompte FournisseursDivers{QStringLiteral("\\Propos\\Admin\\PropFournDiv.fic"),
                                              QStringLiteral("\\Propos\\Admin\\PropTiersFournDiv.fic")};
// The boars' cards ("\Propos\Animaux\PropReproMâles.fic") and their counter.
inline const FichierCompte Verrats{QStringLiteral("\\Propos\\Animaux\\PropReproMâles.fic"),
                                   QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic")};

inline const QString Races = QStringLiteral("\\Propos\\Animaux\\Races.fic");
inline const QString Types = QStringLiteral("\\Propos\\Animaux\\Types.fic");
inline const QString Categories = QStringLiteral("\\Propos\\Animaux\\Catégories.fic");
inline const QString Entrees = QStringLiteral("\\Propos\\Animaux\\Entrées.fic");
inline const QString PlanProduction = QStringLiteral("\\Propos\\Animaux\\Plan.fic");
inline const QString PlanSanitaire = QStringLiteral("\\Propos\\Sanitaire\\PlanSanitaire.fic");

// One address of a supplier list: its record number, name and reference, trimmed.
struct Tiers {
    int numero = 0;
    QString libelle;
    QString reference;
};
// The addresses of records 1 to the counter, deleted ones ("@@@" name) left out, in record order.
std::vector<Tiers> tiers(const FichierCompte& liste);

// Items 5 and 7 of the display settings "\Propos\Paramètres\Affichages.fic": the code of the default
// breed and the default destination (0 breeding). The shipped values when the file cannot be read.
struct Affichage {
    double raceDefaut = 14;
    int destinationDefaut = 0;
};
Affichage litAffichage();

// The plan switches of "\Propos\Sanitaire\Plans.fic": a plan's reminders are created only while its
// switch is 1. A missing switch counts as on, as shipped.
struct Plans {
    bool gestation = true;
    bool sanitaire = true;
    bool production = true;
};
Plans litPlans();

// The lot of that number, when its record can be read.
std::optional<FicheLot> lot(int numLot);

// Whether a live card of the boars' list carries that identification number (both trimmed).
bool verratAFiche(const QString& numIdentification);
}  // namespace ListesEntree
