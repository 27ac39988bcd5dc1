// The counter rules of the litter events, applied and taken back; the head counts over a litter's
// life, "A sevrer" among them, event by event and replayed over its log; the early-death test.
#include <gtest/gtest.h>

#include "store/EnregistrementPortee.h"

namespace {
using EnregistrementPortee::Genre;

// Vivants 12, Mâles 6, Femelles 6, A sevrer 12, Reste 6 and 6, the others 0.
Effectifs depart() { return Effectifs::depuis(QStringLiteral("012006006000000000000012000000006006")); }

// Every counter but "A sevrer", which the rules of a new event move (see below).
TEST(ReglesPortee, ChaqueEvenementEtSonRetour) {
    const struct {
        Genre genre;
        int m, f;
        bool precoce;
        const char* apres;
    } cas[] = {
        {Genre::Mort, 2, 1, true, "009004005003003000000012000000004005"},
        {Genre::Mort, 2, 1, false, "009004005003000000000012000000004005"},
        {Genre::Adoption, 2, 1, false, "015008007000000000000012003000008007"},
        {Genre::Retrait, 3, 1, false, "008003005000000004000012000000003005"},
        {Genre::Sevrage, 6, 4, false, "012006006000000000010012000000006006"},
        {Genre::Sortie, 2, 1, false, "012006006000000000000012000003004005"},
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
    EnregistrementPortee::applique(e, Genre::Mort, 10, 5, false);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(e));
    // Counts far beyond them never wrap round into range.
    e = depart();
    EnregistrementPortee::applique(e, Genre::Adoption, 2147483647, 2147483647, false);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(e));
    EXPECT_EQ(e[Effectifs::Vivants], 2147483647);
    EXPECT_EQ(e[Effectifs::ASevrer], 2147483647);
}

// A litter of 6 males and 5 females born alive, through its life: each event's counts worked out by
// hand. "A sevrer" falls with the death, removal and sale before the weaning, rises with the
// adoption, and is 0 once the weaning took the rest; a death, sale or removal after it lowers the
// living and remaining counts alone. Replayed over the same log from the birth, it is the same.
TEST(ReglesPortee, LaVieDUnePortee) {
    const QString naissance = QStringLiteral("011006005000000000000011000000006005");
    const struct {
        Genre genre;
        int m, f;
        bool precoce;
        const char* apres;  // Vivants Mâles Femelles Morts <48h Retirés Sevrés A sevrer Adoptés Sortis Reste (M) (F)
    } vie[] = {
        {Genre::Mort, 1, 0, true, "010005005001001000000010000000005005"},      // the day after the birth
        {Genre::Retrait, 0, 1, false, "009005004001001001000009000000005004"},  // one female to another sow
        {Genre::Adoption, 2, 0, false, "011007004001001001000011002000007004"},
        {Genre::Sortie, 2, 0, false, "011007004001001001000009002002005004"},   // 2 sold before the weaning
        {Genre::Sevrage, 5, 4, false, "011007004001001001009000002002005004"},  // the 9 left weaned
        {Genre::Mort, 0, 1, false, "010007003002001001009000002002005003"},     // a weaned female dies
        {Genre::Sortie, 3, 1, false, "010007003002001001009000002006002002"},   // 4 sold after it
        {Genre::Retrait, 1, 0, false, "009006003002001002009000002006001002"},
    };
    Effectifs e = Effectifs::depuis(naissance);
    std::vector<EnregistrementPortee::Evenement> journal;
    for (const auto& c : vie) {
        EnregistrementPortee::applique(e, c.genre, c.m, c.f, c.precoce);
        EXPECT_EQ(e.texte(), QString::fromLatin1(c.apres)) << journal.size();
        EXPECT_TRUE(EnregistrementPortee::dansLimites(e)) << journal.size();
        journal.push_back({c.genre, c.m, c.f, c.precoce});
    }
    EXPECT_EQ(e[Effectifs::ResteMales] + e[Effectifs::ResteFemelles], 3);

    const int debut = EnregistrementPortee::aSevrerAuDebut(e, journal);
    EXPECT_EQ(debut, 11);
    EXPECT_EQ(EnregistrementPortee::aSevrerRejoue(debut, journal), std::vector<int>({11, 10, 9, 11, 9, 0, 0, 0, 0}));
}

// Piglets left to wean after part of the litter is weaned: a death takes them while some remain,
// down to 0 and no further; a weaning of more than remain goes below 0, which the range refuses.
TEST(ReglesPortee, ASevrerJamaisSousZeroParUneSortie) {
    Effectifs e = Effectifs::depuis(QStringLiteral("010005005000000000000010000000005005"));
    EnregistrementPortee::applique(e, Genre::Sevrage, 3, 3, false);
    EXPECT_EQ(e[Effectifs::ASevrer], 4);
    EnregistrementPortee::applique(e, Genre::Mort, 3, 2, false);
    EXPECT_EQ(e.texte(), QStringLiteral("005002003005000000006000000000002003"));
    EnregistrementPortee::applique(e, Genre::Retrait, 1, 0, false);
    EXPECT_EQ(e[Effectifs::ASevrer], 0);
    EXPECT_TRUE(EnregistrementPortee::dansLimites(e));
    EnregistrementPortee::applique(e, Genre::Sevrage, 0, 1, false);
    EXPECT_EQ(e[Effectifs::ASevrer], -1);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(e));
    // The piglets to wean at the start of a log that began after some had been weaned or sold.
    EXPECT_EQ(EnregistrementPortee::aSevrerAuDebut(Effectifs::depuis(QStringLiteral("010005005000000000004006000002004004")), {}), 4);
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
