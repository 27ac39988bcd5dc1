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
        if (!Vivant(lot)) continue;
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

int Lots::NumeroLot(const QString& libelle) {
    const QString t = libelle.trimmed();
    const qsizetype blanc = t.indexOf(u' ');
    return Conversions::Sature<int>(Conversions::Val(blanc < 0 ? t : t.left(blanc)));
}

QString Lots::TexteLieu(const QString& site, const QString& batiment) {
    return site.trimmed() + u' ' + batiment.trimmed();
}

QString Lots::CleDateLot(const QString& date) {
    const QString t = date.leftJustified(10, u' ', true);
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

bool Lots::DansPeriode(const FicheLot& mouvement, const QString& cleDebut, const QString& cleFin) {
    const QString du = CleDateLot(mouvement.DateDebut.texte());
    const QString au = CleDateLot(mouvement.DateFin.texte());
    if (Conversions::Val(au) > 0 && au < cleDebut) return false;
    return !(du > cleFin);
}

bool Lots::Vivant(const FicheLot& fiche) {
    return !fiche.NomLot.supprime() && !(fiche.NumFiche == 0 && fiche.NumLot == 0);
}

std::optional<FicheLot> Lots::litMouvement(int numero) {
    FicheLot f{};
    if (!Enregistrements::lit(Mouvements.fichier, numero, f)) return std::nullopt;
    return f;
}

void Lots::parcoursMouvements(const std::function<void(int numero, const FicheLot& mouvement)>& f) {
    const int n = FichierCompteOps::lisibles<FicheLot>(Mouvements);
    FluxEnregistrements flux(Mouvements.fichier, FicheLot::Longueur);
    FicheLot m;
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        std::memcpy(static_cast<void*>(&m), p, sizeof m);
        if (Vivant(m)) f(i, m);
    }
}
