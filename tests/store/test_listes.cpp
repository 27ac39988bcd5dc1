// Reference lists: the 88-byte record, the reading rule, and a list rewritten whole.
#include <gtest/gtest.h>

#include "store/FicheProposition.h"
#include "store/Fichiers.h"
#include "support/Banc.h"

namespace {

// One list record written by hand: label and code in Windows-1252 padded with blanks, the number
// little-endian, StringAnimal blank, IntegerAnimal 0.
QByteArray enregistrement(const QByteArray& libelle, const QByteArray& code, char numero) {
    QByteArray r = libelle.leftJustified(40, ' ', true) + code.leftJustified(4, ' ', true);
    r += numero;
    r += '\0';
    r += QByteArray(40, ' ');
    r += QByteArray(2, '\0');
    return r;
}

class ListeDeReference : public Banc {
protected:
    const QString nom = u"\\Propos\\Animaux\\Entrées.fic"_qs;
};

TEST_F(ListeDeReference, FinDeListe) {
    struct Cas {
        const char* quoi;
        std::optional<QList<QByteArray>> enregistrements;  // nothing: no file
        QStringList libelles;
    };
    const Cas cas[] = {
        {"missing file", std::nullopt, {}},
        {"empty file", QList<QByteArray>{}, {}},
        {"third label of blanks", QList<QByteArray>{"Achat", "Naissance", "", "Autre"}, {"Achat", "Naissance"}},
        {"second label (essai)", QList<QByteArray>{"Achat", "(essai)", "Autre"}, {"Achat"}},
        {"label after a slash", QList<QByteArray>{"/x", "Achat"}, {}},
        {"accented capital and digit", QList<QByteArray>{"\xC9leveur", "0abc", "99 Inconnu"},
         {u"Éleveur"_qs, "0abc", "99 Inconnu"}},
    };
    for (const Cas& c : cas) {
        Fichiers::supprime(nom);
        if (c.enregistrements) {
            QByteArray contenu;
            for (const QByteArray& l : *c.enregistrements) contenu += enregistrement(l, "", 1);
            ecrit(nom, contenu);
        }
        QStringList lus;
        for (const ElementListe& e : Listes::lit(nom)) lus << e.libelle.trimmed();
        EXPECT_EQ(lus, c.libelles) << c.quoi;
    }

    // A hole of zero bytes ends the list the same way.
    ecrit(nom, enregistrement("Achat", "A", 1) + QByteArray(88, '\0') + enregistrement("Don", "D", 3));
    EXPECT_EQ(Listes::lit(nom).size(), 1);
}

// A list missing at its first reading is created empty, in both readings; one whose folder is
// missing is read empty and creates nothing.
TEST_F(ListeDeReference, ListeAbsenteCreeeVide) {
    Fichiers::creeDossier(u"\\Propos\\Animaux"_qs);
    for (auto lecture : {&Listes::lit, &Listes::litJusquAuNul}) {
        Fichiers::supprime(nom);
        EXPECT_TRUE(lecture(nom).isEmpty());
        ASSERT_TRUE(existe(nom));
        EXPECT_EQ(lit(nom), QByteArray());
    }
    EXPECT_TRUE(Listes::lit(u"\\Absent\\Liste.fic"_qs).isEmpty());
    EXPECT_FALSE(existe(u"\\Absent\\Liste.fic"_qs));
    EXPECT_FALSE(existe(u"\\Absent"_qs));
}

TEST_F(ListeDeReference, ElementsLusTelsQuEnregistres) {
    QByteArray contenu = enregistrement("A  Entr\xE9" "e Achat", "A", 1) + enregistrement("N  Naissance", "N", 2);
    contenu[88 + 86] = '\x2C';  // IntegerAnimal 300 in the second record
    contenu[88 + 87] = '\x01';
    ecrit(nom, contenu);

    const QList<ElementListe> l = Listes::lit(nom);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].libelle, u"A  Entrée Achat"_qs + QString(25, u' '));
    EXPECT_EQ(l[0].code, u"A   "_qs);
    EXPECT_EQ(l[0].numero, 1);
    EXPECT_EQ(l[0].entier, 0);
    EXPECT_EQ(l[1].numero, 2);
    EXPECT_EQ(l[1].entier, 300);
}

TEST_F(ListeDeReference, ReecritureComplete) {
    ecrit(nom, QByteArray(88 * 5, 'z'));  // a longer old list leaves nothing behind
    const QList<FicheProposition> fiches{Listes::fiche(u"Achat"_qs, u"A"_qs, 1), Listes::fiche(u"Éleveur"_qs, u""_qs, 2),
                                         Listes::fiche(u"021"_qs, u"4.5"_qs, 3, 300)};
    ASSERT_TRUE(Listes::ecrit(nom, fiches));

    QByteArray attendu;
    attendu += "Achat" + QByteArray(35, ' ') + "A   " + QByteArray("\x01\x00", 2) + QByteArray(40, ' ') + QByteArray(2, '\0');
    attendu += "\xC9leveur" + QByteArray(33, ' ') + "    " + QByteArray("\x02\x00", 2) + QByteArray(40, ' ') + QByteArray(2, '\0');
    attendu += "021" + QByteArray(37, ' ') + "4.5 " + QByteArray("\x03\x00", 2) + QByteArray(40, ' ') + QByteArray("\x2C\x01", 2);
    EXPECT_EQ(lit(nom), attendu);

    const QList<ElementListe> l = Listes::lit(nom);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].libelle.trimmed(), u"Éleveur"_qs);
    EXPECT_EQ((QList<int>{l[0].numero, l[1].numero, l[2].numero}), (QList<int>{1, 2, 3}));
    EXPECT_EQ(l[2].entier, 300);

    ASSERT_TRUE(Listes::ecrit(nom, {}));
    EXPECT_TRUE(existe(nom));
    EXPECT_TRUE(Listes::lit(nom).isEmpty());
}

}  // namespace
