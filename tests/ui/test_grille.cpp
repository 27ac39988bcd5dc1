#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QFont>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid of `lignes` × `colonnes` with one heading row and one heading column, cell (l, c) holding
// "l.c".
void remplit(Grille& g, int lignes, int colonnes) {
    g.setCols(colonnes);
    g.setRows(lignes);
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) g.setTextMatrix(l, c, QStringLiteral("%1.%2").arg(l).arg(c));
}

QString ligne(const Grille& g, int l) {
    QStringList parts;
    for (int c = 0; c < g.Cols(); ++c) parts << g.TextMatrix(l, c);
    return parts.join('|');
}

// The pixels of cell (l, c) that differ between two pictures of a grid, inside the cell's grid
// lines (which only the grid's own delegate draws).
int pixelsDifferents(const Grille& g, const QImage& a, const QImage& b, int l, int c) {
    const QRect r = g.visualRect(g.modele()->index(l, c)).adjusted(0, 0, -1, -1);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A grid on screen, big enough for a few rows and columns.
struct GrilleAffichee {
    Grille g;
    GrilleAffichee(int lignes, int colonnes) {
        g.resize(500, 300);
        remplit(g, lignes, colonnes);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    QPoint centre(int l, int c) const { return g.visualRect(g.modele()->index(l, c)).center(); }
};

}  // namespace

TEST(Grille, LeModeleRespecteLeContratDesModelesQt) {
    Grille g;
    QAbstractItemModelTester testeur(g.modele(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    remplit(g, 4, 3);
    g.setCellBackColor(1, 1, Qt::red);
    g.setCellFontBold(2, 2, true);
    g.setCellAlignment(3, 1, 7);
    g.AddItem("a\tb\tc", 2);
    g.RemoveItem(1);
    g.setCols(5);
    g.setCols(2);
    g.commenceRemplissage();
    for (int i = 0; i < 20; ++i) g.AddItem(QString::number(i));
    g.termineRemplissage();
    g.commenceRemplissage();
    g.setRows(1);
    g.AddItem("x");
    g.termineRemplissage();
    g.Clear();
    EXPECT_EQ(g.Rows(), 2);
}

TEST(Grille, TextesEnWindows1252) {
    Grille g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(1, 1, "Truie née à Cœuvres, 12 €");
    EXPECT_EQ(g.TextMatrix(1, 1), "Truie née à Cœuvres, 12 €");
    EXPECT_EQ(g.Octets(1, 1), QByteArray("Truie n\xE9" "e \xE0 C\x9C" "uvres, 12 \x80"));
    // Outside the code page: one "?" a character, a surrogate pair included.
    g.setTextMatrix(1, 2, QString::fromUtf8("猪 \xF0\x9F\x90\x96 ok"));
    EXPECT_EQ(g.TextMatrix(1, 2), "? ? ok");
    g.setOctets(2, 0, QByteArray("\xC9" "levage"));
    EXPECT_EQ(g.TextMatrix(2, 0), "Élevage");
    EXPECT_EQ(g.modele()->index(2, 0).data().toString(), "Élevage");
    // Out of the grid: reads empty, writes nothing.
    g.setTextMatrix(3, 0, "hors");
    g.setTextMatrix(0, -1, "hors");
    EXPECT_EQ(g.TextMatrix(3, 0), "");
    EXPECT_EQ(g.TextMatrix(-1, 0), "");
    // Current cell text.
    g.setRow(2);
    g.setCol(2);
    g.setText("courant");
    EXPECT_EQ(g.Text(), "courant");
    EXPECT_EQ(g.TextMatrix(2, 2), "courant");
}

TEST(Grille, ReecrituresRepeteesGardentChaqueTexte) {
    // Rewriting cells longer and shorter leaves old bytes behind until the buffer is compacted.
    Grille g;
    g.setCols(5);
    g.setRows(200);
    for (int tour = 0; tour < 40; ++tour)
        for (int l = 0; l < 200; ++l)
            for (int c = 0; c < 5; ++c) g.setTextMatrix(l, c, QString((l + c + tour) % 60, QChar(u'a' + c)) + QString::number(l));
    for (int l = 0; l < 200; ++l)
        for (int c = 0; c < 5; ++c) ASSERT_EQ(g.TextMatrix(l, c), QString((l + c + 39) % 60, QChar(u'a' + c)) + QString::number(l)) << l << "," << c;
}

TEST(Grille, RedimensionnerGardeLesCellules) {
    Grille g;
    remplit(g, 3, 3);
    g.setCellBackColor(2, 2, Qt::red);
    g.setRows(5);
    g.setCols(4);
    EXPECT_EQ(ligne(g, 2), "2.0|2.1|2.2|");
    EXPECT_EQ(ligne(g, 4), "|||");
    g.setRows(2);
    g.setCols(2);
    EXPECT_EQ(ligne(g, 1), "1.0|1.1");
    // Cells dropped by a shrink do not come back with a new growth.
    g.setRows(3);
    g.setCols(3);
    EXPECT_EQ(ligne(g, 1), "1.0|1.1|");
    EXPECT_EQ(ligne(g, 2), "||");
    EXPECT_EQ(g.CellBackColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(g.modele()->rowCount(), 3);
    EXPECT_EQ(g.modele()->columnCount(), 3);
}

TEST(Grille, AddItemRemoveItemClear) {
    Grille g;
    g.setCols(3);
    g.setRows(1);
    g.AddItem("a\tb\tc");
    g.AddItem("d\te\tf\tde trop");
    g.AddItem("g");
    g.AddItem("\t\th");
    g.setCellBackColor(2, 1, Qt::yellow);
    g.AddItem("i\tj\tk", 2);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(ligne(g, 1), "a|b|c");
    EXPECT_EQ(ligne(g, 2), "i|j|k");
    EXPECT_EQ(ligne(g, 3), "d|e|f");
    EXPECT_EQ(ligne(g, 4), "g||");
    EXPECT_EQ(ligne(g, 5), "||h");
    // The colour went down with its row.
    EXPECT_EQ(g.CellBackColor(3, 1), QColor(Qt::yellow));
    EXPECT_EQ(g.CellBackColor(2, 1), QColor(Qt::white));
    // An index past the end adds nothing.
    g.AddItem("x", 7);
    EXPECT_EQ(g.Rows(), 6);

    g.RemoveItem(2);
    EXPECT_EQ(ligne(g, 2), "d|e|f");
    EXPECT_EQ(g.CellBackColor(2, 1), QColor(Qt::yellow));
    g.RemoveItem(0);  // the heading row stays
    g.RemoveItem(9);
    EXPECT_EQ(g.Rows(), 5);

    g.setTextMatrix(0, 0, "Titre");
    g.setColWidth(1, 1500);
    g.Clear();
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(ligne(g, 0), "||");
    EXPECT_EQ(ligne(g, 2), "||");
    EXPECT_EQ(g.ColWidth(1), 1500);
    EXPECT_EQ(g.CellBackColor(2, 1), QColor(Qt::yellow));
}

TEST(Grille, CouleursEtGrasParLesRoles) {
    Grille g;
    remplit(g, 3, 3);
    const auto role = [&](int l, int c, int r) { return g.modele()->index(l, c).data(r); };
    // Defaults: white on black, headings grey.
    EXPECT_EQ(role(1, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(role(1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(role(0, 1, Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(role(2, 0, Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));

    g.setCellBackColor(1, 2, QColor(255, 0, 0));
    g.setCellForeColor(1, 2, QColor(0, 0, 255));
    g.setCellFontBold(1, 2, true);
    EXPECT_EQ(role(1, 2, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(role(1, 2, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(role(1, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(role(1, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(g.CellFontBold(1, 2));

    g.setCellBackColor(1, 2, QColor());
    g.setCellForeColor(1, 2, QColor());
    g.setCellFontBold(1, 2, false);
    EXPECT_EQ(g.CellBackColor(1, 2), QColor(Qt::white));
    EXPECT_EQ(g.CellForeColor(1, 2), QColor(Qt::black));
    EXPECT_FALSE(g.CellFontBold(1, 2));

    g.setBackColorFixed(QColor(0, 128, 0));
    g.setBackColor(QColor(255, 255, 192));
    EXPECT_EQ(g.CellBackColor(0, 2), QColor(0, 128, 0));
    EXPECT_EQ(g.CellBackColor(2, 2), QColor(255, 255, 192));
}

TEST(Grille, LargeursEtHauteursEnTwips) {
    Grille g;
    remplit(g, 3, 3);
    EXPECT_EQ(g.RowHeight(1), 255);
    EXPECT_EQ(g.rowHeight(1), 17);
    g.setColWidth(1, 1500);
    EXPECT_EQ(g.columnWidth(1), 100);
    g.setColWidth(1, 0);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.ColWidth(1), 0);
    g.setColWidth(1, 600);
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_EQ(g.columnWidth(1), 40);
    g.setRowHeight(2, 0);
    EXPECT_TRUE(g.isRowHidden(2));
    // Sizes follow their rows and survive a fill published as one reset.
    g.setRowHeight(2, 450);
    g.AddItem("x", 1);
    EXPECT_EQ(g.RowHeight(3), 450);
    EXPECT_EQ(g.rowHeight(3), 30);
    g.commenceRemplissage();
    g.setRows(1);
    g.AddItem("y");
    g.setRowHeight(1, 300);
    g.termineRemplissage();
    EXPECT_EQ(g.rowHeight(1), 20);
    EXPECT_EQ(g.columnWidth(1), 40);
}

TEST(Grille, CodesDAlignement) {
    Grille g;
    g.setCols(2);
    g.setRows(2);
    g.setTextMatrix(1, 1, "Texte");
    const struct {
        int code;
        Qt::Alignment attendu;
    } cas[] = {
        {0, Qt::AlignLeft | Qt::AlignTop},     {1, Qt::AlignLeft | Qt::AlignVCenter},    {2, Qt::AlignLeft | Qt::AlignBottom},
        {3, Qt::AlignHCenter | Qt::AlignTop},  {4, Qt::AlignHCenter | Qt::AlignVCenter}, {5, Qt::AlignHCenter | Qt::AlignBottom},
        {6, Qt::AlignRight | Qt::AlignTop},    {7, Qt::AlignRight | Qt::AlignVCenter},   {8, Qt::AlignRight | Qt::AlignBottom},
        {9, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const auto& c : cas) {
        g.setColAlignment(1, c.code);
        EXPECT_EQ(g.ColAlignment(1), c.code);
        EXPECT_EQ(Qt::Alignment(g.modele()->index(1, 1).data(Qt::TextAlignmentRole).toInt()), c.attendu) << c.code;
    }
    // General: numbers to the right.
    g.setTextMatrix(1, 1, " -12.5");
    EXPECT_EQ(Qt::Alignment(g.modele()->index(1, 1).data(Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
    // A cell's own code wins over its column's.
    g.setCellAlignment(1, 1, 4);
    EXPECT_EQ(Qt::Alignment(g.modele()->index(1, 1).data(Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);
}

TEST(Grille, ClicGaucheDeplaceLaCelluleCourante) {
    GrilleAffichee a(6, 4);
    Grille& g = a.g;
    QSignalSpy sel(&g, &Grille::SelChange), bas(&g, &Grille::MouseDown), clic(&g, &Grille::Click), dbl(&g, &Grille::DblClick);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, a.centre(3, 2));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(g.MouseRow(), 3);
    EXPECT_EQ(g.MouseCol(), 2);
    EXPECT_EQ(sel.count(), 1);
    ASSERT_EQ(bas.count(), 1);
    EXPECT_EQ(bas.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_TRUE(g.selectionModel()->isSelected(g.modele()->index(3, 2)));
    EXPECT_EQ(g.currentIndex(), g.modele()->index(3, 2));

    // A heading cell is reported but not selected.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, a.centre(0, 1));
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(sel.count(), 1);
    EXPECT_EQ(clic.count(), 2);

    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, a.centre(4, 1));
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(g.Row(), 4);
}

TEST(Grille, ClicDroitNeDeplacePasLaSelection) {
    GrilleAffichee a(6, 4);
    Grille& g = a.g;
    g.setRow(2);
    g.setCol(1);
    g.setColSel(3);
    QSignalSpy sel(&g, &Grille::SelChange), bas(&g, &Grille::MouseDown);
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, a.centre(4, 2));
    EXPECT_EQ(g.MouseRow(), 4);
    EXPECT_EQ(g.MouseCol(), 2);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ColSel(), 3);
    EXPECT_EQ(sel.count(), 0);
    ASSERT_EQ(bas.count(), 1);
    EXPECT_EQ(bas.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_TRUE(g.selectionModel()->isSelected(g.modele()->index(2, 3)));
    EXPECT_FALSE(g.selectionModel()->isSelected(g.modele()->index(4, 2)));
}

TEST(Grille, FinDeSelectionAuDessusDeLaLigneCourante) {
    GrilleAffichee a(8, 4);
    Grille& g = a.g;
    // Dragging up from row 5 to row 2.
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, a.centre(5, 1));
    QMouseEvent glisse(QEvent::MouseMove, a.centre(2, 1), g.viewport()->mapToGlobal(a.centre(2, 1)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &glisse);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, a.centre(2, 1));
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.RowSel(), 2);
    for (int l = 1; l <= 7; ++l) EXPECT_EQ(g.selectionModel()->isSelected(g.modele()->index(l, 1)), l >= 2 && l <= 5) << l;

    // Set by the program: Row first (which brings RowSel with it), then RowSel; no MouseDown.
    QSignalSpy sel(&g, &Grille::SelChange), bas(&g, &Grille::MouseDown);
    g.setRow(6);
    EXPECT_EQ(g.RowSel(), 6);
    g.setRowSel(3);
    g.setColSel(3);
    EXPECT_EQ(g.Row(), 6);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(sel.count(), 3);
    EXPECT_EQ(bas.count(), 0);
    EXPECT_TRUE(g.selectionModel()->isSelected(g.modele()->index(3, 3)));
    EXPECT_FALSE(g.selectionModel()->isSelected(g.modele()->index(2, 1)));

    // Keys: an arrow moves both, Shift+arrow only the end.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 7);
    EXPECT_EQ(g.RowSel(), 7);
    EXPECT_EQ(g.ColSel(), g.Col());
    QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 7);
    EXPECT_EQ(g.RowSel(), 5);
    // Never into the headings.
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
}

TEST(Grille, RemplissageGroupe) {
    Grille g;
    g.setCols(35);
    g.setRows(3);
    g.setRow(2);
    QSignalSpy inserees(g.modele(), &QAbstractItemModel::rowsInserted), remise(g.modele(), &QAbstractItemModel::modelReset);
    g.commenceRemplissage();
    g.setRows(1);
    for (int l = 1; l <= 5000; ++l) {
        QStringList parts;
        for (int c = 0; c < 35; ++c) parts << QStringLiteral("%1é%2").arg(l).arg(c);
        g.AddItem(parts.join('\t'));
    }
    EXPECT_EQ(g.modele()->rowCount(), 3);  // nothing told to the view yet
    g.termineRemplissage();
    EXPECT_EQ(inserees.count(), 0);
    EXPECT_EQ(remise.count(), 1);
    EXPECT_EQ(g.Rows(), 5001);
    EXPECT_EQ(g.modele()->rowCount(), 5001);
    EXPECT_EQ(g.TextMatrix(1, 0), "1é0");
    EXPECT_EQ(g.TextMatrix(5000, 34), "5000é34");
    EXPECT_EQ(g.Row(), 1);  // the current row followed the shrink
    EXPECT_TRUE(g.selectionModel()->isSelected(g.modele()->index(1, 1)));

    // Rows only appended: one insert.
    g.commenceRemplissage();
    for (int l = 0; l < 100; ++l) g.AddItem("a\tb");
    g.setTextMatrix(100, 1, "changée");
    g.termineRemplissage();
    EXPECT_EQ(inserees.count(), 1);
    EXPECT_EQ(remise.count(), 1);
    EXPECT_EQ(g.modele()->rowCount(), 5101);
    EXPECT_EQ(g.modele()->index(5100, 1).data().toString(), "b");
    EXPECT_EQ(g.modele()->index(100, 1).data().toString(), "changée");
}

// Rows left to be written when first needed: each is written once, by its key, wherever it has
// moved; rows dropped are never written; what a writer sets is there as if written at the fill.
TEST(Grille, LignesEcritesQuandOnEnABesoin) {
    Grille g;
    g.setCols(3);
    std::vector<int> ecrites;
    auto ecrit = [&](int ligne, int cle) {
        ecrites.push_back(cle);
        const QByteArray numero = QByteArray::number(cle), nom = "animal " + numero;
        const QByteArrayView cellules[2] = {numero, nom};
        g.modele()->setOctetsLigne(ligne, cellules, 2);
        if (cle % 2) g.setCellForeColor(ligne, 2, Qt::red);
    };
    g.setRows(6);
    QSignalSpy changees(g.modele(), &QAbstractItemModel::dataChanged);
    g.modele()->differe(1, {11, 12, 13, 14, 15}, ecrit);
    EXPECT_TRUE(ecrites.empty());

    EXPECT_EQ(g.TextMatrix(3, 1), "animal 13");
    EXPECT_EQ(g.CellForeColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(g.TextMatrix(3, 0), "13");
    EXPECT_EQ(ecrites, std::vector<int>{13});
    EXPECT_EQ(changees.count(), 0);  // the row was there all along

    // A row inserted above and one removed: the rows keep their keys.
    g.AddItem("neuve\tligne", 1);
    g.RemoveItem(3);  // key 12, now row 3, never written
    EXPECT_EQ(ligne(g, 1), "neuve|ligne|");
    EXPECT_EQ(ligne(g, 2), "11|animal 11|");
    EXPECT_EQ(g.CellForeColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(ligne(g, 4), "14|animal 14|");
    EXPECT_EQ(ecrites, (std::vector<int>{13, 11, 14}));

    // A cell written over a row still to write: the row is written first, then the cell.
    g.setTextMatrix(5, 0, "cinq");
    EXPECT_EQ(ligne(g, 5), "cinq|animal 15|");

    // Rows dropped go unwritten; Clear keeps the looks of the rows it empties.
    g.setRows(4);
    g.modele()->differe(3, {21}, ecrit);
    g.Clear();
    EXPECT_EQ(ecrites, (std::vector<int>{13, 11, 14, 15, 21}));
    EXPECT_EQ(ligne(g, 3), "||");
    EXPECT_EQ(g.CellForeColor(3, 2), QColor(Qt::red));
    g.modele()->differe(2, {31, 32}, ecrit);
    g.setRows(2);
    g.setRows(4);
    EXPECT_EQ(ligne(g, 2), "||");
    EXPECT_EQ(ligne(g, 3), "||");
    EXPECT_EQ(ecrites.size(), 5u);
}

// A register-sized grid whose rows wait: reading writes only the rows read, a change of the
// columns writes every row first.
TEST(Grille, GrandeGrilleEnAttente) {
    Grille g;
    g.setCols(35);
    g.setRows(32768);
    std::vector<int> cles(32767);
    for (int k = 0; k < 32767; ++k) cles[size_t(k)] = k + 1;
    int ecrites = 0;
    g.modele()->differe(1, cles, [&](int ligne, int cle) {
        ++ecrites;
        g.setTextMatrix(ligne, 34, QString::number(cle));
    });
    EXPECT_EQ(g.TextMatrix(32767, 34), "32767");
    EXPECT_EQ(g.TextMatrix(1, 34), "1");
    EXPECT_EQ(ecrites, 2);
    g.setCols(36);  // a change of every row writes them all first
    EXPECT_EQ(ecrites, 32767);
    EXPECT_EQ(g.TextMatrix(20000, 34), "20000");
}

// Rows appended one by one to a grid whose cells outgrow their block, small then large (a
// register's): every cell written stays, every cell gained is empty, cells dropped by a shrink do
// not come back.
TEST(Grille, LignesAjouteesUneAUneAuDelaDuBloc) {
    Grille g;
    g.setCols(35);
    g.setRows(20);
    for (int l = 0; l < 20; ++l) g.setTextMatrix(l, l % 35, QString::number(l));
    g.setTextMatrix(19, 34, QStringLiteral("coupée"));
    g.setRows(19);
    for (int l = 19; l < 9000; ++l) {
        g.setRows(l + 1);
        ASSERT_EQ(g.TextMatrix(l, 34), QString()) << l;
        ASSERT_EQ(g.TextMatrix(l, l % 35), QString()) << l;
        g.setTextMatrix(l, l % 35, QString::number(l));
    }
    for (int l = 0; l < 9000; l += 7) ASSERT_EQ(ligne(g, l).remove(u'|'), QString::number(l)) << l;
    EXPECT_EQ(ligne(g, 8999).remove(u'|'), QStringLiteral("8999"));
    EXPECT_EQ(g.modele()->rowCount(), 9000);
}

TEST(Grille, LesLignesFixesRestentEnPlaceAuDefilement) {
    GrilleAffichee a(200, 4);
    Grille& g = a.g;
    EXPECT_EQ(g.TopRow(), 1);
    g.setTopRow(100);
    EXPECT_EQ(g.TopRow(), 100);
    // The heading row is still at the top and is found there.
    const QRect titre = g.visualRect(g.modele()->index(0, 1));
    EXPECT_EQ(titre.top(), 0);
    EXPECT_EQ(g.indexAt(titre.center()).row(), 0);
    EXPECT_EQ(g.indexAt(QPoint(titre.center().x(), titre.bottom() + 2)).row(), 100);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(titre.center().x(), titre.bottom() + 2));
    EXPECT_EQ(g.Row(), 100);
    // Moving up from the top row scrolls it into view below the headings.
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 99);
    EXPECT_EQ(g.TopRow(), 99);
}

TEST(Grille, FondDeLigneSousLesCouleursDesCellules) {
    Grille g;
    g.setFixedCols(0);
    g.setRows(4);
    g.setCols(3);
    g.setRowBackColor(2, QColor(255, 255, 225));
    g.setCellBackColor(2, 1, QColor(255, 0, 0));
    EXPECT_EQ(g.CellBackColor(2, 0), QColor(255, 255, 225));
    EXPECT_EQ(g.CellBackColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.CellBackColor(3, 0), QColor(255, 255, 255));
    // The row's background moves with the row and goes with it.
    g.AddItem(QStringLiteral("a\tb\tc"), 1);
    EXPECT_EQ(g.CellBackColor(3, 0), QColor(255, 255, 225));
    EXPECT_EQ(g.CellBackColor(2, 0), QColor(255, 255, 255));
    g.RemoveItem(3);
    for (int l = 1; l < g.Rows(); ++l) EXPECT_EQ(g.CellBackColor(l, 0), QColor(255, 255, 255)) << l;
    g.setRowBackColor(1, QColor());
    EXPECT_EQ(g.CellBackColor(1, 0), QColor(255, 255, 255));
}

// An empty current cell of a grid without the focus keeps its own background, white or coloured; a
// selected range is highlighted.
TEST(Grille, CelluleCouranteVideGardeSonFond) {
    GrilleAffichee a(6, 5);
    Grille& g = a.g;
    g.clearFocus();
    g.setTextMatrix(2, 2, QString());
    g.setTextMatrix(3, 3, QString());
    g.setCellBackColor(3, 3, QColor(255, 255, 225));
    g.setTextMatrix(4, 1, QString());
    g.setTextMatrix(4, 2, QString());
    const auto couleur = [&](int l, int c) {
        const QImage image = g.viewport()->grab().toImage();
        return image.pixelColor(g.visualRect(g.modele()->index(l, c)).center());
    };
    g.setRow(2);
    g.setCol(2);
    QApplication::processEvents();
    EXPECT_EQ(couleur(2, 2), QColor(255, 255, 255));
    g.setRow(3);
    g.setCol(3);
    QApplication::processEvents();
    EXPECT_EQ(couleur(3, 3), QColor(255, 255, 225));
    // A range of empty cells shows selected.
    g.setRow(4);
    g.setCol(1);
    g.setColSel(2);
    QApplication::processEvents();
    EXPECT_NE(couleur(4, 2), QColor(255, 255, 255));
    EXPECT_NE(couleur(4, 1), QColor(255, 255, 255));
}

// A grid whose colours are the same whether its window is active or not keeps its painted cells
// when the window gains or loses the focus; one whose inactive highlight differs paints again.
TEST(Grille, ActivationNeRepeintQueSiLesCouleursChangent) {
    GrilleAffichee a(6, 5);
    Grille& g = a.g;
    struct Compteur : QObject {
        int peintures = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++peintures;
            return false;
        }
    } compteur;
    g.viewport()->installEventFilter(&compteur);
    QApplication::processEvents();
    const auto peinturesApres = [&](QEvent::Type type) {
        compteur.peintures = 0;
        QEvent e(type);
        QApplication::sendEvent(g.viewport(), &e);
        QApplication::processEvents();
        return compteur.peintures;
    };
    EXPECT_EQ(peinturesApres(QEvent::WindowActivate), 0);
    EXPECT_EQ(peinturesApres(QEvent::WindowDeactivate), 0);

    QPalette p = g.palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    g.setPalette(p);
    QApplication::processEvents();
    EXPECT_EQ(peinturesApres(QEvent::WindowDeactivate), 1);
}

// The grid writes its cells' texts itself, where the style's item pass writes them: the same
// pixels for aligned, bold, coloured, padded, overflowing and clipped texts.
TEST(Grille, TextesEcritsCommeParLeStyle) {
    GrilleAffichee a(12, 5);
    Grille& g = a.g;
    g.clearFocus();
    g.setColWidth(1, 1500);
    g.setColWidth(2, 600);
    g.setColWidth(3, 15);
    struct Cas {
        QString texte;
        int alignement;
        bool gras;
        QColor encre;
    };
    const Cas cas[] = {
        {QStringLiteral("01 Lu"), 9, false, QColor()},
        {QStringLiteral("12"), 9, false, QColor()},
        {QStringLiteral("12   "), 7, false, QColor()},
        {QStringLiteral("Mise bas"), 4, true, QColor(255, 0, 0)},
        {QStringLiteral("Né à Évreux"), 0, false, QColor(0, 0, 160)},
        {QStringLiteral("3,5 kg"), 2, false, QColor()},
        {QStringLiteral("mm"), 8, true, QColor()},
        {QStringLiteral("Une ligne bien plus longue que sa case"), 7, false, QColor()},
        {QStringLiteral("g"), 3, false, QColor(0, 0, 0)},
        {QStringLiteral("14/03/2026 7"), 9, false, QColor()},
    };
    for (int i = 0; i < int(std::size(cas)); ++i)
        for (int c = 1; c < 4; ++c) {
            const int l = i + 2;
            g.setTextMatrix(l, c, cas[i].texte);
            g.setCellAlignment(l, c, cas[i].alignement);
            g.setCellFontBold(l, c, cas[i].gras);
            g.setCellForeColor(l, c, cas[i].encre);
        }
    g.setCellBackColor(5, 1, QColor(255, 255, 150));
    QApplication::processEvents();
    const QImage directe = g.viewport()->grab().toImage();
    g.setItemDelegate(new QStyledItemDelegate(&g));
    QApplication::processEvents();
    const QImage style = g.viewport()->grab().toImage();
    // Every cell but the current one (row 1), which the style alone highlights, headings included.
    for (int l = 0; l < g.Rows(); ++l) {
        if (l == 1) continue;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(pixelsDifferents(g, directe, style, l, c), 0) << g.TextMatrix(l, c).toStdString() << " column " << c;
    }
}

// A heading sized for its column is drawn whole: the grid leaves two pixels each side of a text, so
// "Rappel" (29 px in the window's font) shows in a column of 500 twips (33 px) as in a wide one.
TEST(Grille, UnTexteALaTailleDeSaColonneSEcritEnEntier) {
    GrilleAffichee a(3, 4);
    Grille& g = a.g;
    g.clearFocus();
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(8.25);
    g.setFont(police);
    ASSERT_EQ(QFontMetrics(police).horizontalAdvance(QStringLiteral("Rappel")), 29);
    g.setColWidth(1, 3000);
    g.setColWidth(2, 500);
    for (int c : {1, 2}) {
        g.setTextMatrix(0, c, QStringLiteral("Rappel"));
        g.setCellAlignment(0, c, 1);
    }
    QApplication::processEvents();
    const QImage image = g.viewport()->grab().toImage();
    const QRect large = g.visualRect(g.modele()->index(0, 1)), etroite = g.visualRect(g.modele()->index(0, 2));
    ASSERT_EQ(etroite.width(), 33);
    int encre = 0, differents = 0;
    for (int y = etroite.top(); y < etroite.bottom(); ++y)
        for (int x = 0; x < etroite.width() - 1; ++x) {
            const QRgb p = image.pixel(large.left() + x, y);
            encre += p != image.pixel(large.left() + 1, etroite.top() + 1);
            differents += p != image.pixel(etroite.left() + x, y);
        }
    EXPECT_GT(encre, 0);
    EXPECT_EQ(differents, 0);
    // Nothing of the text in the two pixels beside either line.
    for (int y = etroite.top(); y < etroite.bottom(); ++y)
        for (int x : {0, 1, etroite.width() - 3, etroite.width() - 2})
            EXPECT_EQ(image.pixel(etroite.left() + x, y), image.pixel(etroite.left() + 1, etroite.top() + 1)) << x << "," << y;
}

// A grid that wraps its texts writes them on as many lines as the style does.
TEST(Grille, TextesALaLigneCommeParLeStyle) {
    GrilleAffichee a(4, 3);
    Grille& g = a.g;
    g.clearFocus();
    g.setWordWrap(true);
    g.setColWidth(1, 1200);
    g.setRowHeight(2, 900);
    g.setTextMatrix(2, 1, QStringLiteral("Vermifuger les truies avant la mise bas"));
    QApplication::processEvents();
    const QImage directe = g.viewport()->grab().toImage();
    g.setItemDelegate(new QStyledItemDelegate(&g));
    QApplication::processEvents();
    EXPECT_EQ(pixelsDifferents(g, directe, g.viewport()->grab().toImage(), 2, 1), 0);
}
