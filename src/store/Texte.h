#pragma once
// Fixed-width text member of a record: N bytes of Windows-1252, zero bytes until assigned;
// assigning pads with blanks and cuts to N.
#include <QByteArrayView>
#include <QString>
#include <cstring>

#include "store/CodePage.h"

// The bytes of a text of `largeur` bytes without the blanks, tabs, line ends and zero bytes at
// either end.
inline QByteArrayView OctetsRognes(const char* debut, int largeur) {
    auto vide = [](char c) { return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    int d = 0, f = largeur;
    while (d < f && vide(debut[d])) ++d;
    while (f > d && vide(debut[f - 1])) --f;
    return QByteArrayView(debut + d, f - d);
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
    // Without the blanks and the zero bytes (a member never written) at either end.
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
    auto vide = [](char c) { return c == 0 || c == ' '; };
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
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
