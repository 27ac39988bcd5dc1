/*
 * Finds and marks deleted the health acts of an animal, empties the temporary intervention files,
 * and loads every act once into Lus for reading. Lus keeps one entry per record in file order,
 * deleted acts included, so act n is entry n-1. A live entry holds the animal number, the rank,
 * the stored date and the trimmed members packed end to end in one byte buffer, where they are
 * located by a start offset and per-member lengths.
 */
#include "store/FicheMedic.h"

#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"
#include "store/Flux.h"

#include <algorithm>
#include <cstring>

bool Medic::acteDe(const FicheMedic& acte, int n, const QString& identification, int bande) {
    // A deleted act belongs to no animal, even when its number matches.
    if (acte.NumIdentification.supprime()) return false;
    // The identification fallback applies only to acts written without a number, and only when the
    // identification given is not empty.
    return acte.NumFicheAnimal == n || (acte.NumFicheAnimal == 0 && !identification.isEmpty() && acte.Bande == bande &&
                                        acte.NumIdentification.trimmed() == identification);
}

void Medic::marqueActesAnimal(Ecritures& e, int n, const FicheIdentite& identite) {
    const QByteArray contenu = Fichiers::litTout(Actes.fichier);
    // The count is derived from the bytes already read, so every act is taken from this one copy
    // of the file.
    const int nombre = FichierCompteOps::lisibles(Actes, contenu.size(), FicheMedic::Longueur);
    const QString ident = identite.NumIdentification.trimmed();
    Texte<20> marque;
    marque.marqueSupprime();
    for (int i = 1; i <= nombre; ++i) {
        const FicheMedic acte = Enregistrements::depuis<FicheMedic>(contenu, i);
        if (!acteDe(acte, n, ident, identite.Bande)) continue;
        // Only the 20 identification bytes of record i are queued: for record 3 they start at 2 ×
        // 788 + 4 = 1580.
        e.octets(Actes.fichier, qint64(i - 1) * FicheMedic::Longueur + offsetof(FicheMedic, NumIdentification),
                 QByteArray(marque.octets, sizeof marque.octets));
    }
}

QString Medic::videProvisoire() {
    // The counter is written first. When that write fails, it is the failure reported, even if the
    // deletion failed too.
    const bool compteur = Compteur::ecrit(CompteurProvisoire, 0);
    if (Fichiers::existe(FichierProvisoire) && !Fichiers::supprime(FichierProvisoire) && compteur) return FichierProvisoire;
    return compteur ? QString() : CompteurProvisoire;
}

Medic::Lus::Lus() {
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
    // This comes to 680 bytes, the total width of the sixteen members kept.
    static constexpr size_t LargeurMembres = [] {
        size_t l = 0;
        for (const auto& m : membres) l += size_t(m.largeur);
        return l;
    }();
    const int n = FichierCompteOps::lisibles<FicheMedic>(Actes);
    fiches_.reserve(size_t(std::max(0, n)));
    // Room for every member at its full width: memory reserved but never written costs nothing,
    // and the buffer is never outgrown, so never copied.
    texte_.reserve(size_t(std::max(0, n)) * LargeurMembres);
    FluxEnregistrements flux(Actes.fichier, FicheMedic::Longueur);
    for (int i = 1; i <= n; ++i) {
        const char* o = flux.suivant();
        if (!o) break;
        Fiche& f = fiches_.emplace_back();
        // Every record gets an entry, deleted ones too, so entry n-1 is act n; a deleted entry
        // keeps an offset but no text.
        f.debut = uint32_t(texte_.size());
        f.vivant = std::memcmp(o + offsetof(FicheMedic, NumIdentification), "@@@", 3) != 0;
        if (!f.vivant) continue;
        std::memcpy(&f.animal, o + offsetof(FicheMedic, NumFicheAnimal), 2);
        std::memcpy(&f.bande, o + offsetof(FicheMedic, Bande), 2);
        std::memcpy(f.date.data(), o + offsetof(FicheMedic, DateIntervention), 10);
        // The record's trimmed members end to end, written in place.
        QByteArrayView rognes[NombreMembres];
        size_t total = 0;
        for (int m = 0; m < NombreMembres; ++m) {
            // The views point into the streamed record, so they are copied into texte_ before the
            // next record is read.
            rognes[m] = OctetsRognes(o + membres[m].position, membres[m].largeur);
            // A member is at most 200 bytes wide, so its length fits a uint8_t.
            f.longueurs[m] = uint8_t(rognes[m].size());
            total += size_t(rognes[m].size());
        }
        const size_t position = texte_.size();
        texte_.resize(position + total);
        char* t = texte_.data() + position;
        for (const QByteArrayView& r : rognes) {
            std::memcpy(t, r.data(), size_t(r.size()));
            t += r.size();
        }
    }
    Memoire::rendFin(texte_);
}

int Medic::Lus::cleDate(int n, char* k) const {
    if (supprime(n)) return 0;
    const std::array<char, 10>& d = fiches_[size_t(n - 1)].date;
    // Characters 7-10, 4-5 and 1-2 of "dd/mm/yyyy" give "yyyymmdd", which orders dates when
    // compared as bytes.
    std::memcpy(k, d.data() + 6, 4);
    std::memcpy(k + 4, d.data() + 3, 2);
    std::memcpy(k + 6, d.data(), 2);
    return 8;
}

QByteArray Medic::Lus::octets(int n, Membre m) const {
    if (supprime(n)) return {};
    const Fiche& f = fiches_[size_t(n - 1)];
    uint32_t debut = f.debut;
    // The member starts at the entry's offset plus the lengths of the members before it: Lot
    // starts after NumIdentification and Nom.
    for (int k = 0; k < m; ++k) debut += f.longueurs[k];
    // Nothing is copied: the result reads texte_ directly, so it must not outlive this Lus.
    return QByteArray::fromRawData(texte_.data() + debut, f.longueurs[m]);
}
