// The breeding cards as their lists read them: the live cards up to the counter, each text as
// stored, trimmed where the lists trim it, in Windows-1252.
#include <gtest/gtest.h>

#include "store/FicheReproducteur.h"
#include "support/Banc.h"
#include "support/Octets.h"

namespace {
const QString Fichier = u"\\Propos\\Animaux\\PropReproFem.fic"_qs;
const QString CompteurFemelles = u"\\Propos\\Animaux\\PropAnimReproFem.fic"_qs;

// A card's head at its offsets (identification 2, country 42, national number 44, breed 59), the
// rest of its 2067 bytes zero.
QByteArray carte(const QByteArray& identification, const QByteArray& pays, const QByteArray& national, const QByteArray& race) {
    QByteArray r(2067, '\0');
    r.replace(2, 40, membre(identification, 40));
    r.replace(42, 2, pays);
    r.replace(44, 15, membre(national, 15));
    r.replace(59, 40, membre(race, 40));
    return r;
}

class CartesReproducteurs : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Propos"_qs));
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Propos\\Animaux"_qs));
    }
};
}  // namespace

// Breeds and country codes come back right when they alternate, and a card past the counter or
// deleted is left out.
TEST_F(CartesReproducteurs, CartesVivantesJusquAuCompteur) {
    QByteArray zeros(2067, '\0');
    ecrit(Fichier, carte("  TRUIE\x80" "A ", "FR", " 123 ", "Pi\xE9train") + carte("@@@", "FR", "", "Large White") +
                       carte("AB CD", QByteArray("F\0", 2), "", " Large White ") +
                       carte(QByteArray(40, 'X'), "BE", "123456789012345", "Pi\xE9train") + zeros.replace(2, 5, "\t NUL") +
                       carte("APRES", "FR", "", "Duroc"));
    ecrit(CompteurFemelles, "5\r\n");
    const Reproducteurs::Cartes c = Reproducteurs::liste(Reproducteurs::Femelles);

    struct Attendue {
        int numero;
        QString identification, pays, national, race;
    };
    const std::vector<Attendue> attendues{
        {1, u"TRUIE€A"_qs, u"FR"_qs, u"123"_qs, u"Piétrain"_qs},
        {3, u"AB CD"_qs, u"F "_qs, QString(), u"Large White"_qs},
        {4, QString(40, u'X'), u"BE"_qs, u"123456789012345"_qs, u"Piétrain"_qs},
        // A card never written but for its key: zero bytes read as blanks, a tab trimmed.
        {5, u"NUL"_qs, u"  "_qs, QString(), QString()},
    };
    ASSERT_EQ(c.taille(), int(attendues.size()));
    for (int i = 0; i < c.taille(); ++i) {
        const Attendue& a = attendues[size_t(i)];
        EXPECT_EQ(c.numero(i), a.numero) << i;
        EXPECT_EQ(c.identification(i), a.identification) << i;
        EXPECT_EQ(c.codePays(i), a.pays) << i;
        EXPECT_EQ(c.numeroNational(i), a.national) << i;
        EXPECT_EQ(c.race(i), a.race) << i;
    }
}

TEST_F(CartesReproducteurs, FichierAbsentOuCompteurNul) {
    EXPECT_TRUE(Reproducteurs::liste(Reproducteurs::Femelles).vide());
    ecrit(Fichier, carte("TRUIE", "FR", "", ""));
    ecrit(CompteurFemelles, "0\r\n");
    EXPECT_TRUE(Reproducteurs::liste(Reproducteurs::Femelles).vide());
}

// A damaged counter (no number, negative, or past the cards the file holds) hides no card: every
// reader takes the cards the file holds, and only an append, which needs the counter, is refused,
// writing nothing.
TEST_F(CartesReproducteurs, CompteurEndommageLesCartesRestentLues) {
    // Three cards, the second deleted, the last cut short after its members.
    const QByteArray cartes = carte("ROSA", "FR", "FR12345_2009_00", "Large White") + carte("@@@", "FR", "", "") +
                              carte("LILI", "BE", "BE777", "Duroc").left(1959);
    for (const char* compteur : {"abc\r\n", "-1\r\n", "9\r\n"}) {
        SCOPED_TRACE(compteur);
        ecrit(Fichier, cartes);
        ecrit(CompteurFemelles, compteur);

        const Reproducteurs::Cartes c = Reproducteurs::liste(Reproducteurs::Femelles);
        ASSERT_EQ(c.taille(), 2);
        EXPECT_EQ(c.numero(0), 1);
        EXPECT_EQ(c.identification(0), u"ROSA"_qs);
        EXPECT_EQ(c.numero(1), 3);
        EXPECT_EQ(c.identification(1), u"LILI"_qs);
        EXPECT_EQ(c.race(1), u"Duroc"_qs);

        std::vector<int> parcourues;
        Reproducteurs::parcours(Reproducteurs::Femelles, [&](int n, const FicheReproducteur& f) {
            parcourues.push_back(n);
            EXPECT_EQ(f.NumFiche, 0);
        });
        EXPECT_EQ(parcourues, (std::vector<int>{1, 3}));
        EXPECT_TRUE(Reproducteurs::aCarte(Reproducteurs::Femelles, u"LILI"_qs, u"x"_qs));
        EXPECT_TRUE(Reproducteurs::aCarte(Reproducteurs::Femelles, u"x"_qs, u"FR12345_2009_00"_qs));
        EXPECT_FALSE(Reproducteurs::aCarte(Reproducteurs::Femelles, u"@@@"_qs, u"x"_qs));
        EXPECT_TRUE(Reproducteurs::aFiche(Reproducteurs::Femelles, u"  LILI"_qs));

        FicheReproducteur nouvelle{};
        nouvelle.NumIdentification = u"NOUVELLE"_qs;
        const ResultatAjout r = FichierCompteOps::ajoute(Reproducteurs::Femelles, nouvelle);
        EXPECT_EQ(r.etat, ResultatAjout::Illisible);
        EXPECT_EQ(r.fichier, CompteurFemelles);
        EXPECT_EQ(lit(Fichier), cartes);
        EXPECT_EQ(lit(CompteurFemelles), QByteArray(compteur));
    }
}
