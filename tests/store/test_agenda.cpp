// The reminder record: its bytes on disk, appends, counted reads and the day-note file name.
#include <gtest/gtest.h>

#include "store/FicheAgenda.h"
#include "support/Banc.h"

namespace {

// Fixture for the reminder store: each test starts from the bench and creates the \Agendas folder,
// so the reminder file and its counter file can be written.
class Agenda : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Agendas"_qs));
    }

    // Animal, LotAgenda and Note stay unassigned, so their bytes on disk stay zero.
    static FicheAgenda rappel(const QString& date, const QString& domaine, const QString& objet) {
        FicheAgenda f{};
        f.DateAgenda = date;
        f.Domaine = domaine;
        f.NumFicheSource = 0;
        f.Objet = objet;
        return f;
    }
    static QByteArray blancs(int n) { return QByteArray(n, ' '); }
    static QByteArray zeros(int n) { return QByteArray(n, '\0'); }
};

TEST_F(Agenda, OctetsDUnRappelAjoute) {
    // Counter at 0, so the append lands as record 1.
    ecrit(u"\\Agendas\\CourAgenda.fic"_qs, "0\r\n");
    FicheAgenda f = rappel(u"01/03/2005"_qs, u"Sanitaire"_qs, u"Rémanence"_qs);
    f.NumFicheSource = 258;
    f.Note = QString(119, u'n') + u"éX"_qs;  // 121 characters: the last is cut
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, f).ok());

    QByteArray attendu;
    // Record number 1, written as two little-endian bytes.
    attendu += QByteArray("\x01\x00", 2);
    attendu += "01/03/2005";
    attendu += "Sanitaire" + blancs(11);
    // NumFicheSource 258 is 0x0102, so the low byte 0x02 comes first.
    attendu += QByteArray("\x02\x01", 2);
    // "é" takes one byte, 0xE9. The 9 characters plus 31 blanks fill the 40-byte Objet, just as
    // "Sanitaire" plus 11 blanks fills the 20-byte Domaine.
    attendu += "R\xE9manence" + blancs(31);
    attendu += zeros(40);  // Animal and LotAgenda never assigned
    attendu += zeros(40);
    attendu += QByteArray(119, 'n') + "\xE9";
    // 2 + 10 + 20 + 2 + 40 + 40 + 40 + 120 = 274 bytes. The 120-byte Note keeps 119 "n" and "é"
    // and drops "X".
    ASSERT_EQ(attendu.size(), 274);
    EXPECT_EQ(lit(u"\\Agendas\\Agenda.fic"_qs), attendu);
    EXPECT_EQ(lit(u"\\Agendas\\CourAgenda.fic"_qs), "1\r\n");
}

TEST_F(Agenda, LectureCompteeSauteLesSupprimes) {
    ecrit(u"\\Agendas\\CourAgenda.fic"_qs, "0\r\n");
    std::vector<FicheAgenda> plan{rappel(u"01/03/2005"_qs, u"PSG"_qs, u"Vaccin"_qs),
                                  rappel(u"08/03/2005"_qs, u"PSG"_qs, u"Rappel"_qs),
                                  rappel(u"15/03/2005"_qs, u"PSG"_qs, u"Fer"_qs)};
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, plan).ok());
    EXPECT_EQ(lit(u"\\Agendas\\CourAgenda.fic"_qs), "3\r\n");

    // Some deleters write a blank record carrying only the mark.
    FicheAgenda vide{};
    vide.NumFiche = 2;
    vide.Domaine = u"@@@"_qs;
    // Record 2 gets the mark by a full overwrite, record 3 by marking its Domaine only; both must
    // read as deleted.
    ASSERT_TRUE(Enregistrements::ecrit(Agendas::Rappels.fichier, 2, vide));
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Agendas::Rappels.fichier, 3, &FicheAgenda::Domaine));
    // Record 3 starts at 2 × 274. Its Domaine follows the 2-byte number and the 10-byte date.
    EXPECT_EQ(lit(Agendas::Rappels.fichier).mid(2 * 274 + 12, 20), "@@@" + blancs(17));

    FicheAgenda suivant = rappel(u"22/03/2005"_qs, u"Divers"_qs, u"Visite"_qs);
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, suivant).ok());
    // Numbering follows the counter (3), so the deleted records are not reused.
    EXPECT_EQ(suivant.NumFiche, 4);

    const auto vivants = Agendas::litRappels();
    ASSERT_EQ(vivants.size(), 2u);
    EXPECT_EQ(vivants[0].numero, 1);
    EXPECT_EQ(vivants[0].fiche.Objet.trimmed(), u"Vaccin"_qs);
    EXPECT_EQ(vivants[1].numero, 4);
    EXPECT_EQ(vivants[1].fiche.DateAgenda.texte(), u"22/03/2005"_qs);

    // With the counter at 0 the records in the file are not read.
    ecrit(u"\\Agendas\\CourAgenda.fic"_qs, "0\r\n");
    EXPECT_TRUE(Agendas::litRappels().empty());
}

TEST(FicheAgendaDate, SansZerosNeCorrespondPasAuJour) {
    FicheAgenda f{};
    f.DateAgenda = u"1/3/2005"_qs;
    EXPECT_NE(f.DateAgenda.texte(), u"01/03/2005"_qs);
    // The date is stored as typed and padded to 10 characters, not zero-filled.
    EXPECT_EQ(f.DateAgenda.texte(), u"1/3/2005  "_qs);
}

TEST(FicheAgendaNote, NomDuFichier) {
    EXPECT_EQ(Agendas::fichierNote(2005, 3, 1), u"\\Agendas\\20050301.rtf"_qs);
    EXPECT_EQ(Agendas::fichierNote(2026, 12, 31), u"\\Agendas\\20261231.rtf"_qs);
    EXPECT_EQ(Agendas::fichierNote(u"01/03/2005"_qs), u"\\Agendas\\20050301.rtf"_qs);
}

}  // namespace
