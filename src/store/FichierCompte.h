#pragma once
// Counted record files: records appended through their counter file, read from 1 to the counter,
// the deleted ones (key beginning with "@@@") skipped.
#include <QString>
#include <vector>

#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Texte.h"

// A record file with its counter.
struct FichierCompte {
    QString fichier;
    QString compteur;
};

// A file holds at most this many records: the record number is a 16-bit integer.
inline constexpr int MaxEnregistrements = 32767;

struct ResultatAjout {
    enum Etat { Ok, Complet, Erreur };
    Etat etat = Ok;
    int premier = 0;  // number of the first record written
    int dernier = 0;  // number of the last record written
    QString fichier;  // the file that failed
    bool ok() const { return etat == Ok; }
};

namespace FichierCompteOps {
// Writes the records at counter + 1, counter + 2 ... (setting their NumFiche where the format has
// one), then the counter, once, after the records. Refuses the whole batch, writing nothing, when
// it would take the file past 32767 records. A missing counter counts as 0.
template <class T>
ResultatAjout ajoute(const FichierCompte& f, std::vector<T>& fiches) {
    ResultatAjout r;
    const int n = Compteur::litOuZero(f.compteur);
    if (n + int(fiches.size()) > MaxEnregistrements) {
        r.etat = ResultatAjout::Complet;
        r.fichier = f.fichier;
        return r;
    }
    r.premier = n + 1;
    int numero = n;
    for (T& fiche : fiches) {
        ++numero;
        if constexpr (requires { fiche.NumFiche; }) fiche.NumFiche = static_cast<int16_t>(numero);
        if (!Enregistrements::ecrit(f.fichier, numero, fiche)) {
            r.etat = ResultatAjout::Erreur;
            r.fichier = f.fichier;
            return r;
        }
    }
    r.dernier = numero;
    if (numero != n && !Compteur::ecrit(f.compteur, numero)) {
        r.etat = ResultatAjout::Erreur;
        r.fichier = f.compteur;
    }
    return r;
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
// The file is read once, whole.
template <class T, int N>
std::vector<Numerote<T>> litVivants(const FichierCompte& f, Texte<N> T::*cle) {
    std::vector<Numerote<T>> r;
    const int n = Compteur::litOuZero(f.compteur);
    if (n <= 0) return r;
    const QByteArray contenu = Fichiers::litTout(f.fichier);
    r.reserve(std::min(n, Enregistrements::nombre<T>(contenu.size())));
    for (int i = 1; i <= n; ++i) {
        T fiche = Enregistrements::depuis<T>(contenu, i);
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
