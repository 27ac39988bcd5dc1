/*
 * Converts between Windows-1252 bytes and UTF-16 units: bytes 0x80 to 0x9F go through kHaut, and
 * every other byte is its own code point. Encoding uses a reverse table of all 65536 units, built
 * once on first use from versUnicode, so the two directions always agree.
 */
#include "store/CodePage.h"

#include <array>

namespace {
// 0x80 to 0x9F: the code page's own characters; the five undefined bytes map to the C1 controls.
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct TableInverse {
    std::array<unsigned char, 0x10000> octet{};
    // Zero marks a unit the code page lacks; byte 0 also lands on zero, which is why depuisUnicode
    // and tient test U+0000 first.
    TableInverse() {
        octet.fill(0);
        for (int i = 0; i < 256; ++i) octet[CodePage::versUnicode(static_cast<unsigned char>(i))] = static_cast<unsigned char>(i);
    }
};
const TableInverse& inverse() {
    static const TableInverse t;
    return t;
}
}  // namespace

char16_t CodePage::versUnicode(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) return kHaut[octet - 0x80];
    return octet;
}

char CodePage::depuisUnicode(char16_t c) {
    if (c == 0) return 0;
    // U+20AC gives 0x80; U+0100 finds zero and is written as '?'.
    const unsigned char o = inverse().octet[c];
    return o == 0 ? '?' : static_cast<char>(o);
}

bool CodePage::tient(char16_t c) {
    return c == 0 || inverse().octet[c] != 0;
}

QString CodePage::decode(const char* octets, qsizetype n) {
    QString r(n, Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < n; ++i) d[i] = QChar(versUnicode(static_cast<unsigned char>(octets[i])));
    return r;
}

QByteArray CodePage::encode(const QString& texte) {
    // Each UTF-16 unit gives at most one byte, so texte.size() bytes always suffice; a surrogate
    // pair shrinks the result by one.
    QByteArray r(texte.size(), Qt::Uninitialized);
    r.truncate(encode(texte, r.data()));
    return r;
}

qsizetype CodePage::encode(const QString& texte, char* o) {
    qsizetype n = 0;
    const QChar* s = texte.constData();
    const qsizetype fin = texte.size();
    for (qsizetype i = 0; i < fin; ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80) {
            o[n++] = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < fin && QChar::isLowSurrogate(s[i + 1].unicode())) {
            // A character outside the BMP is one character, hence one "?", not one per UTF-16 unit.
            o[n++] = '?';
            ++i;
        } else {
            o[n++] = depuisUnicode(c);
        }
    }
    return n;
}
