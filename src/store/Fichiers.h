#pragma once
// Binary files addressed by record number, and whole-file helpers. Files are opened per operation
// and closed at its end.
#include <QByteArray>
#include <QString>
#include <cstring>
#include <vector>

namespace Fichiers {
// The whole content of a data file; empty when it is missing or unreadable.
QByteArray litTout(const QString& relatif);
bool existe(const QString& relatif);
qint64 taille(const QString& relatif);

// Reads `longueur` bytes at `position`; the bytes past the end of the file read as zeros.
// False when the file is missing or the position lies at or past its end.
bool litOctets(const QString& relatif, qint64 position, char* dest, qsizetype longueur);
// Writes bytes at `position`, creating the file and extending it with zeros as needed.
bool ecritOctets(const QString& relatif, qint64 position, const char* src, qsizetype longueur);
// Replaces a whole file: written to a temporary file in the same folder, then renamed over it. Every
// file rewritten whole goes through here. False, the old file left whole, when any byte could not be
// written (a full disk, a file-size limit) or the rename failed.
bool remplace(const QString& relatif, const QByteArray& contenu);
bool supprime(const QString& relatif);
// Whether a data file can be written now: an existing file opens for writing, a missing one can be
// created in its folder (a file replaced whole goes through a temporary file of its folder).
bool inscriptible(const QString& relatif);
// Creates a folder (and its parents); true when it exists afterwards.
bool creeDossier(const QString& relatif);
// Deletes every file of a folder, leaving its subfolders; true when all went.
bool videDossier(const QString& relatif);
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
    return Fichiers::ecritOctets(relatif, qint64(n - 1) * T::Longueur, reinterpret_cast<const char*>(&fiche), sizeof(T));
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
