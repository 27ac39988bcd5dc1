/*
 * Keeps the working folder in a function-local static and joins relative data paths onto it.
 */
#include "store/Chemins.h"

#include <QDir>

namespace {
QString& dossier() {
    static QString d;
    return d;
}
}  // namespace

void Chemins::fixeDossierTravail(const QString& d) {
    dossier() = QDir(d).absolutePath();
}

QString Chemins::dossierTravail() {
    if (dossier().isEmpty()) dossier() = QDir::currentPath();
    return dossier();
}

QString Chemins::chemin(const QString& relatif) {
    QString r = relatif;
    // "\\Identite\\x" becomes "Identite/x"; an empty result names the folder itself.
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/')) r.remove(0, 1);
    return r.isEmpty() ? dossierTravail() : dossierTravail() + u'/' + r;
}
