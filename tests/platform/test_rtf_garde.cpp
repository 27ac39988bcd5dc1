// Notes written by other word processors, opened, corrected by a word and written again: what the
// file held is still in what is written.
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/Rtf.h"

namespace {

// Reads the note, replaces the first occurrence of a word as the user would, and writes it.
// The note box's font is Arial 10 here, as in the fixtures.
QByteArray corrige(const QByteArray& rtf, const QString& avant, const QString& apres, QTextDocument& doc) {
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    EXPECT_TRUE(Rtf::litDocument(rtf, doc));
    QTextCursor c = doc.find(avant);
    EXPECT_FALSE(c.isNull()) << avant.toStdString();
    c.insertText(apres);
    return Rtf::ecritDocument(doc);
}

[[maybe_unused]] QByteArray corrige(const QByteArray& rtf, const QString& avant, const QString& apres) {
    QTextDocument doc;
    return corrige(rtf, avant, apres, doc);
}

// Written once more from what it reads, a corrected note gives the same bytes.
void stable(const QByteArray& ecrit) {
    QTextDocument relu;
    relu.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    ASSERT_TRUE(Rtf::litDocument(ecrit, relu));
    EXPECT_EQ(Rtf::ecritDocument(relu).toStdString(), ecrit.toStdString());
}

}  // namespace

// Space before and after paragraphs, and the three kinds of line spacing.
TEST(RtfGarde, Espacements) {
    const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\pard\sb120\sa240\sl360\slmult1\fs20 Vaccin prevu\par
\pard\sl-300\slmult0 Fixe\par
\pard\sa200\sl280 Au moins\par
\pard\sl240\slmult1 Simple\par
})";
    QTextDocument doc;
    const QByteArray ecrit = corrige(rtf, QStringLiteral("prevu"), QStringLiteral("prévu"), doc);
    const QTextBlockFormat p = doc.begin().blockFormat();
    EXPECT_EQ(p.topMargin(), 8);
    EXPECT_EQ(p.bottomMargin(), 16);
    EXPECT_EQ(p.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(p.lineHeight(), 150);
    EXPECT_EQ(doc.begin().next().blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_EQ(doc.begin().next().blockFormat().lineHeight(), 20);
    EXPECT_EQ(ecrit.toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "\\uc1\\pard\\sb120\\sa240\\sl360\\slmult1\\fs20 Vaccin pr\\'e9vu\\par\r\n"
              "\\pard\\sl-300\\slmult0 Fixe\\par\r\n"
              "\\pard\\sa200\\sl280\\slmult0 Au moins\\par\r\n"
              "\\pard Simple\\par\r\n"
              "}\r\n");
    stable(ecrit);
}

// What the note box does not show is written back as the file held it: the document's properties,
// the page's size and margins, header and footer (with the fonts and colours they use, renumbered into the written tables),
// fields (their result shown, their instruction kept; one without result kept whole), bookmarks, a
// footnote and its mark, in superscript.
TEST(RtfGarde, GroupesGardes) {
    const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}{\f2\fswiss\fcharset204 Arial CYR;}}
{\colortbl;\red0\green0\blue0;\red192\green0\blue0;}
{\info{\title Notes}{\author Eleveur}}
\paperw11906\margl1417\sectd\titlepg{\header \pard\plain \f1\fs18\cf2 Ferme des Ch\'eanes\par}{\footer \pard\plain \f2 \'cf\'e0\'e3\'e5 {\field{\*\fldinst PAGE}{\fldrslt 1}}\par}
\pard\plain\f0\fs20 Voir {\field{\*\fldinst {\f1 HYPERLINK "http://exemple.fr"}}{\fldrslt {\ul\cf2 le site}}} demain.\par
Page {\field{\*\fldinst  NUMPAGES }{\fldrslt }} fin{\*\bkmkstart ici}{\*\bkmkend ici}{\super\chftn}{\footnote \pard\plain\f1 {\super\chftn} Carnet.}.\par
})";
    QTextDocument doc;
    const QByteArray ecrit = corrige(rtf, QStringLiteral("demain"), QStringLiteral("lundi"), doc);
    // Shown: the text and the result of the field; the rest takes no room.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Voir le site lundi.\nPage \uFFFC fin\uFFFC\uFFFC\uFFFC\uFFFC."));
    EXPECT_EQ(ecrit.toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New Roman;}"
              "{\\f2\\fnil\\fcharset204 Arial CYR;}}\r\n"
              "{\\colortbl ;\\red192\\green0\\blue0;}\r\n"
              "{\\info{\\title Notes}{\\author Eleveur}}\r\n"
              "\\paperw11906\\margl1417\\titlepg\r\n"
              "{\\header \\pard\\plain \\f1\\fs18\\cf1 Ferme des Ch\\'eanes\\par}\r\n"
              "{\\footer \\pard\\plain \\f2 \\'cf\\'e0\\'e3\\'e5 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\r\n"
              "\\uc1\\pard\\fs20 Voir {\\field{\\*\\fldinst {\\f1 HYPERLINK \"http://exemple.fr\"}}{\\fldrslt\\ul\\cf1 le site}} lundi.\\par\r\n"
              "\\pard Page {\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt }} fin{\\*\\bkmkstart ici}{\\*\\bkmkend ici}\\super{\\chftn}\\nosupersub"
              "{\\footnote \\pard\\plain\\f1 {\\super\\chftn} Carnet.}.\\par\r\n"
              "}\r\n");
    stable(ecrit);
    // The planner reads the same text as before.
    EXPECT_EQ(Rtf::texteBrut(ecrit), QStringLiteral("Voir le site lundi.\r\nPage  fin."));
}

namespace {
// The cells of a table, row by row, "|" between cells and "/" between paragraphs of a cell.
QStringList cellules(const QTextTable& t) {
    QStringList lignes;
    for (int r = 0; r < t.rows(); ++r) {
        QStringList l;
        for (int c = 0; c < t.columns(); ++c) {
            const QTextTableCell cellule = t.cellAt(r, c);
            QTextCursor s = cellule.firstCursorPosition();
            s.setPosition(cellule.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            l << s.selectedText().replace(QChar::ParagraphSeparator, u'/');
        }
        lignes << l.join(u'|');
    }
    return lignes;
}

const QTextTable* premiereTable(const QTextDocument& doc) {
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (const auto* t = qobject_cast<const QTextTable*>(f)) return t;
    return nullptr;
}
}  // namespace

// Tables: cells in rows with their column widths, shown as a table and written back as one, each
// row with its definition as read (borders, shading, their colours renumbered); a nested table
// stays in its cell.
TEST(RtfGarde, Tables) {
    const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}
{\colortbl;\red255\green0\blue0;\red0\green128\blue0;}
\pard\fs20 Pesees\par
\trowd\trgaph108\trleft-108\clcbpat2\clbrdrt\brdrs\brdrw10\brdrcf1\cellx1500\clbrdrt\brdrs\brdrw10\cellx4500
\pard\intbl Truie\cell Poids\cell\row
\trowd\trgaph108\cellx1500\cellx4500\pard\intbl 12\cell 180 kg\par bien\cell\row
\pard Fin\par
})";
    QTextDocument doc;
    const QByteArray ecrit = corrige(rtf, QStringLiteral("bien"), QStringLiteral("tres bien"), doc);
    const QTextTable* t = premiereTable(doc);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cellules(*t), QStringList({"Truie|Poids", "12|180 kg/tres bien"}));
    EXPECT_EQ(t->format().columnWidthConstraints(),
              QList<QTextLength>({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)}));
    EXPECT_EQ(doc.begin().text(), QStringLiteral("Pesees"));
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("Fin"));
    EXPECT_EQ(ecrit.toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}\r\n"
              "\\uc1\\pard\\fs20 Pesees\\par\r\n"
              "\\trowd\\trgaph108\\trleft-108\\clcbpat1\\clbrdrt\\brdrs\\brdrw10\\brdrcf2\\cellx1500\\clbrdrt\\brdrs\\brdrw10\\cellx4500\r\n"
              "\\pard\\intbl Truie\\cell\\pard\\intbl Poids\\cell\\row\r\n"
              "\\trowd\\trgaph108\\cellx1500\\cellx4500\r\n"
              "\\pard\\intbl 12\\cell\\pard\\intbl 180 kg\\par\r\n"
              "\\pard\\intbl tres bien\\cell\\row\r\n"
              "\\pard Fin\\par\r\n"
              "}\r\n");
    stable(ecrit);
    EXPECT_EQ(Rtf::texteBrut(ecrit), QStringLiteral("Pesees\r\nTruie\tPoids\t\r\n12\t180 kg\r\ntres bien\t\r\nFin"));

    // As Word writes a table in a cell: its row properties after its cells.
    const QByteArray imbrique = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}
\trowd\cellx3000\cellx6000\pard\intbl\fs20 Lot A\cell\pard\intbl\itap2 x\nestcell y\nestcell\pard\intbl\itap2{\*\nesttableprops\trowd\cellx4000\cellx5000\nestrow}{\nonesttables\par}\pard\intbl\itap1 \cell\row
\pard Fin\par
})";
    QTextDocument doc2;
    const QByteArray ecrit2 = corrige(imbrique, QStringLiteral("Lot A"), QStringLiteral("Lot B"), doc2);
    t = premiereTable(doc2);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 1);
    ASSERT_EQ(t->columns(), 2);
    const QList<QTextFrame*> dansLaCellule = t->childFrames();
    ASSERT_EQ(dansLaCellule.size(), 1);
    const auto* interne = qobject_cast<const QTextTable*>(dansLaCellule[0]);
    ASSERT_NE(interne, nullptr);
    EXPECT_EQ(cellules(*interne), QStringList({"x|y"}));
    EXPECT_EQ(t->cellAt(interne->firstPosition()).column(), 1);
    EXPECT_EQ(ecrit2.toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "\\uc1\\trowd\\cellx3000\\cellx6000\r\n"
              "\\pard\\intbl\\fs20 Lot B\\cell\\pard\\intbl\\itap2 x\\nestcell\\pard\\intbl\\itap2 y\\nestcell"
              "{\\*\\nesttableprops\\trowd\\cellx4000\\cellx5000\\nestrow}{\\nonesttables\\par}\r\n"
              "\\pard\\intbl\\cell\\row\r\n"
              "\\pard Fin\\par\r\n"
              "}\r\n");
    stable(ecrit2);
}

// An embedded object (here a spreadsheet) and a floating shape show as their picture and are written
// back whole.
TEST(RtfGarde, ObjetsEtFormes) {
    QImage rouge(4, 2, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    rouge.save(&tampon, "PNG");
    const QByteArray pict = "{\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300 " + png.toHex() + "}";
    const QByteArray objet = "{\\object\\objemb{\\*\\objclass Excel.Sheet.8}\\objw600\\objh300{\\*\\objdata 0105000002}"
                             "{\\result\\pard\\plain\\f1 " + pict + "}}";
    const QByteArray forme = "{\\shp{\\*\\shpinst\\shpleft0\\shpright600{\\sp{\\sn pib}{\\sv " + pict +
                             "}}}{\\shprslt{\\*\\do\\dobxcolumn}}}";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Calibri;}}\r\n"
                           "\\pard\\fs20 Tableau " + objet + " et forme " + forme + " fin\\par\r\n}";
    QTextDocument doc;
    const QByteArray ecrit = corrige(rtf, QStringLiteral("fin"), QStringLiteral("vu"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Tableau \uFFFC et forme \uFFFC vu"));
    QStringList images;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            images << QStringLiteral("%1x%2").arg(f.width()).arg(f.height());
            const QImage dessin = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            EXPECT_EQ(dessin.pixelColor(0, 0), QColor(Qt::red));
        }
    EXPECT_EQ(images, QStringList({"40x20", "40x20"}));
    // The object's font is renumbered into the written table (Calibri is written second there too).
    EXPECT_EQ(ecrit.toStdString(),
              ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Calibri;}}\r\n"
               "\\uc1\\pard\\fs20 Tableau " + objet + " et forme " + forme + " vu\\par\r\n}\r\n").toStdString());
    stable(ecrit);
}
