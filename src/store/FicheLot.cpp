#include "store/FicheLot.h"

#include <cstring>

#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/Flux.h"

QString Lots::LibelleLot(int numLot, const QString& nom) {
    return Conversions::Format(numLot, QStringLiteral("0000")) + u' ' + nom.trimmed();
}

QString Lots::CleAnimal(const QString& numIdentification, int bande) {
    QString cle = numIdentification.trimmed();
    if (bande > 0) cle += Conversions::Format(bande, QStringLiteral("000"));
    return cle;
}

QString Lots::CleAnimal(const FicheIdentite& identite) {
    return CleAnimal(identite.NumIdentification.trimmed(), identite.Bande);
}

std::vector<Lots::ElementLot> Lots::liste() {
    // Streamed through one reused buffer: a list of 32,767 lots stays light.
    std::vector<ElementLot> r;
    const int n = FichierCompteOps::lisibles<FicheLot>(Fichier);
    FluxEnregistrements flux(Fichier.fichier, FicheLot::Longueur);
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        FicheLot lot;
        std::memcpy(static_cast<void*>(&lot), p, sizeof lot);
        if (lot.NomLot.supprime()) continue;
        r.push_back({LibelleLot(lot.NumLot, lot.NomLot.texte()), lot.NumLot});
    }
    return r;
}

std::vector<int> Lots::entrees(const QString& cle) {
    std::vector<int> r;
    for (const auto& [numero, entree] : FichierCompteOps::litVivants(AnimLots, &FicheAnimLot::CleAnimal))
        if (entree.CleAnimal.trimmed() == cle) r.push_back(numero);
    return r;
}

int Lots::marqueEntreesSupprimees(const QString& cle) {
    int marques = 0;
    for (auto [numero, entree] : FichierCompteOps::litVivants(AnimLots, &FicheAnimLot::CleAnimal)) {
        if (entree.CleAnimal.trimmed() != cle) continue;
        entree.CleAnimal.marqueSupprime();
        if (!Enregistrements::ecrit(AnimLots.fichier, numero, entree)) return -1;
        ++marques;
    }
    return marques;
}

int Lots::marqueEntreesSupprimees(const std::vector<int>& numeros) {
    int marques = 0;
    for (int numero : numeros) {
        FicheAnimLot entree{};
        if (!Enregistrements::lit(AnimLots.fichier, numero, entree)) return -1;
        if (entree.CleAnimal.supprime()) continue;
        entree.CleAnimal.marqueSupprime();
        if (!Enregistrements::ecrit(AnimLots.fichier, numero, entree)) return -1;
        ++marques;
    }
    return marques;
}

int Lots::marqueEntreesSupprimees(Ecritures& e, const std::vector<int>& numeros) {
    int marques = 0;
    for (int numero : numeros) {
        FicheAnimLot entree{};
        if (!Enregistrements::lit(AnimLots.fichier, numero, entree) || entree.CleAnimal.supprime()) continue;
        entree.CleAnimal.marqueSupprime();
        e.enregistrement(AnimLots.fichier, numero, entree);
        ++marques;
    }
    return marques;
}

std::optional<FicheLot> Lots::lit(int numLot) {
    FicheLot f{};
    if (!Enregistrements::lit(Fichier.fichier, numLot, f)) return std::nullopt;
    return f;
}
