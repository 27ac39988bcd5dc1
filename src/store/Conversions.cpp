/*
 * Reads and writes numbers and dates independently of the locale. Val scans the leading number
 * into an ASCII buffer for from_chars, and ValOctets bypasses it for plain digit fields. Format
 * rounds a scaled value half away from zero, and DateSerial, also behind LitDate, rolls months and
 * days over.
 */
#include "store/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "store/CodePage.h"

double Conversions::Val(const QString& texte) {
    std::string s;
    s.reserve(texte.size());
    int i = 0;
    const int n = texte.size();
    auto estBlanc = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    // Blanks are skipped before every character, not only at the start, so "1 2" reads as 12 and
    // "- 3" as -3.
    auto suivant = [&]() {
        while (i < n && estBlanc(texte[i])) ++i;
        return i < n ? texte[i] : QChar();
    };
    QChar c = suivant();
    if (c == u'+' || c == u'-') {
        s += static_cast<char>(c.unicode());
        ++i;
    }
    bool chiffres = false;
    // isDigit also accepts non-ASCII digits, which from_chars would reject; the check below 128
    // stops at them.
    while ((c = suivant()).isDigit() && c.unicode() < 128) {
        s += static_cast<char>(c.unicode());
        chiffres = true;
        ++i;
    }
    if (c == u'.') {
        s += '.';
        ++i;
        while ((c = suivant()).isDigit() && c.unicode() < 128) {
            s += static_cast<char>(c.unicode());
            chiffres = true;
            ++i;
        }
    }
    if (!chiffres) return 0.0;
    // A D exponent is written as e; an exponent without digits is dropped, so "2e" reads as 2.
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        std::string exp = "e";
        ++i;
        QChar signe = suivant();
        if (signe == u'+' || signe == u'-') {
            exp += static_cast<char>(signe.unicode());
            ++i;
        }
        bool chiffresExp = false;
        while ((c = suivant()).isDigit() && c.unicode() < 128) {
            exp += static_cast<char>(c.unicode());
            chiffresExp = true;
            ++i;
        }
        if (chiffresExp) s += exp;
    }
    // from_chars ignores the C locale, which Qt sets from the user's (a French one reads "12.5" as 12).
    double v = 0.0;
    const char* debut = s.c_str();
    if (*debut == '+') ++debut;
    const auto [fin, erreur] = std::from_chars(debut, s.c_str() + s.size(), v);
    (void)fin;
    // A value beyond double's range, such as "1e400", reports an error and gives 0.
    if (erreur != std::errc()) return 0.0;
    return std::isfinite(v) ? v : 0.0;
}

double Conversions::ValOctets(const char* octets, int taille) {
    int i = 0;
    while (i < taille && octets[i] == ' ') ++i;
    const int debut = i;
    long long v = 0;
    while (i < taille && i - debut < 15 && octets[i] >= '0' && octets[i] <= '9') v = v * 10 + (octets[i++] - '0');
    bool net = i > debut;
    // "  42  " gives 42 here; "42a" or an all-zero field goes to Val.
    for (int k = i; net && k < taille; ++k) net = octets[k] == ' ' || octets[k] == '\0';
    if (net) return double(v);
    return Val(CodePage::decode(octets, taille));
}

long long Conversions::Arrondi(double v) {
    return Sature<long long>(std::nearbyint(v));
}

QString Conversions::Format(double v, const QString& motif) {
    const int point = motif.indexOf(u'.');
    const QString entier = point < 0 ? motif : motif.left(point);
    const int decimales = point < 0 ? 0 : motif.size() - point - 1;
    const int chiffresMin = std::max<int>(1, entier.count(u'0'));
    const double echelle = std::pow(10.0, decimales);
    // Away from zero on halves, after a nudge that absorbs the binary representation error
    // (2.675 is stored as 2.67499999…) without moving any real value across a half.
    const double a = std::fabs(v) * echelle;
    // -2.675 with "0.00": a may land just under 267.5, the nudge lifts it, floor gives 268,
    // written "-2.68".
    const double arrondi = std::floor(a + 0.5 + 1e-12 * std::max(1.0, a));
    // -0.001 with "0.00" rounds to 0 and is written "0.00", without a sign.
    const bool negatif = v < 0 && arrondi != 0;
    QString chiffres = QString::number(arrondi, 'f', 0);
    while (chiffres.size() < decimales + 1) chiffres.prepend(u'0');
    QString partieEntiere = chiffres.left(chiffres.size() - decimales);
    const QString partieDecimale = chiffres.right(decimales);
    while (partieEntiere.size() < chiffresMin) partieEntiere.prepend(u'0');
    if (partieEntiere.size() > chiffresMin) {
        // Leading zeros beyond the pattern's minimum are dropped ("#0" of 7 is "7").
        int k = 0;
        while (k < partieEntiere.size() - chiffresMin && partieEntiere[k] == u'0') ++k;
        partieEntiere = partieEntiere.mid(k);
    }
    QString r = negatif ? QStringLiteral("-") : QString();
    r += partieEntiere;
    if (decimales > 0) r += u'.' + partieDecimale;
    return r;
}

QString Conversions::Nombre(double v) {
    QString r = QString::number(v, 'f', 6);
    while (r.contains(u'.') && (r.endsWith(u'0') || r.endsWith(u'.'))) r.chop(1);
    if (r == QLatin1String("-0")) r = QStringLiteral("0");
    return r;
}

int Conversions::JourDeSemaine(const QDate& d) {
    // Qt counts Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return d.dayOfWeek() % 7 + 1;
}

QDate Conversions::DateSerial(int annee, int mois, int jour) {
    int m0 = mois - 1;
    // Month 0: m0 is -1, the year drops by 12 / 12 = 1 and m0 becomes 11, December; month 13 adds
    // a year.
    annee += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    const QDate premier(annee, m0 + 1, 1);
    if (!premier.isValid()) return {};
    // Days carry from the 1st: day 0 is the last day of the previous month.
    return premier.addDays(jour - 1);
}

QString Conversions::TexteDate(const QDate& d) {
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.year(), 4, 10, QChar(u'0'));
}

QDate Conversions::LitDate(const QString& texte) {
    const QStringList parts = texte.trimmed().split(u'/');
    if (parts.size() != 3) return {};
    bool ok1 = false, ok2 = false, ok3 = false;
    const int j = parts[0].trimmed().toInt(&ok1);
    const int m = parts[1].trimmed().toInt(&ok2);
    const int a = parts[2].trimmed().toInt(&ok3);
    // "31/02/2023" is not refused: DateSerial rolls it to 03/03/2023.
    if (!ok1 || !ok2 || !ok3) return {};
    return DateSerial(a, m, j);
}
