#include "store/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "store/Chemins.h"
#include "store/Journal.h"

QByteArray Fichiers::nomHote(const QString& relatif) {
    return QFile::encodeName(Chemins::chemin(relatif));
}

bool Fichiers::ecritTout(int fd, const char* octets, qsizetype n, qint64 position) {
    while (n > 0) {
        const ssize_t fait = ::pwrite(fd, octets, size_t(n), off_t(position));
        if (fait < 0 && errno == EINTR) continue;
        if (fait <= 0) return false;
        octets += fait;
        n -= fait;
        position += fait;
    }
    return true;
}

namespace {
using Fichiers::ecritTout;
using Fichiers::nomHote;

// Writes the content to the file's temporary file, syncs it and renames it over the file. The
// temporary file is removed when any of it failed.
bool ecritEtRenomme(const QString& relatif, const QByteArray& contenu) {
    using Fichiers::Operation;
    const QString temporaire = relatif + Fichiers::SuffixeTemporaire;
    const QByteArray nom = nomHote(temporaire);
    if (!Fichiers::operation(Operation::Ecriture, temporaire)) return false;
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ecritTout(fd, contenu.constData(), contenu.size(), 0);
    ok = ok && Fichiers::operation(Operation::Synchronisation, temporaire) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && Fichiers::operation(Operation::Renommage, relatif) && ::rename(nom.constData(), nomHote(relatif).constData()) == 0;
    if (!ok && !Fichiers::essai.arrete()) ::unlink(nom.constData());
    return ok;
}
}  // namespace

namespace {
std::atomic<quint64> modifiees{0};
}

quint64 Fichiers::modifications() { return modifiees.load(); }

bool Fichiers::operation(Operation genre, const QString& relatif) {
    // Counted before it is made: a read that starts after the count was taken follows it.
    ++modifiees;
    const int n = essai.faites++;
    if ((essai.arret >= 0 && n >= essai.arret) || n == essai.echec) {
        errno = essai.erreur;
        return false;
    }
    if (essai.trace) essai.trace->push_back({genre, relatif});
    return true;
}

QString Fichiers::dossierDe(const QString& relatif) {
    const qsizetype i = relatif.lastIndexOf(u'\\');
    return i <= 0 ? QString() : relatif.left(i);
}

namespace {
// Every write outside the journal first completes a save left waiting in it, so that completing it
// later never writes over this write; while it cannot be completed, nothing is written, nor when the
// waiting save wrote the same file (this write was made from what the file held before it).
bool rienEnAttente(const QString& relatif) {
    return Journal::termineAvantEcriture(relatif).isEmpty();
}

bool synchroniseLeDossier(const QString& dossier) {
    using Fichiers::Operation;
    if (!Fichiers::operation(Operation::SynchronisationDossier, dossier)) return false;
    const int fd = ::open(QFile::encodeName(Chemins::chemin(dossier)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Syncs a folder after a change made in it; a failure is told with the file or folder named (a kill
// tells nothing).
void confirme(const QString& dossier, const QString& nomme) {
    if (!synchroniseLeDossier(dossier) && !Fichiers::essai.arrete() && Fichiers::surNonGaranti)
        Fichiers::surNonGaranti(nomme);
}
}  // namespace

bool Fichiers::synchroniseDossier(const QString& relatifFichier) {
    return synchroniseLeDossier(dossierDe(relatifFichier));
}

void Fichiers::confirmeDossier(const QString& relatifFichier) {
    confirme(dossierDe(relatifFichier), relatifFichier);
}

bool Fichiers::remplaceSansDossier(const QString& relatif, const QByteArray& contenu) {
    return rienEnAttente(relatif) && ecritEtRenomme(relatif, contenu);
}

bool Fichiers::remplace(const QString& relatif, const QByteArray& contenu) {
    if (!rienEnAttente(relatif) || !ecritEtRenomme(relatif, contenu)) return false;
    confirmeDossier(relatif);
    return true;
}

bool Fichiers::ecritSynchronise(const QString& relatif, const std::vector<Bloc>& blocs) {
    bool cree = false;
    if (!ecritBlocs(relatif, blocs, cree)) return false;
    // A file created here is in its folder for good only once the folder is synced.
    if (cree) confirmeDossier(relatif);
    return true;
}

bool Fichiers::ecritBlocs(const QString& relatif, const std::vector<Bloc>& blocs, bool& cree) {
    cree = false;
    if (!rienEnAttente(relatif)) return false;
    const QByteArray nom = nomHote(relatif);
    int fd = ::open(nom.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (!operation(Operation::Creation, relatif)) return false;
        fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        cree = true;
    }
    if (fd < 0) return false;
    bool ok = true;
    for (const Bloc& b : blocs)
        ok = ok && operation(Operation::Ecriture, relatif) && ecritTout(fd, b.octets.constData(), b.octets.size(), b.position);
    ok = ok && operation(Operation::Synchronisation, relatif) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Every read of a data file completes a save left waiting first (Journal::avantLecture): nothing
// reads around it.
QByteArray Fichiers::litTout(const QString& relatif) {
    Journal::avantLecture();
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Fichiers::existe(const QString& relatif) {
    Journal::avantLecture();
    return QFileInfo::exists(Chemins::chemin(relatif));
}

qint64 Fichiers::taille(const QString& relatif) {
    Journal::avantLecture();
    return QFileInfo(Chemins::chemin(relatif)).size();
}

bool Fichiers::litOctets(const QString& relatif, qint64 position, char* dest, qsizetype longueur) {
    std::memset(dest, 0, longueur);
    Journal::avantLecture();
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (position >= f.size() || !f.seek(position)) return false;
    return f.read(dest, longueur) >= 0;
}

bool Fichiers::ecritOctets(const QString& relatif, qint64 position, const char* src, qsizetype longueur) {
    if (!rienEnAttente(relatif)) return false;
    ++modifiees;
    // Unbuffered: a write that fails leaves nothing in a buffer for the close to write later, so the
    // file holds what the result says.
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
    if (f.size() < position && !f.resize(position)) return false;
    if (!f.seek(position)) return false;
    if (f.write(src, longueur) != longueur) return false;
    return f.flush();
}

bool Fichiers::inscriptible(const QString& relatif) {
    const QFileInfo fichier(Chemins::chemin(relatif));
    const QFileInfo dossier(fichier.path());
    if (!dossier.isDir() || !dossier.isWritable()) return false;
    if (!fichier.exists()) return true;
    if (!fichier.isFile()) return false;
    QFile f(fichier.filePath());
    return f.open(QIODevice::ReadWrite);
}

bool Fichiers::supprime(const QString& relatif) {
    return rienEnAttente(relatif) && operation(Operation::Suppression, relatif) && ::unlink(nomHote(relatif).constData()) == 0;
}

bool Fichiers::creeDossier(const QString& relatif) {
    return QDir().mkpath(Chemins::chemin(relatif));
}

bool Fichiers::videDossier(const QString& relatif) {
    if (!rienEnAttente(relatif)) return false;
    QDir d(Chemins::chemin(relatif));
    if (!d.exists()) return false;
    bool tout = true;
    const auto fichiers = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : fichiers)
        tout = operation(Operation::Suppression, relatif + u'\\' + nom) && d.remove(nom) && tout;
    // The removals survive a power cut.
    confirme(relatif, relatif);
    return tout;
}
