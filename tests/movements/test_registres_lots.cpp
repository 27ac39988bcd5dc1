// The three printed registers of the lot module over the lot register's period: building
// occupancy, lot movements and head counts by lot and category; their rows, colours and prints.
#include <QGroupBox>

#include "BancLots.h"
#include "movements/RegistreLots.h"
#include "ui/ChampDateMasque.h"

namespace {
// Background expected on building heading rows, on odd rows of the movements register and on
// alternate lot names in the head count register; cells are compared to it exactly.
const QColor Teinte(255, 255, 225);

class RegistresLots : public BancLots {
protected:
    // The base setup runs first so the bench's files exist before the farm record is written over
    // them.
    void SetUp() override {
        BancLots::SetUp();
        // The first field becomes the farm name in every register caption, and the second, fourth,
        // fifth and sixth make up the printed header line; the third never shows.
        ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    }
    // Lots 1 to n, those not named deleted.
    void lotsVivants(int n, const QMap<int, QString>& noms) {
        // Each lot gets the same record, movement and lot number i; any number left out of the map
        // is named "@@@" and so reads as deleted, e.g. (12, {3, 12}) leaves only lots 3 and 12
        // alive.
        QList<Lot> l;
        for (int i = 1; i <= n; ++i) l << Lot{i, i, i, noms.value(i, u"@@@"_qs)};
        lots(l);
    }
    // The register opened over a period, then a register of its menu "Registres".
    RegistreLots& ouvreRegistre(const QString& du, const QString& au, const QString& element, const QString& fenetre) {
        Mouvements& m = ouvreMouvements();
        // Date fields 0 and 1 give the period's start and end; they are set before the menu entry
        // fires, and the printed titles show them as "du … au …".
        m.MaskEdBoxDate(0)->setText(du);
        m.MaskEdBoxDate(1)->setText(au);
        EXPECT_TRUE(declenche(&m, element));
        Fenetre* f = Fenetres::trouve(fenetre);
        EXPECT_TRUE(f && f->isVisible());
        // The window found by its name is taken to be the register opened by the menu entry.
        return *static_cast<RegistreLots*>(f);
    }
    const DocumentImprime& imprime(RegistreLots& r) {
        // Queues a "printer chosen" answer so the print dialog lets the document through to the
        // recording printer.
        imprimante.choisit();
        EXPECT_TRUE(declenche(&r, u"MenuImpr"_qs));
        return imprimante.document();
    }
    static QList<double> verticales(const PageImprimee& p) {
        // Collects the x of each vertical line (x1 equal to x2) once, in drawing order, so the
        // result lists the column edges left to right as drawn.
        QList<double> v;
        for (const TraitImprime& l : p.traits)
            if (l.x1 == l.x2 && !v.contains(l.x1)) v << l.x1;
        return v;
    }
};

TEST_F(RegistresLots, OccupationDesBatiments) {
    // The "@@@" building is deleted and gets no row; "Est" has an empty building part and still
    // gets a heading row.
    batiments({{u"Nord"_qs, u"Bât 1"_qs}, {u"@@@"_qs, u"Bât 9"_qs}, {u"Sud"_qs, u"Bât 2"_qs}, {u"Est"_qs, u""_qs}});
    // Against 01/01/2005–31/12/2005: movement 1 ends the day before and 4 starts the day after, so
    // both drop; 2, 3 and the open 5 stay; 6 belongs to a lot named "@@@…" and drops.
    mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2004"_qs, u"31/12/2004"_qs},
                {2, 0, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2004"_qs, u"01/01/2005"_qs, u"Fin"_qs},
                {3, 7, 7, u"Sept"_qs, u""_qs, u"Sud Bât 2"_qs, u"31/12/2005"_qs, u""_qs},
                {4, 0, 7, u"Sept"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/01/2006"_qs, u""_qs},
                {5, 0, 1234, u"Grand"_qs, u""_qs, u"Nord Bât 1"_qs, u"15/06/2003"_qs, u"__/__/____"_qs},
                {6, 0, 8, u"@@@Huit"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2005"_qs, u""_qs}});
    RegistreLots& r = ouvreRegistre(u"01/01/2005"_qs, u"31/12/2005"_qs, u"MenuRegistreBatiments"_qs, u"Mvts_Bat_Histo"_qs);
    EXPECT_EQ(r.Caption(), u"Tramivo - KESTRANE - Occupation des Bâtiments - Ferme du Val"_qs);
    Grille* g = r.Grid1();
    // Heading, "Nord Bât 1" with stays 2 and 5, "Sud Bât 2" with stay 3, then "Est": 1 + 3 + 2 + 1
    // = 7 rows.
    ASSERT_EQ(g->Rows(), 7);
    EXPECT_EQ(ligne(g, 0), QStringList({u""_qs, u"Site - Bâtiment"_qs, u"N°Lot"_qs, u"Nom Lot"_qs, u"Du"_qs, u"Au"_qs, u"Observation"_qs}));
    EXPECT_EQ(ligne(g, 1), QStringList({u""_qs, u"Nord Bât 1"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs}));
    // Lot numbers are padded to three digits; lot 1234, one digit wider, shows whole on the next
    // row.
    EXPECT_EQ(ligne(g, 2), QStringList({u""_qs, u""_qs, u"001"_qs, u"Un"_qs, u"01/06/2004"_qs, u"01/01/2005"_qs, u"Fin"_qs}));
    EXPECT_EQ(ligne(g, 3), QStringList({u""_qs, u""_qs, u"1234"_qs, u"Grand"_qs, u"15/06/2003"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(ligne(g, 4), QStringList({u""_qs, u"Sud Bât 2"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(ligne(g, 5), QStringList({u""_qs, u""_qs, u"007"_qs, u"Sept"_qs, u"31/12/2005"_qs, u""_qs, u""_qs}));
    // The site, a blank and the empty building part: the trailing blank is kept.
    EXPECT_EQ(g->TextMatrix(6, 1), u"Est "_qs);
    for (int l : {1, 4, 6}) EXPECT_EQ(g->CellBackColor(l, 3), Teinte) << l;
    for (int l : {2, 3, 5}) EXPECT_NE(g->CellBackColor(l, 3), Teinte) << l;

    const DocumentImprime& d = imprime(r);
    ASSERT_EQ(d.pages.size(), 1);
    const QStringList t = d.pages[0].contenu();
    // Three header texts, then six printed columns (the grid's column 0 is not printed) for each
    // of the 7 rows.
    ASSERT_EQ(t.size(), 3 + 6 * 7);
    EXPECT_EQ(t[0], u"Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"_qs);
    EXPECT_EQ(t[1], u"Registre d'occupation des Bâtiments -  du 01/01/2005  au  31/12/2005"_qs);
    EXPECT_EQ(t[2], u"Page  1"_qs);
    EXPECT_EQ(t.mid(3, 6), QStringList({u" Site - Bâtiment"_qs, u" N°Lot"_qs, u"    Nom Lot"_qs, u" Du"_qs, u" Au"_qs, u" Observation"_qs}));
    EXPECT_EQ(t.mid(9, 6), QStringList({u" Nord Bât 1"_qs, u" "_qs, u"           "_qs, u" "_qs, u" "_qs, u" "_qs}));
    EXPECT_EQ(t.mid(15, 6), QStringList({u" "_qs, u" 001"_qs, u"         Un"_qs, u" 01/06/2004"_qs, u" 01/01/2005"_qs, u" Fin"_qs}));
    // The hidden column takes no edge.
    EXPECT_EQ(verticales(d.pages[0]), QList<double>({200, 3881, 4439, 8120, 9335, 10550, 15546, 16638}));
    for (const TraitImprime& l : d.pages[0].traits)
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.x2, 15480);
        }
    // The grid keeps the padded names.
    EXPECT_EQ(g->TextMatrix(2, 3), u"        Un"_qs);
}

TEST_F(RegistresLots, OccupationSansMouvementEtSautDePage) {
    batiments({{u"Nord"_qs, u"Bât 1"_qs}});
    // With no movement the building's row is still there but carries no name.
    RegistreLots& vide = ouvreRegistre(u"01/01/2005"_qs, u"31/12/2005"_qs, u"MenuRegistreBatiments"_qs, u"Mvts_Bat_Histo"_qs);
    EXPECT_EQ(vide.Grid1()->Rows(), 2);
    EXPECT_TRUE(vide.Grid1()->TextMatrix(1, 1).isEmpty());
    // Closes the empty register so the next lookup by window name finds the new one.
    Fenetres::detruireTout();
    // One building and 58 stays: 60 rows, rows 50 to 59 on page 2 under the headings.
    QList<Lot> l;
    // All 58 stays are open and in the period; their remarks n1 to n58 show where page 2 starts.
    for (int i = 1; i <= 58; ++i) l << Lot{i, 0, 1, u"Un"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2005"_qs, u""_qs, u"n%1"_qs.arg(i)};
    mouvements(l);
    RegistreLots& r = ouvreRegistre(u"01/01/2005"_qs, u"31/12/2005"_qs, u"MenuRegistreBatiments"_qs, u"Mvts_Bat_Histo"_qs);
    ASSERT_EQ(r.Grid1()->Rows(), 60);
    const DocumentImprime& d = imprime(r);
    ASSERT_EQ(d.pages.size(), 2);
    // Page 1 takes 50 grid rows: heading, building and stays n1 to n48.
    EXPECT_EQ(d.pages[0].contenu().size(), 3 + 6 * 50);
    const QStringList t = d.pages[1].contenu();
    // Page 2 repeats the heading and prints the 10 rows left, n49 to n58, each as six texts.
    ASSERT_EQ(t.size(), 3 + 6 * 11);
    EXPECT_EQ(t[2], u"Page  2"_qs);
    EXPECT_EQ(t[3], u" Site - Bâtiment"_qs);
    // Text 9 starts the first data row; its sixth text is the remark column.
    EXPECT_EQ(t[9 + 5], u" n49"_qs);
    // A cancelled print says nothing.
    imprimante.annule();
    EXPECT_TRUE(declenche(&r, u"MenuImpr"_qs));
    // The cancelled dialog adds no document to the one already recorded.
    EXPECT_EQ(imprimante.documents.size(), 1);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(RegistresLots, MouvementsDesLots) {
    lotsVivants(12, {{3, u"Trois"_qs}, {12, u"Douze"_qs}});
    QList<Lot> m;
    // Movements not in the map belong to lot 5, which lotsVivants left deleted, so none of them is
    // listed.
    const QMap<int, int> lotDe{{2, 3}, {5, 3}, {4, 12}, {9, 12}, {15, 12}};
    for (int k = 1; k <= 16; ++k) {
        const int lot = lotDe.value(k, 5);
        m << Lot{k, 0, lot, lot == 3 ? u"Trois"_qs : lot == 12 ? u"Douze"_qs : u"Cinq"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2025"_qs, u""_qs};
    }
    // A stay of lot 12 closed before the period is left out.
    m[15] = Lot{16, 0, 12, u"Douze"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/01/2020"_qs, u"01/02/2020"_qs};
    mouvements(m);
    Mouvements& reg = ouvreMouvements();
    // Selects row 2 of the movements grid before the register opens, to check that opening it
    // leaves that selection alone.
    reg.Grid1()->setRow(2);
    RegistreLots& r = ouvreRegistre(u"15/03/2025"_qs, u"14/03/2026"_qs, u"MenuRegistreLots"_qs, u"Mvts_Lots_Histo"_qs);
    // The register's selection stays where it was.
    EXPECT_EQ(reg.Grid1()->RowSel(), 2);
    Grille* g = r.Grid1();
    // Rows group by lot, lot 3 first, and keep movement order within a lot; movement 16 of lot 12
    // ended in 2020 and is left out.
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"5"_qs, u"4"_qs, u"9"_qs, u"15"_qs}));
    // Lot numbers here take four digits, and an open end date shows as ten blanks.
    EXPECT_EQ(ligne(g, 1), QStringList({u"2"_qs, u"0003"_qs, u"Trois"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/06/2025"_qs, u"          "_qs, u""_qs}));
    const QColor blanc(255, 255, 255), noir(0, 0, 0);
    // Number and name are black on a lot's first row and white on its repeats: rows 2, 4 and 5
    // repeat lots 3 and 12.
    const QColor couleurs[] = {noir, blanc, noir, blanc, blanc};
    for (int l = 1; l <= 5; ++l) {
        EXPECT_EQ(g->CellForeColor(l, 1), couleurs[l - 1]) << l;
        EXPECT_EQ(g->CellForeColor(l, 2), couleurs[l - 1]) << l;
        EXPECT_EQ(g->CellBackColor(l, 4) == Teinte, l % 2 == 1) << l;
    }

    const DocumentImprime& d = imprime(r);
    const QStringList t = d.pages[0].contenu();
    EXPECT_EQ(t[1], u"Registre des Mouvements de Lots d'animaux -  du 15/03/2025  au  14/03/2026"_qs);
    ASSERT_EQ(t.size(), 3 + 6 * 6);
    EXPECT_EQ(t.mid(3, 6), QStringList({u" N° Lot"_qs, u" Nom du Lot"_qs, u" Site - Bâtiment"_qs, u" Du"_qs, u" Au"_qs, u" Observation"_qs}));
    EXPECT_EQ(t.mid(9, 2), QStringList({u" 0003"_qs, u" Trois"_qs}));
    // A repeated lot prints blanks in the number and name columns, while its grid cell holds a
    // single blank.
    EXPECT_EQ(t.mid(15, 2), QStringList({u"  "_qs, u"  "_qs}));
    EXPECT_EQ(t.mid(21, 2), QStringList({u" 0012"_qs, u" Douze"_qs}));
    EXPECT_EQ(g->TextMatrix(2, 1), u" "_qs);
}

TEST_F(RegistresLots, EffectifsParLotEtCategorie) {
    lotsVivants(12, {{3, u"Trois"_qs}, {7, u"Sept"_qs}, {12, u"Douze"_qs}});
    // Animal 7 has no lot and animal 8 is deleted, so neither adds to any count; lot 3 still gets
    // an empty row.
    animaux({{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0012 Douze"_qs},
             {2, u"FR2"_qs, 0, u" "_qs, u"01"_qs, u"  Truies "_qs, u"0012 Douze"_qs},
             {3, u"FR3"_qs, 0, u" "_qs, u"01"_qs, u"truies"_qs, u"0012 Douze"_qs},
             {4, u"LOT1"_qs, 2, u" "_qs, u"25"_qs, u"Porcs à l'engrais"_qs, u"0012 Douze"_qs},
             {5, u"FR5"_qs, 0, u"V"_qs, u""_qs, u"Truies"_qs, u"0007 Sept"_qs},
             {6, u"LOT2"_qs, 3, u"V"_qs, u"5"_qs, u"Porcelets <8 kg"_qs, u"0007 Sept"_qs},
             {7, u"FR7"_qs, 0, u" "_qs, u"01"_qs, u"Verrats"_qs, u""_qs},
             {8, u"@@@"_qs, 0, u" "_qs, u"01"_qs, u"Verrats"_qs, u"0003 Trois"_qs}});
    RegistreLots& r = ouvreRegistre(u"15/03/2025"_qs, u"14/03/2026"_qs, u"MenuRegistreCateg"_qs, u"Mvts_Categ"_qs);
    EXPECT_EQ(r.Frame1()->title(), u"Situation au 14/03/2026"_qs);
    Grille* g = r.Grid1();
    // Heading, lots 12, 7 and 3 (highest number first), then TOTAL.
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(colonne(g, 1), QStringList({u"0012"_qs, u"0007"_qs, u"0003"_qs, u""_qs}));
    // The sow whose category is none of the six ("truies") counts in her lot's total alone.
    EXPECT_EQ(ligne(g, 1), QStringList({u"12"_qs, u"0012"_qs, u"Douze"_qs, u"25"_qs, u""_qs, u""_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                        u""_qs, u"28"_qs, u""_qs}));
    // Sold sow 5 drops out, while group 6, marked sold but with no head counts, still counts its
    // 5.
    EXPECT_EQ(g->TextMatrix(2, 4), u"5"_qs);
    EXPECT_EQ(g->TextMatrix(2, 12), u"5"_qs);
    // Lot 3's row stays empty from its count columns on: its only animal is deleted.
    EXPECT_EQ(ligne(g, 3).mid(3), QStringList(11, QString()));
    // Column totals 25 + 5 + 2, and 33 = 28 + 5; the lowercase sow counts only in the overall
    // total.
    EXPECT_EQ(ligne(g, 4), QStringList({u""_qs, u""_qs, u"TOTAL"_qs, u"25"_qs, u"5"_qs, u""_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                        u"33"_qs, u""_qs}));
    // Lot name cells alternate: the first and third lots are tinted, the second is not.
    EXPECT_EQ(g->CellBackColor(1, 2), Teinte);
    EXPECT_NE(g->CellBackColor(2, 2), Teinte);
    EXPECT_EQ(g->CellBackColor(3, 2), Teinte);

    const DocumentImprime& d = imprime(r);
    const QStringList t = d.pages[0].contenu();
    EXPECT_EQ(t[1], u"Etat des Lots au 14/03/2026"_qs);
    // Ten printed columns for each of the 5 rows.
    ASSERT_EQ(t.size(), 3 + 10 * 5);
    EXPECT_EQ(t[3], u"     N° Lot"_qs);
    EXPECT_EQ(t.mid(13, 4), QStringList({u"       0012"_qs, u"      Douze"_qs, u"         25"_qs, u"           "_qs}));
    // The grid keeps the count padded to ten characters; the print pads it to eleven.
    EXPECT_EQ(g->TextMatrix(1, 3), u"        25"_qs);
    for (const TraitImprime& l : d.pages[0].traits)
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.x2, 15400);
        }
}

// A group or litter counts the animals it still has: what its exits and deaths left, none once
// emptied (an exit code or not); without head counts, its number of animals.
TEST_F(RegistresLots, EffectifsDesAnimauxRestants) {
    // Only lots 7 and 12 are alive here, so no row is made for lot 3.
    lotsVivants(12, {{7, u"Sept"_qs}, {12, u"Douze"_qs}});
    Animal groupe{1, u"LOT20"_qs, 2, u"V"_qs, u"20"_qs, u"Porcs à l'engrais"_qs, u"0012 Douze"_qs};
    groupe.effectifs = u"020010010000000000000020000015003002"_qs;  // 15 of 20 sold
    Animal portee{2, u"FR29001"_qs, 3, u"1"_qs, u"9"_qs, u"Porcelets >8 <25 kg"_qs, u"0012 Douze"_qs};
    portee.effectifs = u"009005004000000000000009000002004003"_qs;  // 2 of 9 sold
    Animal mortsNes{3, u"FR29001"_qs, 4, u" "_qs, u"10"_qs, u"Porcelets <8 kg"_qs, u"0007 Sept"_qs};
    mortsNes.effectifs = u"000000000000010000000000000000000000"_qs;  // all stillborn
    Animal nee{4, u"FR29002"_qs, 1, u" "_qs, u"11"_qs, u"Porcelets <8 kg"_qs, u"0007 Sept"_qs};
    nee.effectifs = u"011006005000000000000011000000006005"_qs;  // born alive, all there
    Animal vendu{5, u"LOT21"_qs, 1, u"V"_qs, u"30"_qs, u"Porcs à l'engrais"_qs, u"0007 Sept"_qs};
    vendu.effectifs = u"030015015000000000000030000030000000"_qs;  // all sold
    animaux({groupe, portee, mortsNes, nee, vendu,
             {6, u"LOT22"_qs, 3, u" "_qs, u"25"_qs, u"Porcs à l'engrais"_qs, u"0007 Sept"_qs},  // no counts
             {7, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0012 Douze"_qs}});
    RegistreLots& r = ouvreRegistre(u"15/03/2025"_qs, u"14/03/2026"_qs, u"MenuRegistreCateg"_qs, u"Mvts_Categ"_qs);
    Grille* g = r.Grid1();
    ASSERT_EQ(g->Rows(), 4);
    // Lot 12: the group leaves 5 pigs, the litter leaves 7 piglets, plus one sow: 5 + 7 + 1 = 13.
    EXPECT_EQ(ligne(g, 1).mid(1, 12), QStringList({u"0012"_qs, u"Douze"_qs, u"5"_qs, u""_qs, u"7"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                                  u""_qs, u"13"_qs}));
    // Lot 7: 25 from the group without counts and 11 born alive; the stillborn and the sold group
    // add nothing: 36.
    EXPECT_EQ(ligne(g, 2).mid(1, 12), QStringList({u"0007"_qs, u"Sept"_qs, u"25"_qs, u"11"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                                  u""_qs, u"36"_qs}));
    EXPECT_EQ(ligne(g, 3).mid(2, 11), QStringList({u"TOTAL"_qs, u"30"_qs, u"11"_qs, u"7"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                                  u"49"_qs}));
}

TEST_F(RegistresLots, EffectifsSansLot) {
    // With no live lot at all the grid still has a row between heading and TOTAL.
    RegistreLots& r = ouvreRegistre(u"15/03/2025"_qs, u"14/03/2026"_qs, u"MenuRegistreCateg"_qs, u"Mvts_Categ"_qs);
    Grille* g = r.Grid1();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 2), u"TOTAL"_qs);
    // A zero total is shown as an empty cell, not as "0".
    EXPECT_TRUE(g->TextMatrix(2, 12).isEmpty());
    EXPECT_EQ(g->CellBackColor(1, 2), Teinte);
}
}  // namespace
