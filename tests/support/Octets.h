#pragma once
// Expected bytes of records and files, written by hand from the record tables: texts as their
// Windows-1252 bytes padded with blanks to their width, 16-bit integers low byte first.
#include <QByteArray>
#include <QString>
#include <cstring>

// A 16-bit integer as a record stores it.
inline QByteArray entier16(int v) {
    QByteArray r;
    r += char(v & 0xFF);
    r += char((v >> 8) & 0xFF);
    return r;
}

// A text member: its bytes (written with \x escapes where they are not ASCII), blank-padded and cut
// to its width.
inline QByteArray membre(const QByteArray& texte, int largeur) {
    return texte.leftJustified(largeur, ' ', true);
}

// A record put together member by member at the offsets of its table.
struct Octets {
    QByteArray b;
    // A record of that size filled with blanks (or another byte); members are then set one by one.
    explicit Octets(int taille, char remplissage = ' ') : b(taille, remplissage) {}
    // A text at its offset: Latin-1, which is Windows-1252 for every letter of French.
    Octets& texte(int position, const QString& t, int largeur) {
        b.replace(position, largeur, membre(t.toLatin1(), largeur));
        return *this;
    }
    Octets& entier(int position, int v) {
        b.replace(position, 2, entier16(v));
        return *this;
    }
    // A 4-byte real, as the machine stores a float (IEEE single precision, low byte first).
    Octets& reel(int position, float v) {
        char o[4];
        std::memcpy(o, &v, 4);
        b.replace(position, 4, QByteArray(o, 4));
        return *this;
    }
    Octets& zeros(int position, int largeur) {
        b.replace(position, largeur, QByteArray(largeur, '\0'));
        return *this;
    }
    operator QByteArray() const { return b; }
};
