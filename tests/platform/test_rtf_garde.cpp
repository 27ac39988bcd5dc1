// Notes written by other word processors, opened, corrected by a word and written again: what the
// file held is still in what is written.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
// header and footer (with the fonts and colours they use, renumbered into the written tables),
// fields (their result shown, their instruction kept; one without result kept whole), bookmarks, a
// footnote and its mark.
TEST(RtfGarde, GroupesGardes) {
    const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}{\f2\fswiss\fcharset204 Arial CYR;}}
{\colortbl;\red0\green0\blue0;\red192\green0\blue0;}
{\info{\title Notes}{\author Eleveur}}
\paperw11906\sectd{\header \pard\plain \f1\fs18\cf2 Ferme des Ch\'eanes\par}{\footer \pard\plain \f2 \'cf\'e0\'e3\'e5 {\field{\*\fldinst PAGE}{\fldrslt 1}}\par}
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
              "{\\header \\pard\\plain \\f1\\fs18\\cf1 Ferme des Ch\\'eanes\\par}\r\n"
              "{\\footer \\pard\\plain \\f2 \\'cf\\'e0\\'e3\\'e5 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\r\n"
              "\\uc1\\pard\\fs20 Voir {\\field{\\*\\fldinst {\\f1 HYPERLINK \"http://exemple.fr\"}}{\\fldrslt\\ul\\cf1 le site}} lundi.\\par\r\n"
              "\\pard Page {\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt }} fin{\\*\\bkmkstart ici}{\\*\\bkmkend ici}{\\chftn}"
              "{\\footnote \\pard\\plain\\f1 {\\super\\chftn} Carnet.}.\\par\r\n"
              "}\r\n");
    stable(ecrit);
    // The planner reads the same text as before.
    EXPECT_EQ(Rtf::texteBrut(ecrit), QStringLiteral("Voir le site lundi.\r\nPage  fin."));
}
