// The journal of the saves that write several records or files: its bytes, the start-up that
// completes or drops it, and what a save does while a journal waits.
#include <QDir>
#include <gtest/gtest.h>

#include "store/Ecritures.h"
#include "store/FicheIdentite.h"
#include "store/Journal.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

const QString A = QStringLiteral("\\Essai\\A.fic");
const QString B = QStringLiteral("\\Essai\\Pièce B.fic");

std::vector<Journal::Ecriture> ecritures() {
    return {{A, 4, QByteArray("abcd")}, {B, -1, QByteArray("tout\r\n")}, {A, 0, QByteArray("\x01\x00", 2)}};
}

struct Quatre {
    static constexpr int Longueur = 4;
    char octets[4];
};

class JournalDesSaves : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(QDir().mkpath(dossier() + u"/Essai"_qs));
    }
};

TEST_F(JournalDesSaves, OctetsDuJournal) {
    const QByteArray octets = Journal::encode(ecritures());
    // Signature, then the whole length (8 bytes), then the number of writes (4 bytes).
    EXPECT_EQ(octets.left(8), QByteArray("TRVJNL01"));
    EXPECT_EQ(quint8(octets[8]) | quint8(octets[9]) << 8, octets.size());
    EXPECT_EQ(octets.mid(16, 4), QByteArray("\x03\x00\x00\x00", 4));
    // The first write: position 4 on 8 bytes, the name in UTF-8 after its length, the content.
    EXPECT_EQ(octets.mid(20, 8), QByteArray("\x04\x00\x00\x00\x00\x00\x00\x00", 8));
    EXPECT_EQ(octets.mid(28, 4 + 12), QByteArray("\x0C\x00\x00\x00\\Essai\\A.fic", 16));
    EXPECT_EQ(octets.mid(44, 8), QByteArray("\x04\x00\x00\x00" "abcd", 8));

    const auto lu = Journal::decode(octets);
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->size(), 3u);
    EXPECT_EQ((*lu)[1].fichier, B);
    EXPECT_EQ((*lu)[1].position, -1);
    EXPECT_EQ((*lu)[1].contenu, QByteArray("tout\r\n"));

    // Cut anywhere, or one byte changed anywhere: not a journal.
    for (int n = 0; n < octets.size(); ++n) EXPECT_FALSE(Journal::decode(octets.left(n))) << n;
    for (int i = 0; i < octets.size(); ++i) {
        QByteArray abime = octets;
        abime[i] = char(abime[i] ^ 0x20);
        EXPECT_FALSE(Journal::decode(abime)) << i;
    }
    // A whole journal naming a file outside the data tree is refused.
    for (const QString& nom : {u"\\..\\dehors.fic"_qs, u"Essai\\A.fic"_qs, u"\\Essai\\\\A.fic"_qs, u"\\Essai/../A.fic"_qs})
        EXPECT_FALSE(Journal::decode(Journal::encode({{nom, 0, "x"}}))) << nom.toStdString();
    EXPECT_TRUE(Journal::decode(Journal::encode({})));
}

TEST_F(JournalDesSaves, SommeDeControle) {
    // CRC-32 as every journal written so far carries it: short inputs, and lengths that end past a
    // multiple of eight bytes.
    const std::pair<QByteArray, quint32> cas[] = {{"", 0x00000000u},
                                                  {"a", 0xE8B7BE43u},
                                                  {"123456789", 0xCBF43926u},
                                                  {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
                                                  {QByteArray(32, '\0'), 0x190A55ADu}};
    for (const auto& [octets, crc] : cas) EXPECT_EQ(Journal::somme(octets.constData(), octets.size()), crc) << octets.toStdString();
}

TEST_F(JournalDesSaves, EcrituresVoisinesEnUnePasse) {
    // A file of 400,000 bytes, and writes of 258 bytes every 1,288 (a member of each record) from
    // byte 100 to past its end, over more than a quarter of a megabyte twice; between them writes
    // that overlap (the later one kept) and runs 4,096 and 4,097 bytes apart.
    QByteArray avant(400000, '\0');
    for (int i = 0; i < avant.size(); ++i) avant[i] = char('a' + i % 26);
    std::vector<std::pair<qint64, QByteArray>> ecritures;
    for (qint64 p = 100; p < 620000; p += 1288) {
        QByteArray o(258, '\0');
        for (int i = 0; i < o.size(); ++i) o[i] = char('0' + (p / 1288 + i) % 43);
        ecritures.push_back({p, o});
    }
    const qint64 fin = ecritures.back().first + 258;
    ecritures.push_back({1388 + 200, QByteArray(100, 'X')});
    ecritures.push_back({fin + 4096, "A"});
    ecritures.push_back({fin + 4096 + 1 + 4097, "B"});
    QByteArray attendu = avant;
    for (const auto& [p, o] : ecritures) {
        if (attendu.size() < p + o.size()) attendu.resize(p + o.size(), '\0');
        attendu.replace(p, o.size(), o);
    }

    auto enregistre = [&] {
        Ecritures e;
        for (const auto& [p, o] : ecritures) e.octets(A, p, o);
        return e.execute().ok();
    };
    ecrit(A, avant);
    ASSERT_TRUE(enregistre());
    EXPECT_TRUE(lit(A) == attendu);
    // Killed or failed at each of its writes: the whole of it or none.
    ecrit(A, avant);
    Coupures::verifie(enregistre);
    EXPECT_TRUE(lit(A) == attendu);
}

TEST_F(JournalDesSaves, DemarrageCompleteOuRetire) {
    ecrit(A, "0123456789");
    ecrit(B, "ancien");
    // A whole journal left by a kill: its writes made, later ones over earlier ones, then removed.
    ecrit(Journal::Fichier, Journal::encode(ecritures()));
    EXPECT_TRUE(Journal::reprend().isEmpty());
    EXPECT_EQ(lit(A), QByteArray("\x01\x00" "23abcd89", 10));
    EXPECT_EQ(lit(B), "tout\r\n");
    EXPECT_FALSE(existe(Journal::Fichier));
    // Made twice, the same files.
    ecrit(Journal::Fichier, Journal::encode(ecritures()));
    EXPECT_TRUE(Journal::reprend().isEmpty());
    EXPECT_EQ(lit(A), QByteArray("\x01\x00" "23abcd89", 10));

    // A journal cut short was never committed: removed, nothing written.
    ecrit(A, "0123456789");
    ecrit(Journal::Fichier, Journal::encode(ecritures()).chopped(1));
    EXPECT_TRUE(Journal::reprend().isEmpty());
    EXPECT_EQ(lit(A), "0123456789");
    EXPECT_FALSE(existe(Journal::Fichier));

    // The temporary files a kill left beside the data go; the data stay.
    const QString restes[] = {u"\\Identite\\Lots.fic.Xy12Ab"_qs, u"\\Tramivo.journal.part"_qs, u"\\Propos\\Liste.fic.000000"_qs};
    for (const QString& f : restes) ecrit(f, "reste");
    ecrit(u"\\Essai\\A.fic.bak"_qs, "garde");
    EXPECT_TRUE(Journal::reprend().isEmpty());
    for (const QString& f : restes) EXPECT_FALSE(existe(f)) << f.toStdString();
    EXPECT_TRUE(existe(u"\\Essai\\A.fic.bak"_qs));
    EXPECT_TRUE(existe(A));
}

TEST_F(JournalDesSaves, JournalEnAttente) {
    // A committed save whose file could not be written (a folder stands in its place) waits.
    ecrit(A, "0123456789");
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Essai/Pièce B.fic"_qs));
    ecrit(Journal::Fichier, Journal::encode(ecritures()));
    EXPECT_EQ(Journal::reprend(), B);
    EXPECT_TRUE(existe(Journal::Fichier));

    // While it cannot be completed, a new save is refused and writes nothing, not even a journal.
    const QByteArray journal = lit(Journal::Fichier);
    Ecritures e;
    FicheIdentite id{};
    e.enregistrement(A, 1, id);
    const ResultatAjout r = e.execute();
    EXPECT_EQ(r.etat, ResultatAjout::Erreur);
    EXPECT_EQ(r.fichier, B);
    EXPECT_EQ(lit(Journal::Fichier), journal);

    // Once it can be, the next save completes it first, then makes its own writes.
    ASSERT_TRUE(QDir().rmdir(dossier() + u"/Essai/Pièce B.fic"_qs));
    Ecritures e2;
    e2.octets(A, 8, "ZZ");
    EXPECT_TRUE(e2.execute().ok());
    EXPECT_EQ(lit(A), QByteArray("\x01\x00" "23abcdZZ", 10));
    EXPECT_EQ(lit(B), "tout\r\n");
    EXPECT_FALSE(existe(Journal::Fichier));
}

TEST_F(JournalDesSaves, CompteurAuDelaDesEnregistrements) {
    // A counter of 3 beside a file of two 4-byte records is damaged: the append is refused and
    // writes nothing (it would land past the end and pad the file with an empty record).
    const FichierCompte f{A, u"\\Essai\\CourA.fic"_qs};
    struct Cas {
        QByteArray compteur, fichier;
        ResultatAjout::Etat etat;
    };
    const Cas cas[] = {{"3\r\n", QByteArray(8, 'x'), ResultatAjout::Illisible},
                       {"2\r\n", QByteArray(7, 'x'), ResultatAjout::Ok},  // a last record cut short still counts
                       {"1\r\n", QByteArray(0, 'x'), ResultatAjout::Illisible},
                       {"0\r\n", QByteArray(0, 'x'), ResultatAjout::Ok}};
    for (const Cas& c : cas) {
        ecrit(f.compteur, c.compteur);
        ecrit(A, c.fichier);
        EXPECT_EQ(FichierCompteOps::prepareAjout(f, 4, 1).etat, c.etat) << c.compteur.toStdString();
    }
    ecrit(f.compteur, "3\r\n");
    ecrit(A, QByteArray(8, 'x'));
    Quatre q{{'a', 'b', 'c', 'd'}};
    const ResultatAjout r = FichierCompteOps::ajoute(f, q);
    EXPECT_EQ(r.etat, ResultatAjout::Illisible);
    EXPECT_EQ(r.fichier, f.compteur);
    EXPECT_EQ(lit(A), QByteArray(8, 'x'));
    EXPECT_EQ(lit(f.compteur), "3\r\n");
}

}  // namespace
