#pragma once
// Counted record files: records appended through their counter file, read from 1 to the counter,
// the deleted ones (key beginning with "@@@") skipped.
//
// A counter is damaged when it is missing, empty, negative or not a number while its record file
// holds records, or when it counts more records than its file holds: an append then refuses to write (counting it as 0 would write over record 1 and
// hide the rest), and the readers read the records the file holds. A counter never drives the
// readers past 32,767 records or past the records the file holds.
#include <QtGlobal>
#include <algorithm>
#include <QString>
#include <cstring>
#include <vector>

#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Flux.h"
#include "store/Texte.h"

// A record file with its counter.
struct FichierCompte {
    QString fichier;
    QString compteur;
};

// A file holds at most this many records: the record number is a 16-bit integer.
inline constexpr int MaxEnregistrements = 32767;

struct ResultatAjout {
    // Complet: the file would pass 32,767 records. Illisible: the counter is damaged (`fichier` is
    // the counter file). Erreur: a write failed (`fichier` is the file). Modifie: a record the save
    // was made from was changed by another save since it was loaded (`fichier` is its file); nothing
    // was written; so too when the animal the save was made for has its identification or rank corrected
    // since (`fichier` is then its identity file). Supprime: the animal the save was made for is
    // deleted, already when the window loaded it or since (`fichier` is its identity file,
    // `premier` its number); nothing was written. ChangeDeMains: a correction of her identification
    // onto another animal's would make a record of one of them read as the other's (`premier` is her
    // number); nothing was written.
    enum Etat { Ok, Complet, Erreur, Illisible, Modifie, Supprime, ChangeDeMains };
    Etat etat = Ok;
    int premier = 0;  // number of the first record written
    int dernier = 0;  // number of the last record written
    QString fichier;  // the file that failed; with `differe`, the file still to be completed
    // Committed, but a file could not be written yet: the journal stays and the next start completes
    // the save. It counts as made.
    bool differe = false;
    bool ok() const { return etat == Ok; }
};

namespace FichierCompteOps {
// The records readers take from a counted file whose records are `longueur` bytes long and whose
// record file is `taille` bytes long: the smaller of the counter, 32,767 and the records the file
// holds; the records the file holds (at most 32,767) when the counter is damaged.
int lisibles(const FichierCompte& f, qint64 taille, int longueur);
// The same, the record file's size taken from the disk.
int lisibles(const FichierCompte& f, int longueur);
template <class T>
int lisibles(const FichierCompte& f) {
    return lisibles(f, T::Longueur);
}

// Whether `nombre` records can be appended now: `premier` and `dernier` give the numbers they will
// take (the counter + 1 ...). Refused, with nothing written, on a damaged counter (Illisible) or
// when the file would pass 32,767 records (Complet, a counter above 32,767 included). Records are
// `longueur` bytes long.
ResultatAjout prepareAjout(const FichierCompte& f, int longueur, int nombre);
template <class T>
ResultatAjout prepareAjout(const FichierCompte& f, int nombre) {
    return prepareAjout(f, T::Longueur, nombre);
}

// Writes the records `r` numbers (`blocs`, each at its record's place), syncs them, then replaces
// the counter with r.dernier: a power cut at any point leaves the counter at most at the records the
// file holds. The result `r`, or the failure and its file.
ResultatAjout ecritAjout(const FichierCompte& f, ResultatAjout r, const std::vector<Fichiers::Bloc>& blocs);

// Writes the records at counter + 1, counter + 2 ... (setting their NumFiche where the format has
// one), synced, then the counter, once, after the records. Refuses the whole batch, writing
// nothing, as prepareAjout does. A missing counter beside a missing or empty file counts as 0.
template <class T>
ResultatAjout ajoute(const FichierCompte& f, std::vector<T>& fiches) {
    ResultatAjout r = prepareAjout<T>(f, int(std::min<size_t>(fiches.size(), MaxEnregistrements + 1)));
    if (!r.ok()) return r;
    std::vector<Fichiers::Bloc> blocs;
    blocs.reserve(fiches.size());
    int numero = r.premier - 1;
    for (T& fiche : fiches) {
        ++numero;
        if constexpr (requires { fiche.NumFiche; }) fiche.NumFiche = static_cast<int16_t>(numero);
        blocs.push_back({qint64(numero - 1) * T::Longueur, QByteArray(reinterpret_cast<const char*>(&fiche), sizeof(T))});
    }
    r.dernier = numero;
    return ecritAjout(f, r, blocs);
}

template <class T>
ResultatAjout ajoute(const FichierCompte& f, T& fiche) {
    std::vector<T> un{fiche};
    ResultatAjout r = ajoute(f, un);
    fiche = un.front();
    return r;
}

template <class T>
struct Numerote {
    int numero;
    T fiche;
};

// Records 1 to the counter, in ascending number, without those whose key is marked deleted.
// The file is streamed through one reused buffer.
template <class T, int N>
std::vector<Numerote<T>> litVivants(const FichierCompte& f, Texte<N> T::*cle) {
    std::vector<Numerote<T>> r;
    const int n = lisibles<T>(f);
    r.reserve(size_t(n));
    FluxEnregistrements flux(f.fichier, T::Longueur);
    for (int i = 1; i <= n; ++i) {
        const char* octets = flux.suivant();
        if (!octets) break;
        T fiche{};
        std::memcpy(static_cast<void*>(&fiche), octets, sizeof fiche);
        if ((fiche.*cle).supprime()) continue;
        r.push_back({i, fiche});
    }
    return r;
}

// Marks record n deleted: "@@@" in its key, the record rewritten at its own number.
template <class T, int N>
bool marqueSupprime(const QString& fichier, int n, Texte<N> T::*cle) {
    T fiche{};
    if (!Enregistrements::lit(fichier, n, fiche)) return false;
    (fiche.*cle).marqueSupprime();
    return Enregistrements::ecrit(fichier, n, fiche);
}
}  // namespace FichierCompteOps
