// The reading of the building interventions: a counter past the records the file holds, up to a
// damaged one of two billion, reads the records the file holds and no more.
#include <gtest/gtest.h>

#include "store/FicheBatimentSanitaire.h"
#include "support/Banc.h"

namespace {
const QString Interventions = QStringLiteral("\\Sanitaire\\Batiments.fic");
const QString TotBat = QStringLiteral("\\Sanitaire\\TotBat.fic");

class LectureBatiments : public Banc {};
}  // namespace

TEST_F(LectureBatiments, CompteurAuDelaDuFichier) {
    const QByteArray vivante = Octets(352)
                                   .texte(0, QStringLiteral("S1B2"), 40)
                                   .texte(40, QStringLiteral("Désinfection"), 40)
                                   .texte(80, QStringLiteral("01/02/2026"), 10)
                                   .texte(90, QStringLiteral("80"), 10)
                                   .entier(300, 0);
    const QByteArray supprimee = Octets(352, '\0').texte(0, QStringLiteral("@@@"), 40);
    ecrit(Interventions, vivante + supprimee);
    for (const char* compteur : {"2\r\n", "3\r\n", "32768\r\n", "2000000000\r\n"}) {
        SCOPED_TRACE(compteur);
        ecrit(TotBat, compteur);
        const BatimentsSanitaires::Lus lus;
        EXPECT_EQ(lus.nombre(), 2);
        EXPECT_FALSE(lus.supprime(1));
        EXPECT_TRUE(lus.supprime(2));
        EXPECT_TRUE(lus.supprime(3));
        EXPECT_EQ(lus.octets(1, BatimentsSanitaires::Lus::Batiment), QByteArray("S1B2"));
        EXPECT_EQ(lus.octets(1, BatimentsSanitaires::Lus::Intervention), QByteArray("D\xE9sinfection"));
        EXPECT_EQ(lus.octets(1, BatimentsSanitaires::Lus::Cout), QByteArray("80"));
    }
    // Within the file, the counter still bounds the reading.
    ecrit(TotBat, "1\r\n");
    EXPECT_EQ(BatimentsSanitaires::Lus().nombre(), 1);
}
