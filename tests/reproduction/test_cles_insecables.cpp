// A sow whose identification was stored with a non-breaking space after it (AltGr+Space on a French
// keyboard, or pasted) is still found by every key: her weaning closes her lactation.
#include "test_saisie_banc.h"

namespace {
TEST_F(SaisieReproduction, SevrageDUneTruieALEspaceInsecable) {
    const QString ident = QStringLiteral("FR12345_2009_00012") + QChar(0xA0);
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    id.NumIdentification = ident;
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));
    FicheEtat e = etat(1);
    e.NumIdentification = ident;
    ASSERT_TRUE(Enregistrements::ecrit(Etats::Fichier, 1, e));

    // An abortion puts her in lactation, then her weaning.
    for (const auto& [type, date] : {std::pair{7, "10/03/2026"}, std::pair{8, "14/03/2026"}}) {
        Repro_Saisie& s = saisie(1);
        clique(s.Option1(type));
        s.MaskEdBoxDate(0)->setText(QString::fromLatin1(date));
        clique(s.Command1(0));
        ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
    ASSERT_EQ(compteur(Lactations::Fichier), 1);
    EXPECT_EQ(QByteArray(lactation(1).NumIdentification.octets, 20), QByteArray("FR12345_2009_00012\xA0 "));
    EXPECT_EQ(lactation(1).DateDebut.texte(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(lactation(1).DateSevrage.texte(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(etat(1).Lactation, -1);
}
}  // namespace
