// The herd picker of the growth register: its list under the register's herd filter with each
// animal's latest weighing, the pick into the strip, its searches and its sorts.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>

#include "BancViande.h"
#include "growth/Viande_ListeTroupeau.h"
#include "growth/Viande_Pesee.h"
#include "platform/Horloge.h"
#include "ui/CadresRecherche.h"

namespace {
struct Animal {
    QString ident;
    int bande = 0;
    QString nom;
    int destination = 0;
    QString sortie = u" "_qs;
    QString nb;
    QString naissance, pn, categorie, lot;
};

// The 1288 bytes of an identity record, member by member at the offsets of its table.
QByteArray ficheAnimal(int n, const Animal& a) {
    return Octets(1288)
        .entier(0, n)
        .texte(4, a.ident, 20)
        .entier(24, a.bande)
        .texte(26, a.nom, 40)
        .entier(106, a.destination)
        .entier(108, 0)
        .texte(150, a.sortie, 1)
        .texte(200, a.naissance, 10)
        .texte(215, a.pn, 10)
        .texte(622, a.nb, 10)
        .texte(872, a.categorie, 40)
        .texte(914, a.lot, 40);
}

class TroupeauViande : public BancViande {
protected:
    void SetUp() override {
        BancViande::SetUp();
        horloge(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        QByteArray f;
        // 180 days old at the working date; its weighings are records 1 and 2.
        f += ficheAnimal(1, {.ident = u"FR12345_2025_00001"_qs, .nom = u"Rosette"_qs, .destination = 1, .naissance = u"15/09/2025"_qs,
                             .pn = u"1.5"_qs, .categorie = u"Porcs à l'engrais"_qs, .lot = u"0003 Engrais A"_qs});
        // Left the farm: listed only with "Sortis"; its latest record (4) has no weight.
        f += ficheAnimal(2, {.ident = u"FR12345_2025_00002"_qs, .nom = u"Perle"_qs, .sortie = u"V"_qs, .nb = u"00"_qs,
                             .naissance = u"16/09/2025"_qs, .pn = u"1.4"_qs});
        // A group that has left with animals remaining: listed; its weighing is record 5.
        f += ficheAnimal(3, {.ident = u"LOT2025001"_qs, .bande = 12, .nom = u"Lot A"_qs, .destination = 1, .sortie = u"V"_qs,
                             .nb = u"05"_qs, .categorie = u"Porcelets <8 kg"_qs, .lot = u"0004 Post-sevrage"_qs});
        // The same identification under another rank: none of the rank 12's weighings.
        f += ficheAnimal(4, {.ident = u"LOT2025001"_qs, .bande = 2, .nom = u"Lot B"_qs, .destination = 1});
        f += Octets(1288, '\0').texte(4, u"@@@"_qs, 20);
        // No birth date; records 6 (dated later) and 7 (the highest number).
        f += ficheAnimal(6, {.ident = u"FR12345_2025_00003"_qs, .nom = u"bella"_qs});
        ecrit(u"\\Identite\\Identites.fic"_qs, f);
        ecrit(u"\\Identite\\CourIdentites.fic"_qs, "6\r\n");
    }

    // The register, then "Elevage".
    Viande_ListeTroupeau& ouvrePicker(Viande& v) {
        clique(v.controle<QPushButton>(u"Command0(0)"_qs));
        auto& t = Fenetres::get<Viande_ListeTroupeau>();
        EXPECT_TRUE(t.isVisible());
        return t;
    }
    static void menuPicker(Viande_ListeTroupeau& t, int l, int c, const QString& element) {
        Grille* g = t.Grid1();
        g->setRow(l);
        g->setCol(c);
        t.Grid1_DblClick();
        ASSERT_TRUE(t.MenuFlot()->isVisible());
        QAction* a = t.MenuFlot()->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
};
}  // namespace

TEST_F(TroupeauViande, ListeLeTroupeauFiltreAvecLaDernierePesee) {
    // Column 10 ("Poids") switched off.
    ecrit(u"\\Propos\\Paramètres\\ViandeParamètres.fic"_qs, "1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1\r\n");
    Viande& v = ouvreViande();
    Module1.DateJour = u"01/01/2020"_qs;
    Viande_ListeTroupeau& t = ouvrePicker(v);
    EXPECT_EQ(t.Caption(), u"Tramivo - KESTRANE - Liste des animaux de l'exploitation - Ferme du Val"_qs);
    // The load sets the working date to today.
    EXPECT_EQ(QString(Module1.DateJour), u"14/03/2026"_qs);
    Grille* g = t.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"6"_qs, u"4"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(ligne(g, 4), QStringList({u"1"_qs, u"FR12345_2025_00001"_qs, u"000"_qs, u"Rosette"_qs, u"Porcs à l'engrais"_qs,
                                        u"14/03/2026"_qs, u"1"_qs, u"0003 Engrais A"_qs, u"1.5"_qs, u"5 mois"_qs, u"95.2"_qs,
                                        u"-3.4"_qs, u"520"_qs, u"+12"_qs, u"Bonne"_qs, u"2"_qs, u"Boite un peu"_qs,
                                        u"20/05/2026"_qs, u"115"_qs, u"2"_qs}));
    // The highest record number, not the latest date; no birth date, no age.
    EXPECT_EQ(g->TextMatrix(1, 10), u"20"_qs);
    EXPECT_EQ(g->TextMatrix(1, 19), u"7"_qs);
    EXPECT_EQ(g->TextMatrix(1, 9), QString());
    // Each rank its own weighings: none for rank 2, record 5 for rank 12.
    for (int c : {5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) EXPECT_EQ(g->TextMatrix(2, c), QString()) << c;
    EXPECT_EQ(g->TextMatrix(2, 2), u"002"_qs);
    EXPECT_EQ(g->TextMatrix(3, 2), u"012"_qs);
    EXPECT_EQ(g->TextMatrix(3, 6), u"25"_qs);
    EXPECT_EQ(g->TextMatrix(3, 19), u"5"_qs);
    // Odd rows tinted, the switched-off column hidden, "Ordre" always hidden.
    EXPECT_EQ(g->CellBackColor(1, 1), QColor(255, 255, 225));
    EXPECT_NE(g->CellBackColor(2, 1), QColor(255, 255, 225));
    EXPECT_EQ(g->ColWidth(10), 0);
    EXPECT_EQ(g->ColWidth(3), 0);
    EXPECT_EQ(g->ColWidth(1), 2000);

    // The register's herd filter reaches the picker at its next opening.
    struct Cas {
        int option;
        bool sortis;
        QStringList lignes;
    };
    const Cas cas[] = {{1, false, {u"6"_qs}},
                       {1, true, {u"6"_qs, u"2"_qs}},
                       {2, false, {u"4"_qs, u"3"_qs, u"1"_qs}},
                       {0, true, {u"6"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}}};
    for (const Cas& c : cas) {
        t.decharger();
        clique(v.controle<QRadioButton>(u"Option1(%1)"_qs.arg(c.option)));
        auto* sortis = v.controle<QCheckBox>(u"Check1"_qs);
        if (sortis->isChecked() != c.sortis) clique(sortis);
        ouvrePicker(v);
        EXPECT_EQ(colonne(t.Grid1(), 0), c.lignes) << c.option << c.sortis;
    }
    // The exited animal's latest record, without a weight.
    EXPECT_EQ(t.Grid1()->TextMatrix(4, 5), u"01/03/2026"_qs);
    EXPECT_EQ(t.Grid1()->TextMatrix(4, 9), u"179 jours"_qs);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(TroupeauViande, LeBoutonDroitEnvoieLAnimalALaBande) {
    Viande& v = ouvreViande();
    Viande_ListeTroupeau& t = ouvrePicker(v);
    Grille* g = t.Grid1();
    // The header row picks nothing.
    g->setRow(0);
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    laisseFiler();
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(v.bande()->estVide());
    // The selected row, every cell, hidden ones included; the picker closes.
    const QStringList choisie = ligne(g, 3);
    choisitLigne(g, 3);
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    laisseFiler();
    EXPECT_EQ(ligne(v.Grid2(), 1), choisie);
    EXPECT_EQ(v.Grid2()->TextMatrix(1, 0), u"3"_qs);
    EXPECT_EQ(v.bande()->origine(), BandePesee::Origine::Troupeau);
    EXPECT_FALSE(t.estChargee());
    // The weighing sheet opens on it, with the weighings of its own rank only.
    auto& feuille = Fenetres::get<Viande_Pesee>();
    EXPECT_TRUE(feuille.isVisible());
    EXPECT_EQ(feuille.LabelTitre(1)->text(), u"LOT2025001"_qs);
    EXPECT_EQ(colonne(feuille.Grid1(), 0), QStringList({u"5"_qs}));

    // Rosette's row shows "5 mois": the sheet counts 180 days from her birth date.
    Viande_ListeTroupeau& t2 = ouvrePicker(v);
    EXPECT_FALSE(feuille.estChargee());
    ASSERT_EQ(t2.Grid1()->TextMatrix(4, 9), u"5 mois"_qs);
    choisitLigne(t2.Grid1(), 4);
    QTest::mousePress(t2.Grid1()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    laisseFiler();
    ASSERT_TRUE(feuille.isVisible());
    EXPECT_EQ(feuille.TextGris0(0)->text(), u"180"_qs);
    EXPECT_EQ(feuille.TextGris0(7)->text(), u"1.5"_qs);
    EXPECT_EQ(feuille.LabelTitre(3)->text(), u"Rosette"_qs);
    EXPECT_EQ(colonne(feuille.Grid1(), 0), QStringList({u"2"_qs, u"1"_qs}));
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(TroupeauViande, RechercheSurToutLeFichierPuisTri) {
    Viande& v = ouvreViande();
    Viande_ListeTroupeau& t = ouvrePicker(v);
    Grille* g = t.Grid1();
    // The double-click on a column without menu chooses it and opens nothing.
    g->setRow(1);
    g->setCol(5);
    t.Grid1_DblClick();
    EXPECT_EQ(t.ColonneChoisie(), 5);
    EXPECT_FALSE(t.MenuFlot()->isVisible());

    // The identification: an animal that has left, which the list hides, is found.
    menuPicker(t, 1, 1, u"MenuFlotRecherche"_qs);
    QGroupBox* cadre1 = t.cadres()->FrameRecherche(1);
    ASSERT_TRUE(cadre1->isVisible());
    EXPECT_EQ(cadre1->title(), u"N° Identification"_qs);
    auto* pays = t.controle<QLineEdit>(u"Text(1)"_qs);
    auto* numero = t.controle<QLineEdit>(u"TextNb(1)"_qs);
    pays->setText(u"FR"_qs);
    numero->setText(u"12345_2025_00002"_qs);
    clique(t.controle<QPushButton>(u"CommandChercher(1)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 19), u"4"_qs);
    EXPECT_TRUE(cadre1->isVisible());

    // Nothing found: the message, then the whole list under the filter.
    numero->setText(u"12345_2025_00009"_qs);
    repondOK();
    clique(t.controle<QPushButton>(u"CommandChercher(1)"_qs));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"FR12345_2025_00009\r Rien en fichier"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"6"_qs, u"4"_qs, u"3"_qs, u"1"_qs}));

    // The rank.
    menuPicker(t, 1, 2, u"MenuFlotRecherche"_qs);
    t.controle<QLineEdit>(u"TextNb(2)"_qs)->setText(u"12"_qs);
    clique(t.controle<QPushButton>(u"CommandChercher(2)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"3"_qs}));

    // Sorts of the whole list on the names, letter case ignored; each row's figures follow it.
    menuPicker(t, 1, 2, u"MenuFlotEnsemble"_qs);
    menuPicker(t, 1, 3, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 3), QStringList({u"bella"_qs, u"Lot A"_qs, u"Lot B"_qs, u"Rosette"_qs}));
    menuPicker(t, 1, 3, u"MenuFlotTriMoins"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs, u"4"_qs, u"3"_qs, u"6"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 10), u"95.2"_qs);
    EXPECT_EQ(g->TextMatrix(4, 10), u"20"_qs);
    // The rank as its three-digit text; the category keeps the order.
    menuPicker(t, 1, 2, u"MenuFlotTriMoins"_qs);
    EXPECT_EQ(colonne(g, 2).first(), u"012"_qs);
    const QStringList avant = colonne(g, 0);
    menuPicker(t, 1, 4, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 0), avant);
}

// Ranks sort as numbers: 200 before 1000.
TEST_F(TroupeauViande, LesBandesSeTrientCommeDesNombres) {
    QByteArray f;
    const int bandes[] = {1000, 7, 200, 12};
    for (int i = 0; i < 4; ++i) f += ficheAnimal(i + 1, {.ident = u"FR12345_2025_0000%1"_qs.arg(i + 1), .bande = bandes[i]});
    ecrit(u"\\Identite\\Identites.fic"_qs, f);
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, "4\r\n");
    Viande& v = ouvreViande();
    Viande_ListeTroupeau& t = ouvrePicker(v);
    Grille* g = t.Grid1();
    menuPicker(t, 1, 2, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 2), QStringList({u"007"_qs, u"012"_qs, u"200"_qs, u"1000"_qs}));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"4"_qs, u"3"_qs, u"1"_qs}));
    menuPicker(t, 1, 2, u"MenuFlotTriMoins"_qs);
    EXPECT_EQ(colonne(g, 2), QStringList({u"1000"_qs, u"200"_qs, u"012"_qs, u"007"_qs}));
}
