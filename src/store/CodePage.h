#pragma once
// Text inside data files is Windows-1252, one byte a character.
#include <QByteArray>
#include <QString>

namespace CodePage {
// Unicode code point of a Windows-1252 byte.
char16_t versUnicode(unsigned char octet);
// Windows-1252 byte of a character; '?' where the code page lacks it.
char depuisUnicode(char16_t c);
// Whether the code page holds a character (a half of a surrogate pair it never holds).
bool tient(char16_t c);

QString decode(const char* octets, qsizetype n);
inline QString decode(const QByteArray& octets) { return decode(octets.constData(), octets.size()); }
QByteArray encode(const QString& texte);
// The same written to `o`, which has room for texte.size() bytes; returns the count written (a
// character outside the BMP is one "?").
qsizetype encode(const QString& texte, char* o);
}  // namespace CodePage
