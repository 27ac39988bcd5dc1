#include "store/FicheReproducteur.h"

bool Reproducteurs::aFiche(const FichierCompte& liste, const QString& numIdentification) {
    const QString cle = numIdentification.trimmed();
    for (const auto& v : FichierCompteOps::litVivants(liste, &FicheReproducteur::NumIdentification))
        if (v.fiche.NumIdentification.trimmed() == cle) return true;
    return false;
}
