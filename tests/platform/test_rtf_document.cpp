// Day notes as documents: RTF of desktop word processors read into a QTextDocument, documents written
// as RTF and read back, the note files themselves, and damaged input.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTextList>
#include <QUrl>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "support/Banc.h"

namespace {

// Builds the QString from a UTF-16 literal, so characters such as €, Ω or 😊 keep their exact code
// units, including surrogate pairs.
QString u16(const char16_t* s) { return QString::fromUtf16(s); }

// The character a QTextDocument holds for a line break inside a paragraph; the tests write it as
// "|" in textes and expect it written as \line.
const QChar kLigne(QChar::LineSeparator);

// One line per paragraph ("P" + alignment and indents in pixels) and per run of one format ("[text]"
// + what shows of its format, resolved against the document's default font). Adjacent runs that look
// the same are one run.
QStringList resume(const QTextDocument& doc, bool avecPolice = true) {
    // The alignment letters are G for left or unset, C for centred, D for right and J for
    // justified. A paragraph line reads like "PD 20 10 -10": right aligned, margins of 20 and 10
    // pixels, first line at -10.
    QStringList lignes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat p = b.blockFormat();
        // Only the horizontal flags are kept, so vertical or absolute flags never change the
        // letter. Anything that is not centred, right or justified falls to "G".
        const Qt::Alignment a = p.alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
        const char* alignement = a == Qt::AlignHCenter ? "C" : a == Qt::AlignRight ? "D" : a == Qt::AlignJustify ? "J" : "G";
        lignes << QStringLiteral("P%1 %2 %3 %4").arg(alignement).arg(p.leftMargin()).arg(p.rightMargin()).arg(p.textIndent());
        QString format, texte;
        // Emits the text gathered so far with its description, then starts over. An empty run is
        // skipped, so the first fragment of a block, whose description always differs from the
        // empty start, adds no empty "[]" line.
        auto pousse = [&] {
            if (!texte.isEmpty()) lignes << QStringLiteral("[%1]%2").arg(texte, format);
            texte.clear();
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Resolving against the document's default font makes a fragment with no family or
            // size of its own show the default. With MS Sans Serif 10 as the default, a plain
            // fragment reads "MS Sans Serif 10".
            const QFont police = f.font().resolve(doc.defaultFont());
            QString d;
            if (police.bold()) d += u'G';
            if (police.italic()) d += u'I';
            if (f.fontUnderline()) d += u'S';
            if (police.strikeOut()) d += u'B';
            if (avecPolice) d += u' ' + police.family();
            d += QStringLiteral(" %1").arg(police.pointSizeF());
            // A colour shows only when a brush is set, so a run with no colour and one explicitly
            // black differ, e.g. "[Fin] Courier New 9.5 #000000".
            if (f.foreground().style() != Qt::NoBrush) d += u' ' + f.foreground().color().name();
            if (f.background().style() != Qt::NoBrush) d += QStringLiteral(" fond ") + f.background().color().name();
            // Adjacent fragments with the same description merge into one run; a change of
            // description flushes the previous text first.
            if (d != format) pousse();
            format = d;
            texte += it.fragment().text();
        }
        // Flushes the last run of the paragraph before the next paragraph line.
        pousse();
    }
    return lignes;
}

// The text of each paragraph, line breaks shown as "|".
QStringList textes(const QTextDocument& doc) {
    QStringList r;
    // The copy is taken because replace works in place and the block's text is returned by value.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) r << QString(b.text()).replace(kLigne, u'|');
    return r;
}

// The weight is always set, Normal or Bold, so even a plain run carries an explicit weight.
// Colour, family and size are set only when given; a size of 0 means none.
QTextCharFormat car(bool gras, bool italique, bool souligne, const QColor& couleur = QColor(),
                    const QString& police = QString(), double taille = 0) {
    QTextCharFormat f;
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italique);
    f.setFontUnderline(souligne);
    if (couleur.isValid()) f.setForeground(couleur);
    if (!police.isEmpty()) f.setFontFamilies({police});
    if (taille > 0) f.setFontPointSize(taille);
    return f;
}

QTextBlockFormat paragraphe(Qt::Alignment a, double gauche = 0, double droite = 0, double premiere = 0) {
    QTextBlockFormat p;
    p.setAlignment(a);
    p.setLeftMargin(gauche);
    p.setRightMargin(droite);
    p.setTextIndent(premiere);
    return p;
}

// Several paragraphs in mixed formats, an empty one in the middle and one at the end.
void remplit(QTextDocument& doc) {
    // Set first, so the runs inserted with an empty format resolve to MS Sans Serif 10 in resume.
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Truie "), QTextCharFormat());
    c.insertText(u16(u"n° 12"), car(true, false, false));
    c.insertText(QStringLiteral(" : mise bas "), car(false, false, false));
    c.insertText(u16(u"prévue"), car(false, true, false, QColor(255, 0, 0)));
    // A tab, € (in Windows-1252) and œ in another family, size and colour, to test font table,
    // size and colour changes mid-paragraph.
    c.insertText(u16(u"\t€ œ"), car(false, false, true, QColor(0, 0, 255), QStringLiteral("Arial"), 14));
    // insertBlock gives its format to the new paragraph. The first paragraph keeps the default,
    // and this one stays empty and left aligned.
    c.insertBlock(paragraphe(Qt::AlignLeft));
    c.insertBlock(paragraphe(Qt::AlignHCenter));
    QTextCharFormat barre = car(false, false, false);
    barre.setFontStrikeOut(true);
    barre.setBackground(QColor(255, 255, 0));
    // Braces and backslash need escaping, the emoji is a surrogate pair, Ω is outside Windows-1252
    // and ï is inside it.
    c.insertText(u16(u"Ω 😊 {x} \\ ï"), barre);
    // The line separator stays within this centred paragraph rather than starting a new one.
    c.insertText(QStringLiteral("ligne") + kLigne + QStringLiteral("suite"),
                 car(true, true, true, QColor(0, 255, 0), QStringLiteral("Times New Roman"), 8));
    // Indents in pixels, with a negative first line, expected back unchanged as "PD 20 10 -10".
    c.insertBlock(paragraphe(Qt::AlignRight, 20, 10, -10));
    c.insertText(QStringLiteral("Fin"), car(false, false, false, QColor(0, 0, 0), QStringLiteral("Courier New"), 9.5));
    // A trailing empty justified paragraph, which makes the five blocks checked after reading.
    c.insertBlock(paragraphe(Qt::AlignJustify));
}

TEST(RtfDocument, AllerRetour) {
    QTextDocument original;
    remplit(original);
    const QByteArray rtf = Rtf::ecritDocument(original);

    QTextDocument lu;
    // The expected lines below name MS Sans Serif 10, not this font, so the families and sizes
    // come from the RTF.
    lu.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 7));  // the reader's own default shows nowhere
    ASSERT_TRUE(Rtf::litDocument(rtf, lu));
    EXPECT_EQ(lu.toPlainText(), original.toPlainText());
    EXPECT_EQ(lu.blockCount(), 5);
    EXPECT_EQ(resume(lu), resume(original));
    const QStringList attendu = {
        "PG 0 0 0",
        "[Truie ] MS Sans Serif 10",
        u16(u"[n° 12]G MS Sans Serif 10"),
        "[ : mise bas ] MS Sans Serif 10",
        u16(u"[prévue]I MS Sans Serif 10 #ff0000"),
        u16(u"[\t€ œ]S Arial 14 #0000ff"),
        "PG 0 0 0",
        "PC 0 0 0",
        u16(u"[Ω 😊 {x} \\ ï]B MS Sans Serif 10 fond #ffff00"),
        QStringLiteral("[ligne") + kLigne + QStringLiteral("suite]GIS Times New Roman 8 #00ff00"),
        "PD 20 10 -10",
        "[Fin] Courier New 9.5 #000000",
        "PJ 0 0 0",
    };
    // The two paragraphs made by insertBlock on their own read as "PG 0 0 0" and "PC 0 0 0" with
    // no run line, because they hold no text.
    EXPECT_EQ(resume(lu), attendu);

    // What the planner reads of the same file.
    EXPECT_EQ(Rtf::texteBrut(rtf), u16(u"Truie n° 12 : mise bas prévue\t€ œ\r\n\r\nΩ 😊 {x} \\ ïligne\r\nsuite\r\nFin\r\n"));

    // Read into a box of the same default font and written again, it gives the same bytes.
    QTextDocument relu;
    // With the same default font the rewrite can be compared byte for byte. Comparing as
    // std::string prints the bytes if they differ.
    relu.setDefaultFont(original.defaultFont());
    Rtf::litDocument(rtf, relu);
    EXPECT_EQ(Rtf::ecritDocument(relu).toStdString(), rtf.toStdString());
}

// The exact RTF written, small enough to read by eye.
TEST(RtfDocument, OctetsEcrits) {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // An empty document still writes its default font as \f0 and one paragraph. \fs is in half
    // points, so 10 points gives \fs20.
    EXPECT_EQ(Rtf::ecritDocument(doc),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "\\uc1\\pard\\fs20\\par\r\n"
              "}\r\n");
    // The single final \par gives no line end, so the planner text is empty.
    EXPECT_EQ(Rtf::texteBrut(Rtf::ecritDocument(doc)), "");  // an empty note shows nothing in the planner

    QTextCursor c(&doc);
    c.insertText(u16(u"Café "));
    c.insertText(u16(u"€"), car(true, false, false));
    // Braces and backslash come out as \{, \} and \\.
    c.insertText(QStringLiteral(" x{}\\"), car(false, false, false, QColor(255, 0, 0)));
    c.insertBlock();
    c.insertText(u16(u"Ω1"), car(false, true, false, QColor(), QStringLiteral("Times New Roman"), 12));
    c.insertText(QStringLiteral(" 2"), car(false, false, true, QColor(0, 0, 255)));
    // Only changes are written: \b before € and \b0 with \cf1 after. \cf0 resets colour where the
    // Times run has none. The colour table starts with an empty entry, so red is 1 and blue 2. A
    // control word needs a delimiting space, which is why "\cf1  x" has two spaces: the delimiter
    // and the text's own. Twelve points gives \fs24.
    EXPECT_EQ(Rtf::ecritDocument(doc),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
              "{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
              "\\uc1\\pard\\fs20 Caf\\'e9 \\b\\'80\\b0\\cf1  x\\{\\}\\\\\\par\r\n"
              "\\pard\\f1\\fs24\\i\\cf0\\u937?1\\f0\\fs20\\i0\\ul\\cf2  2\\par\r\n"
              "}\r\n");
}

// Characters: \'hh where Windows-1252 has them, \uN? otherwise, escapes, tabs and line breaks.
TEST(RtfDocument, Caracteres) {
    const struct {
        QString texte;
        QByteArray ecrit;
    } cas[] = {
        {u16(u"é"), "\\'e9"},
        {u16(u"€"), "\\'80"},
        {u16(u"œŸ"), "\\'9c\\'9f"},
        {u16(u"\u00A0"), "\\'a0"},
        {u16(u"Ω"), "\\u937?"},
        {u16(u"ｱ"), "\\u-143?"},  // above 32767: a negative number
        {u16(u"😊"), "\\u-10179?\\u-8694?"},
        {u16(u"a{b}c\\"), "a\\{b\\}c\\\\"},
        {u16(u"a\tb"), "a\\tab b"},
        {u16(u"a\t b"), "a\\tab  b"},
        {QStringLiteral("a") + kLigne + QStringLiteral("1"), "a\\line 1"},
        {u16(u"é1"), "\\'e91"},
    };
    for (const auto& c : cas) {
        QTextDocument doc;
        QTextCursor(&doc).insertText(c.texte);
        const QByteArray rtf = Rtf::ecritDocument(doc);
        // contains rather than equality, since the header and the \par surround the text.
        EXPECT_TRUE(rtf.contains(c.ecrit)) << rtf.toStdString();
        QTextDocument lu;
        Rtf::litDocument(rtf, lu);
        EXPECT_EQ(lu.begin().text(), c.texte) << rtf.toStdString();
    }
}

// As WordPad saves a note: tables, generator, \'hh accents, runs switched on and off by control words.
const QByteArray kWordPad = R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1036{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}{\f1\fswiss\fcharset0 Arial;}}
{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;\red0\green255\blue0;}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\f0\fs20\lang1036 Vaccin \b porcelets\b0  \i pr\'e9vu\i0\par
\cf1\ul Rouge soulign\'e9\ulnone\cf0  puis \cf2 bleu\cf3\strike  vert\cf0\strike0\par
\par
\pard\qc\li567\ri283\fi-283\f1\fs28 Centr\'e9 \'80 \highlight1 surlign\'e9\highlight0\par
}
)";

// As Word saves it: long header, style sheet, information, \u with its \'hh fallback, quotes, a
// hyperlink field, runs in groups.
const QByteArray kWord = R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\deflang1036{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}{\f37\fbidi \fswiss\fcharset0\fprq2{\*\panose 020f0502020204030204}Calibri;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red192\green0\blue0;}{\*\defchp \fs22\loch\af31506\hich\af31506\dbch\af31505 }
{\stylesheet{\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \f37\fs22\lang1036 \snext0 \sqformat \spriority0 Normal;}{\*\cs10 \additive \ssemihidden Default Paragraph Font;}}
{\*\rsidtbl \rsid1200362\rsid9468207}{\info{\title Note}{\author Eleveur}{\creatim\yr2024\mo3\dy5\hr9\min12}}
\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1417\gutter0\ltrsect\widowctrl\ftnbj\sectd\ltrsect
\pard\plain \ltrpar\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22 \ltrch\fcs0 \f37\fs22\lang1036 {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 Aliment \ldblquote croissance\rdblquote  : 12 \u8364\'80 }{\rtlch\fcs1 \ab\af31507 \ltrch\fcs0 \b\cf3\insrsid9468207 urgent}{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 
\par }\pard \ltrpar\qj \li0\ri0\sa160\widctlpar\rin0\lin0\itap0 {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 Voir }{\field{\*\fldinst {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207  HYPERLINK "http://exemple.fr" }}{\fldrslt {\rtlch\fcs1 \af31507 \ltrch\fcs0 \ul\cf2\insrsid9468207 le site}}}{\rtlch\fcs1 \af31507 \ltrch\fcs0 \i\f0\fs24\insrsid9468207  du fournisseur
\par }{\*\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74656e745f54797065735d2e786d6cac91cb4ec3301045f748fc83e52d4a}}
)";

// As LibreOffice saves it: \u followed by a one-byte fallback, runs in groups, a picture with binary data.
const QByteArray kLibreOffice = R"({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;}{\f2\fswiss\fprq2\fcharset0 Arial;}{\f3\froman\fprq2\fcharset0 Liberation Serif{\*\falt Times New Roman};}{\f4\fswiss\fprq2\fcharset0 Liberation Sans{\*\falt Arial};}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red0\green128\blue0;}
{\stylesheet{\s0\snext0\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f3\hich\af3\fs24\lang1036 Normal;}
}{\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\info{\creatim\yr2024\mo3\dy5\hr9\min30}}\deftab709
\paperh16838\paperw11906\margl1134\margr1134\margt1134\margb1134\sectd\sbknone\pgndec\ftnbj
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f3\hich\af3\fs24\lang1036{\loch
Pes\u233\'e9e du }{\b\loch
lot}{\loch
 : 1\u8239\'3f250 kg}{\pict\pngblip\picw2\pich2\bin12 {}\\}{{\\par}
\par \pard\plain \s0\qr\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f4\hich\af4\fs20\lang1036\rtlch \ltrch\loch
Contr\u244\'f4le\~{\cf3\i\loch demain}
\par }
)";

// Twips become pixels by dividing by 15: WordPad's \li567 gives 37.8 and \ri283 gives 18.8667.
// \fs28 is Arial 14, and \highlight1 picks red from the colour table. In Word's note only the
// \fldrslt of the field shows. In LibreOffice's, the twelve bytes after \bin12 hold braces and a
// \par that must not count as syntax, so no extra paragraph appears. The picture shows as U+FFFC.
TEST(RtfDocument, TraitementsDeTexte) {
    const struct {
        const char* nom;
        QByteArray rtf;
        QStringList attendu;
    } cas[] = {
        {"WordPad",
         kWordPad,
         {
             "PG 0 0 0",
             "[Vaccin ] MS Sans Serif 10",
             "[porcelets]G MS Sans Serif 10",
             "[ ] MS Sans Serif 10",
             u16(u"[prévu]I MS Sans Serif 10"),
             "PG 0 0 0",
             u16(u"[Rouge souligné]S MS Sans Serif 10 #ff0000"),
             "[ puis ] MS Sans Serif 10",
             "[bleu] MS Sans Serif 10 #0000ff",
             "[ vert]B MS Sans Serif 10 #00ff00",
             "PG 0 0 0",
             "PC 37.8 18.8667 -18.8667",
             u16(u"[Centré € ] Arial 14"),
             u16(u"[surligné] Arial 14 fond #ff0000"),
         }},
        {"Word",
         kWord,
         {
             "PG 0 0 0",
             u16(u"[Aliment “croissance” : 12 € ] Calibri 11"),
             "[urgent]G Calibri 11 #c00000",
             "PJ 0 0 0",
             "[Voir ] Calibri 11",
             "[le site]S Calibri 11 #0000ff",
             "[ du fournisseur]I Times New Roman 12",
         }},
        {"LibreOffice",
         kLibreOffice,
         {
             "PG 0 0 0",
             u16(u"[Pesée du ] Liberation Serif 12"),
             "[lot]G Liberation Serif 12",
             u16(u"[ : 1\u202F250 kg\uFFFC] Liberation Serif 12"),
             "PD 0 0 0",
             u16(u"[Contrôle\u00A0] Liberation Sans 10"),
             "[demain]I Liberation Sans 10 #008000",
         }},
    };
    for (const auto& c : cas) {
        QTextDocument doc;
        // The expected lines name other families and sizes, so this default shows nowhere.
        doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        EXPECT_TRUE(Rtf::litDocument(c.rtf, doc)) << c.nom;
        EXPECT_EQ(resume(doc), c.attendu) << c.nom;
        // A picture is no text.
        EXPECT_EQ(textes(doc).join(QStringLiteral("\r\n")).replace(u'|', QStringLiteral("\r\n")).remove(QChar::ObjectReplacementCharacter),
                  Rtf::texteBrut(c.rtf))
            << c.nom;
        // Reading leaves no undo step and no modified flag.
        EXPECT_FALSE(doc.isUndoAvailable()) << c.nom;
        EXPECT_FALSE(doc.isModified()) << c.nom;
    }
}

// A note typed in a rich-text box with its own font, formatted as the note window does it.
TEST(RtfDocument, NoteSaisieDansUneBoite) {
    QTextEdit boite;
    boite.setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    boite.insertPlainText(QStringLiteral("Bonjour "));
    boite.setFontWeight(QFont::Bold);
    boite.insertPlainText(QStringLiteral("gras "));
    boite.setFontItalic(true);
    boite.setTextColor(QColor(255, 0, 0));
    // The "\n" typed here starts a second paragraph, which is the second "PG 0 0 0" below.
    boite.insertPlainText(QStringLiteral("rouge\n"));
    boite.setFontWeight(QFont::Normal);
    boite.setFontItalic(false);
    boite.setFontUnderline(true);
    boite.setTextColor(QColor(0, 0, 0));
    boite.insertPlainText(u16(u"noir souligné"));

    const QByteArray rtf = Rtf::ecritDocument(*boite.document());
    // A fresh box whose own font differs, so MS Sans Serif 12 can only come from the written RTF.
    QTextEdit autre;
    Rtf::litDocument(rtf, *autre.document());
    EXPECT_EQ(resume(*autre.document()), resume(*boite.document()));
    EXPECT_EQ(resume(*autre.document()), (QStringList{
                                             "PG 0 0 0",
                                             "[Bonjour ] MS Sans Serif 12",
                                             "[gras ]G MS Sans Serif 12",
                                             "[rouge]GI MS Sans Serif 12 #ff0000",
                                             "PG 0 0 0",
                                             u16(u"[noir souligné]S MS Sans Serif 12 #000000"),
                                         }));
    // Two paragraphs joined by one \r\n, with no line end after the last.
    EXPECT_EQ(Rtf::texteBrut(rtf), u16(u"Bonjour gras rouge\r\nnoir souligné"));
}

// Not RTF: the bytes as Windows-1252 text, one paragraph a line.
TEST(RtfDocument, TexteNonRtf) {
    QTextDocument doc;
    // Returns false, yet the document still gets the text. \r\n, \r and \n each end a line, \xe9
    // and \x80 read as é and €, and the trailing \n leaves a last empty paragraph.
    EXPECT_FALSE(Rtf::litDocument("Ligne 1\r\nd\xe9" "but \x80\rfin\n", doc));
    QStringList blocs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocs << b.text();
    EXPECT_EQ(blocs, (QStringList{"Ligne 1", u16(u"début €"), "fin", ""}));

    // Empty input also returns false, and the text held from the call above is gone.
    EXPECT_FALSE(Rtf::litDocument("", doc));
    EXPECT_TRUE(doc.isEmpty());
}

TEST(RtfDocument, DocumentEndommage) {
    const struct {
        QByteArray rtf;
        QStringList textes;
    } cas[] = {
        {"{\\rtf1 abc", {"abc"}},
        {"{\\rtf1 abc\\par", {"abc"}},
        {"{\\rtf1 a\\par\\par", {"a", ""}},
        {"{\\rtf1 abc}}}}", {"abc"}},
        {"{\\rtf1{\\fonttbl{\\f0 Arial", {""}},
        {"{\\rtf1{\\colortbl\\red999\\green-4", {""}},
        {"{\\rtf1 ab\\'", {"ab"}},
        // Characters that a document holds as structure, paragraph breaks and controls inside a run.
        {"{\\rtf1 a\\u65532?b\\u-560?\\u-559?c\\u8233?d\\u13?e\\u10?f\\u8?\\u127?g}", {"abc|d|e|fg"}},
        {"{\\rtf1\\fs99999999999 a\\li-999999999\\ri99999999\\fi-99999999\\par\\cf99\\highlight99 b}", {"a", "b"}},
        {"{\\rtf1{\\colortbl;\\red1;}\\cf-1\\f-1\\highlight-5 x}", {"x"}},
    };
    for (const auto& c : cas) {
        QTextDocument doc;
        EXPECT_TRUE(Rtf::litDocument(c.rtf, doc));
        EXPECT_EQ(textes(doc), c.textes) << c.rtf.toStdString();
    }

    // Absurd sizes and indents are brought back to what a page can hold.
    QTextDocument doc;
    // \fs99999999999 does not fit an int; the values come back clamped rather than wrapped.
    Rtf::litDocument("{\\rtf1\\fs99999999999\\li99999999\\fi-99999999 a}", doc);
    const QTextFragment f = doc.begin().begin().fragment();
    // 1638 points is the most a size is given, and 2112 pixels the most for an indent either way.
    EXPECT_EQ(f.charFormat().fontPointSize(), 1638);
    EXPECT_EQ(doc.begin().blockFormat().leftMargin(), 2112);
    EXPECT_EQ(doc.begin().blockFormat().textIndent(), -2112);
}

// Random fragments of RTF syntax: reading always ends, and what was read is written and read back the
// same.
TEST(RtfDocument, EntreesAleatoires) {
    static const char* const kMorceaux[] = {
        "{", "}", "\\", "\\'", "\\'e9", "\\'4", "\\u", "\\u-", "\\u65535", "\\u-1", "\\u8232", "\\u-4", "\\uc",
        "\\uc9", "\\bin", "\\bin3 ", "\\*", "\\fonttbl", "\\colortbl", "\\f", "\\f1", "\\fcharset204", "\\red",
        "\\red9", ";", "\\par", "\\line", "\\pict", "9", "-", " ", "a", "\xe9", "\r\n", "\\b", "\\i0", "\\ul",
        "\\strike", "\\cf1", "\\highlight2", "\\ansicpg", "\\ansicpg932", "\\'8", "\\fs", "\\fs7", "\\plain",
        "\\pard", "\\qc", "\\qj", "\\li300", "\\fi-45", "\\~", "?", "\\tab", "\\{", "\\\\",
        "\\field", "\\fldinst", "\\fldrslt", "\\header", "\\bkmkstart", "\\chftn", "\\sb60", "\\sl-300",
        "\\intbl", "\\cell", "\\row", "\\itap2", "\\itap3", "\\nestcell", "\\nestrow", "\\cellx900", "\\trowd",
        "{\\*\\nesttableprops", "{\\object", "{\\shp", "\\result", "\\titlepg", "\\paperw900"};
    // A fixed seed, so every run tries the same 3000 inputs and a failure repeats.
    QRandomGenerator alea(20260315);
    for (int essai = 0; essai < 3000; ++essai) {
        // Each input starts with the RTF header so it is read as RTF and not as plain text.
        QByteArray rtf = "{\\rtf1";
        const int n = alea.bounded(1, 60);
        for (int i = 0; i < n; ++i) rtf += kMorceaux[alea.bounded(int(std::size(kMorceaux)))];
        QTextDocument lu;
        Rtf::litDocument(rtf, lu);
        QTextDocument relu;
        // Read, written and read again. The two readings are compared, not the input, because
        // damaged input has no one expected result.
        Rtf::litDocument(Rtf::ecritDocument(lu), relu);
        // Font names outside the code page are not kept in the table, so families are left out.
        ASSERT_EQ(resume(relu, false), resume(lu, false)) << rtf.toStdString();
    }
}

class RtfNote : public Banc {};

TEST_F(RtfNote, FichierDUneNote) {
    QDir().mkpath(dossier() + QStringLiteral("/Agendas"));
    // The same backslash path is given to ecrit below, and the checks rely on both naming the one
    // file.
    const QString chemin = Chemins::chemin(QStringLiteral("\\Agendas\\20040305.rtf"));
    QTextDocument note;
    remplit(note);
    ecrit(QStringLiteral("\\Agendas\\20040305.rtf"), Rtf::ecritDocument(note));
    // Only the start is compared; the full text is the planner text shown in AllerRetour.
    EXPECT_EQ(Rtf::texteBrutFichier(chemin)->left(15), u16(u"Truie n° 12 : m"));

    QTextDocument lu;
    ASSERT_TRUE(Rtf::litDocumentFichier(chemin, lu));
    EXPECT_EQ(resume(lu), resume(note));

    QTextDocument vide;
    ecrit(QStringLiteral("\\Agendas\\20040305.rtf"), Rtf::ecritDocument(vide));
    // An existing empty note gives an empty string, not an absent value.
    EXPECT_EQ(Rtf::texteBrutFichier(chemin), QString());

    // A missing file empties the document.
    EXPECT_FALSE(Rtf::litDocumentFichier(Chemins::chemin(QStringLiteral("\\Agendas\\20040306.rtf")), lu));
    // lu held the note read above, so this shows the failed read clearing it.
    EXPECT_TRUE(lu.isEmpty());
}

}  // namespace

namespace {
// The lists of a document: one letter a paragraph, "-" outside a list, "o" a bullet, "1" numbers.
QString listes(const QTextDocument& doc) {
    QString r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList* l = b.textList();
        // Any list style other than disc or decimal shows as "?", so an unexpected style fails the
        // comparison.
        if (!l) r += u'-';
        else if (l->format().style() == QTextListFormat::ListDisc) r += u'o';
        else if (l->format().style() == QTextListFormat::ListDecimal) r += u'1';
        else r += u'?';
    }
    return r;
}

// The pictures of a document: their shown sizes in pixels.
QStringList images(const QTextDocument& doc) {
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // One fragment can hold several identical pictures in a row, one character each,
                // so each character counts as a picture.
                for (int k = 0; k < it.fragment().length(); ++k) r << QStringLiteral("%1x%2").arg(f.width()).arg(f.height());
            }
    return r;
}

QByteArray pngHexa(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    // Hex text, the form a \pict group carries the picture's bytes in.
    return png.toHex();
}

// Corrects a word of the first paragraph, as the user would.
void corrige(QTextDocument& doc) {
    QTextCursor c(&doc);
    // Appends " vu" to the end of the first paragraph, checked after rereading as "Courses vu".
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(QStringLiteral(" vu"));
}
}  // namespace

// WordPad's lists ("\pn" with "\pntext"), and those of Word and LibreOffice ("\listtext"): shown as
// lists, and still lists once corrected and written.
TEST(RtfDocument, ListesGardees) {
    // The \pntext groups carry the bullet or number that older readers show; the expected plain
    // text has none of them, so they are not read as text.
    const QByteArray wordpad = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fnil\fcharset2 Symbol;}}
\pard Courses\par
{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-360\li720 Aliment\par
{\pntext\f1\'B7\tab}Paille\par
\pard{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pnf0\pnindent0\pnstart1\pndec{\pntxta.}}\fi-360\li720 Trier\par
{\pntext\f0 2.\tab}Peser\par
\pard Fin\par
})";
    // Word's form: each \listtext group holds the shown marker, and \ls picks the list for the
    // paragraph.
    const QByteArray word = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f3\fbidi\froman\fcharset2 Symbol;}}
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}}\listid7}}{\*\listoverridetable{\listoverride\listid7\ls1}}
\pard\plain Courses\par
{\listtext\pard\plain\f3 \u-3913\'b7\tab}\pard\plain \fi-360\li720\ls1 Aliment\par
{\listtext\pard\plain\f3 \u-3913\'b7\tab}Paille\par
{\listtext\pard\plain 1.\tab}\pard\plain \fi-360\li720\ls2 Trier\par
{\listtext\pard\plain 2.\tab}Peser\par
\pard\plain Fin\par
})";
    for (const QByteArray& rtf : {wordpad, word}) {
        QTextDocument doc;
        ASSERT_TRUE(Rtf::litDocument(rtf, doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Courses\nAliment\nPaille\nTrier\nPeser\nFin"));
        // Courses and Fin are outside the lists; two bullets are followed by two numbered items.
        EXPECT_EQ(listes(doc), QStringLiteral("-oo11-"));
        corrige(doc);
        const QByteArray ecrit = Rtf::ecritDocument(doc);
        // Both inputs are written back in the \pn form with \pntext, so Word's lists come out the
        // WordPad way.
        EXPECT_TRUE(ecrit.contains("\\pnlvlblt")) << ecrit.toStdString();
        EXPECT_TRUE(ecrit.contains("{\\pntext\\f0 2.\\tab}")) << ecrit.toStdString();
        QTextDocument relu;
        ASSERT_TRUE(Rtf::litDocument(ecrit, relu));
        EXPECT_EQ(listes(relu), QStringLiteral("-oo11-"));
        EXPECT_EQ(relu.toPlainText(), QStringLiteral("Courses vu\nAliment\nPaille\nTrier\nPeser\nFin"));
    }
}

// Pictures: shown at their size, and written back as the file held them after a correction, also
// those that Qt cannot draw (a metafile); Word's second copy for old readers is not shown twice.
TEST(RtfDocument, ImagesGardees) {
    // \picwgoal and \pichgoal are in twips: 300 / 15 = 20 and 150 / 15 = 10 pixels, whatever the 4
    // by 2 pixels of the PNG. The metafile gives 600 / 15 = 40 by 450 / 15 = 30.
    const QByteArray png = "{\\pict{\\*\\picprop}\\pngblip\\picw4\\pich2\\picwgoal300\\pichgoal150\r\n" + pngHexa(4, 2) + "}";
    const QByteArray wmf = "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal600\\pichgoal450 010009000003}";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard Truie " + png +
                           " et " + wmf + "\\par\\pard {\\*\\shppict" + png + "}{\\nonshppict" + wmf + "}\\par}";
    QTextDocument doc;
    ASSERT_TRUE(Rtf::litDocument(rtf, doc));
    EXPECT_EQ(images(doc), QStringList({"20x10", "40x30", "20x10"}));
    // The first picture read is a resource under this name, decoded so its red pixel can be
    // checked.
    const QImage dessin = doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfpict:1"))).value<QImage>();
    ASSERT_FALSE(dessin.isNull());
    EXPECT_EQ(dessin.pixelColor(0, 0), QColor(Qt::red));
    corrige(doc);
    const QByteArray ecrit = Rtf::ecritDocument(doc);
    // The PNG from the first paragraph and from \shppict comes back twice. The metafile, present
    // twice in the input, is written once, since the \nonshppict copy was not kept.
    EXPECT_EQ(ecrit.count(png), 2);
    EXPECT_EQ(ecrit.count(wmf), 1);
    QTextDocument relu;
    ASSERT_TRUE(Rtf::litDocument(ecrit, relu));
    EXPECT_EQ(images(relu), QStringList({"20x10", "40x30", "20x10"}));
    // Pictures give no text. " vu" lands after the metafile in the first paragraph, and the second
    // paragraph, holding only a picture, is last and adds nothing.
    EXPECT_EQ(Rtf::texteBrut(ecrit), QStringLiteral("Truie  et  vu\r\n"));

    // A picture pasted into the note box is written as PNG and read back.
    QTextDocument colle;
    QImage rouge(6, 3, QImage::Format_RGB32);
    rouge.fill(Qt::blue);
    // With no width or height given, the picture shows at the image's own 6 by 3 pixels, which is
    // what comes back after writing and reading.
    colle.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("colle")), rouge);
    QTextCursor c(&colle);
    c.insertText(QStringLiteral("A"));
    c.insertImage(QStringLiteral("colle"));
    QTextDocument relu2;
    ASSERT_TRUE(Rtf::litDocument(Rtf::ecritDocument(colle), relu2));
    EXPECT_EQ(images(relu2), QStringList({"6x3"}));
}
