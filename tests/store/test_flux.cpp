// The streamed record reader: every record of a file in order from the first or a later one,
// whatever its size against the reader's buffer, and a last record cut short completed with zero
// bytes.
#include <QByteArray>
#include <algorithm>
#include <gtest/gtest.h>

#include "store/Flux.h"
#include "support/Banc.h"

namespace {
class Flux : public Banc {};

// Record i of a file of `longueur`-byte records: its number's low byte repeated.
QByteArray fichier(int enregistrements, int longueur, int reste = 0) {
    QByteArray o;
    for (int i = 1; i <= enregistrements; ++i) o += QByteArray(longueur, char(i % 251 + 1));
    return o + QByteArray(reste, char((enregistrements + 1) % 251 + 1));
}

TEST_F(Flux, ChaqueEnregistrementDansLOrdre) {
    // Sizes around the buffer's: a record, a few, just under and over a quarter of a megabyte and a
    // megabyte of records of a length that divides neither, and several megabytes; with and without
    // a record cut short.
    const struct {
        int enregistrements, longueur, reste;
    } cas[] = {{0, 40, 0},        {1, 40, 0},        {3, 40, 0},      {3, 40, 7},      {1, 1288, 0},
               {203, 1288, 0},    {204, 1288, 0},    {204, 1288, 50}, {814, 1288, 0},  {815, 1288, 100},
               {816, 1288, 1287}, {3000, 1804, 0},   {2, 3000000, 0}, {0, 1804, 1000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.enregistrements << " x " << c.longueur << " + " << c.reste);
        const QByteArray contenu = fichier(c.enregistrements, c.longueur, c.reste);
        ecrit(QStringLiteral("\\Essai.fic"), contenu);
        const int attendus = c.enregistrements + (c.reste > 0 ? 1 : 0);
        // From the first record, and from a later one: the second, the last, past the end.
        for (const int premier : {1, 2, attendus, attendus + 1, attendus + 3}) {
            SCOPED_TRACE(testing::Message() << "from " << premier);
            FluxEnregistrements flux(QStringLiteral("\\Essai.fic"), c.longueur, premier);
            for (int i = std::max(1, premier); i <= attendus; ++i) {
                const char* o = flux.suivant();
                ASSERT_NE(o, nullptr) << "record " << i;
                QByteArray attendu = contenu.mid(qsizetype(i - 1) * c.longueur, c.longueur);
                attendu += QByteArray(c.longueur - attendu.size(), '\0');
                ASSERT_EQ(QByteArray(o, c.longueur), attendu) << "record " << i;
            }
            EXPECT_EQ(flux.suivant(), nullptr);
            EXPECT_EQ(flux.suivant(), nullptr);
        }
    }
}

TEST_F(Flux, FichierAbsent) {
    FluxEnregistrements flux(QStringLiteral("\\Absent.fic"), 40);
    EXPECT_EQ(flux.suivant(), nullptr);
}
}  // namespace
