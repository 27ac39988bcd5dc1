#pragma once
// An animal's records in every file that names her: found from what ties them to her, carried over
// to her new naming when her identity is corrected, marked deleted with her. Several animals can
// carry one identification and rank (a number used again, or entered twice): the records of one
// of them are never taken for another's.
//
// Whose a record is, written down when it is written and never worked out from a date, a lot, a name
// or the plans:
// - a record that carries an animal number is that animal's: her state, pedigree and exit records,
//   her acts and reproduction events by their own members, and every lot entry, growth record,
//   litter event and lactation by its `Reserve1`, when that animal carries the record's key (any
//   other number reads as 0);
// - a reminder an act or a reproduction event made ("Sanitaire", "Repro", "PSG" with a source) is
//   its source's;
// - any other reminder of a key is the latest created of the live animals of that key whose note,
//   `FicheEtat.Reserve1` (the number the first reminder appended after her creation took), is
//   above 0 and not above the reminder's own number;
// - what is left (records holding 0 in older files, reminders before every note, acts written
//   without a number) is never an animal's whose state record holds a note: among the animals of
//   its key created without one, the older rule by place shares it out (store/PartageParPlace.h),
//   and where there is none it is no animal's.
// Every reader and writer asks `Partage`, or the readers of one animal below built on it.
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"

class Ecritures;
struct FicheAnimLot;
struct FicheReproducteur;

namespace DossierAnimal {

// The records of the files that name an animal by key, shared out by the rule above. The herd and
// the records are given once each, in any order (or the herd read here), then each record's animal
// is asked. Only what decides is kept: each record's key and number; where the older rule must
// decide, what it reads is read again by number from the files.
class Partage {
public:
    enum Fichier { Entrees, Pesees, Rappels, Portees, Actes, Lactations, NombreFichiers };

    // Every animal of the identity file, streamed here; `f(m, identite)`, when given, sees each live
    // one as stored.
    void litTroupeau(const std::function<void(int m, const FicheIdentite& identite)>& f = nullptr);
    // Or animal m, given by a reader that streams the identity file itself.
    void animal(int m, const FicheIdentite& identite);
    // Record k of a file; a deleted one may be left out. The key's hash, as `siens` tells it, of a
    // record shared out; 0 for one that is not (a reminder an act or an event made, an act that
    // carries its animal's number).
    uint64_t entree(int k, const FicheAnimLot& entree);
    uint64_t pesee(int k, const FicheViande& pesee);
    uint64_t rappel(int k, const FicheAgenda& rappel);
    uint64_t portee(int k, const FichePortee& evenement);
    uint64_t acte(int k, const FicheMedic& acte);
    uint64_t lactation(int k, const FicheLacta& lactation);
    // Reproduction event k: its farrowings and abortions pair the older lactations with their sows.
    void evenement(int k, const FicheRepro& evenement);
    // Once everything is given: each record given to its animal. May be made again after more
    // records are given. The state records are read when a record asks for the notes, or
    // `avecNotes` asked for them.
    void partage();
    void avecNotes() { notes_ = true; }
    // Only the records of those keys will be asked of `proprietaire`: the others may be left no
    // animal's, and `suivantRappel` is not to be asked.
    void seulement(std::vector<uint64_t> cles) { seulement_ = std::move(cles); }
    // The animal whose record k of that file is (live or deleted); 0 when it is no animal's.
    int proprietaire(Fichier f, int k) const;
    // The animal a reminder naming that identification and rank would be read as, were it appended
    // now (live or deleted); 0 when it would be no animal's.
    int suivantRappel(QByteArrayView identification, int bande) const;
    // The records of that file, of the key that identification and rank make, that are animal n's
    // (n 0: no animal's), ascending; told by the key's hash, to be read and checked by the caller.
    std::vector<int> siens(Fichier f, int n, QByteArrayView identification, int bande) const;
    // The animals, live or deleted, that carry the key that identification and rank make, ascending.
    std::vector<int> porteurs(QByteArrayView identification, int bande) const;

private:
    friend bool changeDeMains(const Partage& avant, int n, uint64_t cle, uint64_t cleLactation, const std::vector<uint64_t>& cles);
    friend class Siens;
    struct Animal {
        uint64_t cle = 0;  // her key's hash; 0: no key
        bool vivant = false;
        int16_t note = 0;     // where her reminders begin; 0: none noted
        uint32_t depart = 0;  // her birth, else her entry (yyyymmdd)
    };
    void donne(Fichier f, int k, uint64_t cle, int numero, uint64_t signe = 0);
    // The animal record k's number decides it is; 0 when it carries none, or one that is no animal
    // of its key.
    int parNumero(Fichier f, size_t k) const;
    void litEtats();
    void ancienne(const std::vector<int> (&restes)[NombreFichiers]);

    std::vector<Animal> animaux_;  // by animal number
    bool etatsLus_ = false, notes_ = false;
    std::vector<uint64_t> seulement_;  // empty: every key
    // By record number: each record's key hash (0: not shared out), the animal number it carries, and
    // of litter events and acts their date, of lactations their start and parity.
    std::vector<uint64_t> cles_[NombreFichiers];
    std::vector<int16_t> numeros_[NombreFichiers];
    std::vector<uint64_t> signes_[NombreFichiers];
    std::vector<int> proprietaires_[NombreFichiers];
    QHash<uint64_t, int> suivants_;                 // reminders of the keys several older animals carry
    std::vector<std::pair<int, uint64_t>> naissances_;  // farrowings and abortions: animal and sign
};

struct Dossier {
    int n = 0;
    FicheIdentite identite{};  // as read, before any change
    std::vector<int> entrees;  // her lot entries, ascending
    // Her growth records, ascending. The first is the one her creation wrote when it has the form
    // of an entry record (`creation`).
    std::vector<FichierCompteOps::Numerote<FicheViande>> pesees;
    // Read with everything else of hers (`lit`, `tout`), ascending: her acts (those written with her
    // number, and those written without one that are hers), her reproduction events, her litter's or
    // group's events, her lactations, and the reminders naming her as she is named, each with whether
    // she is theirs by the rule above (those an act or event made are their source's, told by the
    // caller).
    std::vector<FichierCompteOps::Numerote<FicheMedic>> actes;
    std::vector<FichierCompteOps::Numerote<FicheRepro>> evenements;
    std::vector<FichierCompteOps::Numerote<FichePortee>> portees;
    std::vector<FichierCompteOps::Numerote<FicheLacta>> lactations;
    struct Rappel {
        FichierCompteOps::Numerote<FicheAgenda> rappel;
        bool sien = false;  // named by her key alone and hers by the rule above
        int chiffres = 0;   // the digits of her rank as the reminder writes it (0: none)
    };
    std::vector<Rappel> rappels;
    // Read for a correction to another key (`lit`, `apres`) that another animal carries: whether it
    // would change the animal any record is read as, her own staying hers under her new naming and
    // every other record of her old key and of her new one staying whose it is.
    bool changeDeMains = false;
};

// Whether a growth record has the form of the one an animal's creation writes: no weighing figure,
// estimate, aptitude or remark.
bool creation(const FicheViande& f);

// Whether a correction from `avant` to `apres` renames her: her identification, rank or name changed.
bool renommee(const FicheIdentite& avant, const FicheIdentite& apres);

// Animal n's records, her identity record `identite` as stored: her lot entries and growth records,
// and with `tout` (what a deletion and a renaming need) everything else of hers; with `apres`, her
// identity as a correction would leave it, whether the correction would change hands
// (`Dossier::changeDeMains`).
Dossier lit(int n, const FicheIdentite& identite, bool tout = true, const FicheIdentite* apres = nullptr);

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

// The animal a reminder whose animal text is `animal` (an identification, or one followed by a blank
// and a rank) would be read as, were it appended now; 0 when none: the herd, its notes and the
// reminders read here.
int suivantRappel(const QString& animal);

// Animal n's litter or group events and her reminders (she of that identification and rank), for a
// window that shows both: the herd read at most once, and only where the records do not tell by
// themselves whose they are.
class Siens {
public:
    Siens(int n, const QString& identification, int bande);
    // Her litter's or group's events, ascending; the key's other events are other animals'.
    std::vector<FichierCompteOps::Numerote<FichePortee>> portees();
    // Her reminders, ascending: those naming her by key alone that are hers by the rule above, and
    // those her acts and reproduction events made.
    std::vector<FichierCompteOps::Numerote<FicheAgenda>> rappels();

private:
    Partage& troupeau();
    int n_;
    QByteArray identification_;
    int bande_;
    Partage partage_;
    bool lu_ = false;
};
// The same asked once.
std::vector<FichierCompteOps::Numerote<FichePortee>> portees(int n, const QString& identification, int bande);
std::vector<FichierCompteOps::Numerote<FichePortee>> portees(int n, const FicheIdentite& identite);
std::vector<FichierCompteOps::Numerote<FicheAgenda>> rappels(int n, const QString& identification, int bande);
// Sow n's lactations, ascending: her latest is her current one.
std::vector<FichierCompteOps::Numerote<FicheLacta>> lactations(int n);



// Puts into `e` every record of hers (`d`) named as she is named now, rewritten to name her as
// `apres` does: her identification and rank where the record copies them, her name and breed where
// the record copied her old ones; nothing else of the record changes (the animal number it carries
// among them). Besides `d.entrees` and `d.pesees` (which the caller may have shortened by the
// records it writes itself): her state, pedigree and exit records, her acts, events, lactations, her
// litter's or group's events, her reminders, and, for an animal of rank 0, the mother, father and
// ancestor entries of the other animals' pedigrees and of the breeding cards that name her by her
// old identification and name. Nothing is put when her identification, rank, name and breed are
// unchanged.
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
