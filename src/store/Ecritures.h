#pragma once
// The writes of one save that touches several files, made in the one order that leaves nothing
// half-made whatever write an interruption (a kill, a power cut) stops at:
//   1. the records, in the order given (every record keyed by a new number among them);
//   2. the files rewritten whole;
//   3. the counters of the appends;
//   4. last, the write that commits the save: the identity counter of a new animal, the identity
//      record of a corrected or deleted one.
// Readers stop at the counters, so records written past a counter that was never written are not
// seen, and the next append writes over them. Before any write, every append is checked (a damaged
// counter or a full file refuses the save) and every file is checked to be writable, so that a
// refused save writes nothing. Every module's saves that write several files go through here.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "store/FichierCompte.h"

class Ecritures {
public:
    // Record n of a record file.
    template <class T>
    void enregistrement(const QString& fichier, int n, const T& fiche) {
        ajouteEcriture(enregistrements_, fichier, n, octetsDe(fiche), T::Longueur);
    }
    // Bytes at a position of a record file (a member of a record, such as a deletion mark).
    void octets(const QString& fichier, qint64 position, const QByteArray& octets);

    // Records appended through a counter: they take the numbers after the counter (after this
    // save's earlier appends to the same file), their NumFiche set where the format has one; the
    // counter is written with the counters. The number of the first; 0 when the append is refused
    // (a damaged counter, a full file), the refusal then being the result of `execute`.
    template <class T>
    int ajoute(const FichierCompte& f, std::vector<T>& fiches) {
        const int premier = reserve(f, int(std::min<size_t>(fiches.size(), MaxEnregistrements + 1)));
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

    // A file rewritten whole (through Fichiers::remplace).
    void remplace(const QString& fichier, const QByteArray& contenu);

    // The counter of the appends to `f` commits the save: written after every other write.
    void valideParCompteur(const FichierCompte& f);
    // Record n of a record file commits the save: written after every other write.
    template <class T>
    void valideParEnregistrement(const QString& fichier, int n, const T& fiche) {
        validation_.clear();
        ajouteEcriture(validation_, fichier, n, octetsDe(fiche), T::Longueur);
    }

    // Makes the writes in their order. The refusal of an append, the first file that cannot be
    // written (nothing written then) or the first write that fails (the writes stop there).
    ResultatAjout execute();

    // Tests stop the writes after this many, as a kill would stop them (a negative value: never).
    // `execute` then reports an error naming no file.
    static inline int interruptionApres = -1;

private:
    struct Ecriture {
        QString fichier;
        qint64 position = -1;  // -1: the file rewritten whole
        QByteArray contenu;
    };
    struct Compte {
        QString compteur;
        int valeur;
    };

    template <class T>
    static QByteArray octetsDe(const T& fiche) {
        return QByteArray(reinterpret_cast<const char*>(&fiche), sizeof(T));
    }
    void ajouteEcriture(std::vector<Ecriture>& dans, const QString& fichier, int n, const QByteArray& octets, int longueur);
    int reserve(const FichierCompte& f, int nombre);
    void refuse(ResultatAjout::Etat etat, const QString& fichier);

    std::vector<Ecriture> enregistrements_;
    std::vector<Ecriture> fichiers_;
    std::vector<Compte> compteurs_;
    std::vector<Ecriture> validation_;
    QString compteurValidation_;
    ResultatAjout refus_;
};
