#pragma once
// An animal's records in every file that names her: found from what ties them to her, carried over
// to her new naming when her identity is corrected, marked deleted with her. Several animals can
// carry one identification and rank (a number used again, or entered twice): the records of one
// of them are never taken for another's.
//
// What ties a record to her:
// - her animal number, where the record carries it (her state, pedigree and exit records, her
//   health acts, her reproduction events);
// - for the records named by her key alone (lot entries, growth records, reminders no act or event
//   made, acts written without a number, litter events): their place in their file. Hers run from
//   the record her own creation wrote up to the one the next animal of her key wrote at its
//   creation; the first animal of her key has every record of it up to the next creation found
//   (between one animal's creation and the next one's, every record of the key is hers), and a later
//   animal whose creation is not found has none. A date, her current lot or anything else that
//   changes after her creation never decides where her records start.
//   A creation record is told by its place and by what the creation wrote and nothing changes
//   afterwards: it lies after the first record of the last animal created before her whose key no
//   other animal carries, before that of the first created after her, and after the previous
//   creation of her key; it has the form of an entry record (growth records: no weighing figure;
//   reminders: her entry's block of plan reminders, dated from her birth by the plan's days). Of the
//   ways of placing the creations, the one is taken that finds the most animals theirs (where a
//   creation has a form of its own: growth records, reminders), then the one under which most
//   records fit their animal: a growth record naming her by her name, her creation's growth record
//   dated on her birth or entry, her creation's lot entry in the lot her creation's growth record
//   names, her last lot entry in her lot and its start as her identity record holds them, a plan
//   reminder dated from her birth; then the later creations (what lies between two animals' own
//   records is the earlier one's). Where she alone carries her key, every record of it is hers.
//   Acts written without a number and litter events have no creation record: the run of a later
//   animal starts at the first record of the key dated from her birth (else her entry).
// - her lactations: those her abortions and farrowings opened;
// - her reminders made by acts and events: those her acts and events made.
// Each file is streamed once. Every reader of growth records or lot entries goes through `Partage`,
// so that the windows show each animal what her correction and her deletion take as hers; every
// writer of such a record for an animal asks it first which animal the record would be read as.
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheViande.h"

class Ecritures;
struct FicheAnimLot;
struct FicheReproducteur;

namespace DossierAnimal {

// The records named by key alone shared out among the animals by the rule above: the lot entries,
// the growth records and the reminders no act or event made. The herd and the records are given
// once each, in any order (or the herd read here), then each record's animal is asked. Only their
// keys are kept: where several animals carry one key, what tells them apart (names, dates, lots,
// the records' form) is read again by number from the files. The lot entries are told apart by the
// growth records their animals' creations wrote: whoever gives lot entries gives the growth file too.
class Partage {
public:
    enum Fichier { Entrees, Pesees, Rappels, NombreFichiers };

    // Every animal of the identity file, streamed here; `f(m, identite)`, when given, sees each live
    // one as stored.
    void litTroupeau(const std::function<void(int m, const FicheIdentite& identite)>& f = nullptr);
    // Or animal m, given by a reader that streams the identity file itself.
    void animal(int m, const FicheIdentite& identite);
    // Record k of the lot entries, of the growth file or of the reminders; a deleted one may be left
    // out. A reminder an act or an event made is its source's, and is not shared out. The key's
    // hash, as `siens` tells it, of a lot entry or reminder shared out; 0 for one that is not.
    uint64_t entree(int k, const FicheAnimLot& entree);
    void pesee(int k, const FicheViande& pesee);
    uint64_t rappel(int k, const FicheAgenda& rappel);
    // Once everything is given: the state records of the deleted animals read (a deleted animal
    // whose state record still names her keeps her key: her leftovers are never another's), and
    // each record given to its animal. May be made again after more records are given.
    void partage();
    // Record k of that file, given since the share-out, of that identification and rank and of no
    // creation's form: the animal a record appended then is read as (`suivant`), the rest as it was.
    void prolonge(Fichier f, int k, QByteArrayView identification, int bande);
    // The animal whose record k of that file is (live or deleted); 0 when it is no animal's.
    int proprietaire(Fichier f, int k) const;
    // The animal a record of that file of the key that identification and rank make would be read
    // as, were it appended now (live or deleted); 0 when no animal carries that key.
    int suivant(Fichier f, QByteArrayView identification, int bande) const;
    // The records of that file, of the key that identification and rank make, that are animal n's
    // (n 0: no animal's), ascending; told by the key's hash, to be read and checked by the caller.
    std::vector<int> siens(Fichier f, int n, QByteArrayView identification, int bande) const;
    // The animals, live or deleted, that carry the key that identification and rank make, ascending.
    std::vector<int> porteurs(QByteArrayView identification, int bande) const;

private:
    struct Animal {
        uint64_t cle = 0;  // her key's hash; 0: no key
        bool vivant = false;
    };
    std::vector<Animal> animaux_;                 // by animal number
    bool etatsLus_ = false;                       // the deleted animals' keys read from their state records
    std::vector<uint64_t> cles_[NombreFichiers];  // each record's key hash, by record number (0: none)
    std::vector<int> proprietaires_[NombreFichiers];
    QHash<uint64_t, int> suivants_[NombreFichiers];  // of the keys several animals carry
};

struct Dossier {
    int n = 0;
    FicheIdentite identite{};  // as read, before any change
    std::vector<int> entrees;  // her lot entries, ascending
    // Her growth records, ascending. The first is the one her creation wrote when it has the form
    // of an entry record (`creation`).
    std::vector<FichierCompteOps::Numerote<FicheViande>> pesees;
    // Read with everything else of hers (`lit`, `tout`), ascending: her acts (those written with her
    // number, and those written without one that are hers), her litter's or group's events, and the
    // reminders naming her as she is named, each with whether she is theirs by the rule above (those
    // an act or event made are their source's, told by the caller).
    std::vector<FichierCompteOps::Numerote<FicheMedic>> actes;
    std::vector<FichierCompteOps::Numerote<FichePortee>> portees;
    struct Rappel {
        FichierCompteOps::Numerote<FicheAgenda> rappel;
        bool sien = false;  // named by her key alone and hers by its place
        int chiffres = 0;   // the digits of her rank as the reminder writes it (0: none)
    };
    std::vector<Rappel> rappels;
};

// Whether a growth record has the form of the one an animal's creation writes: no weighing figure,
// estimate, aptitude or remark.
bool creation(const FicheViande& f);

// Whether a correction from `avant` to `apres` renames her: her identification, rank or name changed.
bool renommee(const FicheIdentite& avant, const FicheIdentite& apres);

// Animal n's records, her identity record `identite` as stored: her lot entries and growth records,
// and with `tout` (what a deletion and a renaming need) her acts, litter events and reminders too.
Dossier lit(int n, const FicheIdentite& identite, bool tout = true);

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
    // The animal a growth record of that identification and rank appended now would be read as.
    int suivant(const QString& identification, int bande) const;
    // Growth records appended since, shared out with the others.
    void ajoute(int premier, const std::vector<FicheViande>& fiches);

private:
    Partage partage_;
};

// The animal a record of that file, of the key that identification and rank make, would be read as,
// were it appended now (0 when no animal carries that key): the herd and the files that tell it read
// here. A writer of such a record for an animal refuses (`ResultatAjout::AutreAnimal`) when it is
// not her.
int suivant(Partage::Fichier f, QByteArrayView identification, int bande);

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
