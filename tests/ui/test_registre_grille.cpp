// The shared register machinery on a register of its own: the herd grid's listings, searches and
// sorts over a small reader, the key ordering, the column settings' layout and the register print's
// pages.
#include <QAbstractItemModelTester>
#include <QLabel>

#include "platform/Imprimante.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ImpressionRegistre.h"
#include "ui/ModeleGrille.h"
#include "ui/Tris.h"

namespace {
struct Bete {
    bool supprime = false;
    bool present = true;
    int destination = 0;
    QString nom, date, nombre;
};

// Rows written by the reader since the count was last set to 0.
int lignesEcrites = 0;

// Animals 1 to n; column 0 the number, 1 the name, 2 the date, 3 the number of animals.
class TroupeauEssai : public FichesLues {
public:
    explicit TroupeauEssai(const std::vector<Bete>& b) : betes_(b) {}
    int nombre() const override { return int(betes_.size()); }
    bool supprime(int n) const override { return betes_[size_t(n - 1)].supprime; }
    bool present(int n, int sortis) const override { return sortis || betes_[size_t(n - 1)].present; }
    int destination(int n) const override { return betes_[size_t(n - 1)].destination; }
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne mode) const override {
        const Bete& b = betes_[size_t(n - 1)];
        ++lignesEcrites;
        g.setTextMatrix(ligne, 0, QString::number(n));
        g.setTextMatrix(ligne, 1, mode == ModeLigne::Filtre ? b.nom : b.nom.toUpper());
        g.setTextMatrix(ligne, 2, b.date);
        g.setTextMatrix(ligne, 3, b.nombre);
    }
    QStringList valeurs(int n, int c) const override {
        const Bete& b = betes_[size_t(n - 1)];
        return {c == 1 ? b.nom : c == 2 ? b.date : b.nombre};
    }
    QString cle(int n, int c) const override { return valeurs(n, c).first(); }

private:
    std::vector<Bete> betes_;
};

class GrilleRegistre : public Banc {
protected:
    std::vector<Bete> betes{
        {false, true, 0, u"Églantine"_qs, u"01/02/2024"_qs, u"99"_qs},
        {false, false, 0, u"alma"_qs, u"__/__/____"_qs, u"100"_qs},
        {true, true, 0, u"Supprimée"_qs, u"01/01/2020"_qs, u"1"_qs},
        {false, true, 1, u"Bruno"_qs, u"15/08/2023"_qs, u"5"_qs},
        {false, true, 0, u"eva"_qs, u"01/02/2024"_qs, u"05"_qs},
    };
    ConfigTroupeau config;
    Grille grille;
    QLabel label;
    std::unique_ptr<GrilleTroupeau> troupeau;

    void SetUp() override {
        Banc::SetUp();
        Module1.DateJour = u"14/03/2026"_qs;
        config.colonnes = {
            {QString(), QString(), QString(), 0, 0, 0, GenreRecherche::Aucune, {}, GenreCle::Aucune},
            {u"Nom"_qs, u"Nom cherché"_qs, u"Nom trié"_qs, 2000, 2100, 2200, GenreRecherche::Texte, {}, GenreCle::Texte},
            {u"Date"_qs, u"Date"_qs, u"Date"_qs, 1000, 1100, 1200, GenreRecherche::Date, {}, GenreCle::Date},
            {u"Nb"_qs, u"Nb"_qs, u"Nb"_qs, 500, 600, 700, GenreRecherche::Aucune, {}, GenreCle::Nombre},
        };
        config.fichierReglages = u"\\Propos\\Paramètres\\Essai.fic"_qs;
        config.nombreReglages = 4;
        config.colonnesReglees = 3;
        config.lit = [this](const Lecture&) { return std::make_unique<TroupeauEssai>(betes); };
        troupeau = std::make_unique<GrilleTroupeau>(&grille, &label, config);
    }

    QStringList colonne(int c) const {
        QStringList r;
        for (int l = 1; l < grille.Rows(); ++l) r << grille.TextMatrix(l, c);
        return r;
    }
    QList<int> teintees() const {
        QList<int> r;
        for (int l = 0; l < grille.Rows(); ++l)
            if (grille.CellBackColor(l, 3) == QColor(255, 255, 225)) r << l;
        return r;
    }
    QColor indicateur() const { return label.palette().color(QPalette::Window); }
};

QStringList nums(std::initializer_list<int> l) {
    QStringList r;
    for (int n : l) r << QString::number(n);
    return r;
}
}  // namespace

TEST_F(GrilleRegistre, ListagesRecherchesEtTrisSousLeTesteurDeModele) {
    QAbstractItemModelTester testeur(grille.modele(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The filtered reload: present, not deleted, the herd filter; newest first, even rows tinted.
    troupeau->Recharge();
    EXPECT_EQ(colonne(0), nums({5, 4, 1}));
    EXPECT_EQ(teintees(), QList<int>({2}));
    EXPECT_EQ(grille.ColWidth(1), 2000);
    Module1.OptionTroupeau = 2;
    troupeau->Recharge();
    EXPECT_EQ(colonne(0), nums({4}));
    Module1.OptionTroupeau = 1;
    Module1.OptionSortis = 1;
    troupeau->Recharge();
    EXPECT_EQ(colonne(0), nums({5, 2, 1}));
    EXPECT_EQ(troupeau->listeCourante(), std::vector<int>({1, 2, 5}));

    // A date search over the current list; rows in its order, odd rows tinted.
    CritereRecherche c;
    c.accepte = [](const QStringList& v) { return v.first() == u"01/02/2024"_qs; };
    EXPECT_EQ(troupeau->cherche(2, c), 2);
    EXPECT_EQ(colonne(0), nums({1, 5}));
    EXPECT_EQ(grille.TextMatrix(0, 1), u"Nom cherché"_qs);
    EXPECT_EQ(colonne(1), QStringList({u"ÉGLANTINE"_qs, u"EVA"_qs}));
    EXPECT_EQ(teintees(), QList<int>({1}));

    // Nothing found: the message, and the rows stay.
    c.valeur = u"rien"_qs;
    c.accepte = [](const QStringList&) { return false; };
    repondOK();
    EXPECT_EQ(troupeau->cherche(1, c), 0);
    EXPECT_EQ(repondeur.boites.last().texte, u"rien\r Rien en fichier"_qs);
    EXPECT_EQ(colonne(0), nums({1, 5}));

    // Animals deleted since the listing are never found; with none left to examine, the message
    // carries no value.
    c.accepte = {};
    betes[0].supprime = true;
    EXPECT_EQ(troupeau->cherche(1, c), 1);
    EXPECT_EQ(colonne(0), nums({5}));
    betes[4].supprime = true;
    repondOK();
    EXPECT_EQ(troupeau->cherche(1, c), 0);
    EXPECT_EQ(repondeur.boites.last().texte, u"\r Rien en fichier"_qs);
    betes[0].supprime = betes[4].supprime = false;

    // "Ensemble": every animal not deleted; odd rows tinted; its widths.
    troupeau->Ensemble();
    EXPECT_EQ(colonne(0), nums({5, 4, 2, 1}));
    EXPECT_EQ(teintees(), QList<int>({1, 3}));
    EXPECT_EQ(grille.ColWidth(1), 2100);

    // Sorts: texts without regard to case or accents, numbers as numbers.
    troupeau->trie(1, true);
    EXPECT_EQ(colonne(0), nums({2, 4, 1, 5}));
    EXPECT_EQ(grille.TextMatrix(0, 1), u"Nom trié"_qs);
    troupeau->trie(3, true);
    EXPECT_EQ(colonne(3), QStringList({u"5"_qs, u"05"_qs, u"99"_qs, u"100"_qs}));
    troupeau->trie(2, false);
    EXPECT_EQ(colonne(0), nums({5, 1, 4, 2}));  // equal dates keep their order; no date last
    EXPECT_EQ(teintees(), QList<int>({1, 3}));

    // An empty herd: the heading and one row.
    betes.clear();
    troupeau->Recharge();
    EXPECT_EQ(grille.Rows(), 2);
    troupeau->Ensemble();
    EXPECT_EQ(teintees(), QList<int>({1}));
    troupeau->trie(1, true);
    EXPECT_EQ(grille.Rows(), 2);
    EXPECT_TRUE(teintees().isEmpty());
}

// A sort orders the rows by their keys without writing the rows not yet shown; those already
// written (here row 1, read) are sorted with the others.
TEST_F(GrilleRegistre, TriSansEcrireLesLignesEnAttente) {
    troupeau->Ensemble();
    EXPECT_EQ(grille.TextMatrix(1, 0), u"5"_qs);
    lignesEcrites = 0;
    troupeau->trie(1, true);
    EXPECT_EQ(lignesEcrites, 0);
    troupeau->trie(2, true);
    EXPECT_EQ(lignesEcrites, 0);
    EXPECT_EQ(colonne(0), nums({2, 4, 1, 5}));
    EXPECT_EQ(lignesEcrites, 4);
    troupeau->trie(1, false);
    EXPECT_EQ(colonne(0), nums({5, 1, 4, 2}));
}

TEST_F(GrilleRegistre, ReglagesEtDetails) {
    ecrit(config.fichierReglages, "1,0,1,0\r\n");
    troupeau->Recharge();
    EXPECT_EQ(grille.ColWidth(2), 0);
    EXPECT_EQ(grille.ColWidth(3), 500);  // flag 4 governs no column
    EXPECT_EQ(indicateur(), QColor(255, 0, 0));
    troupeau->Details();
    EXPECT_EQ(indicateur(), QColor(0, 255, 0));
    EXPECT_EQ(grille.ColWidth(2), 1000);
    // The settings saved: their own widths, green, then red for a hidden column.
    troupeau->appliqueReglages({1, 1, 0, 0});
    EXPECT_EQ(grille.ColWidth(1), 2200);
    EXPECT_EQ(grille.ColWidth(2), 1200);
    EXPECT_EQ(grille.ColWidth(3), 0);
    EXPECT_EQ(indicateur(), QColor(255, 0, 0));
    troupeau->appliqueReglages({1, 1, 1, 0});
    EXPECT_EQ(indicateur(), QColor(0, 255, 0));
    EXPECT_EQ(troupeau->litReglages(), std::vector<int>({1, 0, 1, 0}));
}

TEST(OrdreDesTris, ClesDeChaqueGenre) {
    Module1.DateJour = u"14/03/2026"_qs;
    const std::vector<QString> v = {u""_qs, u"éte"_qs, u"Eau"_qs, u"fable"_qs, u"abc"_qs};
    auto valeur = [&](int n) { return v[size_t(n)]; };
    EXPECT_EQ(Tris::ordonne({0, 1, 2, 3, 4}, GenreCle::Texte, valeur, true), std::vector<int>({0, 4, 2, 1, 3}));
    EXPECT_EQ(Tris::ordonne({0, 1, 2, 3, 4}, GenreCle::Texte, valeur, false), std::vector<int>({3, 1, 2, 4, 0}));
    const std::vector<QString> dates = {u"01/01/2026"_qs, u"__/__/____"_qs, u"01/01/2025"_qs, u"01/01/2030"_qs, u""_qs};
    auto date = [&](int n) { return dates[size_t(n)]; };
    // Ages: a birth after the working date has none.
    EXPECT_EQ(Tris::ordonne({0, 1, 2, 3, 4}, GenreCle::Age, date, true), std::vector<int>({1, 3, 4, 0, 2}));
    EXPECT_EQ(Tris::ordonne({0, 1, 2, 3, 4}, GenreCle::Date, date, false), std::vector<int>({3, 0, 2, 1, 4}));
    EXPECT_EQ(Tris::ordonne({0, 1, 2}, GenreCle::Aucune, date, false), std::vector<int>({0, 1, 2}));
}

TEST(OrdreDesTris, TextesAlphabetiques) {
    // Blanks, then punctuation, digits and letters; case aside; a text before its longer ones; equal
    // texts keep their order either way. With an accented text among them, the same order.
    std::vector<QString> v = {u"fr2"_qs, u"FR1_9"_qs, u"Fr1 9"_qs, u"fr1-9"_qs, u"FR10"_qs, u"fr1"_qs, u"FR2"_qs, u""_qs};
    auto valeur = [&](int n) { return v[size_t(n)]; };
    std::vector<int> tous = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Tris::ordonne(tous, GenreCle::Texte, valeur, true), std::vector<int>({7, 5, 2, 1, 3, 4, 0, 6}));
    EXPECT_EQ(Tris::ordonne(tous, GenreCle::Texte, valeur, false), std::vector<int>({0, 6, 4, 3, 1, 2, 5, 7}));
    v.push_back(u"fr1é"_qs);
    tous.push_back(8);
    EXPECT_EQ(Tris::ordonne(tous, GenreCle::Texte, valeur, true), std::vector<int>({7, 5, 2, 1, 3, 4, 8, 0, 6}));
    EXPECT_EQ(Tris::ordonne(tous, GenreCle::Texte, valeur, false), std::vector<int>({0, 6, 8, 4, 3, 1, 2, 5, 7}));
}

namespace {
class ImpressionEssai : public Banc {
protected:
    Grille registre;
    Grille table;
    ConfigImpression config{{{u"Nom"_qs, 7000, {1}}, {u"Nb"_qs, 3000, {2, 3}}}, u"Essai - "_qs, 14200, 14685, 50};

    void SetUp() override {
        Banc::SetUp();
        Module1.DateJour = u"14/03/2026"_qs;
        registre.setCols(4);
        registre.setRows(121);
        for (int l = 1; l <= 120; ++l) {
            registre.setTextMatrix(l, 1, u"Bête %1"_qs.arg(l));
            registre.setTextMatrix(l, 2, u" A "_qs);
            registre.setTextMatrix(l, 3, u"%1 "_qs.arg(l));
        }
    }
};
}  // namespace

TEST_F(ImpressionEssai, PagesDeCinquanteLignes) {
    // No farm sheet: its values print empty.
    imprimante.choisit();
    ASSERT_TRUE(ImpressionRegistre(registre, table, config));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 3);
    const int lignes[3] = {50, 51, 22};  // title row counted, then rows 1-49, 50-99, 100-120
    for (int p = 0; p < 3; ++p) {
        const QStringList t = d.pages[p].contenu();
        ASSERT_EQ(t.size(), 3 + 2 * lignes[p]) << p;
        EXPECT_EQ(t[0], u" - N° exploitation :     "_qs);
        EXPECT_EQ(t[1], u"Essai - 14/03/2026"_qs);
        EXPECT_EQ(t[2], u"Page  %1"_qs.arg(p + 1));
        EXPECT_EQ(t[3], u" Nom"_qs);
        EXPECT_TRUE(d.pages[p].textes[3].gras);
        EXPECT_FALSE(d.pages[p].textes[5].gras);
        EXPECT_EQ(d.pages[p].traits.size(), 1 + 5 * lignes[p]);
    }
    EXPECT_EQ(d.pages[0].contenu().mid(5, 2), QStringList({u" Bête 1"_qs, u" A1"_qs}));
    EXPECT_EQ(d.pages[1].contenu().mid(5, 2), QStringList({u" Bête 50"_qs, u" A50"_qs}));
    EXPECT_EQ(d.pages[2].contenu().last(), u" A120"_qs);
    EXPECT_EQ(table.Rows(), 121);
    EXPECT_EQ(table.TextMatrix(0, 1), u"Nb"_qs);

    // The first row under the heading starts 10 twips below its rule, the next one at its bottom.
    const PageImprimee& p = d.pages[0];
    const double regle = p.traits[0].y1;
    EXPECT_EQ(p.textes[3].y, regle + 10);
    EXPECT_EQ(p.traits[1].y1, p.textes[5].y);
}

TEST_F(ImpressionEssai, EchecsEtAnnulation) {
    imprimante.annule();
    EXPECT_FALSE(ImpressionRegistre(registre, table, config));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    imprimante.echoue();
    repondOK();
    EXPECT_FALSE(ImpressionRegistre(registre, table, config));
    EXPECT_EQ(repondeur.boites.last().texte, u"Erreur d'impression"_qs);
    imprimante.panne = true;
    imprimante.choisit();
    repondOK();
    EXPECT_FALSE(ImpressionRegistre(registre, table, config));
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_TRUE(imprimante.documents.isEmpty());
}
