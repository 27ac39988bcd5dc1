// The printed register over several pages.
#include "test_registre_troupeau.h"

namespace {
class ImpressionPages : public Registre {};
}  // namespace

TEST_F(ImpressionPages, LaPage2RepeteLEnteteEtContinueLesLignes) {
    // Fifty more sows: 55 rows, of which page 1 takes 49 under the heading row.
    for (int i = 1; i <= 50; ++i) {
        Animal a = animal(QStringLiteral("FR99999_2020_%1").arg(i, 5, 10, QLatin1Char('0')), 0, QString(), 0);
        a.i.Categorie = QStringLiteral("Truies");
        cree(a);
    }
    ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    Identification& f = ouvre();
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, u"MenuImpression"_qs));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.pages[0].contenu().size(), 3 + 9 * 50);
    // The newest animal first: row 49, the last of page 1, is the second sow created.
    EXPECT_EQ(d.pages[0].contenu()[3 + 9 * 49], u" FR99999_2020_00002"_qs);

    const QStringList t = d.pages[1].contenu();
    ASSERT_EQ(t.size(), 3 + 9 * 7);  // the heading row and six rows
    EXPECT_EQ(t[0], u"Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"_qs);
    EXPECT_EQ(t[1], u"Registre Identification     - 14/03/2026"_qs);
    EXPECT_EQ(t[2], u"Page  2"_qs);
    EXPECT_EQ(t[3], u" N° Identification"_qs);
    EXPECT_EQ(t[11], u" Date Sortie"_qs);
    EXPECT_TRUE(d.pages[1].textes[3].gras);
    // Row 50, the first sow created, then the five animals of the small herd.
    EXPECT_EQ(t[12], u" FR99999_2020_00001"_qs);
    EXPECT_FALSE(d.pages[1].textes[12].gras);
    EXPECT_EQ(t[12 + 9], u" LOT2025003"_qs);
    EXPECT_EQ(t[12 + 9 * 5], u" FR12345_2009_00012"_qs);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}
