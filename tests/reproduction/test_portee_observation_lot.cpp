// The lot's remarks on the litter windows: the birth sheet and the litter record copy the picked
// lot's remarks (200 characters) into the litter's lot box, whose field holds 80 bytes. What fits
// is kept, a line break whole or not at all; the saves write it without a word; the lot keeps its
// remarks whole.
#include "test_portee_banc.h"

#include <QRadioButton>

#include "reproduction/Repro_Entrees_Cons.h"

namespace {
const QString LotsFic = QStringLiteral("\\Identite\\Lots.fic");

class ObservationLotPortee : public PorteeBanc {
protected:
    // The lot "0001 Maternité" holding these remarks.
    void lotObserve(const QString& observation) {
        ecrit(LotsFic, Octets(398)
                           .entier(0, 1)
                           .entier(2, 0)
                           .entier(4, 1)
                           .texte(6, QStringLiteral("Maternité"), 40)
                           .texte(46, QStringLiteral("Salle 2"), 40)
                           .texte(86, QStringLiteral("Site A - Bât. M"), 40)
                           .texte(126, QStringLiteral("01/03/2026"), 10)
                           .texte(146, observation, 200)
                           .entier(346, 0)
                           .b);
    }
    // The lot's remarks of the litter's identity record (animal 2).
    QByteArray observationLot() const { return fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288).mid(1054, 80); }
};
}  // namespace

TEST_F(ObservationLotPortee, CoupeeAuChampDeLaPortee) {
    // 79 characters, then a line break whose two bytes would pass the 80th.
    const QString premiere = QStringLiteral("Salle 2 désinfectée, lampes chauffantes vérifiées le 28 février par Paul Lemoin");
    lotObserve(premiere + QStringLiteral("\r\nRevoir les lampes."));
    QByteArray lots = lit(LotsFic);
    Repro_Entrees& f = feuilleRemplie(QStringLiteral("16.5"));
    EXPECT_EQ(f.RichTextBox(1)->toPlainText(), premiere);
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    ASSERT_FALSE(f.estChargee());
    EXPECT_EQ(observationLot(), membre("Salle 2 d\xe9sinfect\xe9""e, lampes chauffantes v\xe9rifi\xe9""es le 28 f\xe9vrier par Paul Lemoin", 80));
    EXPECT_EQ(lit(LotsFic), lots);

    // The litter record shows what its record holds; the lot, now of 126 characters, picked again.
    lotObserve(QStringLiteral("Mises bas de mars : surveiller les primipares, adoptions possibles entre portées du même jour, "
                              "pesée de chaque porcelet à J21."));
    lots = lit(LotsFic);
    Module1.NumFicheAnimal = 2;
    auto& g = ouvre<Repro_Entrees_Cons>();
    EXPECT_EQ(g.RichTextBox(1)->toPlainText(), premiere);
    clique(g.Option1(0));
    choisit(g.Combo1(5), 0);
    EXPECT_EQ(g.RichTextBox(1)->toPlainText(),
              QStringLiteral("Mises bas de mars : surveiller les primipares, adoptions possibles entre portées"));
    clique(g.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(g.estChargee());
    EXPECT_EQ(observationLot(), membre("Mises bas de mars : surveiller les primipares, adoptions possibles entre port\xe9""es", 80));
    EXPECT_EQ(lit(LotsFic), lots);
}
