/*
 * Deletes an animal and its dependent records as one batch of writes. It first checks that the
 * record exists and is not deleted. It collects the animal's own lot entries by its key, queues
 * the lot marks, the health-act marks and the identity deletion, then runs them together.
 */
#include "identification/SuppressionAnimal.h"

#include "store/Ecritures.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/Fichiers.h"

namespace {
// Record numbers run from 1 to the readable count. The record is reset before reading so that a
// failed read leaves no old fields. A record whose identification is marked deleted counts as
// absent.
bool lit(int n, FicheIdentite& identite) {
    const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
    if (n < 1 || n > nombre) return false;
    identite = FicheIdentite{};
    return Enregistrements::lit(Animaux::Identites.fichier, n, identite) && !identite.NumIdentification.supprime();
}
}  // namespace

SuppressionAnimal::Resultat SuppressionAnimal::supprime(int n) {
    FicheIdentite identite;
    // A missing or deleted animal gives an empty key and an empty file, and nothing is written.
    if (!lit(n, identite)) return {};
    const QString cle = Lots::CleAnimal(identite);
    // Only this animal's own entries: another animal may carry the same identification and rank.
    const std::vector<int> entrees = cle.isEmpty() ? std::vector<int>{} : EnregistrementAnimal::entreesLotAnimal(n, cle);
    Ecritures e;
    Lots::marqueEntreesSupprimees(e, entrees);
    Medic::marqueActesAnimal(e, n, identite);
    Animaux::ecritSupprime(e, n);
    const ResultatAjout r = e.execute();
    // A failed write returns the failing file with an empty key.
    if (!r.ok()) return {{}, r.fichier};
    return {cle, {}};
}
