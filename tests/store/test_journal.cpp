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

    // The program's own temporary files that a kill left beside the data go; every other file stays,
    // whatever its name, and so does a file in a folder where the program does not write.
    const struct {
        QString fichier;
        bool retire;
    } noms[] = {
        {u"\\Identite\\Lots.fic.tramivo~"_qs, true},
        {u"\\Tramivo.journal.part"_qs, true},
        {u"\\ExplAdmin.fic.tramivo~"_qs, true},
        {u"\\Propos\\Paramètres\\Affichages.fic.tramivo~"_qs, true},
        {u"\\Agendas\\20260314.rtf.tramivo~"_qs, true},
        {u"\\Identite\\Repro.fic.ancien"_qs, false},
        {u"\\Identite\\Lots.fic.Xy12Ab"_qs, false},
        {u"\\Propos\\Liste.fic.000000"_qs, false},
        {u"\\Identite\\Archives\\Lots.fic.tramivo~"_qs, false},
        {u"\\Essai\\A.fic.tramivo~"_qs, false},
        {u"\\Identite\\.tramivo~"_qs, false},
        {u"\\Tramivo.verrou"_qs, false},
    };
    for (const auto& n : noms) ecrit(n.fichier, "reste");
    EXPECT_TRUE(Journal::reprend().isEmpty());
    for (const auto& n : noms) EXPECT_EQ(existe(n.fichier), !n.retire) << n.fichier.toStdString();
    EXPECT_TRUE(existe(A));
}

TEST_F(JournalDesSaves, JournalEnAttente) {
    // A committed save whose file could not be written (a folder stands in its place) waits.
    ecrit(A, "0123456789");
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Essai/Pièce B.fic"_qs));
    ecrit(Journal::Fichier, Journal::encode(ecritures()));
    EXPECT_EQ(Journal::reprend(), B);
    EXPECT_TRUE(existe(Journal::Fichier));
    // Nothing of it was written: the file before the one that cannot be written is as it was.
    EXPECT_EQ(lit(A), "0123456789");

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

// A save appending to two counted files, one of them not there yet: before the journal goes, every
// file written is synced and every folder in which a file was created or renamed into place is
// synced, at the save and at the replay of its journal at the next start; the removal is synced too.
TEST_F(JournalDesSaves, ToutEstDurableAvantQueLeJournalParte) {
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Autre"_qs));
    const FichierCompte a{A, u"\\Essai\\CourA.fic"_qs}, b{u"\\Autre\\B.fic"_qs, u"\\Autre\\CourB.fic"_qs};
    ecrit(a.fichier, "abcdefgh");
    ecrit(a.compteur, "2\r\n");
    auto enregistre = [&] {
        Ecritures e;
        Quatre q{{'w', 'x', 'y', 'z'}};
        e.ajoute(a, q);
        e.ajoute(b, q);
        return e.execute();
    };
    using Fichiers::Operation;
    auto verifie = [&](const std::vector<Fichiers::Trace>& trace) {
        const size_t retrait = Coupures::position(trace, Operation::Suppression, Journal::Fichier);
        ASSERT_LT(retrait, trace.size());
        EXPECT_EQ(Coupures::nonDurables(trace, retrait).join(u", "_qs).toStdString(), "");
        EXPECT_EQ(Coupures::nonDurables(trace, trace.size()).join(u", "_qs).toStdString(), "");
        // What made it necessary: the new file, and both counters renamed into place.
        EXPECT_LT(Coupures::position(trace, Operation::Creation, b.fichier), retrait);
        EXPECT_LT(Coupures::position(trace, Operation::Renommage, a.compteur), retrait);
        EXPECT_LT(Coupures::position(trace, Operation::Renommage, b.compteur), retrait);
        EXPECT_LT(Coupures::position(trace, Operation::SynchronisationDossier, u"\\Autre"_qs), retrait);
        EXPECT_LT(Coupures::position(trace, Operation::SynchronisationDossier, u"\\Essai"_qs), retrait);
    };

    const auto avant = Coupures::etat();
    std::vector<Fichiers::Trace> trace;
    Journal::essai.trace = &trace;
    ASSERT_TRUE(enregistre().ok());
    Journal::essai = {};
    verifie(trace);
    EXPECT_EQ(lit(a.fichier), "abcdefghwxyz");
    EXPECT_EQ(lit(b.fichier), "wxyz");
    EXPECT_EQ(lit(a.compteur), "3\r\n");
    EXPECT_EQ(lit(b.compteur), "1\r\n");
    const auto apres = Coupures::etat();

    // Killed right after the commit, then started again: the replay makes the same writes.
    const size_t commit = Coupures::position(trace, Operation::SynchronisationDossier, QString());
    ASSERT_LT(commit, trace.size());
    Coupures::remet(avant);
    Journal::essai = {int(commit) + 1, -1, 0};
    enregistre();
    Journal::essai = {};
    ASSERT_TRUE(existe(Journal::Fichier));
    std::vector<Fichiers::Trace> reprise;
    Journal::essai.trace = &reprise;
    EXPECT_TRUE(Journal::reprend().isEmpty());
    Journal::essai = {};
    verifie(reprise);
    EXPECT_TRUE(Coupures::etat() == apres);
}

// A folder named like the journal, or a journal that cannot be removed, is told at the start with
// the path of the journal; every save is refused while it stands.
TEST_F(JournalDesSaves, JournalQuiNePeutPartir) {
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Tramivo.journal/x"_qs));
    EXPECT_EQ(Journal::reprend(), Journal::Fichier);
    Ecritures e;
    e.octets(A, 0, "x");
    const ResultatAjout r = e.execute();
    EXPECT_EQ(r.etat, ResultatAjout::Erreur);
    EXPECT_EQ(r.fichier, Journal::Fichier);
    EXPECT_FALSE(existe(A));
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

namespace {
// A save of two counted records, one in each of two files, the first with its number in a third.
struct SaveComptee {
    FichierCompte a{A, u"\\Essai\\CourA.fic"_qs};
    FichierCompte c{u"\\Essai\\C.fic"_qs, u"\\Essai\\CourC.fic"_qs};
    ResultatAjout operator()(char lettre) const {
        Ecritures e;
        Quatre q{{lettre, lettre, lettre, lettre}};
        const int n = e.ajoute(a, q);
        Quatre r{{char('0' + n), lettre, lettre, lettre}};
        e.ajoute(c, r);
        return e.execute();
    }
};

// The place of the first write of a data file after the journal's commit, by a traced run of the
// save, the folder then put back.
int ecritureApresCommit(const std::function<ResultatAjout()>& save, const QString& fichier) {
    const auto avant = Coupures::etat();
    std::vector<Fichiers::Trace> trace;
    Journal::essai.trace = &trace;
    save();
    Journal::essai = {};
    Coupures::remet(avant);
    const size_t commit = Coupures::position(trace, Fichiers::Operation::Renommage, Journal::Fichier);
    for (size_t i = commit; i < trace.size(); ++i)
        if (trace[i].operation == Fichiers::Operation::Ecriture && trace[i].fichier == fichier) return int(i);
    return -1;
}
}  // namespace

// A save committed but left waiting (a data file's write failed after the commit) is completed before
// the next save reads its counters and before any append outside the journal: both saves are kept,
// neither takes the other's numbers. While it cannot be completed, those are refused and write nothing.
TEST_F(JournalDesSaves, UneSaveEnAttenteEstTermineeAvantLaSuivante) {
    const SaveComptee save;
    ecrit(save.a.compteur, "1\r\n");
    ecrit(A, "aaaa");
    const int echec = ecritureApresCommit([&] { return save('R'); }, A);
    ASSERT_GE(echec, 0);

    Journal::essai.echec = echec;
    repondOK();  // "Enregistrement à terminer au prochain démarrage : \Essai\A.fic"
    const ResultatAjout premiere = save('R');
    Journal::essai = {};
    EXPECT_TRUE(premiere.ok());
    EXPECT_TRUE(premiere.differe);
    EXPECT_EQ(repondeur.boites.back().texte, u"Enregistrement à terminer au prochain démarrage : \\Essai\\A.fic"_qs);
    ASSERT_TRUE(existe(Journal::Fichier));
    EXPECT_EQ(lit(A), "aaaa");

    // The next save completes it first, then takes the numbers after it.
    EXPECT_TRUE(save('Z').ok());
    EXPECT_EQ(lit(A), "aaaaRRRRZZZZ");
    EXPECT_EQ(lit(save.a.compteur), "3\r\n");
    EXPECT_EQ(lit(save.c.fichier), "2RRR3ZZZ");
    EXPECT_EQ(lit(save.c.compteur), "2\r\n");
    EXPECT_FALSE(existe(Journal::Fichier));

    // Left waiting again, then a counted append outside the journal: after the waiting save.
    Journal::essai.echec = ecritureApresCommit([&] { return save('S'); }, A);
    repondOK();
    ASSERT_TRUE(save('S').differe);
    Journal::essai = {};
    Quatre q{{'h', 'o', 'r', 's'}};
    const ResultatAjout hors = FichierCompteOps::ajoute(save.a, q);
    ASSERT_TRUE(hors.ok());
    EXPECT_EQ(hors.premier, 5);
    EXPECT_EQ(lit(A), "aaaaRRRRZZZZSSSShors");
    EXPECT_EQ(lit(save.c.fichier), "2RRR3ZZZ4SSS");
    EXPECT_FALSE(existe(Journal::Fichier));

    // Waiting and impossible to complete (a folder in the place of C.fic): a save, an append and a
    // single write are refused, naming that file, and nothing is written.
    Journal::essai.echec = ecritureApresCommit([&] { return save('T'); }, A);
    repondOK();
    ASSERT_TRUE(save('T').differe);
    Journal::essai = {};
    const QByteArray c = lit(save.c.fichier);
    ASSERT_TRUE(QFile::remove(dossier() + u"/Essai/C.fic"_qs));
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Essai/C.fic"_qs));
    const auto avant = Coupures::etat();
    const ResultatAjout refusee = save('U');
    EXPECT_EQ(refusee.etat, ResultatAjout::Erreur);
    EXPECT_EQ(refusee.fichier, save.c.fichier);
    const ResultatAjout refusHors = FichierCompteOps::ajoute(save.a, q);
    EXPECT_EQ(refusHors.etat, ResultatAjout::Erreur);
    EXPECT_EQ(refusHors.fichier, save.c.fichier);
    EXPECT_FALSE(Enregistrements::ecrit(A, 1, q));
    EXPECT_FALSE(Fichiers::remplace(save.a.compteur, "9\r\n"));
    // Each refusal names the file that blocks, for the failure report, not its own file.
    EXPECT_EQ(Journal::bloquant(), save.c.fichier);
    // A read shows what it can; the save made from it is refused the same way.
    EXPECT_EQ(Fichiers::litTout(A).left(4), "aaaa");
    Ecritures apresLecture;
    apresLecture.octets(A, 0, "LU");
    EXPECT_EQ(apresLecture.execute().fichier, save.c.fichier);
    EXPECT_TRUE(Coupures::etat() == avant);

    // Possible again: the waiting save first, then the new one.
    ASSERT_TRUE(QDir().rmdir(dossier() + u"/Essai/C.fic"_qs));
    ecrit(save.c.fichier, c);
    EXPECT_TRUE(save('V').ok());
    EXPECT_TRUE(Journal::bloquant().isEmpty());
    EXPECT_EQ(lit(A), "aaaaRRRRZZZZSSSShorsTTTTVVVV");
    EXPECT_EQ(lit(save.c.fichier), "2RRR3ZZZ4SSS6TTT7VVV");

    // A record rewritten outside the journal was read before the waiting save was made: when that
    // save wrote the same file, the rewrite is refused once the save is completed, and can be made
    // again from the files as they now stand.
    Journal::essai.echec = ecritureApresCommit([&] { return save('X'); }, A);
    repondOK();
    ASSERT_TRUE(save('X').differe);
    Journal::essai = {};
    Quatre premier{{'1', '1', '1', '1'}};
    EXPECT_FALSE(Enregistrements::ecrit(A, 1, premier));
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_EQ(lit(A), "aaaaRRRRZZZZSSSShorsTTTTVVVVXXXX");
    EXPECT_TRUE(Enregistrements::ecrit(A, 1, premier));
    EXPECT_EQ(lit(A), "1111RRRRZZZZSSSShorsTTTTVVVVXXXX");
}

// The journal's removal: when it cannot be made durable, the journal is emptied durably instead, so
// that a power cut never brings the save back over later ones; the save is made. When the commit's
// own sync fails, the journal is emptied before it goes: a refused save never comes back.
TEST_F(JournalDesSaves, RetraitDuJournalQuiEchoue) {
    const SaveComptee save;
    using Fichiers::Operation;
    struct Cas {
        const char* nom;
        Operation operation;
        QString fichier;
        bool faite;
    };
    const Cas cas[] = {
        {"suppression", Operation::Suppression, Journal::Fichier, true},
        {"synchronisation du dossier apres le retrait", Operation::SynchronisationDossier, QString(), true},
        {"synchronisation du dossier au commit", Operation::SynchronisationDossier, QString(), false},
    };
    for (const Cas& k : cas) {
        const auto avant = Coupures::etat();
        std::vector<Fichiers::Trace> trace;
        Journal::essai.trace = &trace;
        ASSERT_TRUE(save('W').ok());
        Journal::essai = {};
        Coupures::remet(avant);
        // The commit's folder sync is the first of the working folder; the removal's the last.
        size_t i = k.faite ? trace.size() : 0;
        if (k.faite) {
            while (i > 0 && !(trace[i - 1].operation == k.operation && trace[i - 1].fichier == k.fichier)) --i;
            ASSERT_GT(i, 0u) << k.nom;
            --i;
        } else {
            i = Coupures::position(trace, k.operation, k.fichier);
        }
        ASSERT_LT(i, trace.size()) << k.nom;
        Journal::essai.echec = int(i);
        const ResultatAjout r = save('W');
        Journal::essai = {};
        EXPECT_EQ(r.ok(), k.faite) << k.nom;
        EXPECT_FALSE(r.differe) << k.nom;
        if (existe(Journal::Fichier)) {
            EXPECT_EQ(lit(Journal::Fichier), QByteArray()) << k.nom;
        }
        const auto apres = Coupures::etat();
        // Started again: nothing made twice, nothing refused made.
        EXPECT_TRUE(Journal::reprend().isEmpty()) << k.nom;
        EXPECT_FALSE(existe(Journal::Fichier)) << k.nom;
        auto sansJournal = [](Coupures::Etat e) {
            e.erase(QStringLiteral("Tramivo.journal"));
            return e;
        };
        EXPECT_TRUE(sansJournal(Coupures::etat()) == sansJournal(apres)) << k.nom;
        if (!k.faite) {
            EXPECT_TRUE(sansJournal(apres) == sansJournal(avant)) << k.nom;
        }
        Coupures::remet(avant);
    }
}

// A save made for an animal writes nothing once its identity record no longer names it: deleted,
// or another animal in its place. Its other members may change meanwhile (an edit card's save).
TEST_F(JournalDesSaves, SaveDUnAnimalSupprime) {
    FicheIdentite rosa{};
    rosa.NumFiche = 2;
    rosa.CodePays = u"FR"_qs;
    rosa.NumIdentification = u"ROSA"_qs;
    rosa.Nom = u"Rosa"_qs;
    auto place = [&](const FicheIdentite& f) { ecrit(Animaux::Identites.fichier, QByteArray(FicheIdentite::Longueur, '\0') + QByteArray(reinterpret_cast<const char*>(&f), sizeof f)); };
    ASSERT_TRUE(QDir().mkpath(dossier() + u"/Identite"_qs));
    auto enregistre = [&] {
        Ecritures e;
        Charges c;
        c.animal(2, rosa);
        e.verifie(c);
        e.octets(A, 0, "ev");
        return e.execute();
    };
    FicheIdentite renommee = rosa;
    renommee.Nom = u"Rosa la grande"_qs;
    place(renommee);
    EXPECT_TRUE(enregistre().ok());
    EXPECT_EQ(lit(A), "ev");

    // Deleted since: the deleted animal's refusal. Its identification or its rank corrected in
    // another window (the record still there): the refusal of a record changed since it was shown.
    FicheIdentite supprimee = rosa, corrigee = rosa, autreRang = rosa;
    supprimee.NumIdentification.marqueSupprime();
    corrigee.NumIdentification = u"ROSE"_qs;
    autreRang.Bande = 3;
    const struct {
        const char* nom;
        FicheIdentite fiche;
        ResultatAjout::Etat etat;
    } cas[] = {{"supprimee", supprimee, ResultatAjout::Supprime},
               {"identification corrigee", corrigee, ResultatAjout::Modifie},
               {"rang corrige", autreRang, ResultatAjout::Modifie}};
    for (const auto& c : cas) {
        place(c.fiche);
        ecrit(A, "--");
        const ResultatAjout r = enregistre();
        EXPECT_EQ(r.etat, c.etat) << c.nom;
        EXPECT_EQ(r.fichier, Animaux::Identites.fichier) << c.nom;
        if (c.etat == ResultatAjout::Supprime) {
            EXPECT_EQ(r.premier, 2) << c.nom;
        }
        EXPECT_EQ(lit(A), "--") << c.nom;
        EXPECT_FALSE(existe(Journal::Fichier)) << c.nom;
    }
    // An identity file cut short before the animal counts as deleted.
    ecrit(Animaux::Identites.fichier, QByteArray(100, '\0'));
    EXPECT_EQ(enregistre().etat, ResultatAjout::Supprime);

    // Already deleted when the window loaded it: refused like an animal deleted since, though its
    // record still holds what the window read.
    place(supprimee);
    ecrit(A, "--");
    for (const bool parCharges : {true, false}) {
        Ecritures e;
        if (parCharges) {
            Charges c;
            c.animal(2, supprimee);
            e.verifie(c);
        } else {
            e.verifieAnimal(2, supprimee);
        }
        e.octets(A, 0, "ev");
        const ResultatAjout r = e.execute();
        EXPECT_EQ(r.etat, ResultatAjout::Supprime) << parCharges;
        EXPECT_EQ(r.premier, 2) << parCharges;
        EXPECT_EQ(lit(A), "--") << parCharges;
    }
    Charges chargee;
    chargee.animal(2, supprimee);
    EXPECT_FALSE(chargee.intacts());
}
