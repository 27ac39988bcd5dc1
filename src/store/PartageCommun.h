#pragma once
// What the share-out of an animal's records and its older rule by place both read: an animal's key
// as the records store it, a stored date as a number, records streamed through one buffer.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FichierCompte.h"
#include "store/Flux.h"
#include "store/Texte.h"

namespace DossierAnimal::Commun {

template <int N>
QByteArrayView rogne(const Texte<N>& t) {
    return OctetsRognes(t.octets, N);
}

// Whether a text member is blank (blanks or the zero bytes of a member never written).
template <int N>
bool blanc(const Texte<N>& t) {
    return rogne(t).isEmpty();
}

// An animal's key as lot entries store it (Lots::CleAnimal), in `tampon`: her trimmed
// identification, then her rank in at least three digits when it is above 0. A growth record's
// identification and rank make the same key, and so does a reminder's animal text.
struct Cle {
    char tampon[48];
    int taille = 0;
    int chiffres = 0;  // a reminder's: the digits it writes her rank with (0: none)
    int bande = 0;         // of a key made from an identification and a rank: that rank,
    int identifiant = 0;   // and the bytes of that identification

    Cle() = default;
    Cle(QByteArrayView identification, int rang) : bande(std::max(rang, 0)) {
        taille = identifiant = int(std::min<qsizetype>(identification.size(), 20));
        std::memcpy(tampon, identification.data(), size_t(taille));
        if (bande <= 0) return;
        char inverses[8];
        int n = 0;
        for (int b = bande; b > 0 || n < 3; b /= 10) inverses[n++] = char('0' + b % 10);
        while (n > 0) tampon[taille++] = inverses[--n];
    }
    // A key as a lot entry stores it, trimmed.
    static Cle stockee(QByteArrayView octets) {
        Cle c;
        c.taille = int(std::min<qsizetype>(octets.size(), sizeof c.tampon));
        std::memcpy(c.tampon, octets.data(), size_t(c.taille));
        return c;
    }
    // How a reminder names an animal, trimmed: her identification alone, or followed by one blank
    // and her rank's digits (one to five, as many zeros in front as the writer put). Nothing when the
    // text names no key an animal could carry.
    static std::optional<Cle> duRappel(QByteArrayView texte) {
        qsizetype b = texte.size();
        int rang = 0;
        for (int puissance = 1; b > 0 && texte.size() - b < 5 && texte[b - 1] >= '0' && texte[b - 1] <= '9'; puissance *= 10, --b)
            rang += (texte[b - 1] - '0') * puissance;
        if (rang > 0 && b >= 2 && texte[b - 1] == ' ' && texte[b - 2] != ' ') {
            if (b - 1 > 20) return std::nullopt;
            Cle c(texte.first(b - 1), rang);
            c.chiffres = int(texte.size() - b);
            return c;
        }
        return !texte.isEmpty() && texte.size() <= 20 ? std::optional<Cle>(Cle(texte, 0)) : std::nullopt;
    }
    QByteArrayView octets() const { return QByteArrayView(tampon, taille); }
    QByteArrayView identification() const { return QByteArrayView(tampon, identifiant); }
    // A record's key, never zero: an empty one too, which no animal carries.
    uint64_t hache() const { return empreinte(octets()); }
    // An animal's key, zero when it is empty: she then carries none.
    uint64_t hacheAnimal() const { return taille == 0 ? 0 : hache(); }

    // The bytes' hash, eight at a time, never zero; `h` carries on from the hash of bytes before them.
    static uint64_t empreinte(QByteArrayView o, uint64_t h = 1469598103934665603ull) {
        auto melange = [&h](uint64_t mot) {
            h = (h ^ mot) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        };
        qsizetype i = 0;
        for (; i + 8 <= o.size(); i += 8) {
            uint64_t mot;
            std::memcpy(&mot, o.data() + i, 8);
            melange(mot);
        }
        uint64_t reste = 0;
        if (i < o.size()) std::memcpy(&reste, o.data() + i, size_t(o.size() - i));
        melange(reste ^ uint64_t(o.size()) << 56);
        return h ? h : 1;
    }
};

// The key an identity or state record gives its animal; 0 when she carries none.
template <class T>
uint64_t cleAnimal(const T& f) {
    return Cle(rogne(f.NumIdentification), f.Bande).hacheAnimal();
}

// A stored date "dd/mm/yyyy" as the number yyyymmdd; 0 when it is no date.
inline uint32_t jour(const Texte<10>& t) {
    const char* o = t.octets;
    uint32_t r = 0;
    for (int i : {6, 7, 8, 9, 3, 4, 0, 1}) {
        if (o[i] < '0' || o[i] > '9') return 0;
        r = r * 10 + uint32_t(o[i] - '0');
    }
    return r;
}

// The day yyyymmdd as a number of days, so that days can be counted between two dates; 0 when it is
// no date of the calendar.
inline int64_t quantieme(uint32_t jour) {
    const QDate d(int(jour / 10000), int(jour / 100 % 100), int(jour % 100));
    return jour && d.isValid() ? d.toJulianDay() : 0;
}

// An animal's start: her birth, else her entry (yyyymmdd; 0 for none).
inline uint32_t depart(const FicheIdentite& id) {
    const uint32_t naissance = jour(id.DateNaissance);
    return naissance ? naissance : jour(id.DateEntree);
}

// Whether a reminder was made by an act or an event: it is then its source's, whatever it names.
inline bool deSource(const FicheAgenda& r) {
    if (r.NumFicheSource <= 0) return false;
    const QByteArrayView domaine = rogne(r.Domaine);
    return domaine == "Sanitaire" || domaine == "Repro" || domaine == "PSG";
}

// Records 1 to `nombre` of a file streamed through one reused buffer: `f(k, octets)`, the bytes
// valid during the call.
template <class T, class F>
void parcourt(const QString& fichier, int nombre, F f) {
    FluxEnregistrements flux(fichier, T::Longueur);
    for (int k = 1; k <= nombre; ++k) {
        const char* octets = flux.suivant();
        if (!octets) break;
        f(k, octets);
    }
}
template <class T, class F>
void parcourt(const FichierCompte& fichier, F f) {
    parcourt<T>(fichier.fichier, FichierCompteOps::lisibles<T>(fichier), f);
}

template <class T>
T depuis(const char* octets) {
    T f;
    std::memcpy(static_cast<void*>(&f), octets, sizeof f);
    return f;
}

template <class T>
const T& vue(const char* octets) {
    return *reinterpret_cast<const T*>(octets);
}

template <class T>
void agrandit(std::vector<T>& v, int k) {
    if (k >= 0 && size_t(k) >= v.size()) v.resize(size_t(k) + 1);
}
}  // namespace DossierAnimal::Commun
