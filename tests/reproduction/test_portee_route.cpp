// The farrowing on the register's road: the right press on a sow, "Mise bas", "Enregistrer", the
// birth sheet prefilled from the entry, then "Enregistrement" recording the litter and the
// farrowing event together.
#include "reproduction/Repro.h"
#include "reproduction/Repro_Entrees.h"
#include "store/FicheIdentite.h"
#include "test_saisie_banc.h"
#include "ui/Grille.h"

TEST_F(SaisieReproduction, MiseBasParLaFeuilleDeNaissance) {
    Repro_Saisie& s = saisie(1);  // Bella
    const int evenements = compteur(Repros::Fichier);
    const int animaux = compteur(Animaux::Identites);
    clique(s.Option1(9));
    EXPECT_EQ(s.Text0(0)->text(), QStringLiteral("Mise bas"));
    const QString rang = s.TextRg()->text();
    clique(s.Command1(0));
    // Nothing is written yet: the sheet is shown and the entry waits behind it, its types disabled.
    Repro_Entrees& f = Fenetres::get<Repro_Entrees>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_TRUE(s.estChargee());
    EXPECT_FALSE(s.Option1(1)->isEnabled());
    EXPECT_FALSE(s.Command1(0)->isEnabled());
    EXPECT_EQ(compteur(Repros::Fichier), evenements);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("FR12345_2009_00012"));
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("%1").arg(rang.toInt(), 3, 10, QLatin1Char('0')));
    EXPECT_EQ(f.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(f.controle<QGroupBox>(QStringLiteral("Frame(0)"))->title(), QStringLiteral("Mère  11 Large White"));

    tape(f.TextNb(2), QStringLiteral("5"));
    quitteChamp(f.TextNb(2));
    tape(f.TextNb(3), QStringLiteral("5"));
    quitteChamp(f.TextNb(3));
    tape(f.TextNb(6), QStringLiteral("14.5"));
    quitteChamp(f.TextNb(6));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(f.estChargee());
    EXPECT_FALSE(s.estChargee());
    // The register comes up reloaded: the farrowing listed, and her latest event in her row.
    Repro& r = Fenetres::get<Repro>();
    EXPECT_EQ(Fenetres::active(), &r);
    EXPECT_GT(ligneEvenement(r, evenements + 1), 0);
    Grille* femelles = r.Grid2();
    int bella = 1;
    while (bella < femelles->Rows() && femelles->TextMatrix(bella, 0) != QStringLiteral("1")) ++bella;
    ASSERT_LT(bella, femelles->Rows());
    EXPECT_EQ(femelles->TextMatrix(bella, 8), rang);
    EXPECT_EQ(femelles->TextMatrix(bella, 9), QStringLiteral("14/03/2026"));
    EXPECT_EQ(femelles->TextMatrix(bella, 10), QStringLiteral("Mise bas"));

    // The litter, its farrowing event linked to it, and the sow's weaning reminder from that event.
    const int portee = animaux + 1;
    EXPECT_EQ(compteur(Animaux::Identites), portee);
    EXPECT_EQ(Module1.NumFicheAnimal, portee);
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, portee, id));
    EXPECT_EQ(id.Nom.trimmed(), QStringLiteral("010/005/005/000/000/000014.50"));
    EXPECT_EQ(id.Effectifs.trimmed(), QStringLiteral("010005005000000000000010000000005005"));
    ASSERT_EQ(compteur(Repros::Fichier), evenements + 1);
    const FicheRepro mb = evenementLu(evenements + 1);
    EXPECT_EQ(mb.TypeEvenement, 9);
    EXPECT_EQ(mb.NumFicheAnimal, 1);
    EXPECT_EQ(mb.NumFicheAnimalPortee, portee);
    EXPECT_EQ(mb.TypeEvenementCopie, 9);
    EXPECT_EQ(mb.DateEvenement.trimmed(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(Module1.NumFicheRepro, evenements + 1);
    EXPECT_EQ(etat(1).Lactation, 1);
    bool sevrage = false;
    for (int k = 1; k <= compteur(Agendas::Rappels); ++k) {
        const FicheAgenda a = rappelLu(k);
        if (a.Domaine.trimmed() == QStringLiteral("Repro") && a.Objet.trimmed() == QStringLiteral("Sevrage") &&
            a.DateAgenda.trimmed() == QStringLiteral("11/04/2026")) {
            sevrage = true;
            EXPECT_EQ(a.NumFicheSource, evenements + 1);
        }
        if (a.Domaine.trimmed() == QStringLiteral("PSP")) {
            EXPECT_EQ(a.NumFicheSource, evenements + 1);
        }
    }
    EXPECT_TRUE(sevrage);
}

TEST_F(SaisieReproduction, FeuilleEnregistreeApresFermetureDeLaSaisie) {
    Repro_Saisie& s = saisie(1);
    const int evenements = compteur(Repros::Fichier);
    clique(s.Option1(9));
    clique(s.Command1(0));
    Repro_Entrees& f = Fenetres::get<Repro_Entrees>();
    ASSERT_TRUE(f.isVisible());
    // The entry closed behind the sheet: the farrowing read from it when the sheet opened is kept.
    ASSERT_TRUE(s.decharger());
    tape(f.TextNb(2), QStringLiteral("4"));
    quitteChamp(f.TextNb(2));
    tape(f.TextNb(6), QStringLiteral("6"));
    quitteChamp(f.TextNb(6));
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    ASSERT_EQ(compteur(Repros::Fichier), evenements + 1);
    const FicheRepro mb = evenementLu(evenements + 1);
    EXPECT_EQ(mb.TypeEvenement, 9);
    EXPECT_EQ(mb.NumFicheAnimal, 1);
    EXPECT_EQ(mb.LibelleEvenement.trimmed(), QStringLiteral("Mise bas"));
    EXPECT_EQ(mb.DateEvenement.trimmed(), QStringLiteral("14/03/2026"));
}
