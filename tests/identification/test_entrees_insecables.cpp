// An identification typed with a non-breaking space at its end (AltGr+Space on a French keyboard)
// is stored without it: the key the farmer reads, padded with blanks.
#include <QPushButton>
#include <QRadioButton>

#include "test_entrees_banc.h"

namespace {
class EntreeInsecable : public BancEntrees {};

TEST_F(EntreeInsecable, LIdentificationNeGardePasDEspaceInsecable) {
    ferme();
    demarre();
    Fenetre* registre = Fenetres::parNom(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    registre->afficher();
    registre->findChild<QAction*>(QStringLiteral("MenuEntrée"))->trigger();
    Ident_Entrees& carte = Fenetres::get<Ident_Entrees>();
    ASSERT_TRUE(carte.isVisible());

    tape(carte.MaskEdBoxIdent(), QStringLiteral("fr12abc12341234") + QChar(0xA0));
    EXPECT_EQ(carte.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_1234_1234") + QChar(0xA0));
    tape(carte.MaskEdBoxDate(3), QStringLiteral("01012026"));
    choisit(carte.Combo1(2), indexDe(carte.Combo1(2), QStringLiteral("4 Reproducteurs")));
    clique(carte.Option2(1));
    choisit(carte.Combo1(6), indexDe(carte.Combo1(6), QStringLiteral("Truies")));
    choisit(carte.Combo1(7), 0);
    clique(carte.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(carte.estChargee());

    // The identity, state, pedigree and exit records all hold the number and blanks.
    const QByteArray attendu = QByteArray("FR12ABC_1234_1234   ");
    EXPECT_EQ(lit(Identites).mid(4, 20), attendu);
    EXPECT_EQ(lit(Etat).mid(2, 20), attendu);
    EXPECT_EQ(lit(Genea).mid(2, 20), attendu);
    EXPECT_EQ(lit(Sorties).mid(2, 20), attendu);
}
}  // namespace
