// The growth register's searches (narrowing step by step, a search without result reloading the
// register) and its sorts.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "BancViande.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"

namespace {
class RechercheViande : public BancViande {
protected:
    void SetUp() override {
        BancViande::SetUp();
        // Three lots, the second deleted; the third took the first one's name.
        QByteArray lots;
        lots += Octets(398).entier(0, 1).entier(2, 0).entier(4, 1).texte(6, u"Engrais A"_qs, 40).texte(46, u"Salle 1"_qs, 40);
        lots += Octets(398).entier(0, 2).entier(2, 0).entier(4, 2).texte(6, u"@@@"_qs, 40);
        lots += Octets(398).entier(0, 3).entier(2, 0).entier(4, 3).texte(6, u"Engrais A"_qs, 40).texte(46, u"Salle 2"_qs, 40);
        ecrit(u"\\Identite\\Lots.fic"_qs, lots);
        ecrit(u"\\Identite\\CourLots.fic"_qs, "3\r\n");
        // A third weighing of the lot, in the range.
        ajoute({.ident = u"FR12345_2025_00005"_qs, .date = u"01/03/2026"_qs, .poids = u"88"_qs, .pn = u"1.1"_qs, .age = 170,
                .nom = u"Nina"_qs, .categorie = u"Truies"_qs, .lot = u"0001 Engrais A"_qs});
    }

    CadresRecherche* cadres(Viande& f) { return f.cadres(); }
    QPushButton* chercher(Viande& f, int k) { return f.controle<QPushButton>(u"CommandChercher(%1)"_qs.arg(k)); }
};
}  // namespace

TEST_F(RechercheViande, ChaqueCadreCherchePuisResserre) {
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"9"_qs, u"8"_qs, u"5"_qs, u"2"_qs}));
    // Only the frames of its columns.
    for (int k : {1, 2, 3, 5, 8, 10}) EXPECT_NE(cadres(f)->FrameRecherche(k), nullptr) << k;
    for (int k : {4, 6, 7, 9}) EXPECT_EQ(cadres(f)->FrameRecherche(k), nullptr) << k;

    // Weighing dates: both ends in, rows in the order they had.
    menu(f, 1, 5, u"MenuFlotRecherche"_qs);
    QGroupBox* cadreDate = cadres(f)->FrameRecherche(8);
    EXPECT_TRUE(cadreDate->isVisible());
    EXPECT_EQ(cadreDate->title(), u"Date"_qs);
    auto* du = f.controle<ChampDateMasque>(u"MaskEdBoxDate(0)"_qs);
    auto* au = f.controle<ChampDateMasque>(u"MaskEdBoxDate(1)"_qs);
    EXPECT_EQ(au->text(), u"14/03/2026"_qs);
    du->setText(u"02/04/2025"_qs);
    au->setText(u"01/03/2026"_qs);
    clique(chercher(f, 8));
    EXPECT_EQ(colonne(g, 0), QStringList({u"9"_qs, u"8"_qs}));
    EXPECT_FALSE(cadreDate->isVisible());
    EXPECT_EQ(g->CellBackColor(1, 2), QColor(255, 255, 225));

    // The lot among what the first search found: the grid of lots, the highest first and chosen,
    // the deleted one left out.
    menu(f, 1, 7, u"MenuFlotRecherche"_qs);
    Grille* lots = f.controle<Grille>(u"Grid10"_qs);
    EXPECT_EQ(colonne(lots, 1), QStringList({u"0003"_qs, u"0001"_qs}));
    EXPECT_EQ(colonne(lots, 3), QStringList({u"Salle 2"_qs, u"Salle 1"_qs}));
    EXPECT_EQ(lots->TextMatrix(1, 2), u"Engrais A"_qs);
    clique(chercher(f, 10));
    EXPECT_EQ(colonne(g, 0), QStringList({u"8"_qs}));

    // A search without result: its message, then the whole register again.
    menu(f, 1, 3, u"MenuFlotRecherche"_qs);
    EXPECT_EQ(cadres(f)->FrameRecherche(3)->title(), u"Ordre"_qs);
    tape(f.controle<QLineEdit>(u"Text(3)"_qs), u"Rosette"_qs);
    repondOK();
    clique(chercher(f, 3));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Rosette\r Rien en fichier"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"9"_qs, u"8"_qs, u"5"_qs, u"2"_qs}));
    EXPECT_FALSE(cadres(f)->FrameRecherche(3)->isVisible());
    // The name, over the whole register now.
    menu(f, 1, 3, u"MenuFlotRecherche"_qs);
    clique(chercher(f, 3));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs}));
}

TEST_F(RechercheViande, IdentificationBandeCategorieEtDatePrevue) {
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    struct Cas {
        int colonne;
        std::function<void()> saisie;
        int cadre;
        QStringList lignes;
    };
    const Cas cas[] = {
        // Country code and the number padded to 16 characters.
        {1, [&] { f.controle<QLineEdit>(u"TextNb(1)"_qs)->setText(u"12345_2025_00001"_qs); }, 1, {u"2"_qs}},
        // The rank in four digits or fewer, compared as a number.
        {2, [&] { f.controle<QLineEdit>(u"TextNb(2)"_qs)->setText(u"0012"_qs); }, 2, {u"5"_qs}},
        {2, [&] { f.controle<QLineEdit>(u"TextNb(2)"_qs)->setText(u"12"_qs); }, 2, {u"5"_qs}},
        // Two categories ticked.
        {4,
         [&] {
             auto* l = f.controle<QListWidget>(u"ListeRecherches"_qs);
             for (int i = 0; i < l->count(); ++i)
                 l->item(i)->setSelected(l->item(i)->text().trimmed() == u"Truies" || l->item(i)->text().trimmed() == u"Porcelets <8 kg");
         },
         5, {u"9"_qs, u"5"_qs}},
        // Estimated dates: a weighing without one is never kept.
        {17,
         [&] {
             f.controle<ChampDateMasque>(u"MaskEdBoxDate(0)"_qs)->setText(u"01/01/2026"_qs);
             f.controle<ChampDateMasque>(u"MaskEdBoxDate(1)"_qs)->setText(u"31/12/2026"_qs);
         },
         8, {u"8"_qs, u"2"_qs}},
    };
    for (const Cas& c : cas) {
        f.Recharge();
        menu(f, 1, c.colonne, u"MenuFlotRecherche"_qs);
        c.saisie();
        clique(chercher(f, c.cadre));
        EXPECT_EQ(colonne(g, 0), c.lignes) << c.colonne;
    }
    EXPECT_EQ(f.controle<QLineEdit>(u"TextNb(1)"_qs)->text(), u"12345_2025_00001"_qs);
    // A rank of five characters is refused.
    f.Recharge();
    menu(f, 1, 2, u"MenuFlotRecherche"_qs);
    f.controle<QLineEdit>(u"TextNb(2)"_qs)->setText(u"abc"_qs);
    repondOK();
    clique(chercher(f, 2));
    EXPECT_EQ(repondeur.boites.last().texte, u"ANNEE - Nombre incorrect"_qs);
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_TRUE(cadres(f)->FrameRecherche(2)->isVisible());
}

TEST_F(RechercheViande, LeCadreGardeSaColonneEtLesDatesSontControlees) {
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    // The date frame opened for "Date Prév", then a double-click on "Poids": its "Chercher" still
    // tests the estimated dates.
    menu(f, 1, 17, u"MenuFlotRecherche"_qs);
    EXPECT_EQ(cadres(f)->FrameRecherche(8)->title(), u"Date Prév"_qs);
    auto* du = f.controle<ChampDateMasque>(u"MaskEdBoxDate(0)"_qs);
    auto* au = f.controle<ChampDateMasque>(u"MaskEdBoxDate(1)"_qs);
    du->setText(u"01/05/2026"_qs);
    au->setText(u"31/12/2026"_qs);
    doubleClique(f, 2, 10);
    f.MenuFlot()->hide();
    clique(chercher(f, 8));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs}));

    // Leaving "Du" after "au": the message, "Du" emptied.
    f.Recharge();
    menu(f, 1, 5, u"MenuFlotRecherche"_qs);
    du->setFocus();
    du->setText(u"20/05/2026"_qs);
    repondOK();
    quitteChamp(du);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Production de Viande - Dates Début et Fin"_qs);
    EXPECT_EQ(du->text(), u"__/__/____"_qs);
    EXPECT_EQ(au->text(), u"14/03/2026"_qs);
    // Leaving a box of the register's range never asks.
    auto* debut = f.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs);
    debut->setFocus();
    quitteChamp(debut);
    EXPECT_EQ(repondeur.boites.size(), 1);
    // "Chercher" with an empty "Du": refused, "au" back to the working date.
    au->setText(u"01/01/2026"_qs);
    repondOK();
    clique(chercher(f, 8));
    EXPECT_EQ(repondeur.boites.last().titre, u"Consultations - Dates Début et Fin"_qs);
    EXPECT_EQ(au->text(), u"14/03/2026"_qs);
    EXPECT_EQ(g->Rows(), 5);
}

TEST_F(RechercheViande, TrisDansLesDeuxSens) {
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    struct Cas {
        int colonne;
        QStringList croissant, decroissant;
    };
    // Each sort starts from the rows the one before left.
    const Cas cas[] = {
        // Negative and decimal deviations as numbers; an empty deviation counts as 0.
        {11, {u"8"_qs, u"2"_qs, u"9"_qs, u"5"_qs}, {u"5"_qs, u"9"_qs, u"2"_qs, u"8"_qs}},
        // Estimated dates: the rows without one kept, first going up and last going down.
        {17, {u"5"_qs, u"9"_qs, u"8"_qs, u"2"_qs}, {u"2"_qs, u"8"_qs, u"5"_qs, u"9"_qs}},
        // The age by its days, whatever unit it shows.
        {9, {u"9"_qs, u"2"_qs, u"5"_qs, u"8"_qs}, {u"8"_qs, u"5"_qs, u"2"_qs, u"9"_qs}},
        // Texts alphabetically; equal ones keep their order.
        {4, {u"5"_qs, u"8"_qs, u"2"_qs, u"9"_qs}, {u"9"_qs, u"8"_qs, u"2"_qs, u"5"_qs}},
    };
    for (const Cas& c : cas) {
        menu(f, 1, c.colonne, u"MenuFlotTriPlus"_qs);
        EXPECT_EQ(colonne(g, 0), c.croissant) << c.colonne;
        menu(f, 1, c.colonne, u"MenuFlotTriMoins"_qs);
        EXPECT_EQ(colonne(g, 0), c.decroissant) << c.colonne;
    }
    // Sorted rows tinted 1, 3 ...; no chosen cell left.
    EXPECT_EQ(g->CellBackColor(1, 4), QColor(255, 255, 225));
    EXPECT_EQ(g->CellBackColor(2, 4), QColor(255, 255, 255));
    // A search after a sort keeps the order of the last load.
    menu(f, 1, 5, u"MenuFlotRecherche"_qs);
    f.controle<ChampDateMasque>(u"MaskEdBoxDate(0)"_qs)->setText(u"01/01/2025"_qs);
    clique(chercher(f, 8));
    EXPECT_EQ(colonne(g, 0), QStringList({u"9"_qs, u"8"_qs, u"5"_qs, u"2"_qs}));
}
