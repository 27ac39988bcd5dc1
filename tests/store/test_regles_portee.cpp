// The counter rules of the litter events, applied and taken back, and the early-death test.
#include <gtest/gtest.h>

#include "store/EnregistrementPortee.h"

namespace {
using EnregistrementPortee::Genre;

// Vivants 12, Mâles 6, Femelles 6, A sevrer 12, Reste 6 and 6, the others 0.
Effectifs depart() { return Effectifs::depuis(QStringLiteral("012006006000000000000012000000006006")); }

TEST(ReglesPortee, ChaqueEvenementEtSonRetour) {
    const struct {
        Genre genre;
        int m, f;
        bool precoce;
        const char* apres;
    } cas[] = {
        {Genre::Mort, 2, 1, true, "009004005003003000000009000000004005"},
        {Genre::Mort, 2, 1, false, "009004005003000000000009000000004005"},
        {Genre::Adoption, 2, 1, false, "015008007000000000000015003000008007"},
        {Genre::Retrait, 3, 1, false, "008003005000000004000008000000003005"},
        {Genre::Sevrage, 6, 4, false, "012006006000000000010002000000006006"},
    };
    for (const auto& c : cas) {
        Effectifs e = depart();
        EnregistrementPortee::appliqueRegles(e, c.genre, c.m, c.f, c.precoce);
        EXPECT_EQ(e.texte(), QString::fromLatin1(c.apres)) << int(c.genre);
        EXPECT_TRUE(EnregistrementPortee::dansLimites(e));
        EnregistrementPortee::appliqueRegles(e, c.genre, c.m, c.f, c.precoce, -1);
        EXPECT_EQ(e.texte(), depart().texte()) << int(c.genre);
    }
    // More deaths than living piglets leave the three digits of the stored counts.
    Effectifs e = depart();
    EnregistrementPortee::appliqueRegles(e, Genre::Mort, 10, 5, false);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(e));
    // Counts far beyond them never wrap round into range.
    e = depart();
    EnregistrementPortee::appliqueRegles(e, Genre::Adoption, 2147483647, 2147483647, false);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(e));
    EXPECT_EQ(e[Effectifs::Vivants], 2147483647);
}

TEST(ReglesPortee, MortPrecoce) {
    const QString naissance = QStringLiteral("10/03/2026");
    EXPECT_TRUE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("10/03/2026")));
    EXPECT_TRUE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("12/03/2026")));
    EXPECT_FALSE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("13/03/2026")));
    EXPECT_TRUE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("08/03/2026")));
    EXPECT_FALSE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("07/03/2026")));
    // Without a birth date (or a death date) a death is not early.
    EXPECT_FALSE(EnregistrementPortee::mortPrecoce(QStringLiteral("__/__/____"), naissance));
    EXPECT_FALSE(EnregistrementPortee::mortPrecoce(naissance, QStringLiteral("__/__/____")));
}
}  // namespace
