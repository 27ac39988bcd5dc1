/*
 * Keeps the working folder's lock in one descriptor for the whole process. prend reuses that
 * descriptor while the folder is unchanged; otherwise it lets the old one go, opens the folder and
 * takes an exclusive flock without waiting, retrying on EINTR.
 */
#include "store/Verrou.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "store/Chemins.h"

namespace {
int tenu = -1;
QString dossierTenu;
}  // namespace

Verrou::Etat Verrou::prend() {
    if (tenu >= 0 && dossierTenu == Chemins::dossierTravail()) return Etat::Pris;
    rend();
    const int fd = ::open(QFile::encodeName(Chemins::dossierTravail()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Etat::Impossible;
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        // errno is read before close, which may change it.
        const bool pris = errno == EWOULDBLOCK;
        ::close(fd);
        return pris ? Etat::DejaOuvert : Etat::Impossible;
    }
    tenu = fd;
    dossierTenu = Chemins::dossierTravail();
    return Etat::Pris;
}

void Verrou::rend() {
    if (tenu < 0) return;
    ::close(tenu);
    tenu = -1;
}
