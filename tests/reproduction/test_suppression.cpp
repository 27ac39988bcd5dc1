// The deletion of a farrowing or a weaning undoes the female's state and lactation only when the
// event opened or closed her latest lactation; the lactation records' rules.
#include "store/DossierAnimal.h"
#include "store/EnregistrementRepro.h"
#include "test_saisie_banc.h"

namespace {

TEST_F(SaisieReproduction, SuppressionSelonLaDerniereLactation) {
    const QString vide = QStringLiteral("          ");
    struct Cas {
        const char* nom;
        int evenement;         // 9 the farrowing of 15/11/2025, 8 the weaning of 20/12/2025
        int lactation, rang;   // her state before
        const char* miseBas;
        const char* debut;     // her latest lactation ("" for none)
        const char* sevrage;
        int lactationApres, rangApres;
        const char* miseBasApres;
        bool lactationSupprimee;
        const char* sevrageApres;
    } cas[] = {
        {"mise bas, en lactation", 9, 1, 3, "15/11/2025", "15/11/2025", "", 0, 2, "          ", true, "          "},
        {"mise bas, sevrée", 9, -1, 3, "", "15/11/2025", "20/12/2025", -1, 3, "          ", false, "20/12/2025"},
        {"mise bas, une lactation plus récente", 9, 1, 4, "01/03/2026", "01/03/2026", "", 1, 4, "01/03/2026", false, "          "},
        {"mise bas, sans lactation, rang 0", 9, 1, 0, "15/11/2025", "", "", 0, 0, "          ", false, ""},
        {"sevrage", 8, -1, 3, "", "15/11/2025", "20/12/2025", 1, 3, "15/11/2025", false, "          "},
        {"sevrage d'une autre lactation", 8, -1, 3, "", "15/11/2025", "01/01/2026", -1, 3, "          ", false, "01/01/2026"},
    };
    const QByteArray etats = lit(QStringLiteral("\\Identite\\Etat.fic")), repros = lit(QStringLiteral("\\Sanitaire\\Repro.fic"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrit(QStringLiteral("\\Identite\\Etat.fic"), etats);
        ecrit(QStringLiteral("\\Sanitaire\\Repro.fic"), repros);
        FicheEtat e = etat(1);
        e.Lactation = int16_t(c.lactation);
        e.Rang = int16_t(c.rang);
        e.DateMiseBas = QString::fromLatin1(c.miseBas);
        ASSERT_TRUE(Enregistrements::ecrit(Etats::Fichier, 1, e));
        ecrit(QStringLiteral("\\Production\\Lacta.fic"), QByteArray());
        ecrit(QStringLiteral("\\Production\\CourLacta.fic"), "0\r\n");
        if (*c.debut) {
            // An older lactation of hers first, then the latest.
            FicheLacta ancienne = Lactations::ouverte(QStringLiteral("FR12345_2009_00012"), 2, QStringLiteral("01/01/2025"), 30);
            FicheLacta l = Lactations::ouverte(QStringLiteral("FR12345_2009_00012"), 3, QString::fromLatin1(c.debut), 30);
            l.DateSevrage = QString::fromLatin1(c.sevrage);
            std::vector<FicheLacta> v{ancienne, l};
            ASSERT_TRUE(FichierCompteOps::ajoute(Lactations::Fichier, v).ok());
        }
        rappel(QStringLiteral("13/12/2025"), QStringLiteral("Repro"), c.evenement, QStringLiteral("Sevrage"));
        const int k = compteur(Agendas::Rappels);

        ASSERT_TRUE(EnregistrementRepro::supprime(c.evenement, 1).ok());
        EXPECT_TRUE(evenementLu(c.evenement).NumIdentification.supprime());
        EXPECT_EQ(rappelLu(k).Domaine.trimmed(), QStringLiteral("@@@"));
        e = etat(1);
        EXPECT_EQ(e.Lactation, c.lactationApres);
        EXPECT_EQ(e.Rang, c.rangApres);
        EXPECT_EQ(e.DateMiseBas.texte(), QString::fromLatin1(c.miseBasApres));
        if (*c.debut) {
            EXPECT_EQ(lactation(2).NumIdentification.supprime(), c.lactationSupprimee);
            EXPECT_EQ(lactation(2).DateSevrage.texte(), QString::fromLatin1(c.sevrageApres));
            EXPECT_FALSE(lactation(1).NumIdentification.supprime());
        }
        // Deleting it again does nothing.
        const QByteArray apres = lit(QStringLiteral("\\Identite\\Etat.fic"));
        EXPECT_EQ(EnregistrementRepro::supprime(c.evenement, 1).premier, 0);
        EXPECT_EQ(lit(QStringLiteral("\\Identite\\Etat.fic")), apres);
    }
}

TEST_F(SaisieReproduction, LactationsDUneTruie) {
    // The planned weaning 28 days on; her current lactation is her newest live one. Bella and Hercule,
    // entered before animal numbers were written, each the only animal of her identification: the
    // lactations of it are hers.
    const FicheLacta l = Lactations::ouverte(QStringLiteral("FR12345_2009_00012"), 2, QStringLiteral("10/05/2004"), 30);
    EXPECT_EQ(l.DateSevragePrevue.texte(), QStringLiteral("07/06/2004"));
    EXPECT_EQ(l.DateSevrage.texte(), QStringLiteral("          "));
    auto courante = [](int n) {
        const auto siennes = DossierAnimal::lactations(n);
        return siennes.empty() ? 0 : siennes.back().numero;
    };
    EXPECT_EQ(courante(1), 0);
    std::vector<FicheLacta> v{l, Lactations::ouverte(QStringLiteral("FR12345_2010_00034"), 1, QStringLiteral("01/06/2004"), 30), l};
    ASSERT_TRUE(FichierCompteOps::ajoute(Lactations::Fichier, v).ok());
    EXPECT_EQ(courante(1), 3);
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Lactations::Fichier.fichier, 3, &FicheLacta::NumIdentification));
    EXPECT_EQ(courante(1), 1);
    EXPECT_EQ(courante(2), 2);
}

}  // namespace
