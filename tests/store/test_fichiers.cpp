// Fixed-width text members, record files addressed by number, and one-line value files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Texte.h"
#include "support/Banc.h"
#include "support/LimiteTaille.h"

namespace {

QByteArray octets(const char* s, int n) { return QByteArray(s, n); }
template <int N>
QByteArray octets(const Texte<N>& t) { return QByteArray(t.octets, N); }

TEST(Texte, LargeurFixe) {
    Texte<40> t{};
    EXPECT_EQ(octets(t), QByteArray(40, '\0'));  // a fresh member is zero bytes

    t = QString(45, u'x').replace(40, 5, u"YYYYY"_qs);
    EXPECT_EQ(octets(t), QByteArray(40, 'x'));

    t = u"abc"_qs;
    EXPECT_EQ(octets(t), "abc" + QByteArray(37, ' '));
    EXPECT_EQ(t.texte(), u"abc"_qs + QString(37, u' '));
    EXPECT_EQ(t.trimmed(), u"abc"_qs);

    Texte<5> e{};
    e = u"étéàx!"_qs;  // widths count bytes of the code page
    EXPECT_EQ(octets(e), QByteArray("\xE9t\xE9\xE0x"));
    e = QString();
    EXPECT_EQ(octets(e), QByteArray(5, ' '));
}

TEST(Texte, MarqueDeSuppression) {
    struct Cas {
        QByteArray contenu;
        bool supprime;
    };
    const Cas cas[] = {{"@@@  ", true}, {"@@@ab", true}, {" @@@ ", false}, {"@@ab ", false}, {QByteArray(5, '\0'), false}};
    for (const Cas& c : cas) {
        Texte<5> t;
        std::memcpy(t.octets, c.contenu.constData(), 5);
        EXPECT_EQ(t.supprime(), c.supprime) << c.contenu.toStdString();
    }
    Texte<20> d{};
    d.marqueSupprime();
    EXPECT_EQ(octets(d), "@@@" + QByteArray(17, ' '));
}

// The trims of a member: its padding passed eight bytes at a time must leave exactly what a
// byte-by-byte trim leaves, wherever the text lies in the member.
TEST(Texte, RognesEtNetsOuQueSoitLeTexte) {
    // A literal with its zero bytes.
    auto brut = [](const auto& s) { return QByteArray(s, qsizetype(sizeof s - 1)); };
    struct Cas {
        QByteArray stocke;  // the first bytes of the member, blanks after
        QByteArray rognes;  // without blanks, zero bytes, tabs and line ends at either end
        QByteArray nets;    // without blanks and zero bytes only
    };
    const Cas cas[] = {
        {"", "", ""},
        {"A", "A", "A"},
        {"       B", "B", "B"},              // the eighth byte
        {"        C", "C", "C"},             // the ninth, after a word of blanks
        {"               D", "D", "D"},      // the sixteenth
        {"                   E", "E", "E"},  // the last
        {"FR 123    45", "FR 123    45", "FR 123    45"},  // blanks inside stay
        {brut("\0\0 \0  \0 \0  GH"), "GH", "GH"},          // zero bytes and blanks before
        {"IJ" + QByteArray(18, '\0'), "IJ", "IJ"},       // a member never written past it
        {"\t        K\r\n", "K", "\t        K\r\n"},   // tabs and line ends: trimmed by one only
        {"        \t", "", "\t"},
        {QByteArray(20, '\0'), "", ""},
    };
    for (const Cas& c : cas) {
        Texte<20> t;
        std::memset(t.octets, ' ', sizeof t.octets);
        std::memcpy(t.octets, c.stocke.constData(), size_t(c.stocke.size()));
        EXPECT_EQ(OctetsRognes(t.octets, 20).toByteArray(), c.rognes) << c.stocke.toStdString();
        EXPECT_EQ(OctetsNets(t).toByteArray(), c.nets) << c.stocke.toStdString();
    }
    // Members under eight bytes, and of ten (one word, then bytes).
    EXPECT_EQ(OctetsRognes(" a ", 3).toByteArray(), QByteArray("a"));
    EXPECT_EQ(OctetsRognes("   ", 3).size(), 0);
    EXPECT_EQ(OctetsRognes("        9 ", 10).toByteArray(), QByteArray("9"));
    EXPECT_EQ(OctetsRognes("1         ", 10).toByteArray(), QByteArray("1"));
}

// A format whose slot (12 bytes) is longer than its packed members (10), as "\Identite\Identites.fic".
#pragma pack(push, 1)
struct FicheCourte {
    static constexpr int Longueur = 12;
    int16_t NumFiche;
    Texte<8> Nom;
};
#pragma pack(pop)
static_assert(sizeof(FicheCourte) == 10);

// A format that fills its slot.
#pragma pack(push, 1)
struct FichePleine {
    static constexpr int Longueur = 6;
    int16_t NumFiche;
    Texte<4> Nom;
};
#pragma pack(pop)

FicheCourte courte(int num, const QString& nom) {
    FicheCourte f{};
    f.NumFiche = static_cast<int16_t>(num);
    f.Nom = nom;
    return f;
}

class Enregistrement : public Banc {};

TEST_F(Enregistrement, CheminsDepuisLeDossierDeTravail) {
    EXPECT_EQ(Chemins::chemin(u"\\Identite\\Généa.fic"_qs), dossier() + u"/Identite/Généa.fic"_qs);
    EXPECT_EQ(Chemins::chemin(u"\\Init.fic"_qs), dossier() + u"/Init.fic"_qs);
    ecrit(u"\\Propos\\Animaux\\PropReproMâles.fic"_qs, "x");
    EXPECT_TRUE(QFile::exists(dossier() + u"/Propos/Animaux/PropReproMâles.fic"_qs));
    EXPECT_TRUE(Fichiers::existe(u"\\Propos\\Animaux\\PropReproMâles.fic"_qs));
}

TEST_F(Enregistrement, EcrireAuDelaDeLaFinEtendLeFichier) {
    const QString nom = u"\\Essai.fic"_qs;
    FichePleine f{};
    for (int n = 1; n <= 3; ++n) {
        f.NumFiche = static_cast<int16_t>(n);
        f.Nom = u"R"_qs + QString::number(n);
        ASSERT_TRUE(Enregistrements::ecrit(nom, n, f));
    }
    f.NumFiche = 5;
    f.Nom = u"Cinq"_qs;
    ASSERT_TRUE(Enregistrements::ecrit(nom, 5, f));

    EXPECT_EQ(lit(nom), octets("\x01\x00R1  \x02\x00R2  \x03\x00R3  \0\0\0\0\0\0\x05\x00" "Cinq", 30));

    FichePleine r;
    ASSERT_TRUE(Enregistrements::lit(nom, 4, r));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r), sizeof r), QByteArray(6, '\0'));
    ASSERT_TRUE(Enregistrements::lit(nom, 2, r));
    EXPECT_EQ(r.NumFiche, 2);
    EXPECT_EQ(r.Nom.texte(), u"R2  "_qs);

    // Rewriting one record leaves the others as they were.
    f.NumFiche = 2;
    f.Nom = u"Deux"_qs;
    ASSERT_TRUE(Enregistrements::ecrit(nom, 2, f));
    EXPECT_EQ(lit(nom).mid(0, 18), octets("\x01\x00R1  \x02\x00" "Deux\x03\x00R3  ", 18));
    EXPECT_EQ(lit(nom).size(), 30);

    // Past the end, or number 0: nothing read, a record of zeros.
    std::memset(&r, 0x55, sizeof r);
    EXPECT_FALSE(Enregistrements::lit(nom, 6, r));
    EXPECT_EQ(r.NumFiche, 0);
    EXPECT_FALSE(Enregistrements::lit(nom, 0, r));
    EXPECT_FALSE(Enregistrements::lit(u"\\Absent.fic"_qs, 1, r));
}

TEST_F(Enregistrement, SlotPlusLongQueLEnregistrement) {
    const QString nom = u"\\Identite\\Essai.fic"_qs;
    ASSERT_TRUE(Fichiers::creeDossier(u"\\Identite"_qs));
    // Record 2 first: record 1's slot becomes zeros, and writing record 1 then keeps record 2.
    ASSERT_TRUE(Enregistrements::ecrit(nom, 2, courte(2, u"Deux"_qs)));
    ASSERT_TRUE(Enregistrements::ecrit(nom, 1, courte(1, u"Un"_qs)));
    ASSERT_TRUE(Enregistrements::ecrit(nom, 4, courte(4, u"Quatre"_qs)));

    const QByteArray contenu = lit(nom);
    ASSERT_EQ(contenu.size(), 3 * 12 + 10);  // (n - 1) x length + packed size
    EXPECT_EQ(contenu.mid(0, 10), octets("\x01\x00Un      ", 10));
    EXPECT_EQ(contenu.mid(12, 10), octets("\x02\x00" "Deux    ", 10));
    EXPECT_EQ(contenu.mid(24, 12), QByteArray(12, '\0'));
    EXPECT_EQ(contenu.mid(36, 10), octets("\x04\x00Quatre  ", 10));

    FicheCourte r;
    ASSERT_TRUE(Enregistrements::lit(nom, 4, r));
    EXPECT_EQ(r.NumFiche, 4);
    EXPECT_EQ(r.Nom.trimmed(), u"Quatre"_qs);
    ASSERT_TRUE(Enregistrements::lit(nom, 3, r));
    EXPECT_EQ(r.NumFiche, 0);

    // The same records from the file read whole.
    EXPECT_EQ(Enregistrements::nombre<FicheCourte>(contenu.size()), 4);
    EXPECT_EQ(Enregistrements::depuis<FicheCourte>(contenu, 2).Nom.trimmed(), u"Deux"_qs);
    EXPECT_EQ(Enregistrements::depuis<FicheCourte>(contenu, 4).NumFiche, 4);
    EXPECT_EQ(Enregistrements::depuis<FicheCourte>(contenu, 5).NumFiche, 0);
}

class LigneDeValeurs : public Banc {};

TEST_F(LigneDeValeurs, Lecture) {
    struct Cas {
        QByteArray contenu;
        int nombre;
        std::optional<QStringList> attendu;
    };
    const Cas cas[] = {
        {"1,10,1,1,14,,0,0,8\r\n", 9, QStringList{"1", "10", "1", "1", "14", "", "0", "0", "8"}},
        {"\"\",\"\",\"\",\"\",\"\"\r\n", 5, QStringList{"", "", "", "", ""}},
        {"\"Dupont, Jean\",3\r\n", 2, QStringList{"Dupont, Jean", "3"}},
        {"   12  ,  \" a b \"  ,x y  \r\n", 3, QStringList{"12", " a b ", "x y"}},
        {"1,2\r\n3\r\n", 3, QStringList{"1", "2", "3"}},
        {"\"\xC9leveur\",\"M\xE2les\"\r\n", 2, QStringList{u"Éleveur"_qs, u"Mâles"_qs}},
        {"7,8,9\r\n", 2, QStringList{"7", "8"}},
        {",,,\r\n", 4, QStringList{"", "", "", ""}},
        {"1,2\r\n", 3, std::nullopt},
        {",,,\r\n", 5, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const Cas& c : cas) {
        ecrit(u"\\Ligne.fic"_qs, c.contenu);
        EXPECT_EQ(FichierLigne::lit(u"\\Ligne.fic"_qs, c.nombre), c.attendu) << c.contenu.toStdString();
    }
    EXPECT_EQ(FichierLigne::lit(u"\\Absent.fic"_qs, 1), std::nullopt);

    // Read as numbers, the empty sixth value gives 0.
    ecrit(u"\\Ligne.fic"_qs, "1,10,1,1,14,,0,0,8\r\n");
    const auto valeurs = FichierLigne::lit(u"\\Ligne.fic"_qs, 9);
    ASSERT_TRUE(valeurs);
    std::vector<double> nombres;
    for (const QString& v : *valeurs) nombres.push_back(Conversions::Val(v));
    EXPECT_EQ(nombres, (std::vector<double>{1, 10, 1, 1, 14, 0, 0, 0, 8}));
}

TEST_F(LigneDeValeurs, Ecriture) {
    using V = FichierLigne::Valeur;
    struct Cas {
        std::vector<V> valeurs;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {{V::N(1), V::N(10), V::V(), V::T(u"Éleveur"_qs), V::N(-3.25), V::N(1.5), V::N(0), V::N(114)},
         "1,10,,\"\xC9leveur\",-3.25,1.5,0,114\r\n"},
        {{V::T(""), V::T(""), V::T(""), V::T(""), V::T("")}, "\"\",\"\",\"\",\"\",\"\"\r\n"},
        {std::vector<V>(19, V::V()), QByteArray(18, ',') + "\r\n"},
        {{V::T(u"Le \"Clos\", 12"_qs)}, "\"Le 'Clos', 12\"\r\n"},
        {{V::N(0)}, "0\r\n"},
    };
    const QString nom = u"\\ExplAdmin.fic"_qs;
    for (const Cas& c : cas) {
        EXPECT_EQ(FichierLigne::ligne(c.valeurs), c.attendu);
        ASSERT_TRUE(FichierLigne::ecrit(nom, c.valeurs));
        EXPECT_EQ(lit(nom), c.attendu);  // each write replaces the whole file, shorter ones included
    }
    EXPECT_EQ(QDir(dossier()).entryList(QDir::Files | QDir::Hidden), QStringList{u"ExplAdmin.fic"_qs});

    // A text holding a double quote reads back whole, the quote become an apostrophe.
    ASSERT_TRUE(FichierLigne::ecrit(nom, {V::T(u"Le \"Clos\", 12"_qs), V::N(3)}));
    EXPECT_EQ(FichierLigne::lit(nom, 2), (QStringList{u"Le 'Clos', 12"_qs, u"3"_qs}));
}

// The files of a folder of the working folder, hidden ones included.
QStringList contenuDe(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class Remplacement : public Banc {};

TEST_F(Remplacement, RemplaceLeFichierEntier) {
    ecrit(u"\\Propos\\Liste.fic"_qs, "ancien contenu plus long\r\n");
    ASSERT_TRUE(Fichiers::remplace(u"\\Propos\\Liste.fic"_qs, "neuf\r\n"));
    EXPECT_EQ(lit(u"\\Propos\\Liste.fic"_qs), "neuf\r\n");
    EXPECT_EQ(contenuDe(dossier() + u"/Propos"_qs), QStringList{"Liste.fic"});
}

TEST_F(Remplacement, DisquePleinGardeLAncienFichier) {
    // Writes cut short by the file-size limit, small ones (held in a buffer until the commit) and
    // large ones: each reports the failure, and the old file stays whole with no temporary file.
    struct Cas {
        rlim_t limite;
        std::function<bool()> ecriture;
    };
    const QString fichier = u"\\Identite\\CourIdentite.fic"_qs;
    const Cas cas[] = {
        {0, [&] { return Compteur::ecrit(fichier, 13); }},
        {0, [&] { return FichierLigne::ecrit(fichier, {FichierLigne::Valeur::T(u"Dupont"_qs)}); }},
        {1, [&] { return Fichiers::remplace(fichier, "12345\r\n"); }},
        {4096, [&] { return Fichiers::remplace(fichier, QByteArray(100000, 'x')); }},
    };
    for (const Cas& c : cas) {
        ecrit(fichier, "12\r\n");
        bool ok = true;
        {
            LimiteTaille limite(c.limite);
            ok = c.ecriture();
        }
        EXPECT_FALSE(ok) << c.limite;
        EXPECT_EQ(lit(fichier), "12\r\n");
        EXPECT_EQ(contenuDe(dossier() + u"/Identite"_qs), QStringList{"CourIdentite.fic"});
    }
}

TEST_F(Remplacement, EcritureImpossible) {
    // A missing folder: nothing is written.
    EXPECT_FALSE(Fichiers::remplace(u"\\Absent\\20040305.rtf"_qs, "{\\rtf1}"));
    EXPECT_FALSE(existe(u"\\Absent"_qs));
    // A folder where the file should be: it stays as it was.
    QDir().mkpath(dossier() + u"/Agendas/20040305.rtf"_qs);
    EXPECT_FALSE(Fichiers::remplace(u"\\Agendas\\20040305.rtf"_qs, "{\\rtf1}"));
    EXPECT_TRUE(QFileInfo(dossier() + u"/Agendas/20040305.rtf"_qs).isDir());
    EXPECT_EQ(contenuDe(dossier() + u"/Agendas"_qs), QStringList{"20040305.rtf"});
}

}  // namespace
