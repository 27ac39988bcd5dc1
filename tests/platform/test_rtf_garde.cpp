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
