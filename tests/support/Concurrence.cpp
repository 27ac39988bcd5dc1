#include "support/Concurrence.h"

#include <QDirIterator>

std::map<QString, QByteArray> FenetresOuvertes::fichiers() const {
    std::map<QString, QByteArray> r;
    QDirIterator it(dossier(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(dossier()).relativeFilePath(chemin);
        r[relatif] = lit(u'\\' + QString(relatif).replace(u'/', u'\\'));
    }
    return r;
}
