// The key trim: a typed key and a stored member lose the same characters at their ends.
#include <QString>
#include <cstring>
#include <gtest/gtest.h>

#include "store/Texte.h"

namespace {
const QChar Insecable(0xA0);

// A member trimmed in place loses blanks, non-breaking spaces, tabs, line ends, vertical tabs, form
// feeds and zero bytes at either end, whichever way the padding is passed.
TEST(Cles, LeMembreStockePerdSesBlancsAuxBords) {
    auto brut = [](const auto& s) { return QByteArray(s, qsizetype(sizeof s - 1)); };
    const struct {
        QByteArray stocke;
        QByteArray rogne;
    } cas[] = {
        {"FR1\xA0", "FR1"},
        {"\xA0\v\f" "FR1\xA0\f\v", "FR1"},
        {"        \xA0" "FR1", "FR1"},
        {brut("FR1\xA0\0\0"), "FR1"},
        {"FR 1\xA0" "2", "FR 1\xA0" "2"},  // inside, it stays
        {"\xA0", ""},
    };
    for (const auto& c : cas) {
        Texte<20> t;
        std::memset(t.octets, ' ', sizeof t.octets);
        std::memcpy(t.octets, c.stocke.constData(), size_t(c.stocke.size()));
        EXPECT_EQ(OctetsRognes(t.octets, 20).toByteArray(), c.rogne) << c.stocke.toStdString();
    }
}

// "FR1" typed finds "FR1" stored with a non-breaking space after it, and the reverse.
TEST(Cles, LaCleTapeeEtLaCleStockeeSontRogneesPareil) {
    const struct {
        QString tapee;
        QString rognee;
    } cas[] = {
        {QStringLiteral("FR1"), QStringLiteral("FR1")},
        {QStringLiteral("FR1") + Insecable, QStringLiteral("FR1")},
        {Insecable + QStringLiteral(" \t\n\v\f\rFR1") + QChar(0) + Insecable, QStringLiteral("FR1")},
        {QStringLiteral("FR 1") + Insecable + QStringLiteral("2"), QStringLiteral("FR 1") + Insecable + QStringLiteral("2")},
        {QString(Insecable), QString()},
        // White space the code page has no byte for is stored as "?": kept on both sides alike.
        {QStringLiteral("FR1\u2003"), QStringLiteral("FR1\u2003")},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RogneCle(c.tapee), c.rognee) << c.tapee.toStdString();
        Texte<20> membre;
        membre = c.tapee;
        EXPECT_EQ(membre.trimmed(), RogneCle(membre.texte())) << c.tapee.toStdString();
    }
}

// What an identification box stores: no non-breaking space among the blanks at either end.
TEST(Cles, UneIdentificationSansInsecableAuxBords) {
    EXPECT_EQ(SansInsecablesAuxBords(QStringLiteral("FR12345_2020_0001") + Insecable), QStringLiteral("FR12345_2020_0001"));
    EXPECT_EQ(SansInsecablesAuxBords(Insecable + QStringLiteral(" FR") + Insecable + QStringLiteral("1 ") + Insecable + QStringLiteral(" ")),
              QStringLiteral(" FR") + Insecable + QStringLiteral("1  "));
    EXPECT_EQ(SansInsecablesAuxBords(QStringLiteral("FR1")), QStringLiteral("FR1"));
}
}  // namespace
