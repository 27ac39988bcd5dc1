// The animal record formats (identity, pedigree, exit, state, growth, lots, lot entries, the
// current-animal line) byte for byte, the creation and deletion of an animal, and the presence and
// age rules of the listings.
#include <gtest/gtest.h>

#include "store/FicheCourAnimal.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/DossierAnimal.h"
#include "store/FicheViande.h"
#include "store/ReglesAnimaux.h"
#include "support/Banc.h"

namespace {

// Fixture for the record-format tests. It makes the Identite and Production data folders and gives
// the helpers that build an expected record by hand, so each test can compare a written file with
// bytes laid out offset by offset instead of going through the readers under test.
class FichesAnimaux : public Banc {
protected:
    // Banc's own set-up runs first; the two folders are then made through Fichiers, and a failure
    // to make either stops the test before any record is written.
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Identite"_qs));
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Production"_qs));
    }

    // Puts bytes into a record built by hand, at the offset the record table gives.
    static void pose(QByteArray& r, int offset, const QByteArray& octets) {
        // An ASSERT inside a void helper only leaves the helper, but it still fails the test. It
        // keeps every expected record at the length it was created with, so a wrong offset shows
        // here and not as a size mismatch later.
        ASSERT_LE(offset + octets.size(), r.size());
        r.replace(offset, octets.size(), octets);
    }
    // A text member: the text then blanks up to its width.
    static QByteArray texte(const QByteArray& t, int largeur) { return t + QByteArray(largeur - t.size(), ' '); }
    // Low byte first, as the records store their 16-bit numbers: 300 gives 0x2C then 0x01, the
    // pair the weighing test writes directly at offset 396, and -1 gives FF FF.
    static QByteArray entier(int16_t v) {
        return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
    }
};

TEST_F(FichesAnimaux, CreationDUnGroupeOctetParOctet) {
    // The counter is a text line ending in CR LF that holds the last number given; at 3, the next
    // animal gets 4.
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "3\r\n");
    // Three zero slots of 1288 bytes stand for records 1 to 3, so the write of record 4 must land
    // exactly at 3 × 1288 = 3864.
    ecrit(u"\\Identite\\Identites.fic"_qs, QByteArray(3 * 1288, '\0'));

    FicheIdentite id{};
    // A null text is written as blanks: the two bytes at offset 2 are expected to be spaces, not
    // zeros.
    id.CodePays = QString();
    id.NumIdentification = u"FR12345678"_qs;
    id.Bande = 5;
    id.Nom = u"012/006/006/000/000/000125.50"_qs;
    // Texts are stored one byte per character in Latin-1, so é becomes the single byte 0xE9 in the
    // expected record; a multi-byte encoding would shift every later byte.
    id.Race = u"Piétrain"_qs;
    id.Destination = 1;
    id.TypeEntree = u"Achat"_qs;
    // The exit code is one byte wide at offset 150; a blank here is what the presence rules
    // further down read as no exit.
    id.CodeSortie = u" "_qs;
    id.DateEntree = u"14/03/2026"_qs;
    id.Notification = 0;
    id.DateNaissance = u"__/__/____"_qs;
    id.AideNaissance = 2;
    id.NbAnimaux = u"012"_qs;
    id.ObservationEntree = u"Lot acheté"_qs;
    id.Categorie = u"Porcelets"_qs;
    id.Lot = u"0007 Engraissement"_qs;
    // Null again: ten blanks at offset 1044, the width of a date.
    id.DateFinLot = QString();
    id.Effectifs = u"012006006000000000000000000000006006"_qs;
    id.ReserveTexte = u"fin"_qs;

    FicheEtat etat{};
    etat.NumIdentification = u"FR12345678"_qs;
    etat.Bande = 5;
    // A signed 16-bit -1 lands as FF FF at offset 68 of the state record.
    etat.Lactation = -1;
    etat.Rang = 2;
    etat.DateMiseBas = QString();
    etat.DateFinRemanence = u"30/03/2026"_qs;
    etat.ReserveTexte2 = u"z"_qs;

    FicheGenea genea{};
    genea.NumIdentification = u"FR12345678"_qs;
    genea.Bande = 5;
    genea.Mere.Race = u"Landrace"_qs;
    genea.Mere.Inscription = 1;
    genea.Mere.NumIdentification = u"FR111"_qs;
    genea.Mere.Nom = u"Rosette"_qs;
    genea.RangPortee = 3;
    genea.Pere.NumIdentification = u"FR222"_qs;
    // ancetre gives a pointer into the pedigree record for an ancestor slot; the test writes
    // through it here and reads slot 13 back at the end.
    Animaux::ancetre(genea, 13)->Nom = u"Aïeul"_qs;
    genea.Observation = u"Souche"_qs;
    genea.ReserveTexte2 = u"y"_qs;

    FicheSortie sortie{};
    sortie.NumIdentification = u"FR12345678"_qs;
    sortie.Bande = 5;
    sortie.Race = u"Piétrain"_qs;
    sortie.TypeSortie = u"Vente"_qs;
    sortie.DateSortie = u"01/04/2026"_qs;
    sortie.HeureSortie = u"08:30"_qs;
    sortie.Notification = 1;
    sortie.Bon = u"B12"_qs;
    sortie.ReserveTexte2 = u"x"_qs;

    // One creation writes the identity, state, pedigree and exit records under the same number,
    // taken from the identity counter.
    const ResultatAjout r = Animaux::cree(id, etat, genea, sortie);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 4);
    EXPECT_EQ(lit(u"\\Identite\\CourIdentites.fic"_qs), "4\r\n");

    // Only the members set above are filled in and every other byte of the 1278 stays zero, so a
    // stray write anywhere in the record fails the comparison. The record number at offset 0 comes
    // from the creation, since id.NumFiche was left at zero.
    QByteArray attendu(1278, '\0');
    pose(attendu, 0, entier(4));
    pose(attendu, 2, "  ");
    pose(attendu, 4, texte("FR12345678", 20));
    pose(attendu, 24, entier(5));
    pose(attendu, 26, texte("012/006/006/000/000/000125.50", 40));
    pose(attendu, 66, texte("Pi\xE9train", 40));
    pose(attendu, 106, entier(1));
    pose(attendu, 110, texte("Achat", 40));
    pose(attendu, 150, " ");
    pose(attendu, 151, "14/03/2026");
    pose(attendu, 176, entier(0));
    pose(attendu, 200, "__/__/____");
    pose(attendu, 510, entier(2));
    pose(attendu, 622, texte("012", 10));
    pose(attendu, 672, texte("Lot achet\xE9", 200));
    pose(attendu, 872, texte("Porcelets", 40));
    pose(attendu, 914, texte("0007 Engraissement", 40));
    pose(attendu, 1044, texte("", 10));
    pose(attendu, 1198, texte("012006006000000000000000000000006006", 40));
    pose(attendu, 1238, texte("fin", 40));
    const QByteArray identites = lit(u"\\Identite\\Identites.fic"_qs);
    // Record 4 starts at 3 × 1288; the slots before it were never written.
    ASSERT_EQ(identites.size(), 3 * 1288 + 1278);
    // Slot and record lengths differ, giving 3 × 1288 + 1278 bytes in all: the writer places the
    // record by slot, writes only the record's own bytes, and leaves the slots before it as they
    // were.
    EXPECT_EQ(identites.left(3 * 1288), QByteArray(3 * 1288, '\0'));
    EXPECT_EQ(identites.mid(3 * 1288), attendu);

    // State records are 246 bytes in slots of the same size, so record 4 starts at 3 × 246 = 738,
    // even though the state file did not exist before the creation.
    QByteArray attenduEtat(246, '\0');
    pose(attenduEtat, 0, entier(4));
    pose(attenduEtat, 2, texte("FR12345678", 20));
    pose(attenduEtat, 22, entier(5));
    pose(attenduEtat, 68, "\xFF\xFF");
    pose(attenduEtat, 70, entier(2));
    pose(attenduEtat, 72, texte("", 10));
    pose(attenduEtat, 132, "30/03/2026");
    pose(attenduEtat, 206, texte("z", 40));
    EXPECT_EQ(lit(u"\\Identite\\Etat.fic"_qs).mid(3 * 246), attenduEtat);

    // Pedigree records are 1800 bytes in slots of 1804, hence the mid(3 × 1804) below.
    QByteArray attenduGenea(1800, '\0');
    pose(attenduGenea, 0, entier(4));
    pose(attenduGenea, 2, texte("FR12345678", 20));
    pose(attenduGenea, 22, entier(5));
    pose(attenduGenea, 66, texte("Landrace", 40));
    pose(attenduGenea, 106, entier(1));
    pose(attenduGenea, 108, texte("FR111", 20));
    pose(attenduGenea, 128, texte("Rosette", 40));
    pose(attenduGenea, 168, entier(3));
    pose(attenduGenea, 212, texte("FR222", 20));
    pose(attenduGenea, 1456, texte("A\xEF" "eul", 40));  // slot 13: entry 11 at 272 + 1122, name at 62
    pose(attenduGenea, 1496, texte("Souche", 200));
    pose(attenduGenea, 1760, texte("y", 40));
    EXPECT_EQ(lit(u"\\Identite\\Généa.fic"_qs).mid(3 * 1804), attenduGenea);

    QByteArray attenduSortie(657, '\0');
    pose(attenduSortie, 0, entier(4));
    pose(attenduSortie, 2, texte("FR12345678", 20));
    pose(attenduSortie, 22, entier(5));
    pose(attenduSortie, 64, texte("Pi\xE9train", 40));
    pose(attenduSortie, 104, texte("Vente", 40));
    pose(attenduSortie, 184, "01/04/2026");
    pose(attenduSortie, 194, "08:30");
    pose(attenduSortie, 329, entier(1));
    pose(attenduSortie, 557, texte("B12", 10));
    pose(attenduSortie, 617, texte("x", 40));
    EXPECT_EQ(lit(u"\\Identite\\Sorties.fic"_qs).mid(3 * 657), attenduSortie);

    // Read back through the slot lengths.
    FicheGenea relu{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Genea, 4, relu));
    EXPECT_EQ(relu.Mere.Nom.trimmed(), u"Rosette"_qs);
    EXPECT_EQ(Animaux::ancetre(relu, 13)->Nom.trimmed(), u"Aïeul"_qs);
    // Slot 14 gives nullptr where slot 13 gave an entry, so callers must check the pointer before
    // writing through it.
    EXPECT_EQ(Animaux::ancetre(relu, 14), nullptr);
}

// Two animals are created from counter 0 and get 1 and 2, both with the same identification FR9;
// deleting 2 must not give its number back.
TEST_F(FichesAnimaux, SuppressionPuisCreationPrendUnNouveauNumero) {
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "0\r\n");
    for (const auto& nom : {u"Truie A"_qs, u"Truie B"_qs}) {
        FicheIdentite id{};
        id.NumIdentification = u"FR9"_qs;
        id.Nom = nom;
        FicheEtat e{};
        e.Nom = nom;
        FicheGenea g{};
        FicheSortie s{};
        ASSERT_TRUE(Animaux::cree(id, e, g, s).ok());
    }
    ASSERT_TRUE(Animaux::ecritSupprime(2));

    // A deleted identity is every byte zero, the record number included, except the
    // identification, which is set to @@@ and padded with blanks at offset 4.
    QByteArray supprimeIdentite(1278, '\0');
    pose(supprimeIdentite, 4, texte("@@@", 20));
    EXPECT_EQ(lit(u"\\Identite\\Identites.fic"_qs).mid(1288, 1278), supprimeIdentite);
    // In pedigree and exit records the identification sits at offset 2, so the mark is there.
    QByteArray supprimeGenea(1800, '\0');
    pose(supprimeGenea, 2, texte("@@@", 20));
    EXPECT_EQ(lit(u"\\Identite\\Généa.fic"_qs).mid(1804, 1800), supprimeGenea);
    QByteArray supprimeSortie(657, '\0');
    pose(supprimeSortie, 2, texte("@@@", 20));
    EXPECT_EQ(lit(u"\\Identite\\Sorties.fic"_qs).mid(657, 657), supprimeSortie);
    // The state record stays.
    EXPECT_EQ(lit(u"\\Identite\\Etat.fic"_qs).mid(246 + 24, 7), "Truie B");

    FicheIdentite id{};
    FicheEtat e{};
    FicheGenea g{};
    FicheSortie s{};
    // Creation takes 3 even though slot 2 holds a deleted animal: numbers come only from the
    // counter, and the deletion left it at 2.
    const ResultatAjout r = Animaux::cree(id, e, g, s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 3);
    EXPECT_EQ(lit(u"\\Identite\\CourIdentites.fic"_qs), "3\r\n");
}

// The record number is an int16_t, whose largest value is 32767, so a counter already at 32767
// refuses the creation as full.
TEST_F(FichesAnimaux, CreationRefuseeAuDelaDe32767Animaux) {
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "32767\r\n");
    FicheIdentite id{};
    FicheEtat e{};
    FicheGenea g{};
    FicheSortie s{};
    EXPECT_EQ(Animaux::cree(id, e, g, s).etat, ResultatAjout::Complet);
    // The refusal comes before any write: the record files are not even created, and the counter
    // keeps its value.
    EXPECT_FALSE(existe(u"\\Identite\\Identites.fic"_qs));
    EXPECT_FALSE(existe(u"\\Identite\\Etat.fic"_qs));
    EXPECT_EQ(lit(u"\\Identite\\CourIdentites.fic"_qs), "32767\r\n");
}

TEST_F(FichesAnimaux, LectureDesFichiersAnimauxEnUneFois) {
    // No counter: no animal, nothing read.
    EXPECT_EQ(AnimauxLus::lit().nombre(), 0);

    // The counter says 3 but the identity file holds two records: the readers take two.
    for (int n : {1, 2}) {
        // These records are written straight through Enregistrements, without touching the
        // counter, which is set only afterwards.
        FicheIdentite id{};
        id.NumFiche = int16_t(n);
        id.NumIdentification = QStringLiteral("FR%1").arg(n);
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, n, id));
        FicheGenea g{};
        g.Mere.Nom = QStringLiteral("Mère %1").arg(n);
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Genea, n, g));
    }
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "3\r\n");
    const AnimauxLus animaux = AnimauxLus::lit();
    // The count is the smaller of the counter and the records the identity file really holds: the
    // counter says 3, and 2 are present.
    EXPECT_EQ(animaux.nombre(), 2);
    // Numbers start at 1; 0 is never an animal.
    EXPECT_FALSE(animaux.existe(0));
    EXPECT_TRUE(animaux.existe(2));
    EXPECT_FALSE(animaux.existe(3));
    EXPECT_EQ(animaux.identite(2).NumIdentification.trimmed(), u"FR2"_qs);
    EXPECT_EQ(animaux.genea(1).Mere.Nom.trimmed(), u"Mère 1"_qs);
    // Past the end: zeros, the exit file missing altogether.
    EXPECT_EQ(animaux.identite(3).NumFiche, 0);
    EXPECT_EQ(animaux.sortie(1).NumFiche, 0);
}

// Three creations give 1 FR5, 2 FR6 and 3 FR5. The lookup gives the first number whose
// identification matches once trimmed, and 0 when none does.
TEST_F(FichesAnimaux, EtatTrouveParIdentificationSansLesAnimauxSupprimes) {
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "0\r\n");
    for (const QString& ident : {u"FR5"_qs, u"FR6"_qs, u"FR5"_qs}) {
        FicheIdentite id{};
        id.NumIdentification = ident;
        FicheEtat e{};
        e.NumIdentification = ident;
        FicheGenea g{};
        FicheSortie s{};
        ASSERT_TRUE(Animaux::cree(id, e, g, s).ok());
    }
    EXPECT_EQ(Etats::trouveParIdentification(u" FR5 "_qs), 1);
    EXPECT_EQ(Etats::trouveParIdentification(u"FR6"_qs), 2);
    EXPECT_EQ(Etats::trouveParIdentification(u"FR7"_qs), 0);
    ASSERT_TRUE(Animaux::ecritSupprime(1));
    // Deletion leaves the state record of animal 1 still holding FR5, so the lookup must skip
    // numbers whose identity is deleted to reach the other FR5 at 3.
    EXPECT_EQ(Etats::trouveParIdentification(u"FR5"_qs), 3);
}

TEST_F(FichesAnimaux, PeseeOctetsEtHistorique) {
    ecrit(u"\\Production\\CourViande.fic"_qs, "0\r\n");
    const QString resume = u"012/006/006/000/000/000125.50"_qs;
    FicheViande entree{};
    entree.NumIdentification = u"FR12345678"_qs;
    entree.Bande = 5;
    entree.Nom = resume;  // cut to its first 20 characters
    entree.DatePesee = u"14/03/2026"_qs;
    // 300 days is 0x012C, stored as 2C 01 at offset 396.
    entree.AgeJours = 300;
    entree.PoidsTotal = u"125.50"_qs;
    entree.NbAnimaux = 12;
    entree.Poids = u"10.46"_qs;
    entree.ReserveTexte4 = u"w"_qs;
    // ajoute takes the number from CourViande.fic, which starts at 0, and writes it into NumFiche,
    // as the 1 at offset 0 shows.
    ASSERT_TRUE(FichierCompteOps::ajoute(Viandes::Pesees, entree).ok());

    QByteArray attendu(824, '\0');
    pose(attendu, 0, entier(1));
    pose(attendu, 2, texte("FR12345678", 20));
    pose(attendu, 22, entier(5));
    // The name field is 20 wide: the first 20 characters of the 29-character summary fill it, with
    // no padding.
    pose(attendu, 24, "012/006/006/000/000/");
    pose(attendu, 386, "14/03/2026");
    pose(attendu, 396, "\x2C\x01");
    pose(attendu, 408, texte("125.50", 10));
    pose(attendu, 418, entier(12));
    pose(attendu, 420, texte("10.46", 10));
    pose(attendu, 784, texte("w", 40));
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), attendu);

    // Two more records, one of another group, then the first weighing of ours deleted.
    FicheViande autre = entree;
    autre.Bande = 6;
    FicheViande deuxieme = entree;
    deuxieme.Poids = u"30"_qs;
    // Records 2 to 4 come in one call: record 2 is of group 6, then two records of group 5 that
    // weigh 30.
    std::vector<FicheViande> suite{autre, deuxieme, deuxieme};
    ASSERT_TRUE(FichierCompteOps::ajoute(Viandes::Pesees, suite).ok());
    // Record 3, the first of the two at 30, becomes zeros with @@@ at offset 2, its number
    // included, just like a deleted identity. The counter stays at 4.
    ASSERT_TRUE(Viandes::ecritSupprime(3));
    QByteArray supprime(824, '\0');
    pose(supprime, 2, texte("@@@", 20));
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(2 * 824, 824), supprime);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "4\r\n");

    // No animal carries them: the records of no animal.
    const auto historique = DossierAnimal::pesees(0, u"FR12345678"_qs, 5);
    // Of the four records, 2 is of group 6 and 3 is deleted, so only 1 and 4 come back, in record
    // order.
    ASSERT_EQ(historique.size(), 2u);
    EXPECT_EQ(historique[0].numero, 1);
    EXPECT_EQ(historique[1].numero, 4);
}

TEST_F(FichesAnimaux, EnregistrementsQuiNeSontPasDesPesees) {
    FicheViande naissance{};
    naissance.PoidsNaissance = u"1.4"_qs;
    naissance.Poids = u"1.4"_qs;
    FicheViande sansPoids{};
    sansPoids.Poids = QString();
    FicheViande jamaisEcrit{};
    FicheViande pesee{};
    pesee.PoidsNaissance = u"1.4"_qs;
    pesee.Poids = u"25"_qs;
    // Going by these cases: a weight equal to the birth weight is the birth record, an empty
    // weight or a zeroed record is no weighing, and a weight that differs from the birth weight is
    // a weighing.
    EXPECT_FALSE(Viandes::estPesee(naissance));
    EXPECT_FALSE(Viandes::estPesee(sansPoids));
    EXPECT_FALSE(Viandes::estPesee(jamaisEcrit));
    EXPECT_TRUE(Viandes::estPesee(pesee));
}

TEST_F(FichesAnimaux, LotOctetsEtListe) {
    // Counter at 0: no lot, and no file needed.
    ecrit(u"\\Identite\\CourLots.fic"_qs, "0\r\n");
    EXPECT_TRUE(Lots::liste().empty());

    // NumFiche and NumLot take the same value and the link is n + 100, so the bytes below can pick
    // out the link at offset 2.
    auto lot = [](int n, const QString& nom) {
        FicheLot f{};
        f.NumFiche = f.NumLot = int16_t(n);
        f.NumFicheLien = int16_t(n + 100);
        f.NomLot = nom;
        f.DateDebut = u"01/02/2026"_qs;
        f.DateFin = u"__/__/____"_qs;
        f.Observation = u"Obs"_qs;
        f.Reserve1 = 0;
        f.ReserveDate1 = QString();
        f.ReserveTexte1 = QString();
        return f;
    };
    for (int n = 1; n <= 7; ++n) {
        // Lot 7 keeps its blanks in the record; lot 3, named @@@, is the deleted one.
        const QString nom = n == 7 ? u"  Verraterie  "_qs : n == 3 ? u"@@@"_qs : QStringLiteral("Lot %1").arg(n);
        ASSERT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, n, lot(n, nom)));
    }
    ecrit(u"\\Identite\\CourLots.fic"_qs, "7\r\n");

    QByteArray attendu(398, '\0');
    pose(attendu, 0, entier(7));
    pose(attendu, 2, entier(107));
    pose(attendu, 4, entier(7));
    // The name is stored with its blanks; trimming happens only when the label is made.
    pose(attendu, 6, texte("  Verraterie  ", 40));
    pose(attendu, 126, "01/02/2026");
    pose(attendu, 136, "__/__/____");
    pose(attendu, 146, texte("Obs", 200));
    pose(attendu, 348, texte("", 10));
    pose(attendu, 358, texte("", 40));
    EXPECT_EQ(lit(u"\\Identite\\Lots.fic"_qs).mid(6 * 398), attendu);

    const auto lots = Lots::liste();
    ASSERT_EQ(lots.size(), 6u);  // lot 3 is deleted
    // With lot 3 left out, index 2 is lot 4, and the label is the lot number in four digits, a
    // blank and the name.
    EXPECT_EQ(lots[2].libelle, u"0004 Lot 4"_qs);
    EXPECT_EQ(lots[2].numLot, 4);
    EXPECT_EQ(lots[5].libelle, u"0007 Verraterie"_qs);
    EXPECT_EQ(lots[5].numLot, 7);
}

TEST_F(FichesAnimaux, LibelleDeLot) {
    // The number in four digits at least, a blank, the name without the blanks at either end
    // (the no-break space and line ends are blanks; a zero byte is not).
    const struct {
        int numLot;
        QString nom, attendu;
    } cas[] = {
        {1, u"Maternité"_qs, u"0001 Maternité"_qs},
        {0, QString(), u"0000 "_qs},
        {12345, u" A "_qs, u"12345 A"_qs},
        {-5, u"x"_qs, u"-0005 x"_qs},
        {-32768, u"y"_qs, u"-32768 y"_qs},
        {7, u"\t\u00A0Nom B \u00A0\r\n"_qs, u"0007 Nom B"_qs},
        {9, QString(2, QChar(0)), u"0009 "_qs + QString(2, QChar(0))},
    };
    // Going by these cases: -5 gives the sign then four digits, 12345 keeps its five and -32768
    // fits as it is. Trimming removes tab, no-break space, CR and LF but keeps the two zero bytes.
    for (const auto& c : cas) EXPECT_EQ(Lots::LibelleLot(c.numLot, c.nom), c.attendu) << c.numLot;

    // The list gives the same labels from the records: names padded with blanks, a no-break space,
    // a name never written (zero bytes), a deleted lot and a slot never written left out.
    auto lot = [](int n, int numLot, const QString& nom) {
        FicheLot f{};
        f.NumFiche = int16_t(n);
        f.NumLot = int16_t(numLot);
        if (!nom.isNull()) f.NomLot = nom;
        EXPECT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, n, f));
    };
    lot(1, 12, u"  Post-sevrage"_qs);
    lot(2, 3, u"@@@"_qs);
    // Lot number 0 with a blank name is kept, and its label is "0000 " with nothing after the
    // blank.
    lot(3, 0, u" "_qs);
    lot(4, 4, u"\u00A0Quai\u00A0"_qs);
    lot(5, 0, u"Hors"_qs);
    FicheLot jamais{};
    // Record 6 is all zeros, its own number included, and the list leaves it out; records 3 and 5,
    // where only the lot number is 0, stay in.
    ASSERT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, 6, jamais));
    lot(7, 9, QString());
    ecrit(u"\\Identite\\CourLots.fic"_qs, "7\r\n");
    const auto lots = Lots::liste();
    // Of the seven counted records the list keeps 1, 3, 4, 5 and 7, skipping the deleted 2 and the
    // never-written 6.
    ASSERT_EQ(lots.size(), 5u);
    EXPECT_EQ(lots[0].libelle, u"0012 Post-sevrage"_qs);
    EXPECT_EQ(lots[0].numLot, 12);
    EXPECT_EQ(lots[1].libelle, u"0000 "_qs);  // record 3: a number 0, its own number not 0
    EXPECT_EQ(lots[2].libelle, u"0004 Quai"_qs);
    EXPECT_EQ(lots[3].libelle, u"0000 Hors"_qs);
    // Zero bytes are not blanks, so the 40 zero bytes of the unwritten name stay in the label.
    EXPECT_EQ(lots[4].libelle, u"0009 "_qs + QString(40, QChar(0)));
    EXPECT_EQ(lots[4].numLot, 9);
}

TEST_F(FichesAnimaux, CleAnimal) {
    // The identification is trimmed. Group 0 adds nothing, and any other group is added in three
    // digits, so 5 becomes 005.
    EXPECT_EQ(Lots::CleAnimal(u" FR1234  "_qs, 0), u"FR1234"_qs);
    EXPECT_EQ(Lots::CleAnimal(u"FR1234"_qs, 5), u"FR1234005"_qs);
    EXPECT_EQ(Lots::CleAnimal(u"FR1234"_qs, 123), u"FR1234123"_qs);
    FicheIdentite id{};
    id.NumIdentification = u"FR1234"_qs;
    id.Bande = 12;
    EXPECT_EQ(Lots::CleAnimal(id), u"FR1234012"_qs);
}

TEST_F(FichesAnimaux, EntreesDeLotOctetsEtMarquage) {
    ecrit(u"\\Identite\\CourAnimLots.fic"_qs, "0\r\n");
    auto entree = [](const QString& cle, const QString& mouvement) {
        FicheAnimLot f{};
        f.CleAnimal = cle;
        f.Lot = u"0007 Verraterie"_qs;
        f.Mouvement = mouvement;
        f.DateMouvement = u"01/02/2026"_qs;
        f.Localisation = u"Site 1"_qs;
        f.SiteBatiment = u"Site 1 - Bât A"_qs;
        f.Reserve1 = 0;
        f.ReserveDate = QString();
        f.ReserveTexte = QString();
        return f;
    };
    // Numbers 1 to 4 follow the vector. Entries 1 and 3 carry the same key, 3 with blanks around
    // it and movement N; entry 2 has a key with no group, and entry 4 has the key in lower case.
    std::vector<FicheAnimLot> entrees{entree(u"FR1234005"_qs, u"E"_qs), entree(u"FR1234"_qs, u"E"_qs),
                                      entree(u" FR1234005 "_qs, u"N"_qs), entree(u"fr1234005"_qs, u"E"_qs)};
    ASSERT_TRUE(FichierCompteOps::ajoute(Lots::AnimLots, entrees).ok());

    QByteArray attendu(215, '\0');
    pose(attendu, 0, entier(1));
    // The key is 30 wide at offset 2, the lot label 40 wide at 32, and the movement one byte at
    // 72.
    pose(attendu, 2, texte("FR1234005", 30));
    pose(attendu, 32, texte("0007 Verraterie", 40));
    pose(attendu, 72, "E");
    pose(attendu, 73, "01/02/2026");
    pose(attendu, 83, texte("Site 1", 40));
    pose(attendu, 123, texte("Site 1 - B\xE2t A", 40));
    pose(attendu, 165, texte("", 10));
    pose(attendu, 175, texte("", 40));
    const QByteArray avant = lit(u"\\Identite\\AnimLots.fic"_qs);
    // Entries are 215 bytes in slots of 215, and all four are written by one call.
    ASSERT_EQ(avant.size(), 4 * 215);
    EXPECT_EQ(avant.left(215), attendu);

    // Blanks around a key still match; letter case does not.
    EXPECT_EQ(Lots::entrees(u"FR1234005"_qs), (std::vector<int>{1, 3}));
    EXPECT_EQ(Lots::entrees(u"FR1234"_qs), (std::vector<int>{2}));
    // Marking returns how many entries it changed: 1 and 3 here, and 0 for an unknown key.
    EXPECT_EQ(Lots::marqueEntreesSupprimees(u"FR1234005"_qs), 2);
    EXPECT_EQ(Lots::marqueEntreesSupprimees(u"FR9999"_qs), 0);

    // Unlike a deleted identity, a marked entry keeps every byte except its key, which becomes @@@
    // padded to 30.
    QByteArray marque = attendu;
    pose(marque, 2, texte("@@@", 30));
    const QByteArray apres = lit(u"\\Identite\\AnimLots.fic"_qs);
    EXPECT_EQ(apres.left(215), marque);
    EXPECT_EQ(apres.mid(215, 215), avant.mid(215, 215));
    EXPECT_EQ(apres.mid(2 * 215 + 72, 1), "N");
    EXPECT_EQ(apres.mid(2 * 215 + 2, 30), texte("@@@", 30));
    EXPECT_EQ(apres.mid(3 * 215), avant.mid(3 * 215));
    // Marking leaves the counter at 4 and no live entry for the key.
    EXPECT_EQ(lit(u"\\Identite\\CourAnimLots.fic"_qs), "4\r\n");
    EXPECT_TRUE(Lots::entrees(u"FR1234005"_qs).empty());
}

TEST_F(FichesAnimaux, LigneDeLAnimalCourant) {
    // As the first start leaves it: five empty quoted values.
    ecrit(u"\\Identite\\CourAnimal.fic"_qs, "\"\",\"\",\"\",\"\",\"\"\r\n");
    // lit gives nothing when the file is missing; otherwise it gives the five values with their
    // quotes removed.
    auto lu = FicheCourAnimal::lit();
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->NumFiche.isEmpty() && lu->NumIdentification.isEmpty() && lu->Bande.isEmpty() &&
                lu->Nom.isEmpty() && lu->Complement.isEmpty());

    // The last value is empty and is written with no quotes at all, after the fourth comma.
    const FicheCourAnimal f{u"12"_qs, u"FR12345678"_qs, u"004"_qs, u"012/006/006/000/000/000125.50"_qs, QString()};
    ASSERT_TRUE(f.ecrit());
    EXPECT_EQ(lit(u"\\Identite\\CourAnimal.fic"_qs),
              "\"12\",\"FR12345678\",\"004\",\"012/006/006/000/000/000125.50\",\r\n");
    lu = FicheCourAnimal::lit();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->NumIdentification, u"FR12345678"_qs);
    EXPECT_EQ(lu->Bande, u"004"_qs);
    EXPECT_EQ(lu->Nom, u"012/006/006/000/000/000125.50"_qs);
    EXPECT_EQ(lu->Complement, QString());

    // With the file gone, lit gives nothing instead of empty values.
    ASSERT_TRUE(Fichiers::supprime(FicheCourAnimal::Fichier));
    EXPECT_FALSE(FicheCourAnimal::lit());
}

TEST(ReglesAnimaux, Presence) {
    struct Cas {
        const char* ident;
        int16_t bande;
        const char* codeSortie;
        const char* nbAnimaux;
        int sortis;
        bool liste;
    };
    // Going by these cases: a deleted animal is never listed, and one with a blank exit code
    // always is. An exited one is listed when sortis is not 0, or when it has a group other than 0
    // and a head count that is not zero, with " 12" read as 12 and "000" as zero.
    const Cas cas[] = {
        {"FR1", 0, " ", "0", 0, true},     // no exit, whatever the number of animals
        {"FR1", 0, " ", "01", 0, true},
        {"FR1", 0, "V", "0", 0, false},    // exited
        {"FR1", 0, "V", "0", 1, true},     // ... listed with "Sortis"
        {"FR1", 0, "V", "01", 0, false},   // an exited breeding animal keeps its "01": still hidden
        {"FR1", 0, "V", "01", 1, true},
        {"FR2", 5, "V", "05", 0, true},    // a group keeps its head count after a partial exit
        {"FR2", 5, "V", " 12", 0, true},
        {"FR2", 5, "V", "000", 0, false},
        {"FR2", 5, "V", "", 1, true},
        {"@@@", 5, " ", "05", 1, false},   // deleted: never
        {"@@@", 0, " ", "01", 0, false},
    };
    for (const Cas& c : cas) {
        FicheIdentite f{};
        f.NumIdentification = QString::fromLatin1(c.ident);
        f.Bande = c.bande;
        f.CodeSortie = QString::fromLatin1(c.codeSortie);
        f.NbAnimaux = QString::fromLatin1(c.nbAnimaux);
        EXPECT_EQ(TestPresence(f, c.sortis), c.liste)
            << c.ident << " bande " << c.bande << " sortie '" << c.codeSortie << "' nb '" << c.nbAnimaux
            << "' sortis " << c.sortis;
    }
    // A record never written (an exit code of a zero byte) is no animal on the farm.
    EXPECT_FALSE(TestPresence(FicheIdentite{}, 0));
}

TEST(ReglesAnimaux, Age) {
    const QString zeros(10, QChar(u'\0'));
    struct Cas {
        QString naissance;
        QString jour;
        QString age;
    };
    // Under 180 days the age is given in days. From 180 days on, the cases match whole months of
    // 30.5 days rounded down: 180 / 30.5 = 5.9 gives 5 mois, 183 gives 6.0 and so 6, 365 gives
    // 11.97 and so 11, and 366 gives exactly 12.
    const Cas cas[] = {
        {u"01/01/2024"_qs, u"01/03/2024"_qs, u"60 jours"_qs},
        {u"01/03/2024"_qs, u"01/03/2024"_qs, u"0 jours"_qs},
        {u"01/01/2023"_qs, u"29/06/2023"_qs, u"179 jours"_qs},
        {u"01/01/2023"_qs, u"30/06/2023"_qs, u"5 mois"_qs},    // 180 days
        {u"01/01/2023"_qs, u"03/07/2023"_qs, u"6 mois"_qs},    // 183 days
        {u"01/01/2023"_qs, u"01/01/2024"_qs, u"11 mois"_qs},   // 365 days
        {u"01/01/2023"_qs, u"02/01/2024"_qs, u"12 mois"_qs},   // 366 days
        {u"01/01/2014"_qs, u"01/01/2024"_qs, u"119 mois"_qs},  // 3652 days
        {u"  01/01/2024 "_qs, u"01/03/2024"_qs, u"60 jours"_qs},
        {u"29/02/2023"_qs, u"01/03/2023"_qs, u"0 jours"_qs},   // stored 29/02/2023 is 1 March
        {u"31/04/2024"_qs, u"11/05/2024"_qs, u"10 jours"_qs},  // 31 April is 1 May
        // No age:
        {QString(), u"01/03/2024"_qs, QString()},
        {u"          "_qs, u"01/03/2024"_qs, QString()},
        {u"__/__/____"_qs, u"01/03/2024"_qs, QString()},
        {zeros, u"01/03/2024"_qs, QString()},
        {u"01/01/2024"_qs, u"__/__/____"_qs, QString()},
        {u"01/01/2024"_qs, QString(), QString()},
        {u"02/03/2024"_qs, u"01/03/2024"_qs, QString()},       // born after the working date
        {u"1_/06/2024"_qs, u"01/03/2025"_qs, QString()},       // partly typed
        {u"15/06/20__"_qs, u"01/03/2025"_qs, QString()},
        {u"1/6/2024"_qs, u"01/03/2025"_qs, QString()},
        {u"00/06/2024"_qs, u"01/03/2025"_qs, QString()},
        {u"01/01/0000"_qs, u"01/03/2025"_qs, QString()},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(RegleAge(c.naissance, c.jour), c.age) << c.naissance.toStdString() << " / " << c.jour.toStdString();
    }
    // JoursDAge is the day count behind the age: 3652 from 2014 to 2024, ten years of 365 days
    // plus the 29 Februaries of 2016 and 2020.
    EXPECT_EQ(JoursDAge(u"01/01/2014"_qs, u"01/01/2024"_qs), 3652);
    // A birth after the working date gives no value instead of a negative count, which is why the
    // age is empty for that case above.
    EXPECT_EQ(JoursDAge(u"02/03/2024"_qs, u"01/03/2024"_qs), std::nullopt);
}

TEST(ReglesAnimaux, CleDate) {
    // The key is year, month and day run together, so keys sort in date order.
    EXPECT_EQ(CleDate(u"05/03/2024"_qs), u"20240305"_qs);
    EXPECT_EQ(CleDate(u" 05/03/2024  "_qs), u"20240305"_qs);
    EXPECT_EQ(CleDate(u"31/04/2024"_qs), u"20240431"_qs);  // the digits as stored
    EXPECT_EQ(CleDate(QString()), QString());
    EXPECT_EQ(CleDate(u"__/__/____"_qs), QString());
    EXPECT_EQ(CleDate(u"1_/06/2024"_qs), QString());
    // A zero day gives no key, while 31 April above gives one, so the key is not checked against
    // the calendar.
    EXPECT_EQ(CleDate(u"00/06/2024"_qs), QString());
    EXPECT_EQ(CleDate(QString(10, QChar(u'\0'))), QString());
}

}  // namespace
