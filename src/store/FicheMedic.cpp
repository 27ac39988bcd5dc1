#include "store/FicheMedic.h"

#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"
#include "store/Flux.h"

#include <cstring>

void Medic::marqueActesAnimal(Ecritures& e, int n, const FicheIdentite& identite) {
    const QByteArray contenu = Fichiers::litTout(Actes.fichier);
    const int nombre = FichierCompteOps::lisibles(Actes, contenu.size(), FicheMedic::Longueur);
    const QString ident = identite.NumIdentification.trimmed();
    Texte<20> marque;
    marque.marqueSupprime();
    for (int i = 1; i <= nombre; ++i) {
        const FicheMedic acte = Enregistrements::depuis<FicheMedic>(contenu, i);
        if (acte.NumIdentification.supprime()) continue;
        const bool sien = acte.NumFicheAnimal == n ||
                          (acte.NumFicheAnimal == 0 && !ident.isEmpty() && acte.NumIdentification.trimmed() == ident &&
                           acte.Bande == identite.Bande);
        if (!sien) continue;
        e.octets(Actes.fichier, qint64(i - 1) * FicheMedic::Longueur + offsetof(FicheMedic, NumIdentification),
                 QByteArray(marque.octets, sizeof marque.octets));
    }
}

QString Medic::videProvisoire() {
    const bool compteur = Compteur::ecrit(CompteurProvisoire, 0);
    if (Fichiers::existe(FichierProvisoire) && !Fichiers::supprime(FichierProvisoire) && compteur) return FichierProvisoire;
    return compteur ? QString() : CompteurProvisoire;
}

namespace {
// A member without its blanks and zero bytes at either end: where it starts and its length.
void rogne(const char* debut, int largeur, int& d, int& n) {
    auto vide = [](char c) { return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    int f = largeur;
    d = 0;
    while (d < f && vide(debut[d])) ++d;
    while (f > d && vide(debut[f - 1])) --f;
    n = f - d;
}
}  // namespace

Medic::Lus::Lus() {
    const int n = FichierCompteOps::lisibles<FicheMedic>(Actes);
    vivants_.reserve(size_t(n));
    animaux_.reserve(size_t(n));
    bandes_.reserve(size_t(n));
    dates_.reserve(size_t(n));
    debuts_.reserve(size_t(n) * (NombreMembres + 1));
    texte_.reserve(qsizetype(n) * 96);
    static constexpr struct {
        int position, largeur;
    } membres[NombreMembres] = {
        {offsetof(FicheMedic, NumIdentification), 20}, {offsetof(FicheMedic, Nom), 40},
        {offsetof(FicheMedic, Lot), 40},               {offsetof(FicheMedic, DateIntervention), 10},
        {offsetof(FicheMedic, Intervenant), 40},       {offsetof(FicheMedic, Objet), 40},
        {offsetof(FicheMedic, NumOrdonnance), 20},     {offsetof(FicheMedic, Cout), 10},
        {offsetof(FicheMedic, Analyses), 200},         {offsetof(FicheMedic, Observation), 200},
        {offsetof(FicheMedic, DebutTraitement), 10},   {offsetof(FicheMedic, FinTraitement), 10},
        {offsetof(FicheMedic, Rappel), 10},            {offsetof(FicheMedic, RemanenceLait), 10},
        {offsetof(FicheMedic, RemanenceViande), 10},   {offsetof(FicheMedic, TraitesEliminees), 10}};
    FluxEnregistrements flux(Actes.fichier, FicheMedic::Longueur);
    for (int i = 1; i <= n; ++i) {
        const char* o = flux.suivant();
        if (!o) break;
        const bool vivant = std::memcmp(o + offsetof(FicheMedic, NumIdentification), "@@@", 3) != 0;
        vivants_.push_back(vivant);
        int16_t animal = 0, bande = 0;
        std::array<char, 10> date{};
        if (vivant) {
            std::memcpy(&animal, o + offsetof(FicheMedic, NumFicheAnimal), 2);
            std::memcpy(&bande, o + offsetof(FicheMedic, Bande), 2);
            std::memcpy(date.data(), o + offsetof(FicheMedic, DateIntervention), 10);
        }
        animaux_.push_back(animal);
        bandes_.push_back(bande);
        dates_.push_back(date);
        // The record's trimmed members end to end, the buffer grown once a record.
        int debut[NombreMembres] = {}, longueur[NombreMembres] = {};
        qsizetype total = 0;
        if (vivant)
            for (int m = 0; m < NombreMembres; ++m) {
                rogne(o + membres[m].position, membres[m].largeur, debut[m], longueur[m]);
                total += longueur[m];
            }
        qsizetype position = texte_.size();
        texte_.resize(position + total);
        for (int m = 0; m < NombreMembres; ++m) {
            debuts_.push_back(uint32_t(position));
            if (longueur[m]) std::memcpy(texte_.data() + position, o + membres[m].position + debut[m], size_t(longueur[m]));
            position += longueur[m];
        }
        debuts_.push_back(uint32_t(position));
    }
}

int Medic::Lus::cleDate(int n, char* k) const {
    if (supprime(n)) return 0;
    const std::array<char, 10>& d = dates_[size_t(n - 1)];
    std::memcpy(k, d.data() + 6, 4);
    std::memcpy(k + 4, d.data() + 3, 2);
    std::memcpy(k + 6, d.data(), 2);
    return 8;
}

QByteArray Medic::Lus::cleDate(int n) const {
    if (supprime(n)) return {};
    const std::array<char, 10>& d = dates_[size_t(n - 1)];
    QByteArray k;
    k.reserve(8);
    k.append(d.data() + 6, 4).append(d.data() + 3, 2).append(d.data(), 2);
    return k;
}

QByteArray Medic::Lus::octets(int n, Membre m) const {
    if (supprime(n)) return {};
    const size_t i = size_t(n - 1) * (NombreMembres + 1) + size_t(m);
    return QByteArray::fromRawData(texte_.constData() + debuts_[i], debuts_[i + 1] - debuts_[i]);
}
