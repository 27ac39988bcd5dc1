#pragma once
// The commit of a save that writes several records or files. Every write of the save is first
// written, whole, into one journal file of the working folder: written to a temporary file, synced,
// then renamed into place (the rename is the commit point) and the folder synced. The writes are then
// made in the data files, which are synced, as is each folder in which a file was created or renamed
// into place; only then is the journal removed, and the working folder synced. A journal left behind (a
// kill, a power cut, a write that failed after the commit) is made again at the next start, before
// anything reads the data: its writes are positions and whole contents, so making them twice gives
// the same files. A journal that is not whole (its length or checksum do not match) was never
// committed and is removed unread.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "store/Fichiers.h"

namespace Journal {

// One write: `contenu` at `position` of a record file, or the whole new content of a file
// (`position` -1). Files are named by their relative data paths ("\Identite\Lots.fic").
struct Ecriture {
    QString fichier;
    qint64 position = -1;
    QByteArray contenu;
};

// The journal and the temporary file it is written to, in the working folder.
inline const QString Fichier = QStringLiteral("\\Tramivo.journal");
inline const QString Temporaire = QStringLiteral("\\Tramivo.journal.part");

// What a commit did.
struct Resultat {
    enum Etat {
        Fait,      // every write made, the journal removed
        Refuse,    // the journal could not be written: no data file was touched (`fichier` failed)
        Differe,   // committed, but a data file could not be written (`fichier`): the journal stays and
                   // the next start completes the save
        Modifie,   // a record the save expected as it was loaded was changed since (`fichier`): nothing
                   // written
        Supprime,  // the animal the save was made for was deleted since, or another took its place
                   // (`fichier` is its identity file): nothing written
    };
    Etat etat = Fait;
    QString fichier;
    qint64 position = -1;  // with `Supprime` and `Modifie`, the position of what no longer holds
};

// Commits the writes: the journal, then the data files, then the journal removed. A journal still
// waiting from an earlier save is completed first; when it cannot be, nothing is written and the
// save is refused with the file that failed. `attendus` are bytes the files must still hold (what a
// window loaded of the records it rewrites): they are compared once the waiting journal is complete
// and before this one is written, and when one differs nothing is written (`Modifie`). `animaux` are
// the bytes that name the animal the save is made for in its identity record, compared first: when
// one differs nothing is written (`Supprime`). Made but not removed, a journal that could not be
// emptied either stays waiting (`Differe` with `Fichier`), to be made again before any other write.
Resultat valide(const std::vector<Ecriture>& ecritures, const std::vector<Ecriture>& attendus = {},
                const std::vector<Ecriture>& animaux = {});

// Whether the file holds exactly these bytes at this position (a file too short to hold them all
// does not).
bool tient(const Ecriture& attendu);

// The start-up: removes the temporary files that a kill left beside the data (a journal being
// written, a file being replaced whole), then completes a journal left behind, or removes it when it
// is not whole. Before a journal's writes are made every file it names is checked writable: when one
// is not, nothing is written. The file that could not be written when a committed journal could not
// be completed (it stays for the next start); `Fichier` itself when the journal could not be removed
// (a read-only working folder, a folder of that name); empty when all went well.
QString reprend();

// Completes a journal still waiting before a save or a write. Every save does it (`Ecritures`),
// every counted append, every write outside the journal (`Fichiers`): a save left waiting is never
// written over. The file that could not be written, `Fichier` when the journal could not be removed;
// empty when none is left waiting (and within the journal's own work). A read whose completion failed
// since the last save or write (`avantLecture`) refuses it the same way, naming the file that
// blocked: what the save was made from may lack the waiting save.
QString termine();
// The same before a write outside the journal to `fichier`, whose bytes were made from what the file
// held before: when the waiting save wrote that file, the write is refused too (`fichier`), so that
// the waiting save is not written over; the farmer makes it again from the files as they now stand.
QString termineAvantEcriture(const QString& fichier);

// Completes a journal still waiting before a read of a data file: every read of the store (a record,
// a whole file, a counter, a counted file, a file's size) goes through here, so that nothing reads
// around a waiting save. Free when nothing waits: what is known of the working folder is kept in
// memory (a commit, a failed completion and a new working folder make it look again). When the
// completion fails the read goes on (a window may show what it can), but the next save or write is
// refused (`termine`), naming the file that blocked.
void avantLecture();
// A read made on a worker thread for the GUI thread, which completed any waiting save
// (`avantLecture`) just before starting it: while one lives, its thread's reads leave the journal
// to the GUI thread, so that a completion never runs on two threads at once. Whoever uses such a
// read checks that no file changed since it started (`LectureEnAvance` does both).
class LectureDeFond {
public:
    LectureDeFond();
    ~LectureDeFond();
    LectureDeFond(const LectureDeFond&) = delete;
    LectureDeFond& operator=(const LectureDeFond&) = delete;
};
// Completes a journal still waiting, for a reader that does not save (the backup): the file that
// blocks when it cannot be completed, empty when none waits; no save is refused for it.
QString enAttente();
// The file that blocked the last save or write refused because a waiting save could not be completed
// (or a read made for it could not complete it); empty when the last save or write was not refused
// for that. The failure report names it in place of the save's own file.
QString bloquant();
// What a window read, against the saves completed since. A window notes, whenever it has read what
// it shows, that its reads are those of now (`noteLecture`: only a read renews that mark, never a
// refusal); the window whose code acts is named before its handlers run (`lecteur`, null for none).
// A save or write made while that window's reads predate the last completion of a waiting save (made
// by any read or write since, or not made while the window read) is refused as made from a record
// changed since it was shown. `termine` and `termineAvantEcriture` refuse such a save (`Fichier`
// given as the file) and `depassee` then tells why.
void noteLecture(const void* lecteur);
void lecteur(const void* lecteur);
void oublieLecteur(const void* lecteur);
bool depassee();
// One action, one outcome: once a write of the farmer's action is refused for what it was made from
// (reads that predate a completion, or records changed since they were read), every later write of
// that action is refused too (`depassee`). The action ends when the program is idle again, or when
// the farmer's next action begins (`nouvelleAction`).
void nouvelleAction();
// A write of the acting window refused for what it read by a check of its own (an animal's facts
// changed since shown): the same as a refusal of the journal's.
void refuseLecture();
// Whether the action's refusal is to be told now: true the first time it is asked in the action,
// however many of its writes were refused before, and noted told; false afterwards (a later write of
// the same action says nothing more).
bool refusADire();
// Called with the acting reader when its write is refused for what it read, so that the window is
// loaded again from the files. Set by the windows' registry.
inline void (*surRefus)(const void* lecteur) = nullptr;

// Forgets what is known of a waiting journal: the next read or write looks at the disk again (a
// journal laid down beside the program, as tests do).
void revoit();

// Whether a file of the data folders is a temporary file of the program (a file being replaced
// whole, a journal being written): never data. Any other name is not, whatever it looks like.
bool temporaire(const QString& nom);

// The checksum (CRC-32) that ends a journal, of the bytes before it.
quint32 somme(const char* octets, qsizetype n);

// The bytes of a journal holding these writes, and the writes of a journal's bytes: nothing when they
// are not a whole journal (cut short, damaged, or naming a file outside the data tree).
QByteArray encode(const std::vector<Ecriture>& ecritures);
std::optional<std::vector<Ecriture>> decode(const QByteArray& octets);

// Called when a committed save could not be completed in the data files (the file named), so that
// the user is told it will be at the next start. Set by the failure report of the windows.
inline void (*surDiffere)(const QString& fichier) = nullptr;

// Tests and benchmarks: the numbering, kills, failures and trace of the file operations
// (Fichiers::Essai), those of the commits and start-ups among them.
using Essai = Fichiers::Essai;
inline Essai& essai = Fichiers::essai;
}  // namespace Journal
