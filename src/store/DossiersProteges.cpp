#include "store/DossiersProteges.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The identity of an open folder; false when the system gives none.
bool identite(int fd, std::pair<quint64, quint64>& id) {
    struct stat s;
    if (::fstat(fd, &s) != 0) return false;
    id = {quint64(s.st_dev), quint64(s.st_ino)};
    return true;
}

int ouvreDossier(const QString& chemin) {
    return ::open(QFile::encodeName(chemin).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The identity of the folder a path leads to; none when it leads to no folder.
std::optional<std::pair<quint64, quint64>> identiteDe(const QString& chemin) {
    const int fd = ouvreDossier(chemin);
    if (fd < 0) return std::nullopt;
    std::pair<quint64, quint64> id;
    const bool lue = identite(fd, id);
    ::close(fd);
    return lue ? std::optional(id) : std::nullopt;
}
}  // namespace

DossiersProteges::DossiersProteges(const QStringList& entiers, const QStringList& interieurs) {
    for (const QString& d : entiers) tenus_.merge(ascendants(d));
    for (const QString& d : interieurs) {
        if (const auto id = identiteDe(d)) {
            interieurs_.insert(*id);
            tenus_.merge(ascendants(d));
        }
    }
}

std::set<DossiersProteges::Identite> DossiersProteges::ascendants(const QString& chemin) {
    std::set<Identite> r;
    int fd = ouvreDossier(chemin);
    Identite id;
    // The root is its own parent: the walk ends where the identity stops changing.
    while (fd >= 0 && identite(fd, id) && r.insert(id).second) {
        const int parent = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = parent;
    }
    if (fd >= 0) ::close(fd);
    return r;
}

bool DossiersProteges::dansUnInterieur(const QString& chemin) const {
    for (QString d = QDir::cleanPath(chemin);; d = QFileInfo(d).path()) {
        if (identiteDe(d)) {
            for (const Identite& id : ascendants(d))
                if (interieurs_.count(id)) return true;
            return false;
        }
        if (QFileInfo(d).path() == d) return false;
    }
}

bool DossiersProteges::atteint(const QString& chemin) const {
    const QString c = QDir::cleanPath(chemin);
    if (const auto id = identiteDe(c)) {
        if (tenus_.count(*id) || dansUnInterieur(c)) return true;
        // The folders it holds, as a removal goes down into them: into the folders mounted there,
        // not through links.
        QDirIterator it(c, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString d = it.next();
            if (it.fileInfo().isSymLink()) continue;
            if (const auto dessous = identiteDe(d); dessous && tenus_.count(*dessous)) return true;
        }
    }
    const QString parent = QFileInfo(c).path();
    return parent != c && dansUnInterieur(parent);
}
