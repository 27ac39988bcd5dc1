#pragma once
// The writes of one save that touches several records or files, gathered, then committed at once
// through the journal (store/Journal.h): after a kill or a power cut at any point the save is in the
// files whole or not at all. Before anything is written, every append is checked (a damaged counter
// or a full file refuses the save) and every file is checked to be writable, so that a refused save
// writes nothing, not even its journal. Every module's saves that write several records or files go
// through here.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "store/Charges.h"
#include "store/FichierCompte.h"
#include "store/Journal.h"

class Ecritures {
public:
    // A save begins: a save left waiting in the journal is completed first, before this one reads a
    // counter or a record; when it cannot be, this save is refused and writes nothing (`execute`
    // reports the file).
    Ecritures();

    // Record n of a record file.
    template <class T>
    void enregistrement(const QString& fichier, int n, const T& fiche) {
        ajouteEcriture(fichier, n, octetsDe(fiche), T::Longueur);
    }
    // Bytes at a position of a record file (a member of a record, such as a deletion mark).
    void octets(const QString& fichier, qint64 position, const QByteArray& octets);

    // Records appended through a counter: they take the numbers after the counter (after this
    // save's earlier appends to the same file), their NumFiche set where the format has one; the
    // counter is written with the save. The number of the first; 0 when the append is refused
    // (a damaged counter, a full file), the refusal then being the result of `execute`.
    template <class T>
    int ajoute(const FichierCompte& f, std::vector<T>& fiches) {
        const int premier = reserve(f, T::Longueur, int(std::min<size_t>(fiches.size(), MaxEnregistrements + 1)));
        if (premier == 0) return 0;
        int numero = premier;
        for (T& fiche : fiches) {
            if constexpr (requires { fiche.NumFiche; }) fiche.NumFiche = static_cast<int16_t>(numero);
            enregistrement(f.fichier, numero, fiche);
            ++numero;
        }
        return premier;
    }
    template <class T>
    int ajoute(const FichierCompte& f, T& fiche) {
        std::vector<T> un{fiche};
        const int n = ajoute(f, un);
        fiche = un.front();
        return n;
    }

    // The number the next record appended to that file by this save would take, its earlier appends
    // counted; -1 when none could be (the file full, its counter damaged). Nothing is reserved, and
    // the save is not refused.
    int prochain(const FichierCompte& f, int longueur);

    // A file rewritten whole (through Fichiers::remplace).
    void remplace(const QString& fichier, const QByteArray& contenu);

    // What the save was made from: the records a window loaded, which must still hold what it read
    // when the save commits. When another save changed one since, nothing is written and `execute`
    // reports `Modifie` with its file.
    void verifie(const Charges& charges);
    // The animal the save is made for, as the window loaded its identity record n: when it was
    // already deleted then, or is since, nothing is written and `execute` reports `Supprime`; when
    // its identification or rank was corrected since, `Modifie` (Charges::etatAnimal).
    void verifieAnimal(int n, const FicheIdentite& identite);
    // The animal the save is made for, as her identity record stands now
    // (Charges::identiteActuelle): what the save writes of her is taken from `identite`. False, the
    // save refused and writing nothing, when she is no longer as the window showed her; once read,
    // what names her is compared again at the commit.
    bool animal(const AnimalMontre& montre, FicheIdentite& identite);
    template <class T>
    void verifie(const QString& fichier, int n, const T& fiche) {
        Charges c;
        c.retient(fichier, n, fiche);
        verifie(c);
    }

    // Commits the writes. The refusal of an append, or the file that could not be written (nothing
    // written then); a save committed but not yet complete in the files is `differe`.
    ResultatAjout execute();

private:
    struct Compte {
        QString compteur;
        int valeur;
    };

    template <class T>
    static QByteArray octetsDe(const T& fiche) {
        return QByteArray(reinterpret_cast<const char*>(&fiche), sizeof(T));
    }
    void ajouteEcriture(const QString& fichier, int n, const QByteArray& octets, int longueur);
    int reserve(const FichierCompte& f, int longueur, int nombre);
    void refuse(ResultatAjout::Etat etat, const QString& fichier);

    std::vector<Journal::Ecriture> ecritures_;
    std::vector<Journal::Ecriture> attendus_;
    std::vector<Journal::Ecriture> animaux_;
    std::vector<Compte> compteurs_;
    ResultatAjout refus_;
};
