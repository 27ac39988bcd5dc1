// The deletion of an animal from the register: two confirmations, then its three animal records
// replaced, its lot entries and health acts marked, the rest left alone.
#include <QDir>
#include <QFile>
#include <cstring>

#include "identification/Genealogie.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Sorties.h"
#include "store/DossierAnimal.h"
#include "support/Coupures.h"
#include "test_registre_troupeau.h"

namespace {
const QString Identites = u"\\Identite\\Identites.fic"_qs;
const QString Genea = u"\\Identite\\Généa.fic"_qs;
const QString Sorties = u"\\Identite\\Sorties.fic"_qs;
const QString Etat = u"\\Identite\\Etat.fic"_qs;
const QString AnimLots = u"\\Identite\\AnimLots.fic"_qs;
const QString FichierMedic = u"\\Sanitaire\\Medic.fic"_qs;
const QString Titre = u"Suppression d'un animal identifié"_qs;
const QByteArray Marque20 = QByteArray("@@@").leftJustified(20, ' ');
const QByteArray Marque30 = QByteArray("@@@").leftJustified(30, ' ');

// A health act (788 bytes): number, animal number, identification, rank, and an object text.
QByteArray acte(int numero, int animal, const QByteArray& ident, int bande) {
    QByteArray r(788, '\0');
    r[0] = char(numero);
    r[2] = char(animal);
    r.replace(4, 20, ident.leftJustified(20, ' '));
    r[24] = char(bande);
    r.replace(158, 40, QByteArray("Vaccin").leftJustified(40, ' '));
    return r;
}

class Suppression : public Registre {
protected:
    void SetUp() override {
        Registre::SetUp();
        // Lot entries: the sow twice (one key with blanks around it), its litter, the same key in
        // other letter case, the group.
        const char* cles[] = {"FR12345_2009_00012", " FR12345_2009_00012 ", "FR12345_2009_00012002", "fr12345_2009_00012", "LOT2026001"};
        for (const char* c : cles) {
            FicheAnimLot e{};
            e.CleAnimal = QString::fromLatin1(c);
            e.Lot = u"0001 Maternité"_qs;
            e.Mouvement = u"E"_qs;
            e.DateMouvement = u"10/01/2025"_qs;
            EXPECT_TRUE(FichierCompteOps::ajoute(Lots::AnimLots, e).ok());
        }
        // Health acts: the sow's by its number and without one, the litter's both ways, the
        // boar's, and the group's without a number.
        ecrit(FichierMedic, acte(1, 1, "FR12345_2009_00012", 0) + acte(2, 0, "FR12345_2009_00012", 0) + acte(3, 4, "FR12345_2009_00012", 2) +
                         acte(4, 0, "FR12345_2009_00012", 2) + acte(5, 2, "FR12345_2010_00034", 0) + acte(6, 0, "LOT2026", 1));
        ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "6\r\n");
    }

    void efface(Identification& f, int animal) { menu(f, ligneDe(f, animal), 5, u"MenuFlotEffacer"_qs); }

    void verifieQuestions(int nombre) {
        ASSERT_EQ(repondeur.boites.size(), nombre);
        const int style = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;
        EXPECT_EQ(style, 308);
        EXPECT_EQ(repondeur.boites[0].texte, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
        EXPECT_EQ(repondeur.boites[0].style, style);
        EXPECT_EQ(repondeur.boites[0].titre, Titre);
        if (nombre < 2) return;
        EXPECT_EQ(repondeur.boites[1].texte, u"ATTENTION !!! - Tous les actes liés à cet animal seront effacés\r"
                                             "CONFIRMATION DE LA SUPPRESSION DEFINITIVE ?"_qs);
        EXPECT_EQ(repondeur.boites[1].style, style);
        EXPECT_EQ(repondeur.boites[1].titre, Titre);
    }

    // The key of lot entry n as stored.
    QByteArray cleEntree(int n) { return lit(AnimLots).mid((n - 1) * 215 + 2, 30); }
};
}  // namespace

TEST_F(Suppression, RefusALaPremiereOuALaSeconde) {
    Identification& f = ouvre();
    const QByteArray avant = lit(Identites) + lit(Genea) + lit(Sorties) + lit(AnimLots) + lit(FichierMedic);
    repondNon();
    efface(f, 1);
    verifieQuestions(1);
    EXPECT_EQ(repondeur.bips, 1);
    repondOui();
    repondNon();
    efface(f, 1);
    EXPECT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(lit(Identites) + lit(Genea) + lit(Sorties) + lit(AnimLots) + lit(FichierMedic), avant);
    EXPECT_EQ(numeros(f), QStringList({u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
}

TEST_F(Suppression, AnimalEtSesEnregistrementsLies) {
    Identification& f = ouvre();
    const QByteArray etat = lit(Etat);
    const QByteArray medic = lit(FichierMedic);
    const QByteArray entrees = lit(AnimLots);
    const QByteArray identites = lit(Identites);
    repondOui();
    repondOui();
    efface(f, 1);
    verifieQuestions(2);
    EXPECT_EQ(Module1.CleAnimal, u"FR12345_2009_00012"_qs);

    // Record 1 of each animal file: all zero but "@@@" and blanks in the identification.
    QByteArray identite(1278, '\0');
    identite.replace(4, 20, Marque20);
    EXPECT_EQ(lit(Identites).mid(0, 1278), identite);
    QByteArray genea(1800, '\0');
    genea.replace(2, 20, Marque20);
    EXPECT_EQ(lit(Genea).mid(0, 1800), genea);
    QByteArray sortie(657, '\0');
    sortie.replace(2, 20, Marque20);
    EXPECT_EQ(lit(Sorties).mid(0, 657), sortie);
    // The other animals untouched; the state record and the counter too.
    EXPECT_EQ(lit(Identites).mid(1288), identites.mid(1288));
    EXPECT_EQ(lit(Etat), etat);
    EXPECT_EQ(lit(u"\\Identite\\CourIdentites.fic"_qs), "7\r\n");

    // Lot entries: the two of the sow, whatever blanks surround the key; the rest of them kept.
    EXPECT_EQ(cleEntree(1), Marque30);
    EXPECT_EQ(cleEntree(2), Marque30);
    EXPECT_EQ(cleEntree(3), QByteArray("FR12345_2009_00012002").leftJustified(30, ' '));
    EXPECT_EQ(cleEntree(4), QByteArray("fr12345_2009_00012").leftJustified(30, ' '));
    EXPECT_EQ(lit(AnimLots).mid(32, 215 - 32), entrees.mid(32, 215 - 32));
    EXPECT_EQ(lit(u"\\Identite\\CourAnimLots.fic"_qs), "5\r\n");

    // Health acts: the sow's two, by its number and by its identification and rank 0.
    QByteArray attendu = medic;
    attendu.replace(4, 20, Marque20);
    attendu.replace(788 + 4, 20, Marque20);
    EXPECT_EQ(lit(FichierMedic), attendu);

    // Reloaded: the sow is gone, its number stays taken.
    EXPECT_EQ(numeros(f), QStringList({u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs}));

    // The group, rank 1: its entry "LOT2026001" and its act written without a number.
    repondOui();
    repondOui();
    efface(f, 3);
    EXPECT_EQ(Module1.CleAnimal, u"LOT2026001"_qs);
    EXPECT_EQ(cleEntree(5), Marque30);
    attendu.replace(5 * 788 + 4, 20, Marque20);
    EXPECT_EQ(lit(FichierMedic), attendu);
    EXPECT_EQ(numeros(f), QStringList({u"7"_qs, u"4"_qs, u"2"_qs}));
}

TEST_F(Suppression, CleDepuisLaFicheMemeApresEnsemble) {
    // After "Ensemble du Troupeau" the grid shows "000" for the boar: its key stays its
    // identification alone.
    FicheAnimLot e{};
    e.CleAnimal = u"FR12345_2010_00034"_qs;
    ASSERT_TRUE(FichierCompteOps::ajoute(Lots::AnimLots, e).ok());
    Identification& f = ouvre();
    menu(f, 1, 1, u"MenuTitresEnsemble"_qs);
    ASSERT_EQ(f.Grid1()->TextMatrix(ligneDe(f, 2), 2), u"000"_qs);
    repondOui();
    repondOui();
    efface(f, 2);
    EXPECT_EQ(Module1.CleAnimal, u"FR12345_2010_00034"_qs);
    EXPECT_EQ(cleEntree(6), Marque30);
    EXPECT_EQ(lit(FichierMedic).mid(4 * 788 + 4, 20), Marque20);
    // The filtered reload follows the deletion.
    EXPECT_EQ(numeros(f), QStringList({u"7"_qs, u"4"_qs, u"3"_qs, u"1"_qs}));
}

TEST_F(Suppression, FermeLaCarteOuverteSurLAnimal) {
    Identification& f = ouvre();
    // The edit card on another animal stays; on the deleted one it closes, saving nothing.
    Module1.NumFicheAnimal = 2;
    Ident_Entrees_Cons& carte = Fenetres::get<Ident_Entrees_Cons>();
    carte.afficher();
    repondOui();
    repondOui();
    efface(f, 1);
    EXPECT_TRUE(carte.estChargee());
    carte.decharger();

    // On the deleted one, the edit card, the exit card and the pedigree close.
    Module1.NumFicheAnimal = 4;
    carte.afficher();
    Ident_Sorties& sortie = Fenetres::get<Ident_Sorties>();
    sortie.afficher();
    IdentGenealogieCons& genealogie = Fenetres::get<IdentGenealogieCons>();
    genealogie.afficher();
    ASSERT_TRUE(sortie.estChargee());
    ASSERT_TRUE(genealogie.estChargee());
    repondOui();
    repondOui();
    efface(f, 4);
    EXPECT_FALSE(carte.estChargee());
    EXPECT_FALSE(sortie.estChargee());
    EXPECT_FALSE(genealogie.estChargee());
    EXPECT_EQ(lit(Identites).mid(3 * 1288 + 4, 20), Marque20);
}

TEST_F(Suppression, EcritureImpossibleDite) {
    // The pedigree file cannot be written (a folder stands in its place): after the two
    // confirmations the failure is said, and nothing is written; the sow stays in the register.
    Identification& f = ouvre();
    const QByteArray avant = lit(Identites) + lit(Sorties) + lit(AnimLots) + lit(FichierMedic);
    ASSERT_TRUE(QFile::remove(dossier() + u"/Identite/Généa.fic"_qs));
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Identite/Généa.fic"_qs));
    repondOui();
    repondOui();
    repondOK();
    efface(f, 1);
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte, u"Enregistrement impossible : \\Identite\\Généa.fic"_qs);
    EXPECT_EQ(repondeur.boites[2].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(lit(Identites) + lit(Sorties) + lit(AnimLots) + lit(FichierMedic), avant);
    EXPECT_EQ(numeros(f), QStringList({u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
}

TEST_F(Suppression, InterrompueLaisseLAnimalEntierOuSupprime) {
    // Killed or failed at any file operation, the deletion leaves the sow whole with her entries and
    // acts, or deleted with them; a failure is reported and changes nothing.
    Coupures::verifie([] { return DossierAnimal::supprime(1).ecriture.ok(); });
    EXPECT_EQ(numeros(ouvre()), QStringList({u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs}));
}
