// The code page of data files and the value conversions shared by every window.
#include <QDate>
#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "store/CodePage.h"
#include "store/Conversions.h"

namespace {

// Each of the 256 bytes must decode to exactly one character and encode back to itself, so the
// byte-to-character mapping is one-to-one. The ASSERT on the size stops the test at the first byte
// that decodes to none or to two characters, before the round trip is compared.
TEST(CodePage, ChaqueOctetFaitLAllerRetour) {
    for (int i = 0; i < 256; ++i) {
        const char octet = static_cast<char>(i);
        const QString texte = CodePage::decode(&octet, 1);
        ASSERT_EQ(texte.size(), 1) << "byte " << i;
        EXPECT_EQ(CodePage::encode(texte), QByteArray(1, octet)) << "byte " << i;
    }
}

TEST(CodePage, CaracteresFrancaisEtManquants) {
    struct Cas {
        QString texte;
        QByteArray octets;
    };
    // Characters the code page lacks encode to a single "?". A character outside the BMP is two
    // UTF-16 units, yet "a😀b" still gives "a?b" with one "?". A lone surrogate also gives one "?".
    const Cas cas[] = {
        {u"é"_qs, "\xE9"},
        {u"à"_qs, "\xE0"},
        {u"œ"_qs, "\x9C"},
        {u"Œ"_qs, "\x8C"},
        {u"€"_qs, "\x80"},
        {u"’"_qs, "\x92"},
        {u"Éleveur"_qs, "\xC9leveur"},
        {u"Mâles"_qs, "M\xE2les"},
        {u"ā"_qs, "?"},                  // Latin a with macron: not in the code page
        {u"Ω"_qs, "?"},
        {u"a😀b"_qs, "a?b"},              // one character outside the BMP is one "?"
        {QString(QChar(0xD800)), "?"},   // a lone surrogate
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CodePage::encode(c.texte), c.octets) << c.texte.toStdString();
    }
    EXPECT_EQ(CodePage::decode(QByteArray("\x80\x92\x9C\xE9", 4)), u"€’œé"_qs);
    // A NUL character encodes to one zero byte, not to "?" and not to an empty result.
    EXPECT_EQ(CodePage::encode(QString(QChar(0))), QByteArray(1, '\0'));
}

// What the key rule asks of the code page: whether it holds a character at all.
TEST(CodePage, TientCeQuIlPeutEcrire) {
    // tient answers one UTF-16 unit at a time. Each half of a surrogate pair answers false on its
    // own. '?' itself is held, so an encoded "?" may be a real question mark or a replaced
    // character.
    for (const char16_t c : {u'a', u'é', u'É', u'ç', u'œ', u'Œ', u'–', u'’', u'€', u'\'', u'-', u'?', u'ß'})
        EXPECT_TRUE(CodePage::tient(c)) << int(c);
    for (const char16_t c : {u'Ł', u'ź', u'→', u'ā', u'Ω', char16_t(0xD83D), char16_t(0xDE00)})
        EXPECT_FALSE(CodePage::tient(c)) << int(c);
}

TEST(Conversions, Val) {
    struct Cas {
        const char* texte;
        double valeur;
    };
    // Val skips spaces anywhere in the number, so "1 2" gives 12 and " - 4 . 5" gives -4.5. It
    // stops at the first other character: "12abc3" gives 12, and "3,7" gives 3 because a comma is
    // no decimal mark. It reads an exponent ("1.5e2" is 150) and ignores an incomplete one ("1e"
    // is 1). Text with no digits gives 0.
    const Cas cas[] = {
        {"  12.5abc", 12.5}, {"abc", 0},    {"-3", -3},      {"1 2", 12},     {"", 0},
        {"1.5e2", 150},      {"3,7", 3},    {".5", 0.5},     {" - 4 . 5", -4.5}, {"12abc3", 12},
        {"1e", 1},           {"2E-1", 0.2}, {"+7", 7},       {"-", 0},        {"0012", 12},
    };
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(Conversions::Val(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
}

// A stored member's bytes read as Val reads its text, zero bytes included.
TEST(Conversions, ValOctetsLitCommeVal) {
    // A zero byte ends the number like any other non-digit, so "12\0 3" gives 12 and a leading
    // zero byte gives 0. Nineteen digits read to the nearest double.
    const std::pair<QByteArray, double> cas[] = {
        {QByteArray("  12      "), 12},  {QByteArray("012"), 12},          {QByteArray("12\0\0\0", 5), 12},
        {QByteArray("1 2       "), 12},  {QByteArray("  -3      "), -3},   {QByteArray("1.5       "), 1.5},
        {QByteArray("          "), 0},   {QByteArray("\0\0\0", 3), 0},    {QByteArray("\0" "12", 3), 0},
        {QByteArray("abc"), 0},          {QByteArray("12abc3    "), 12},   {QByteArray("12\0" "3", 4), 12},
        {QByteArray("1234567890123456789"), 1234567890123456789.0},
    };
    for (const auto& [octets, valeur] : cas)
        EXPECT_DOUBLE_EQ(Conversions::ValOctets(octets.constData(), int(octets.size())), valeur) << octets.toHex().constData();
}

// Qt takes the user's locale for the C library on Unix; a French one must not turn "12.5" into 12.
TEST(Conversions, ValEtFormatIgnorentLaLangueDuSysteme) {
    // The locale name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    const char* francais = nullptr;
    // These French and German locales write the decimal mark as a comma. The first name the system
    // accepts is kept.
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, nom)) {
            francais = nom;
            break;
        }
    const QLocale localeAvant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Conversions::Format(1.5, u"0.00"_qs), u"1.50"_qs);
    EXPECT_EQ(Conversions::Nombre(-3.25), u"-3.25"_qs);
    // Val is only checked when such a C locale could be set. "12,5" still giving 12 shows the
    // comma is never taken as a decimal point.
    if (francais) {
        EXPECT_DOUBLE_EQ(Conversions::Val(u"12.5"_qs), 12.5) << francais;
        EXPECT_DOUBLE_EQ(Conversions::Val(u"1.5e2"_qs), 150) << francais;
        EXPECT_DOUBLE_EQ(Conversions::Val(u"12,5"_qs), 12) << francais;
    }
    // Both locales are restored before GTEST_SKIP, since the skip returns from the test and later
    // tests would otherwise run under French settings.
    QLocale::setDefault(localeAvant);
    std::setlocale(LC_NUMERIC, avant.c_str());
    if (!francais) GTEST_SKIP() << "no French or German C locale installed to check Val under";
}

TEST(Conversions, ArrondiVaAuPair) {
    // Exact halves go to the even neighbour: 2.5 gives 2, -2.5 gives -2 and 1.5 gives 2. Other
    // values go to the nearest integer.
    const std::pair<double, long long> cas[] = {{0.5, 0},  {1.5, 2},  {2.5, 2},  {-2.5, -2}, {-0.5, 0},
                                                {-1.5, -2}, {2.6, 3}, {-2.4, -2}, {3.0, 3}};
    for (const auto& [v, attendu] : cas) EXPECT_EQ(Conversions::Arrondi(v), attendu) << v;
}

TEST(Conversions, NombresTropGrandsSontBornes) {
    // Numbers read from texts that no integer holds are clamped, never converted undefined.
    EXPECT_EQ(Conversions::Arrondi(Conversions::Val(u"1e300"_qs)), std::numeric_limits<long long>::max());
    EXPECT_EQ(Conversions::Arrondi(-1e300), std::numeric_limits<long long>::min());
    EXPECT_EQ(Conversions::Arrondi(std::nan("")), 0);
    struct Cas {
        double v;
        int entier;
        int16_t court;
    };
    // Sature truncates toward zero (12.9 gives 12, -12.9 gives -12), then clamps to the target
    // type. So 2147483647.9 gives the int maximum and -32768.9 gives -32768. NaN gives 0.
    const Cas cas[] = {{1e300, 2147483647, 32767},       {-1e300, -2147483647 - 1, -32768},
                       {2147483647.9, 2147483647, 32767}, {-2147483648.5, -2147483647 - 1, -32768},
                       {32767.9, 32767, 32767},           {-32768.9, -32768, -32768},
                       {12.9, 12, 12},                    {-12.9, -12, -12},
                       {std::nan(""), 0, 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(Conversions::Sature<int>(c.v), c.entier) << c.v;
        EXPECT_EQ(Conversions::Sature<int16_t>(c.v), c.court) << c.v;
    }
    EXPECT_EQ(Conversions::Sature<int16_t>(40000), 32767);
    EXPECT_EQ(Conversions::Sature<int16_t>(-40000LL), -32768);
    EXPECT_EQ(Conversions::Sature<int>(std::numeric_limits<long long>::max()), 2147483647);
    // A negative value saturates to 0 for an unsigned target instead of wrapping around.
    EXPECT_EQ(Conversions::Sature<unsigned>(-1), 0u);
}

TEST(Conversions, Format) {
    struct Cas {
        double v;
        const char* motif;
        const char* attendu;
    };
    // Each "0" in the pattern pads the integer part, with the sign placed before the padding
    // ("-007"). Digits after the point set the decimals. Halves round away from zero here (2.5
    // gives "3", -2.5 gives "-3", 0.25 gives "0.3"), unlike Arrondi. The double nearest 2.675 lies
    // just below it, yet "2.68" is expected. "#" is an optional digit.
    const Cas cas[] = {
        {7, "000", "007"},       {1234, "000", "1234"},  {12, "0000", "0012"},   {0, "0000", "0000"},
        {1.5, "0.00", "1.50"},   {3.14159, "0.00", "3.14"}, {3, "0.0", "3.0"},  {0.25, "0.0", "0.3"},
        {-1.25, "0.0", "-1.3"},  {2.5, "0", "3"},        {-2.5, "0", "-3"},      {7, "#0", "7"},
        {0.04, "#0.0", "0.0"},   {114, "0", "114"},      {-7, "000", "-007"},    {9.96, "0.0", "10.0"},
        {2.675, "0.00", "2.68"}, {999999.994, "0.00", "999999.99"}, {1234567.125, "0.00", "1234567.13"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Conversions::Format(c.v, QString::fromUtf8(c.motif)), QString::fromUtf8(c.attendu))
            << c.v << " " << c.motif;
}

TEST(Conversions, Nombre) {
    // Nombre prints the shortest form: 0.1 + 0.2 prints "0.3", and -0.0 prints "0" with no sign.
    const std::pair<double, const char*> cas[] = {{0, "0"}, {114, "114"}, {1.5, "1.5"}, {-3.25, "-3.25"},
                                                  {-0.0, "0"}, {32767, "32767"}, {0.1 + 0.2, "0.3"}};
    for (const auto& [v, attendu] : cas) EXPECT_EQ(Conversions::Nombre(v), QString::fromUtf8(attendu)) << v;
}

TEST(Conversions, JourDeSemaineCommenceLeDimanche) {
    // Sunday is day 1 and Saturday day 7. 29/02/2024, a Thursday, is 5.
    const std::pair<QDate, int> cas[] = {{QDate(2005, 1, 1), 7},  // a Saturday
                                         {QDate(2005, 1, 2), 1},
                                         {QDate(2005, 1, 3), 2},
                                         {QDate(2026, 3, 14), 7},
                                         {QDate(2024, 2, 29), 5}};
    for (const auto& [d, attendu] : cas) EXPECT_EQ(Conversions::JourDeSemaine(d), attendu) << d.toString().toStdString();
}

TEST(Conversions, DateSerialReporteLeSurplus) {
    struct Cas {
        int a, m, j;
        QDate attendu;
    };
    // Overflowing months and days carry into neighbouring ones. Month 13 of 2004 is January 2005,
    // and day 0 of March is the last day of February. Month 14, day 31 of 2005 becomes 31 February
    // 2006, which is 3 March 2006.
    const Cas cas[] = {
        {2023, 2, 29, QDate(2023, 3, 1)},  {2024, 2, 29, QDate(2024, 2, 29)}, {2004, 13, 1, QDate(2005, 1, 1)},
        {2005, 3, 0, QDate(2005, 2, 28)},  {2005, 0, 15, QDate(2004, 12, 15)}, {2005, 1, -1, QDate(2004, 12, 30)},
        {2005, 14, 31, QDate(2006, 3, 3)}, {2005, -12, 1, QDate(2003, 12, 1)}, {2005, 1, 366, QDate(2006, 1, 1)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Conversions::DateSerial(c.a, c.m, c.j), c.attendu) << c.j << "/" << c.m << "/" << c.a;
}

TEST(Conversions, TexteDateEtLitDate) {
    EXPECT_EQ(Conversions::TexteDate(QDate(2005, 3, 1)), u"01/03/2005"_qs);
    EXPECT_EQ(Conversions::TexteDate(QDate(2026, 12, 31)), u"31/12/2026"_qs);

    // LitDate accepts one-digit parts and surrounding spaces, and carries an overflowing day as
    // DateSerial does ("31/02/2005" gives 3 March). It returns an invalid QDate for the empty mask
    // "__/__/____", an empty text, a missing year or another separator.
    const std::pair<const char*, QDate> cas[] = {
        {"01/03/2005", QDate(2005, 3, 1)}, {"1/3/2005", QDate(2005, 3, 1)}, {"31/02/2005", QDate(2005, 3, 3)},
        {" 14/03/2026 ", QDate(2026, 3, 14)}, {"__/__/____", QDate()}, {"", QDate()}, {"01/03", QDate()},
        {"01-03-2005", QDate()},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(Conversions::LitDate(QString::fromUtf8(texte)), attendu) << texte;
}

}  // namespace
