// The register's sorts and its printed register.
#include "test_registre_troupeau.h"

namespace {
QStringList nums(std::initializer_list<int> l) {
    QStringList r;
    for (int n : l) r << QString::number(n);
    return r;
}

class TrisEtImpression : public Registre {
protected:
    void trie(Identification& f, int colonne, bool croissant) {
        menu(f, 1, colonne, croissant ? u"MenuTitresTriPlus"_qs : u"MenuTitresTriMoins"_qs);
    }
};
}  // namespace

TEST_F(TrisEtImpression, ChaqueGenreDeCle) {
    Identification& f = ouvre();
    ASSERT_EQ(numeros(f), nums({7, 4, 3, 2, 1}));
    struct Cas {
        int colonne;
        bool croissant;
        QStringList ordre;
    };
    const Cas cas[] = {
        // Texts; the sow and its litter share a key and keep the order they had.
        {1, true, nums({4, 1, 2, 7, 3})},
        {1, false, nums({3, 7, 2, 4, 1})},
        // Dates: the group without a birth date stays, first ascending, last descending.
        {23, true, nums({3, 2, 1, 7, 4})},
        {23, false, nums({4, 7, 1, 2, 3})},
        // Ages in days, whatever unit the grid shows.
        {27, true, nums({3, 4, 7, 1, 2})},
        // Destination as a number: breeding (0) before fattening (1).
        {13, true, nums({4, 2, 1, 7, 3})},
        // The stored number of animals as a number.
        {15, false, nums({3, 4, 7, 2, 1})},
    };
    for (const Cas& c : cas) {
        f.Recharge();
        trie(f, c.colonne, c.croissant);
        EXPECT_EQ(numeros(f), c.ordre) << c.colonne << (c.croissant ? " +" : " -");
    }
    // The sort's rows: the rank and the name shown for every animal, odd rows striped, and its
    // headings.
    Grille* g = f.Grid1();
    const int bella = ligneDe(f, 1);
    EXPECT_EQ(g->TextMatrix(bella, 2), u"000"_qs);
    EXPECT_EQ(g->TextMatrix(bella, 3), u"Bella"_qs);
    EXPECT_EQ(g->TextMatrix(bella, 14), QString());
    EXPECT_EQ(g->TextMatrix(0, 3), u"Ordre"_qs);
    EXPECT_EQ(g->TextMatrix(0, 20), u"Date Entrée"_qs);
    EXPECT_EQ(g->TextMatrix(0, 29), u"Date Sortie"_qs);
    EXPECT_EQ(teintees(f), QList<int>({1, 3, 5}));
    // The column chosen stays; widths stay.
    EXPECT_EQ(f.ColonneChoisie(), 15);
    EXPECT_EQ(g->ColWidth(2), 600);
}

TEST_F(TrisEtImpression, RelitLesFichiers) {
    Identification& f = ouvre();
    // An animal deleted since the listing leaves the grid; a changed record shows its new values.
    ASSERT_TRUE(Animaux::ecritSupprime(2));
    FicheIdentite groupe{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 3, groupe));
    groupe.NbAnimaux = u"100"_qs;
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 3, groupe));
    trie(f, 15, true);
    EXPECT_EQ(numeros(f), nums({1, 7, 4, 3}));
    EXPECT_EQ(f.Grid1()->TextMatrix(4, 15), u"100"_qs);
}

TEST_F(TrisEtImpression, RegistreImprime) {
    ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    Identification& f = ouvre();
    imprimante.choisit();
    f.findChild<QAction*>(u"MenuImpression"_qs)->trigger();
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 1);
    const PageImprimee& p = d.pages[0];
    EXPECT_EQ(p.orientation, Imprimante::Paysage);
    const QStringList t = p.contenu();
    ASSERT_EQ(t.size(), 3 + 9 * 6);
    EXPECT_EQ(t[0], u"Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"_qs);
    EXPECT_EQ(t[1], u"Registre Identification     - 14/03/2026"_qs);
    EXPECT_EQ(t[2], u"Page  1"_qs);
    EXPECT_TRUE(p.textes[0].gras);
    EXPECT_EQ(p.textes[0].taille, 8);
    const QStringList titres = {u" N° Identification"_qs, u" Catégorie"_qs, u" Nb"_qs, u" Lot"_qs, u" Site - Bâtiment"_qs,
                                u" Date Entrée"_qs, u" Naissance"_qs, u" Age"_qs, u" Date Sortie"_qs};
    EXPECT_EQ(t.mid(3, 9), titres);
    // Row 1, the group of rank 3: its identification and rank joined.
    EXPECT_EQ(t.mid(12, 9), QStringList({u" LOT2025003"_qs, u" "_qs, u" 005"_qs, u" 0002 Engraissement"_qs, u" "_qs,
                                         u" __/__/____"_qs, u" 01/09/2025"_qs, u" 6 mois"_qs, u" "_qs}));
    EXPECT_FALSE(p.textes[12].gras);
    // The sow, last: its identification alone after the reload.
    EXPECT_EQ(t[3 + 9 * 5], u" FR12345_2009_00012"_qs);
    EXPECT_EQ(t[3 + 9 * 5 + 1], u" Truies"_qs);
    // Columns from their shares of the landscape A4 width less the margins (16438 twips): 14 % is
    // 2301.32 twips, less 100.
    EXPECT_EQ(p.textes[12].x, 200);
    EXPECT_EQ(p.textes[13].x, 2401);
    EXPECT_EQ(p.textes[14].x, 4602);
    EXPECT_EQ(p.textes[15].x, 4995);
    // A rule under the heading, then each row boxed: one rule under it, eleven upright.
    EXPECT_EQ(p.traits.size(), 1 + 6 * 12);
    EXPECT_EQ(p.traits[0].x2, 14200);
    EXPECT_EQ(p.traits[0].largeur, 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // The print table keeps what was printed.
    EXPECT_EQ(f.Grid1bis()->TextMatrix(1, 0), u"LOT2025003"_qs);

    // After "Ensemble du Troupeau" an animal of rank 0 prints its identification followed by 000.
    menu(f, 1, 1, u"MenuTitresEnsemble"_qs);
    imprimante.choisit();
    f.Impression();
    EXPECT_EQ(imprimante.document().pages[0].contenu().mid(3 + 9 * 6, 1), QStringList({u" FR12345_2009_00012000"_qs}));

    // A cancelled dialog prints nothing and says nothing.
    imprimante.annule();
    f.Impression();
    EXPECT_EQ(imprimante.documents.size(), 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}
