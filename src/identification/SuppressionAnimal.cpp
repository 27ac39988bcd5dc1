#include "identification/SuppressionAnimal.h"

#include "store/EnregistrementAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"

namespace {
bool lit(int n, FicheIdentite& identite) {
    const int nombre = Compteur::litOuZero(Animaux::Identites.compteur);
    if (n < 1 || n > nombre) return false;
    identite = FicheIdentite{};
    return Enregistrements::lit(Animaux::Identites.fichier, n, identite) && !identite.NumIdentification.supprime();
}
}  // namespace

QString SuppressionAnimal::supprime(int n) {
    FicheIdentite identite;
    if (!lit(n, identite)) return {};
    const QString cle = Lots::CleAnimal(identite);
    // Only this animal's own entries: another animal may carry the same identification and rank.
    const std::vector<int> entrees = cle.isEmpty() ? std::vector<int>{} : EnregistrementAnimal::entreesLotAnimal(n, cle);
    Animaux::ecritSupprime(n);
    Lots::marqueEntreesSupprimees(entrees);
    Medic::marqueActesAnimal(n, identite);
    return cle;
}
