// Counter files, appends through a counter, counted reads and the deletion mark.
#include <gtest/gtest.h>

#include "store/FichierCompte.h"
#include "store/FichierLigne.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

#pragma pack(push, 1)
struct FicheEssai {
    static constexpr int Longueur = 8;
    int16_t NumFiche;
    Texte<6> Cle;
};
#pragma pack(pop)

FicheEssai essai(const QString& cle) {
    FicheEssai f{};
    f.Cle = cle;
    return f;
}

QByteArray b(const char* s, int n) { return QByteArray(s, n); }

class Compteurs : public Banc {
protected:
    const FichierCompte f{u"\\Essai.fic"_qs, u"\\CourEssai.fic"_qs};

    std::vector<int> numerosVivants() const {
        std::vector<int> r;
        for (const auto& e : FichierCompteOps::litVivants(f, &FicheEssai::Cle)) {
            EXPECT_EQ(e.fiche.NumFiche, e.numero);
            r.push_back(e.numero);
        }
        return r;
    }
};

TEST_F(Compteurs, LectureDuCompteur) {
    struct Cas {
        std::optional<QByteArray> contenu;  // nothing: no file
        std::optional<int> valeur;
    };
    const Cas cas[] = {{std::nullopt, std::nullopt},
                       {"0\r\n", 0},
                       {"  12 \r\n", 12},
                       {"32767\r\n", 32767},
                       {"", std::nullopt},
                       {"\r\n", std::nullopt},
                       {"abc\r\n", std::nullopt},
                       {"- .5\r\n", 0},
                       {"1e300\r\n", 2147483647},
                       {"-1e300\r\n", -2147483647 - 1}};
    for (const Cas& c : cas) {
        Fichiers::supprime(f.compteur);
        if (c.contenu) ecrit(f.compteur, *c.contenu);
        EXPECT_EQ(Compteur::lit(f.compteur), c.valeur);
        EXPECT_EQ(Compteur::litOuZero(f.compteur), c.valeur.value_or(0));
    }
    ASSERT_TRUE(Compteur::ecrit(f.compteur, 5));
    EXPECT_EQ(lit(f.compteur), "5\r\n");
}

TEST_F(Compteurs, AjoutNumeroteDepuisLeCompteur) {
    // A missing counter counts as 0; both files come into being.
    FicheEssai a = essai(u"abc"_qs);
    const ResultatAjout r = FichierCompteOps::ajoute(f, a);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 1);
    EXPECT_EQ(r.dernier, 1);
    EXPECT_EQ(a.NumFiche, 1);
    EXPECT_EQ(lit(f.compteur), "1\r\n");
    EXPECT_EQ(lit(f.fichier), b("\x01\x00" "abc   ", 8));

    // From a counter of 0 on an existing file, the first record is number 1 again.
    ecrit(f.compteur, "0\r\n");
    FicheEssai z = essai(u"zz"_qs);
    ASSERT_TRUE(FichierCompteOps::ajoute(f, z).ok());
    EXPECT_EQ(z.NumFiche, 1);
    EXPECT_EQ(lit(f.compteur), "1\r\n");
    EXPECT_EQ(lit(f.fichier), b("\x01\x00zz    ", 8));
}

TEST_F(Compteurs, AjoutDePlusieursEnregistrements) {
    ecrit(f.compteur, "2\r\n");
    ecrit(f.fichier, QByteArray(16, '\0'));
    std::vector<FicheEssai> lot{essai(u"un"_qs), essai(u"deux"_qs), essai(u"trois"_qs)};
    const ResultatAjout r = FichierCompteOps::ajoute(f, lot);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 3);
    EXPECT_EQ(r.dernier, 5);
    EXPECT_EQ(lot[0].NumFiche, 3);
    EXPECT_EQ(lot[2].NumFiche, 5);
    EXPECT_EQ(lit(f.compteur), "5\r\n");
    EXPECT_EQ(lit(f.fichier), QByteArray(16, '\0') + b("\x03\x00un    \x04\x00" "deux  \x05\x00trois ", 24));
}

TEST_F(Compteurs, FichierPleinRefuseSansRienEcrire) {
    struct Cas {
        const char* compteur;
        int fiches;
    };
    const Cas cas[] = {{"32767\r\n", 1}, {"32765\r\n", 3}};
    for (const Cas& c : cas) {
        ecrit(f.compteur, c.compteur);
        std::vector<FicheEssai> lot(c.fiches, essai(u"x"_qs));
        const ResultatAjout r = FichierCompteOps::ajoute(f, lot);
        EXPECT_EQ(r.etat, ResultatAjout::Complet) << c.compteur;
        EXPECT_EQ(r.fichier, f.fichier);
        EXPECT_EQ(lit(f.compteur), c.compteur);
        EXPECT_FALSE(existe(f.fichier));
    }
    // The last number that a 16-bit NumFiche holds is still given.
    ecrit(f.compteur, "32766\r\n");
    ecrit(f.fichier, QByteArray(32766 * 8, '\0'));
    FicheEssai d = essai(u"der"_qs);
    ASSERT_TRUE(FichierCompteOps::ajoute(f, d).ok());
    EXPECT_EQ(d.NumFiche, 32767);
    EXPECT_EQ(lit(f.compteur), "32767\r\n");
    EXPECT_EQ(lit(f.fichier).size(), 32767 * 8);
}

TEST_F(Compteurs, CompteurPasEcritQuandLEnregistrementEchoue) {
    ecrit(f.compteur, "4\r\n");
    ASSERT_TRUE(Fichiers::creeDossier(f.fichier));  // a folder where the record file should be
    FicheEssai a = essai(u"abc"_qs);
    const ResultatAjout r = FichierCompteOps::ajoute(f, a);
    EXPECT_EQ(r.etat, ResultatAjout::Erreur);
    EXPECT_EQ(r.fichier, f.fichier);
    EXPECT_EQ(lit(f.compteur), "4\r\n");
}

TEST_F(Compteurs, LectureCompteeEtSuppression) {
    std::vector<FicheEssai> lot{essai(u"un"_qs), essai(u"deux"_qs), essai(u"trois"_qs)};
    ASSERT_TRUE(FichierCompteOps::ajoute(f, lot).ok());

    ASSERT_TRUE(FichierCompteOps::marqueSupprime(f.fichier, 2, &FicheEssai::Cle));
    EXPECT_EQ(lit(f.fichier).mid(8, 8), b("\x02\x00@@@   ", 8));  // keeps its number
    EXPECT_EQ(numerosVivants(), (std::vector<int>{1, 3}));
    EXPECT_EQ(lit(f.compteur), "3\r\n");

    // Deleting the last record does not free its number.
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(f.fichier, 3, &FicheEssai::Cle));
    FicheEssai q = essai(u"quatre"_qs);
    ASSERT_TRUE(FichierCompteOps::ajoute(f, q).ok());
    EXPECT_EQ(q.NumFiche, 4);
    EXPECT_EQ(numerosVivants(), (std::vector<int>{1, 4}));

    // Only records up to the counter are read.
    ecrit(f.compteur, "1\r\n");
    EXPECT_EQ(numerosVivants(), (std::vector<int>{1}));
    ecrit(f.compteur, "0\r\n");
    EXPECT_TRUE(numerosVivants().empty());
    EXPECT_FALSE(FichierCompteOps::marqueSupprime(f.fichier, 9, &FicheEssai::Cle));
    EXPECT_EQ(lit(f.fichier).size(), 4 * 8);
}

TEST_F(Compteurs, CompteurEndommageRefuseLAjout) {
    // Beside a file of three records, a counter that holds no number refuses the append, writing
    // nothing (as 0 it would write over record 1), and the readers take the three records.
    std::vector<FicheEssai> lot{essai(u"un"_qs), essai(u"deux"_qs), essai(u"trois"_qs)};
    ASSERT_TRUE(FichierCompteOps::ajoute(f, lot).ok());
    const QByteArray fichier = lit(f.fichier);
    const std::optional<QByteArray> compteurs[] = {std::nullopt, "", "\r\n", "abc\r\n", "-2\r\n"};
    for (const auto& c : compteurs) {
        Fichiers::supprime(f.compteur);
        if (c) ecrit(f.compteur, *c);
        FicheEssai a = essai(u"neuf"_qs);
        const ResultatAjout r = FichierCompteOps::ajoute(f, a);
        EXPECT_EQ(r.etat, ResultatAjout::Illisible) << c.value_or("(absent)").constData();
        EXPECT_EQ(r.fichier, f.compteur);
        EXPECT_EQ(lit(f.fichier), fichier);
        EXPECT_EQ(existe(f.compteur), c.has_value());
        if (c) {
            EXPECT_EQ(lit(f.compteur), *c);
        }
        EXPECT_EQ(numerosVivants(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(FichierCompteOps::lisibles<FicheEssai>(f), 3);
    }

    // Beside an empty file, a missing counter still counts as 0.
    ecrit(f.fichier, "");
    Fichiers::supprime(f.compteur);
    EXPECT_EQ(FichierCompteOps::lisibles<FicheEssai>(f), 0);
    FicheEssai a = essai(u"neuf"_qs);
    ASSERT_TRUE(FichierCompteOps::ajoute(f, a).ok());
    EXPECT_EQ(a.NumFiche, 1);
    EXPECT_EQ(lit(f.compteur), "1\r\n");
}

TEST_F(Compteurs, CompteurTropGrand) {
    // The readers stop at the smaller of the counter, 32,767 and the records the file holds (the
    // fourth, cut short, counts); past 32,767 an append is refused as a full file.
    std::vector<FicheEssai> lot{essai(u"un"_qs), essai(u"deux"_qs), essai(u"trois"_qs)};
    ASSERT_TRUE(FichierCompteOps::ajoute(f, lot).ok());
    ecrit(f.fichier, lit(f.fichier) + b("\x04\x00qu", 4));
    const QByteArray fichier = lit(f.fichier);
    struct Cas {
        const char* compteur;
        int lisibles;
        ResultatAjout::Etat ajout;
    };
    const Cas cas[] = {{"2147483647\r\n", 4, ResultatAjout::Complet},
                       {"1e300\r\n", 4, ResultatAjout::Complet},
                       {"32768\r\n", 4, ResultatAjout::Complet},
                       {"32767\r\n", 4, ResultatAjout::Complet},
                       {"9\r\n", 4, ResultatAjout::Illisible},  // past the 4 records the file holds
                       {"4\r\n", 4, ResultatAjout::Ok}};
    for (const Cas& c : cas) {
        ecrit(f.fichier, fichier);
        ecrit(f.compteur, c.compteur);
        EXPECT_EQ(FichierCompteOps::lisibles<FicheEssai>(f), c.lisibles) << c.compteur;
        EXPECT_EQ(numerosVivants(), (std::vector<int>{1, 2, 3, 4})) << c.compteur;
        FicheEssai a = essai(u"neuf"_qs);
        EXPECT_EQ(FichierCompteOps::ajoute(f, a).etat, c.ajout) << c.compteur;
        if (c.ajout != ResultatAjout::Ok) {
            EXPECT_EQ(lit(f.fichier), fichier);
            EXPECT_EQ(lit(f.compteur), c.compteur);
        }
    }
    // The counter of 4 took the new record at 5.
    EXPECT_EQ(lit(f.compteur), "5\r\n");
    EXPECT_EQ(lit(f.fichier).mid(4 * 8), b("\x05\x00neuf  ", 8));
}

// An append outside the journal (a reminder, an address, a medicine): its records are synced, and
// the folder too when the file was created, before the counter is replaced, so that a power cut
// never leaves the counter above the records; the counter's rename is synced in its folder.
TEST_F(Compteurs, EnregistrementDurableAvantLeCompteur) {
    using Fichiers::Operation;
    for (const bool existant : {false, true}) {
        SCOPED_TRACE(existant ? "file there" : "file created");
        if (existant) {
            ecrit(f.fichier, b("\x01\x00" "aa    ", 8));
            ecrit(f.compteur, "1\r\n");
        }
        std::vector<Fichiers::Trace> trace;
        Fichiers::essai.trace = &trace;
        std::vector<FicheEssai> lot{essai(u"un"_qs), essai(u"deux"_qs)};
        const ResultatAjout r = FichierCompteOps::ajoute(f, lot);
        Fichiers::essai = {};
        ASSERT_TRUE(r.ok());
        const size_t renommage = Coupures::position(trace, Operation::Renommage, f.compteur);
        ASSERT_LT(renommage, trace.size());
        EXPECT_EQ(Coupures::nonDurables(trace, renommage).join(u", "_qs).toStdString(), "");
        EXPECT_EQ(Coupures::nonDurables(trace, trace.size()).join(u", "_qs).toStdString(), "");
        EXPECT_LT(Coupures::position(trace, Operation::Synchronisation, f.fichier), renommage);
        EXPECT_EQ(Coupures::position(trace, Operation::Creation, f.fichier) < trace.size(), !existant);
        EXPECT_EQ(lit(f.compteur), existant ? "3\r\n" : "2\r\n");
        EXPECT_EQ(numerosVivants(), existant ? std::vector<int>({1, 2, 3}) : std::vector<int>({1, 2}));
        Fichiers::supprime(f.fichier);
        Fichiers::supprime(f.compteur);
    }
}

// A folder the disk could not sync once a change is in it: the append says what the files hold.
// After the counter's rename the records are counted: the append is made, and the failed sync is
// reported (never ignored). After the record file's creation the counter is not written (a power
// cut could take the file away under a counter that counts it): the records stay uncounted and the
// append fails.
TEST_F(Compteurs, DossierNonSynchroniseApresLeChangement) {
    using Fichiers::Operation;
    static std::vector<QString> signales;
    signales.clear();
    Fichiers::surNonGaranti = [](const QString& fichier) { signales.push_back(fichier); };
    for (const bool duCompteur : {true, false}) {
        SCOPED_TRACE(duCompteur ? "counter's folder" : "record file's folder");
        // The folder syncs of an append that creates its file (the counter as a first run leaves
        // it): after the creation, after the rename.
        ecrit(f.compteur, "0\r\n");
        std::vector<Fichiers::Trace> trace;
        Fichiers::essai.trace = &trace;
        std::vector<FicheEssai> lot{essai(u"un"_qs)};
        ASSERT_TRUE(FichierCompteOps::ajoute(f, lot).ok());
        Fichiers::essai = {};
        Fichiers::supprime(f.fichier);
        ecrit(f.compteur, "0\r\n");
        const size_t apres = Coupures::position(trace, duCompteur ? Operation::Renommage : Operation::Creation,
                                                duCompteur ? f.compteur : f.fichier);
        size_t synchronisation = apres;
        while (synchronisation < trace.size() && trace[synchronisation].operation != Operation::SynchronisationDossier)
            ++synchronisation;
        ASSERT_LT(synchronisation, trace.size());

        Fichiers::essai = {-1, int(synchronisation), 0};
        const ResultatAjout r = FichierCompteOps::ajoute(f, lot);
        Fichiers::essai = {};
        if (duCompteur) {
            EXPECT_TRUE(r.ok());
            EXPECT_EQ(lit(f.compteur), "1\r\n");
            EXPECT_EQ(numerosVivants(), std::vector<int>({1}));
            EXPECT_EQ(signales, std::vector<QString>({f.compteur}));
        } else {
            EXPECT_EQ(r.etat, ResultatAjout::Erreur);
            EXPECT_EQ(r.fichier, f.fichier);
            EXPECT_EQ(lit(f.compteur), "0\r\n");
            EXPECT_TRUE(numerosVivants().empty());
            EXPECT_TRUE(signales.empty());
        }
        signales.clear();
        Fichiers::supprime(f.fichier);
        Fichiers::supprime(f.compteur);
    }
    Fichiers::surNonGaranti = nullptr;
}

// A record rewritten in place outside the journal (a reminder moved, a card changed) is synced
// before the rewrite says it is done: nothing a power cut could undo is left behind.
TEST_F(Compteurs, ReecritureDurable) {
    ecrit(f.fichier, b("\x01\x00" "aa    " "\x02\x00" "bb    ", 16));
    std::vector<Fichiers::Trace> trace;
    Fichiers::essai.trace = &trace;
    const bool ok = Enregistrements::ecrit(f.fichier, 2, essai(u"cc"_qs));
    Fichiers::essai = {};
    ASSERT_TRUE(ok);
    EXPECT_EQ(Coupures::nonDurables(trace, trace.size()).join(u", "_qs).toStdString(), "");
    EXPECT_LT(Coupures::position(trace, Fichiers::Operation::Synchronisation, f.fichier), trace.size());
    EXPECT_EQ(lit(f.fichier).mid(8, 4), b("\x00\x00" "cc", 4));
}

}  // namespace
