#pragma once
// What the fuzz targets share: a temporary working folder made once, files written into it, and the
// check that stops the run on a broken property.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "store/Chemins.h"
#include "store/Fichiers.h"

namespace Fuzz {
// The working folder of the run, with the data folders the targets write into.
inline void dossierTravail() {
    // In memory where the system offers it: the targets write files at every input.
    static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tramivo-fuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/tramivo-fuzz-XXXXXX"));
    Chemins::fixeDossierTravail(dossier.path());
    for (const char* d : {"\\Identite", "\\Production", "\\Agendas", "\\Propos", "\\Sanitaire", "\\Essai"})
        Fichiers::creeDossier(QString::fromLatin1(d));
}

// Writes a data file whole; an empty optional content removes it.
inline void ecrit(const QString& relatif, const QByteArray& contenu, bool present = true) {
    Fichiers::supprime(relatif);
    if (present) Fichiers::ecritOctets(relatif, 0, contenu.constData(), contenu.size());
}

inline QByteArray octets(const uint8_t* d, size_t n) {
    return QByteArray(reinterpret_cast<const char*>(d), qsizetype(n));
}

// A property that must hold: a failure aborts, so that libFuzzer keeps the input.
inline void verifie(bool condition, const char* quoi) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", quoi);
    std::abort();
}
}  // namespace Fuzz
