#pragma once
// What the files of the rich-text codec share (Rtf.h is its interface): the Windows-1252 code page,
// the tokens of RTF, and the properties under which a document keeps, for the writing, what it read
// but does not show.
#include <QByteArrayView>
#include <QString>
#include <QTextFormat>
#include <algorithm>
#include <array>

namespace Rtf::interne {

// ---- Code page ----------------------------------------------------------------------------------

// Windows-1252, the code page of the data files and of nearly every note: our own table, so that it
// reads exactly as the rest of the program reads it (the five undefined bytes give the C1 controls).
inline constexpr std::array<char16_t, 32> kCp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};


inline QString decode1252(QByteArrayView octets) {
    QString r(octets.size(), Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        d[i] = QChar(o >= 0x80 && o <= 0x9F ? kCp1252Haut[o - 0x80] : char16_t(o));
    }
    return r;
}

// The Windows-1252 byte of a character, 0 when the code page lacks it.
inline unsigned char encode1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kCp1252Haut.size(); ++i)
        if (kCp1252Haut[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// ---- Tokens -------------------------------------------------------------------------------------

struct Lexeme {
    enum Type { Fin, Ouvre, Ferme, MotCle, Symbole, Hexa, Texte, Tab };
    Lexeme(Type t = Fin) : type(t) {}
    Type type;
    QByteArrayView mot;   // MotCle: the letters; Texte: the run of bytes
    bool aParametre = false;
    long long parametre = 0;  // saturated, far beyond any meaningful value
    char symbole = 0;         // Symbole: the character after the backslash
    unsigned char octet = 0;  // Hexa: the byte of "\'hh"
};

inline int valeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline bool estLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Splits RTF into tokens. Line ends and other control bytes between tokens carry nothing; a tab byte
// is a tab.
class Lexeur {
public:
    explicit Lexeur(QByteArrayView source)
        : debut_(source.data()), p_(source.data()), fin_(source.data() + source.size()) {}

    // Offset of the next byte to read.
    qsizetype position() const { return p_ - debut_; }

    Lexeme suivant() {
        for (;;) {
            if (p_ >= fin_) return {};
            const char c = *p_;
            if (c == '{') { ++p_; return {Lexeme::Ouvre}; }
            if (c == '}') { ++p_; return {Lexeme::Ferme}; }
            if (c == '\\') return controle();
            if (c == '\t') { ++p_; return {Lexeme::Tab}; }
            if (static_cast<unsigned char>(c) < 0x20) { ++p_; continue; }
            const char* debut = p_;
            while (p_ < fin_ && *p_ != '{' && *p_ != '}' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            Lexeme l{Lexeme::Texte};
            l.mot = QByteArrayView(debut, p_ - debut);
            return l;
        }
    }

    // Skips the data of "\binN", as far as the input goes, and gives it.
    QByteArrayView sauteOctets(long long n) {
        if (n <= 0) return {};
        const char* debut = p_;
        p_ += std::min<long long>(n, fin_ - p_);
        return QByteArrayView(debut, p_ - debut);
    }

private:
    Lexeme controle() {
        ++p_;  // the backslash
        if (p_ >= fin_) return {Lexeme::Symbole};
        const char c = *p_;
        if (estLettre(c)) {
            const char* debut = p_;
            while (p_ < fin_ && estLettre(*p_)) ++p_;
            Lexeme l{Lexeme::MotCle};
            l.mot = QByteArrayView(debut, p_ - debut);
            bool negatif = false;
            if (p_ + 1 < fin_ && *p_ == '-' && estChiffre(p_[1])) {
                negatif = true;
                ++p_;
            }
            if (p_ < fin_ && estChiffre(*p_)) {
                l.aParametre = true;
                long long v = 0;
                while (p_ < fin_ && estChiffre(*p_)) {
                    if (v < 1'000'000'000'000LL) v = v * 10 + (*p_ - '0');
                    ++p_;
                }
                l.parametre = negatif ? -v : v;
            }
            if (p_ < fin_ && *p_ == ' ') ++p_;  // the delimiter belongs to the word
            return l;
        }
        ++p_;
        if (c == '\'') {
            int v = 0, n = 0;
            while (n < 2 && p_ < fin_ && valeurHexa(*p_) >= 0) {
                v = v * 16 + valeurHexa(*p_);
                ++p_;
                ++n;
            }
            if (n < 2) return {Lexeme::Symbole};  // truncated: nothing
            Lexeme l{Lexeme::Hexa};
            l.octet = static_cast<unsigned char>(v);
            return l;
        }
        Lexeme l{Lexeme::Symbole};
        l.symbole = c;
        return l;
    }

    const char* debut_;
    const char* p_;
    const char* fin_;
};

// Tables: at most this many columns, a word processor's own limit.
inline constexpr int kColonnesMax = 63;

// ---- Documents ----------------------------------------------------------------------------------

// A document measures in pixels, RTF in twips.
inline constexpr double kTwipsParPixel = 15.0;
// The RTF of a picture read from a file, kept in its image format to be written back unchanged.
inline constexpr int kProprieteRtf = QTextFormat::UserProperty + 1;
// The field whose result a run is: its number, and its instruction as read.
inline constexpr int kChamp = QTextFormat::UserProperty + 2;
inline constexpr int kInstruction = QTextFormat::UserProperty + 3;
// Kept in the root frame's format: the groups of the page as read, and the font and colour tables
// of the file, to which the kept groups refer.
inline constexpr int kEntete = QTextFormat::UserProperty + 4;
inline constexpr int kPolicesLues = QTextFormat::UserProperty + 5;
inline constexpr int kCouleursLues = QTextFormat::UserProperty + 6;
// A group kept where it stands in the text: an object of no size, with its RTF in kProprieteRtf.
inline constexpr int kObjetGarde = QTextFormat::UserObject + 1;
// The row definitions of a table as read, one a row, in its format.
inline constexpr int kDefinitions = QTextFormat::UserProperty + 7;
inline constexpr int kLargeurPage = 9000;  // twips: the text width of a page, shared by columns of no given width

}  // namespace Rtf::interne
