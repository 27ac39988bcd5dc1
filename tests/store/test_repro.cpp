// The reproduction event record byte for byte, its append, term closing, health-act link and
// deletion mark, and the readers that skip deleted events and events without an animal.
#include <gtest/gtest.h>

#include "store/FicheRepro.h"
#include "support/Banc.h"

namespace {

// Every record in this file is a fixed 652 bytes, and record n starts at byte (n - 1) * 652.
const QString Repro = u"\\Sanitaire\\Repro.fic"_qs;
// Holds the number of the last record as decimal text ending in CRLF; appends take the next number
// from it, and deletions leave it unchanged.
const QString CourRepro = u"\\Sanitaire\\CourRepro.fic"_qs;

class FicheReproTest : public Banc {
protected:
    // Each test starts with the folder in place and a counter of 0, so its first append is record
    // 1 unless the test writes another counter first.
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Sanitaire"_qs));
        ecrit(CourRepro, "0\r\n");
    }

    // Pads a Latin-1 field with spaces to its fixed width, as the expected bytes are built in the
    // record's own order.
    static QByteArray texte(const QByteArray& t, int largeur) { return t + QByteArray(largeur - t.size(), ' '); }
    // A 16-bit field stored low byte first; entier(3) gives the bytes 03 00.
    static QByteArray entier(int16_t v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); }

    // An event of a female as the entry window builds it.
    static FicheRepro evenement(int animal, const QString& ident, int type, const QString& date,
                                const QString& terme = u"__/__/____"_qs) {
        FicheRepro f = Repros::vierge();
        f.NumFicheAnimal = int16_t(animal);
        f.NumIdentification = ident;
        f.TypeEvenement = int16_t(type);
        f.LibelleEvenement = Repros::Libelle(type);
        f.DateEvenement = date;
        f.DateTerme = terme;
        return f;
    }
    void ajoute(FicheRepro f) { ASSERT_TRUE(Repros::ajoute(f).ok()); }
    // Record n, numbered from 1; a file shorter than the record gives fewer bytes, not an error.
    QByteArray enregistrement(int n) const { return lit(Repro).mid((n - 1) * 652, 652); }
};

TEST_F(FicheReproTest, AjoutOctetParOctet) {
    ecrit(CourRepro, "2\r\n");
    ecrit(Repro, QByteArray(2 * 652, '\0'));
    FicheRepro f = Repros::vierge();
    f.NumFicheAnimal = 7;
    f.NumIdentification = u"FR12345678"_qs;
    f.Bande = 0;
    f.Nom = u"Une truie au nom bien trop long"_qs;
    f.Lot = u"0003 Maternité"_qs;
    f.Categorie = u"Truies"_qs;
    f.TypeEvenement = Repros::Insemination;
    f.LibelleEvenement = Repros::Libelle(Repros::Insemination);
    f.RangPortee = 3;
    f.DateEvenement = u"10/01/2026"_qs;
    f.DateVoir = u"09/02/2026"_qs;
    f.DateTerme = u"04/05/2026"_qs;
    f.Male = u"FR999"_qs;
    f.RaceMale = u"Piétrain"_qs;
    f.Intervenant = u"Dr Martin"_qs;
    f.Observation = QString(210, u'x');
    const ResultatAjout r = Repros::ajoute(f);
    ASSERT_TRUE(r.ok());
    // The counter said 2, so the new record is number 3 and its first field repeats that number.
    EXPECT_EQ(r.premier, 3);
    EXPECT_EQ(lit(CourRepro), "3\r\n");

    QByteArray attendu;
    // The name keeps only its first 20 characters, and the record writes é as the single Latin-1
    // byte E9.
    attendu += entier(3) + entier(7) + texte("FR12345678", 20) + entier(0) + texte("Une truie au nom bie", 20);
    attendu += texte("0003 Maternit\xE9", 40) + texte("Truies", 40) + entier(2) + texte("Ins\xE9mination", 40);
    // The three dates take 10 bytes each with no padding, at offsets 170, 180 and 190; the term is
    // the one at 190.
    attendu += entier(3) + "10/01/2026" + "09/02/2026" + "04/05/2026" + texte("FR999", 20) + texte("", 40);
    // The observation keeps 200 of its 210 characters.
    attendu += texte("Pi\xE9train", 40) + texte("Dr Martin", 40) + QByteArray(200, 'x');
    // Six zero 16-bit fields start at offset 540: 2+2+20+2+20+40+40+2+40+2+30+20+40+40+40+200.
    attendu += entier(0) + entier(0) + entier(0) + entier(0) + entier(0) + entier(0);
    attendu += texte("", 10) + texte("", 10) + texte("", 40) + texte("", 40);
    ASSERT_EQ(attendu.size(), 652);
    EXPECT_EQ(enregistrement(3), attendu);
}

TEST_F(FicheReproTest, LibellesDesTypes) {
    const char16_t* attendus[] = {u"Chaleurs", u"Insémination", u"Saillie",    u"Transplantation", u"Retour",
                                  u"Gestation", u"Avortement",  u"Sevrage",   u"Mise bas",        u"Autre Repro"};
    // Types run from 1 to 10, and a type outside that range has an empty label.
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(Repros::Libelle(t), QString::fromUtf16(attendus[t - 1])) << t;
    EXPECT_EQ(Repros::Libelle(0), QString());
    EXPECT_EQ(Repros::Libelle(11), QString());
    // Only Chaleurs, Insémination, Saillie, Retour and Avortement close a term.
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(Repros::FermeUnTerme(t), t == 1 || t == 2 || t == 3 || t == 5 || t == 7) << t;
}

TEST_F(FicheReproTest, SuppressionMarqueEtZeros) {
    ajoute(evenement(1, u"FR1"_qs, 1, u"01/01/2026"_qs));
    ajoute(evenement(1, u"FR1"_qs, 8, u"02/01/2026"_qs));
    ASSERT_TRUE(Repros::supprime(1));
    QByteArray attendu(652, '\0');
    // A deleted record is zeroed except for "@@@" in its identification field at offset 4.
    attendu.replace(4, 20, texte("@@@", 20));
    EXPECT_EQ(enregistrement(1), attendu);
    // Deletion does not lower the counter, so the next append below still becomes record 3.
    EXPECT_EQ(lit(CourRepro), "2\r\n");

    ajoute(evenement(1, u"FR1"_qs, 10, u"03/01/2026"_qs));
    EXPECT_EQ(lit(CourRepro), "3\r\n");
    const EvenementsLus lus = EvenementsLus::lit();
    EXPECT_FALSE(lus.vivant(1));
    EXPECT_EQ(lus.vivants(), (std::vector<int>{2, 3}));
}

TEST_F(FicheReproTest, FermetureDuTermeLePlusRecentDeLaFemelle) {
    ajoute(evenement(4, u"FR4"_qs, 2, u"01/01/2026"_qs, u"25/04/2026"_qs));  // 1: older open term
    ajoute(evenement(5, u"FR5"_qs, 2, u"02/01/2026"_qs, u"26/04/2026"_qs));  // 2: another female
    ajoute(evenement(4, u"FR4"_qs, 6, u"03/02/2026"_qs, u"25/04/2026"_qs));  // 3: her latest open term
    ajoute(evenement(4, u"FR4"_qs, 8, u"04/02/2026"_qs));                    // 4: no term
    ajoute(evenement(4, u"FR4"_qs, 2, u"05/02/2026"_qs, u"30/05/2026"_qs));  // 5: deleted below
    ASSERT_TRUE(Repros::supprime(5));
    const QByteArray avant = lit(Repro);

    // Record 5 is deleted and record 4 has no term, so animal 4's highest-numbered live record
    // with an open term is 3; only its 10 term bytes change.
    EXPECT_EQ(Repros::fermeTerme(4), 3);
    QByteArray attendu = avant;
    attendu.replace(2 * 652 + 190, 10, "__/__/____");
    EXPECT_EQ(lit(Repro), attendu);

    EXPECT_EQ(Repros::fermeTerme(4), 1);  // the next one down
    EXPECT_EQ(EvenementsLus::lit().fiche(1).DateTerme.texte(), u"__/__/____"_qs);
    // Record 2 belongs to animal 5, so its term stays open.
    EXPECT_EQ(Repros::fermeTerme(4), 0);  // none open any more
    EXPECT_EQ(EvenementsLus::lit().fiche(2).DateTerme.texte(), u"26/04/2026"_qs);
    EXPECT_EQ(Repros::fermeTerme(9), 0);
}

TEST_F(FicheReproTest, LienDUnActeSanitaire) {
    ajoute(evenement(4, u"FR4"_qs, 2, u"01/01/2026"_qs));
    ajoute(evenement(4, u"FR4"_qs, 1, u"02/01/2026"_qs));
    const QByteArray avant = lit(Repro);
    ASSERT_TRUE(Repros::lieActe(1, 12, 30));
    QByteArray attendu = avant;
    // Record 1 starts at byte 0, so the two values fill the third and fourth zero fields at bytes
    // 544 to 547.
    attendu.replace(544, 4, entier(12) + entier(30));
    EXPECT_EQ(lit(Repro), attendu);

    ASSERT_TRUE(Repros::supprime(2));
    EXPECT_FALSE(Repros::lieActe(2, 1, 1));  // a deleted event takes no link
    EXPECT_FALSE(Repros::lieActe(3, 1, 1));  // past the counter
}

TEST_F(FicheReproTest, DernierEvenementParFemelleEnUnPassage) {
    ajoute(evenement(2, u"FR2"_qs, 2, u"01/01/2026"_qs));  // 1
    ajoute(evenement(3, u"FR3"_qs, 1, u"02/01/2026"_qs));  // 2
    ajoute(evenement(2, u"FR2"_qs, 6, u"03/01/2026"_qs));  // 3
    ajoute(evenement(0, u"FR0"_qs, 1, u"04/01/2026"_qs));  // 4: no animal
    ajoute(evenement(3, u"FR3"_qs, 3, u"05/01/2026"_qs));  // 5: deleted below
    ajoute(evenement(9, u"FR9"_qs, 1, u"06/01/2026"_qs));  // 6: animal past the count
    ASSERT_TRUE(Repros::supprime(5));

    const EvenementsLus lus = EvenementsLus::lit();
    // Record 4 has animal 0 and record 5 is deleted, so both are left out; record 6 stays although
    // its animal is past the count asked for below.
    EXPECT_EQ(lus.vivants(), (std::vector<int>{1, 2, 3, 6}));
    // One entry per animal from 0 to 4: animal 2 ends at record 3, animal 3 at record 2 once 5 is
    // gone, and animal 9 falls outside the vector.
    EXPECT_EQ(lus.derniers(4), (std::vector<int>{0, 0, 3, 2, 0}));
    EXPECT_EQ(lus.dernierService(2), 1);
    // Animal 3's only live record is a Chaleurs, which is not counted.
    EXPECT_EQ(lus.dernierService(3), 0);  // its service is deleted
}

TEST_F(FicheReproTest, FichierCourtOuAbsent) {
    ecrit(CourRepro, "3\r\n");
    ecrit(Repro, QByteArray(652 + 100, 'a'));  // record 2 cut short, record 3 missing
    const EvenementsLus lus = EvenementsLus::lit();
    // Two records' worth of bytes are present, the second cut short, so the count stops at 2
    // although the counter says 3.
    EXPECT_EQ(lus.nombre(), 2);  // the counter never takes the readers past the file
    EXPECT_FALSE(lus.vivant(2));
    EXPECT_FALSE(lus.vivant(3));
    EXPECT_EQ(lus.derniers(2).size(), 3u);

    // A missing counter beside a file that holds records is damaged: the readers take the records.
    Fichiers::supprime(CourRepro);
    // Without a counter the count still comes from the file's size; the 'a' bytes name no animal
    // 1, so no term closes.
    EXPECT_EQ(EvenementsLus::lit().nombre(), 2);
    EXPECT_EQ(Repros::fermeTerme(1), 0);
}

}  // namespace
