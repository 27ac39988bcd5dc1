#pragma once
// What a window loaded of the records its save will rewrite, kept as read. Its save hands them to
// `Ecritures::verifie`: when another window's save changed one of them since, the save writes
// nothing and reports `ResultatAjout::Modifie`, so that no window writes over a change it did not
// see. Saves that only append records need none.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Fichiers.h"
#include "store/Journal.h"

struct FicheIdentite;

// What a window showed of the animal a save is made for: her number, and the facts it named her by
// as it showed them (texts compared trimmed). A fact the window did not show is left unset.
struct AnimalMontre {
    int numero = 0;
    std::optional<QString> identification;
    std::optional<int> bande;
    std::optional<QString> nom, lot, categorie, sexe;
};

class Charges {
public:
    // Record n of a record file as the window read it.
    template <class T>
    void retient(const QString& fichier, int n, const T& fiche) {
        if (n < 1) return;
        retientOctets(fichier, qint64(n - 1) * T::Longueur,
                      QByteArray(reinterpret_cast<const char*>(&fiche), qsizetype(sizeof(T))));
    }
    // Reads record n and keeps it as read; false, nothing kept, when it cannot be read.
    template <class T>
    bool lit(const QString& fichier, int n, T& fiche) {
        if (!Enregistrements::lit(fichier, n, fiche)) return false;
        retient(fichier, n, fiche);
        return true;
    }
    // Bytes at a position of a file, or a whole file (`position` -1).
    void retientOctets(const QString& fichier, qint64 position, const QByteArray& octets);

    // The animal (individual, group or litter) the window was opened for, as its identity record n
    // named it: the save writes nothing when the record no longer names it (the animal deleted
    // since, or another in its place) and reports `ResultatAjout::Supprime`.
    void animal(int n, const FicheIdentite& identite);
    // What names animal n in its identity record: its number, country code, identification and
    // rank, as the bytes the commit compares.
    static Journal::Ecriture cleAnimal(int n, const FicheIdentite& identite);
    // What became of an animal a window loaded (`cle`, as `cleAnimal` made it): Ok while its record
    // still names it; `Supprime` (with its number in `premier`) when it is deleted, whether it
    // already was when the window loaded it or was since, or its record is gone; `Modifie` (its
    // identity file) when the record names it otherwise now: its identification or rank corrected in
    // another window.
    static ResultatAjout etatAnimal(const Journal::Ecriture& cle);
    // Animal `montre.numero`'s identity record as it stands now, read by the save made for her
    // (through the store's read path: a save left waiting is completed first) into `identite`: what
    // the save writes of her (identification, rank, name, lot, category, sex) is taken from there,
    // never from what a window shows. Ok when the record still shows every fact the window showed as
    // it showed it; `Supprime` (her number in `premier`) when she is deleted or her record is
    // missing; `Modifie` when a fact the window showed differs now (corrected in another window).
    // `fichier` is her identity file on a refusal.
    static ResultatAjout identiteActuelle(const AnimalMontre& montre, FicheIdentite& identite);

    // Forgets what was loaded (the window loads another subject, or has saved).
    void oublie() {
        lus_.clear();
        animaux_.clear();
    }
    bool vide() const { return lus_.empty() && animaux_.empty(); }
    const std::vector<Journal::Ecriture>& lus() const { return lus_; }
    const std::vector<Journal::Ecriture>& animaux() const { return animaux_; }

    // Whether every record kept still holds what was loaded, and every animal is still there as
    // loaded (`etatAnimal`).
    bool intacts() const;
    // The refusal of a save whose record is gone, when its animal went first (an animal deleted
    // takes her records along): the first animal kept that is no longer there as loaded; Ok when
    // every one still is.
    ResultatAjout animalParti() const;

private:
    std::vector<Journal::Ecriture> lus_;
    std::vector<Journal::Ecriture> animaux_;
};
