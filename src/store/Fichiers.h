#pragma once
// Binary files addressed by record number, and whole-file helpers. Files are opened per operation
// and closed at its end.
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>
#include <vector>

namespace Fichiers {
// The file's name on the host, for the system calls.
QByteArray nomHote(const QString& relatif);
// Writes all `n` bytes at `position` of an open file, going on after short writes; false on failure.
bool ecritTout(int fd, const char* octets, qsizetype n, qint64 position);
// The reads below first complete a save left waiting (Journal::avantLecture).
// The whole content of a data file; empty when it is missing or unreadable.
QByteArray litTout(const QString& relatif);
bool existe(const QString& relatif);
qint64 taille(const QString& relatif);

// Reads `longueur` bytes at `position`; the bytes past the end of the file read as zeros.
// False when the file is missing or the position lies at or past its end.
bool litOctets(const QString& relatif, qint64 position, char* dest, qsizetype longueur);
// Writes bytes at `position`, creating the file and extending it with zeros as needed.
bool ecritOctets(const QString& relatif, qint64 position, const char* src, qsizetype longueur);
// The suffix of the temporary file that a file replaced whole is first written to, beside it
// ("Lots.fic" is written to "Lots.fic.tramivo~"): a name that no person gives a file, so that the
// start-up can remove such files and leave every other file alone.
inline const QString SuffixeTemporaire = QStringLiteral(".tramivo~");
// Replaces a whole file: written to its temporary file, synced, renamed over it, then its folder
// synced (confirmeDossier), so that the new content survives a power cut. Every file rewritten whole
// goes through here. False, the old file left whole, when any byte could not be written (a full
// disk, a file-size limit) or the sync or the rename failed. True once the new content is in place.
bool remplace(const QString& relatif, const QByteArray& contenu);
// The same without the sync of the folder: for a caller that replaces several files and syncs each
// folder once (synchroniseDossier) before it relies on them.
bool remplaceSansDossier(const QString& relatif, const QByteArray& contenu);
// Bytes at a position of a record file.
struct Bloc {
    qint64 position;
    QByteArray octets;
};
// Writes the blocks (creating the file when it is missing) and syncs the file; `cree` tells whether
// the file was created, its folder still to be synced. False at the first failure.
bool ecritBlocs(const QString& relatif, const std::vector<Bloc>& blocs, bool& cree);
// The same, then the folder synced when the file was created (confirmeDossier). True once the bytes
// are in the file and synced.
bool ecritSynchronise(const QString& relatif, const std::vector<Bloc>& blocs);
// Syncs the folder that holds a file, so that a file created, renamed or removed there survives a
// power cut.
bool synchroniseDossier(const QString& relatifFichier);
// The same for a change already made in the folder (a file created, renamed into place or removed):
// the change counts as made whatever the sync gives, since the files now hold it; when the sync
// fails the user is told (surNonGaranti) that a power cut could undo it. Single writes end here.
void confirmeDossier(const QString& relatifFichier);
// Called with the file whose change is in place but whose folder could not be synced. Set by the
// failure report of the windows.
inline void (*surNonGaranti)(const QString& fichier) = nullptr;
// The relative path of the folder that holds a file ("\Identite" for "\Identite\Lots.fic", empty
// for a file of the working folder itself).
QString dossierDe(const QString& relatif);
// Removes a file (the removal is made durable by a later sync of its folder).
bool supprime(const QString& relatif);
// Whether a data file can be written now: an existing file opens for writing, a missing one can be
// created in its folder (a file replaced whole goes through a temporary file of its folder).
bool inscriptible(const QString& relatif);
// The file operations made so far in this run that change the data (writes, syncs, renames,
// removals), from any thread: a read started before the count moved may lack one of them.
quint64 modifications();
// Creates a folder (and its parents); true when it exists afterwards.
bool creeDossier(const QString& relatif);
// Deletes every file of a folder, leaving its subfolders, then syncs the folder (confirmeDossier);
// true when all went.
bool videDossier(const QString& relatif);

// Tests: the changes made on the disk through the durable writes of this file and of the journal
// (creations, writes, syncs, renames, syncs of folders, removals) are numbered from 0 as they come
// (`faites` counts them) and, when `trace` is set, listed there with their file (a folder's sync
// with the folder). The one numbered `arret` is not made, nor any after it, as a kill would stop
// them (each reports a failure and changes nothing); the one numbered `echec` fails, as a full disk
// or a failed sync would. -1: none. An operation refused so leaves `erreur` in errno, as the system
// would give its reason. Benchmarks make the journal's writes `sansJournal`, straight
// into the files, to measure what the journal costs.
enum class Operation { Creation, Ecriture, Synchronisation, Renommage, SynchronisationDossier, Suppression };
struct Trace {
    Operation operation;
    QString fichier;
    bool operator==(const Trace&) const = default;
};
struct Essai {
    int arret = -1;
    int echec = -1;
    int faites = 0;
    bool sansJournal = false;
    std::vector<Trace>* trace = nullptr;
    int erreur = EIO;
    // Whether a kill stopped the operations.
    bool arrete() const { return arret >= 0 && faites > arret; }
};
inline Essai essai;
// Whether the next operation is made: false when it is killed or fails.
bool operation(Operation genre, const QString& relatif);
}  // namespace Fichiers

// Record n (from 1) of a record file of format T, whose slot length is T::Longueur.
namespace Enregistrements {
template <class T>
bool lit(const QString& relatif, int n, T& fiche) {
    if (n < 1) return false;
    return Fichiers::litOctets(relatif, qint64(n - 1) * T::Longueur, reinterpret_cast<char*>(&fiche), sizeof(T));
}

template <class T>
bool ecrit(const QString& relatif, int n, const T& fiche) {
    if (n < 1) return false;
    // Synced before it returns: a record said written survives a power cut.
    return Fichiers::ecritSynchronise(
        relatif, {{qint64(n - 1) * T::Longueur, QByteArray(reinterpret_cast<const char*>(&fiche), qsizetype(sizeof(T)))}});
}

// Record n of a file already read whole; records past the end read as zeros.
template <class T>
T depuis(const QByteArray& contenu, int n) {
    T fiche{};
    const qint64 debut = qint64(n - 1) * T::Longueur;
    if (n >= 1 && debut < contenu.size())
        std::memcpy(&fiche, contenu.constData() + debut, std::min<qint64>(sizeof(T), contenu.size() - debut));
    return fiche;
}

// Number of record slots begun in a file of that size.
template <class T>
int nombre(qint64 taille) {
    return int((taille + T::Longueur - 1) / T::Longueur);
}
}  // namespace Enregistrements
