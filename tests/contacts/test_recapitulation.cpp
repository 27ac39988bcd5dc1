// The livestock summary: the animals present by category, weighted by the categories' coefficients.
#include "BancContacts.h"

namespace {
class Recapitulation : public BancContacts {
protected:
    // An identity record: identification, rank of a group, exit code, number of animals, category.
    static QByteArray animal(int n, const QString& ident, int bande, const QString& sortie, const QString& nombre, const QString& categorie) {
        return Octets(1288).entier(0, n).texte(4, ident, 20).entier(24, bande).texte(150, sortie, 1).texte(622, nombre, 10).texte(872, categorie, 40);
    }
    static QStringList ligne(Grille* g, int l) {
        QStringList r;
        for (int c = 0; c < 4; ++c) r << g->TextMatrix(l, c);
        return r;
    }
};
}  // namespace

TEST_F(Recapitulation, AnimauxPresentsParCategorie) {
    ecrit(QStringLiteral("\\Identite\\Identites.fic"),
          animal(1, QStringLiteral("G0001"), 1, QStringLiteral(" "), QStringLiteral("25"), QStringLiteral("Porcs à l'engrais")) +
              animal(2, QStringLiteral("FR29001"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Truies")) +
              // A group that has left keeps its animals; a deleted record never counts.
              animal(3, QStringLiteral("G0002"), 2, QStringLiteral("V"), QStringLiteral("3"), QStringLiteral("Porcs à l'engrais")) +
              animal(4, QStringLiteral("@@@"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Truies")) +
              // A category differing only in case is one no row holds; a sow that has left is gone.
              animal(5, QStringLiteral("FR29002"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("truies")) +
              animal(6, QStringLiteral("FR29003"), 0, QStringLiteral("V"), QStringLiteral("01"), QStringLiteral("Truies")) +
              // An empty number of animals counts 1.
              animal(7, QStringLiteral("FR29004"), 0, QStringLiteral(" "), QString(), QStringLiteral("Verrats")));
    ecrit(QStringLiteral("\\Identite\\CourIdentites.fic"), "7\r\n");
    Fenetre* f = ouvre(QStringLiteral("PropExplAnim"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tramivo - KESTRANE - Animaux sur l'exploitation"));
    Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_EQ(g->Rows(), 9);
    EXPECT_EQ(ligne(g, 0), QStringList({"Catégorie", "Nombre", "PPE-PTE/animal", "PPE total"}));
    EXPECT_EQ(ligne(g, 1), QStringList({"Porcs à l'engrais", "28", "1.00", "28.00"}));
    EXPECT_EQ(ligne(g, 2), QStringList({"Porcelets <8 kg", "", "0.15", "0.00"}));
    EXPECT_EQ(ligne(g, 3), QStringList({"Porcelets >8 <25 kg", "", "0.30", "0.00"}));
    EXPECT_EQ(ligne(g, 4), QStringList({"Truies", "1", "1.50", "1.50"}));
    EXPECT_EQ(ligne(g, 5), QStringList({"Truies + Portée", "", "3.30", "0.00"}));
    EXPECT_EQ(ligne(g, 6), QStringList({"Verrats", "1", "1.50", "1.50"}));
    // The sow of a category no row holds: in a row of its own, named as stored, without coefficient.
    EXPECT_EQ(ligne(g, 7), QStringList({"truies", "1", "", "0.00"}));
    EXPECT_EQ(ligne(g, 8), QStringList({"TOTAL", "31", "", "31.00"}));
    EXPECT_EQ(g->CellBackColor(7, 2), QColor(211, 211, 211));
    EXPECT_EQ(g->CellBackColor(8, 2), QColor(211, 211, 211));
}

// A group or litter counts the animals it still has, in the summary as in its weighted total.
TEST_F(Recapitulation, GroupesEtPorteesParLeursAnimauxRestants) {
    auto avecEffectifs = [](QByteArray fiche, const QString& effectifs) { return fiche.replace(1198, 36, effectifs.toLatin1()); };
    ecrit(QStringLiteral("\\Identite\\Identites.fic"),
          // 15 of a group of 20 sold; 2 of a litter of 9 sold; a litter all stillborn and a group all
          // sold; a litter born alive; a group without counts; a sow.
          avecEffectifs(animal(1, QStringLiteral("LOT20"), 2, QStringLiteral("V"), QStringLiteral("20"), QStringLiteral("Porcs à l'engrais")),
                        QStringLiteral("020010010000000000000020000015003002")) +
              avecEffectifs(animal(2, QStringLiteral("FR29001"), 3, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("Porcelets >8 <25 kg")),
                            QStringLiteral("009005004000000000000009000002004003")) +
              avecEffectifs(animal(3, QStringLiteral("FR29001"), 4, QStringLiteral(" "), QStringLiteral("10"), QStringLiteral("Porcelets <8 kg")),
                            QStringLiteral("000000000000010000000000000000000000")) +
              avecEffectifs(animal(4, QStringLiteral("LOT21"), 1, QStringLiteral("V"), QStringLiteral("30"), QStringLiteral("Porcs à l'engrais")),
                            QStringLiteral("030015015000000000000030000030000000")) +
              avecEffectifs(animal(5, QStringLiteral("FR29002"), 1, QStringLiteral(" "), QStringLiteral("11"), QStringLiteral("Porcelets <8 kg")),
                            QStringLiteral("011006005000000000000011000000006005")) +
              animal(6, QStringLiteral("LOT22"), 3, QStringLiteral(" "), QStringLiteral("25"), QStringLiteral("Porcs à l'engrais")) +
              animal(7, QStringLiteral("FR1"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Truies")));
    ecrit(QStringLiteral("\\Identite\\CourIdentites.fic"), "7\r\n");
    Fenetre* f = ouvre(QStringLiteral("PropExplAnim"));
    ASSERT_NE(f, nullptr);
    Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_EQ(g->Rows(), 8);
    EXPECT_EQ(ligne(g, 1), QStringList({"Porcs à l'engrais", "30", "1.00", "30.00"}));
    EXPECT_EQ(ligne(g, 2), QStringList({"Porcelets <8 kg", "11", "0.15", "1.65"}));
    EXPECT_EQ(ligne(g, 3), QStringList({"Porcelets >8 <25 kg", "7", "0.30", "2.10"}));
    EXPECT_EQ(ligne(g, 4), QStringList({"Truies", "1", "1.50", "1.50"}));
    EXPECT_EQ(ligne(g, 7), QStringList({"TOTAL", "49", "", "35.25"}));
}

// Categories no row of the list holds, each in a row of its own after the list's rows, in the order
// of their names, counting the animals present as every row does; one whose animals have all left
// has none.
TEST_F(Recapitulation, CategoriesHorsDeLaListe) {
    auto avecEffectifs = [](QByteArray fiche, const QString& effectifs) { return fiche.replace(1198, 36, effectifs.toLatin1()); };
    ecrit(QStringLiteral("\\Identite\\Identites.fic"),
          animal(1, QStringLiteral("FR1"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Reproduction")) +
              animal(2, QStringLiteral("FR2"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Gestantes")) +
              animal(3, QStringLiteral("FR3"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral(" Reproduction ")) +
              avecEffectifs(animal(4, QStringLiteral("FR1"), 3, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("Post-sevrage")),
                            QStringLiteral("009005004000000000009000000004003002")) +
              animal(5, QStringLiteral("FR5"), 0, QStringLiteral("V"), QStringLiteral("01"), QStringLiteral("Anciennes")) +
              animal(6, QStringLiteral("FR6"), 0, QStringLiteral(" "), QStringLiteral("01"), QStringLiteral("Truies")));
    ecrit(QStringLiteral("\\Identite\\CourIdentites.fic"), "6\r\n");
    Fenetre* f = ouvre(QStringLiteral("PropExplAnim"));
    Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_EQ(g->Rows(), 11);
    EXPECT_EQ(ligne(g, 4), QStringList({"Truies", "1", "1.50", "1.50"}));
    EXPECT_EQ(ligne(g, 7), QStringList({"Gestantes", "1", "", "0.00"}));
    EXPECT_EQ(ligne(g, 8), QStringList({"Post-sevrage", "5", "", "0.00"}));
    EXPECT_EQ(ligne(g, 9), QStringList({"Reproduction", "2", "", "0.00"}));
    EXPECT_EQ(ligne(g, 10), QStringList({"TOTAL", "9", "", "1.50"}));
}

TEST_F(Recapitulation, ListeDeCategoriesVide) {
    ecrit(QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), QByteArray());
    Fenetre* f = ouvre(QStringLiteral("PropExplAnim"));
    Grille* g = f->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(ligne(g, 1), QStringList({"TOTAL", "", "", ""}));
}
