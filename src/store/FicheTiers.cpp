#include "store/FicheTiers.h"

std::vector<Tiers::Adresse> Tiers::liste(const FichierCompte& fichier) {
    std::vector<Adresse> r;
    for (const auto& [numero, t] : FichierCompteOps::litVivants(fichier, &FicheTiers::Libelle))
        r.push_back({t.NumFiche, t.Libelle.trimmed(), t.Reference.trimmed()});
    return r;
}
