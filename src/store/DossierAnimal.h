#pragma once
// An animal's records in every file that names her: found from what ties them to her, carried over
// to her new naming when her identity is corrected, marked deleted with her. Several animals can
// carry one identification and rank (a number used again, or entered twice): the records of one
// of them are never taken for another's.
//
// What ties a record to her:
// - her animal number, where the record carries it (her state, pedigree and exit records, her
//   health acts, her reproduction events);
// - for lot entries and growth records, which carry only her key: the record her own creation
//   wrote and those of her key after it, up to the one the next animal of her key wrote at its
//   creation. A creation record is told by its place: after the first record of the last animal
//   created before her whose key no other animal carries, before that of the first created after
//   her, and after the previous creation record of her key; among the growth records, it also has
//   the form of an entry record (no weighing figure). The animals of one key are paired with such
//   records so that most find theirs, each taking first the one of her name, then of her date
//   (growth records: her birth or entry) or lot (lot entries: her lot and its start), then a live
//   animal before a deleted one, a later animal before an earlier one. Where several animals carry
//   her key, a record before the first creation found is no animal's, and an animal whose
//   creation record is not found has none. Where she alone carries it, every record of her key is
//   hers;
// - for the records named by her key alone that carry a date (health acts written without a
//   number, litter events, reminders), while another live animal carries her key: their date,
//   from her birth (else her entry) up to the birth or entry of the next such animal;
// - her lactations: those her abortions and farrowings opened;
// - her reminders: those her acts and events made.
// Each file is streamed once. Every reader of growth records or lot entries goes through `Partage`,
// so that the windows show each animal what her correction and her deletion take as hers.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheViande.h"

class Ecritures;
struct FicheAnimLot;
struct FicheReproducteur;

namespace DossierAnimal {

// The growth records and the lot entries shared out among the animals by the rule above. The herd
// and the records are given once each, in any order (or the herd read here), then each record's
// animal is asked. Only their keys are kept: where several animals carry one key, what tells them
// apart (names, dates, lots, the records' form) is read again by number from the files.
class Partage {
public:
    enum Fichier { Entrees, Pesees };

    // Every animal of the identity file, streamed here; `f(m, identite)`, when given, sees each live
    // one as stored.
    void litTroupeau(const std::function<void(int m, const FicheIdentite& identite)>& f = nullptr);
    // Or animal m, given by a reader that streams the identity file itself.
    void animal(int m, const FicheIdentite& identite);
    // Record k of the lot entries or of the growth file; a deleted one may be left out.
    void entree(int k, const FicheAnimLot& entree);
    void pesee(int k, const FicheViande& pesee);
    // Once everything is given: the state records of the deleted animals read (a deleted animal
    // whose state record still names her keeps her key: her leftovers are never another's), and
    // each record given to its animal.
    void partage();
    // The animal whose record k of that file is (live or deleted); 0 when it is no animal's.
    int proprietaire(Fichier f, int k) const;
    // The records of that file, of the key that identification and rank make, that are animal n's
    // (n 0: no animal's), ascending; told by the key's hash, to be read and checked by the caller.
    std::vector<int> siens(Fichier f, int n, QByteArrayView identification, int bande) const;

private:
    struct Animal {
        uint64_t cle = 0;  // her key's hash; 0: no key
        bool vivant = false;
    };
    std::vector<Animal> animaux_;         // by animal number
    std::vector<uint64_t> cles_[2];       // each record's key hash, by record number (0: none)
    std::vector<int> proprietaires_[2];
};

struct Dossier {
    int n = 0;
    FicheIdentite identite{};  // as read, before any change
    bool autre = false;        // another live animal carries her key
    std::vector<int> entrees;  // her lot entries, ascending
    // Her growth records, ascending. The first is the one her creation wrote when it has the form
    // of an entry record (`creation`).
    std::vector<FichierCompteOps::Numerote<FicheViande>> pesees;
    // Her records named by key alone and dated, while another live animal carries her key: those
    // whose date key ("yyyymmdd") lies from `debut` (none when empty) up to `fin` excluded (no end
    // when empty).
    QString debut, fin;

    // Whether a record named by her key alone, of that stored date, is hers.
    bool dateSienne(const QString& date) const;
};

// Whether a growth record has the form of the one an animal's creation writes: no weighing figure,
// estimate, aptitude or remark.
bool creation(const FicheViande& f);

// Animal n's records, her identity record `identite` as stored.
Dossier lit(int n, const FicheIdentite& identite);

// The growth records of the whole herd shared out, the identity and growth files read once: for a
// window that asks several things of them in one load.
class PeseesDuTroupeau {
public:
    PeseesDuTroupeau();
    // The animal whose growth record k is (live or deleted); 0 when it is no animal's or deleted.
    int animal(int k) const { return partage_.proprietaire(Partage::Pesees, k); }
    // Animal n's records that carry that identification and rank, ascending, each read again by its
    // number; with n 0, those of them that are no animal's.
    std::vector<FichierCompteOps::Numerote<FicheViande>> siennes(int n, const QString& identification, int bande) const;

private:
    Partage partage_;
};

// The same asked once: animal n's growth records of that identification and rank.
std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const QString& identification, int bande);

// Puts into `e` every record of hers (`d`) named as she is named now, rewritten to name her as
// `apres` does: her identification and rank where the record copies them, her name and breed where
// the record copied her old ones; nothing else of the record changes. Besides `d.entrees` and
// `d.pesees` (which the caller may have shortened by the records it writes itself): her state,
// pedigree and exit records, her acts, events, lactations, her litter's or group's events, her
// reminders, and, for an animal of rank 0, the mother, father and ancestor entries of the other
// animals' pedigrees and of the breeding cards that name her by her old identification and name.
// Nothing is put when her identification, rank, name and breed are unchanged.
void reporte(Ecritures& e, const Dossier& d, const FicheIdentite& apres);

// The deletion of animal n: her identity, pedigree and exit records replaced by deleted records;
// her lot entries, growth records, acts, reproduction events, lactations, her litter's or group's
// events and her reminders marked deleted; all in one commit, the identity record last. Her state
// record stays. Nothing is done when she does not exist or is already deleted.
struct Suppression {
    QString cle;           // her key; empty when nothing was deleted
    ResultatAjout ecriture;  // the commit's result
};
Suppression supprime(int n);

// The correction of card `numero` of a breeding-card list (`liste`), from `avant` to `apres`: the
// service events that name the card's boar (boar list) and the mother, father and ancestor
// entries of the pedigrees and of the other cards that name its animal by its old identification
// take its new identification, and its new breed where they copied the old one. Nothing is put when
// identification and breed are unchanged, nor while another live card of the list carries the old
// identification (whose they are cannot be told).
void reporteCarte(Ecritures& e, const FichierCompte& liste, int numero, const FicheReproducteur& avant,
                  const FicheReproducteur& apres);
}  // namespace DossierAnimal
