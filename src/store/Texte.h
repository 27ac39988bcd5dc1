#pragma once
// Fixed-width text member of a record: N bytes of Windows-1252, zero bytes until assigned;
// assigning pads with blanks and cuts to N.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>

#include "store/CodePage.h"

// Whether the eight bytes at p are all blanks or zero bytes: the padding of a member, passed
// eight bytes at a time.
inline bool HuitBlancs(const char* p) {
    uint64_t mot;
    std::memcpy(&mot, p, 8);
    return (mot & ~uint64_t(0x2020202020202020)) == 0;
}

// [d, f) of a text without the bytes that `vide` says are empty at either end (blanks and zero
// bytes among them): through the padding eight bytes at a time, then byte by byte.
template <class Vide>
void RogneOctets(const char* t, int& d, int& f, Vide vide) {
    while (f - d >= 8 && HuitBlancs(t + d)) d += 8;
    while (d < f && vide(t[d])) ++d;
    while (f - d >= 8 && HuitBlancs(t + f - 8)) f -= 8;
    while (f > d && vide(t[f - 1])) --f;
}

// The characters that the key trim takes off both ends of a key, stored or typed: blank,
// non-breaking space (byte 0xA0 of the code page), tab, line feed, vertical tab, form feed,
// carriage return and the zero byte. Every key comparison trims both of its sides with it.
constexpr bool BlancDeCle(char16_t c) {
    return c == 0 || c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0xA0;
}

// The bytes of a text of `largeur` bytes without the key trim's characters at either end.
inline QByteArrayView OctetsRognes(const char* debut, int largeur) {
    int d = 0, f = largeur;
    RogneOctets(debut, d, f, [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); });
    return QByteArrayView(debut + d, f - d);
}

// Whether bytes of the code page read as the start of `texte` (as decoding them would give it),
// nothing decoded: a stored member compared with a key, record after record.
inline bool DebutDuTexte(QByteArrayView octets, QStringView texte) {
    if (octets.size() > texte.size()) return false;
    for (qsizetype i = 0; i < octets.size(); ++i)
        if (CodePage::versUnicode(static_cast<unsigned char>(octets[i])) != texte[i].unicode()) return false;
    return true;
}
// The same for the whole text.
inline bool MemeTexte(QByteArrayView octets, QStringView texte) {
    return octets.size() == texte.size() && DebutDuTexte(octets, texte);
}

// A text without the key trim's characters at either end: the trim of a typed or given key, the
// same as a stored member's (`Texte::trimmed`).
inline QString RogneCle(const QString& texte) {
    qsizetype d = 0, f = texte.size();
    while (d < f && BlancDeCle(texte[d].unicode())) ++d;
    while (f > d && BlancDeCle(texte[f - 1].unicode())) --f;
    return d == 0 && f == texte.size() ? texte : texte.mid(d, f - d);
}

// A text copied into a member of `largeur` bytes from a wider one: its first characters that fit, one
// byte each as the files store them, a CR LF kept whole or left out whole.
inline QString CoupeAuChamp(const QString& texte, int largeur) {
    if (largeur <= 0 || texte.size() <= largeur) return texte;
    qsizetype n = largeur;
    if (texte[n - 1] == u'\r' && texte[n] == u'\n') --n;
    return texte.left(n);
}

// A typed identification without the non-breaking spaces among the blanks at its start and end
// (AltGr+Space, or pasted): they would stand in the stored key where the farmer reads a blank.
inline QString SansInsecablesAuxBords(const QString& texte) {
    auto blanc = [](QChar c) { return c == u' ' || c.unicode() == 0xA0; };
    qsizetype d = 0, f = texte.size();
    while (d < f && blanc(texte[d])) ++d;
    while (f > d && blanc(texte[f - 1])) --f;
    QString debut = texte.left(d), fin = texte.mid(f);
    debut.remove(QChar(0xA0));
    fin.remove(QChar(0xA0));
    return debut + texte.mid(d, f - d) + fin;
}

template <int N>
struct Texte {
    char octets[N];

    Texte& operator=(const QString& valeur) {
        const QByteArray b = CodePage::encode(valeur);
        const int n = static_cast<int>(std::min<qsizetype>(b.size(), N));
        std::memcpy(octets, b.constData(), n);
        std::memset(octets + n, ' ', N - n);
        return *this;
    }
    // The whole width, trailing blanks included.
    QString texte() const { return CodePage::decode(octets, N); }
    // Without the key trim's characters at either end (blanks, non-breaking spaces, tabs, line ends,
    // and the zero bytes of a member never written).
    QString trimmed() const {
        const QByteArrayView v = OctetsRognes(octets, N);
        return CodePage::decode(v.data(), v.size());
    }
    // The key of a deleted record begins with "@@@".
    bool supprime() const { return N >= 3 && std::memcmp(octets, "@@@", 3) == 0; }
    void marqueSupprime() { *this = QStringLiteral("@@@"); }
    void efface() { std::memset(octets, 0, N); }
};

// The bytes of a text member without the blanks and zero bytes at either end (tabs and line ends
// kept): what a grid cell shows, with no text object made.
template <int N>
QByteArrayView OctetsNets(const Texte<N>& t) {
    int debut = 0, fin = N;
    RogneOctets(t.octets, debut, fin, [](char c) { return c == 0 || c == ' '; });
    return QByteArrayView(t.octets + debut, fin - debut);
}

// A text of exactly ten characters: a longer value keeps its first ten, a shorter one is padded
// with blanks.
class Texte10 {
public:
    Texte10() = default;
    Texte10(const QString& v) { *this = v; }
    Texte10& operator=(const QString& v) {
        valeur_ = v.left(10).leftJustified(10, u' ');
        return *this;
    }
    const QString& texte() const { return valeur_; }
    operator const QString&() const { return valeur_; }

private:
    QString valeur_;  // empty until first assigned
};
