#include "store/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/Chemins.h"

QByteArray Fichiers::litTout(const QString& relatif) {
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Fichiers::existe(const QString& relatif) {
    return QFileInfo::exists(Chemins::chemin(relatif));
}

qint64 Fichiers::taille(const QString& relatif) {
    return QFileInfo(Chemins::chemin(relatif)).size();
}

bool Fichiers::litOctets(const QString& relatif, qint64 position, char* dest, qsizetype longueur) {
    std::memset(dest, 0, longueur);
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (position >= f.size() || !f.seek(position)) return false;
    return f.read(dest, longueur) >= 0;
}

bool Fichiers::ecritOctets(const QString& relatif, qint64 position, const char* src, qsizetype longueur) {
    // Unbuffered: a write that fails leaves nothing in a buffer for the close to write later, so the
    // file holds what the result says.
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
    if (f.size() < position && !f.resize(position)) return false;
    if (!f.seek(position)) return false;
    if (f.write(src, longueur) != longueur) return false;
    return f.flush();
}

bool Fichiers::remplace(const QString& relatif, const QByteArray& contenu) {
    QSaveFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::WriteOnly)) return false;
    // QSaveFile::commit() renames the temporary file over the old one even when flushing it failed
    // (a full disk leaves it empty or short): every byte is known to be on the file before the
    // commit, else the temporary file is dropped and the old file stays whole.
    const bool entier = f.write(contenu) == contenu.size() && f.flush() && f.error() == QFileDevice::NoError &&
                        f.size() == contenu.size();
    if (!entier) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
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
    return QFile::remove(Chemins::chemin(relatif));
}

bool Fichiers::creeDossier(const QString& relatif) {
    return QDir().mkpath(Chemins::chemin(relatif));
}

bool Fichiers::videDossier(const QString& relatif) {
    QDir d(Chemins::chemin(relatif));
    if (!d.exists()) return false;
    bool tout = true;
    const auto fichiers = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : fichiers) tout = d.remove(nom) && tout;
    return tout;
}
