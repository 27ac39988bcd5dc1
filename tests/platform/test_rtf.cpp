// Reading day notes: the plain text of the RTF that desktop word processors write, the formatted runs
// handed to a receiver, and damaged files.
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "support/Banc.h"

namespace {

QString u16(const char16_t* s) { return QString::fromUtf16(s); }

// As WordPad saves a note: font and colour tables, generator, \'hh accents, bold and colour runs.
const QByteArray kWordPad = R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1036{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fswiss\fcharset0 Arial;}}
{\colortbl ;\red255\green0\blue0;\red0\green128\blue0;}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\f0\fs22\lang12 Truie \b n\'b0 12\b0  : mise bas pr\'e9vue\par
\cf1\i V\'e9rifier\i0\cf0  la case\tab 3\par
}
)";

// As Word saves it: a long header, document information, a style sheet, theme data, list text,
// a hyperlink field, \u with its \'hh fallback, quotes and an embedded picture.
const QByteArray kWord = R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\stshfloch31506\stshfhich31506\stshfbi31507\deflang1036\deflangfe1036\themelang1036\themelangfe0\themelangcs0{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}{\f37\fbidi \fswiss\fcharset0\fprq2{\*\panose 020f0502020204030204}Calibri;}
{\flomajor\f31500\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}}{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}{\*\defchp \fs22\loch\af31506\hich\af31506\dbch\af31505 }
{\stylesheet{\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22\alang1025 \ltrch\fcs0 \f31506\fs22\lang1036\langfe1033\cgrid\langnp1036\langfenp1033 \snext0 \sqformat \spriority0 Normal;}
{\*\cs10 \additive \ssemihidden \sunhideused \spriority1 Default Paragraph Font;}}{\*\rsidtbl \rsid1200362\rsid9468207}{\mmathPr\mmathFont34\mbrkBin0}{\info{\title Note}{\author Eleveur}{\operator Eleveur}{\creatim\yr2024\mo3\dy5\hr9\min12}{\version1}{\edmins2}{\nofpages1}{\nofwords4}}{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1417\gutter0\ltrsect
\widowctrl\ftnbj\aenddoc\hyphhotz425\trackmoves0\trackformatting1\donotembedsysfont1{\*\wgrffmtfilter 2450}\nofeaturethrottle1\ilfomacatclnup0\ltrpar \sectd \ltrsect\linex0\headery708\footery708\colsx708\endnhere\sectlinegrid360\sectdefaultcl\sftnbj {\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang {\pntxta .}}
\pard\plain \ltrpar\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af31507\afs22\alang1025 \ltrch\fcs0 \f31506\fs22\lang1036\langfe1033\cgrid\langnp1036\langfenp1033 {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 Aliment \ldblquote croissance\rdblquote  : 12 }{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 \u8364\'80}{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 
\par {\listtext\pard\plain\ltrpar \rtlch\fcs1 \af0 \ltrch\fcs0 \f3\insrsid9468207 \loch\af3\dbch\af0\hich\f3 \'b7\tab}Voir }{\field{\*\fldinst {\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207  HYPERLINK "http://exemple.fr" }}{\fldrslt {\rtlch\fcs1 \af31507 \ltrch\fcs0 \cs15\ul\cf2\insrsid9468207 le site}}}{\rtlch\fcs1 \af31507 \ltrch\fcs0 \insrsid9468207 {\*\shppict{\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}}\picscalex100\picscaley100\piccropl0\piccropr0\piccropt0\piccropb0\picw529\pich529\picwgoal300\pichgoal300\pngblip\bliptag-1{\*\blipuid 9a2c}89504e470d0a1a0a0000000d4948445200000014}}{\nonshppict{\pict\picscalex100\picscaley100\picw529\pich529\picwgoal300\pichgoal300\wmetafile8\bliptag-1 0100090000036e00000000004500000000000400}}
\par }{\*\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74656e745f54797065735d2e786d6cac91cb4ec3301045f748fc83e52d4a}
{\*\datastore 01050000020000001800000050006f00770065007200}}
)";

// As LibreOffice saves it: \u followed by a one-byte fallback, runs in groups, a picture with binary data.
const QByteArray kLibreOffice = R"({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;}{\f2\fswiss\fprq2\fcharset0 Arial;}{\f3\froman\fprq2\fcharset0 Liberation Serif{\*\falt Times New Roman};}{\f4\fswiss\fprq2\fcharset0 Liberation Sans{\*\falt Arial};}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red0\green0\blue128;}
{\stylesheet{\s0\snext0\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f3\hich\af3\fs24\lang1036 Normal;}
}{\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\info{\creatim\yr2024\mo3\dy5\hr9\min30}{\revtim\yr2024\mo3\dy5\hr9\min31}{\printim\yr0\mo0\dy0\hr0\min0}}{\*\userprops}\deftab709
\hyphauto1\viewscale100
{\*\pgdsctbl
{\pgdsc0\pgdscuse451\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\margtsxn1134\margbsxn1134\pgdscnxt0 Default Page Style;}}
\formshade{\*\pgdscno0}\paperh16838\paperw11906\margl1134\margr1134\margt1134\margb1134\sectd\sbknone\pgndec\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\margtsxn1134\margbsxn1134\ftnbj\ftnstart1\ftnrstcont\ftnnar\aenddoc\aftnrstcont\aftnstart1\aftnnrlc\htmautsp
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f3\hich\af3\fs24\lang1036{\loch
Pes\u233\'e9e du }{\b\loch
lot}{\loch
 : 1\u8239\'3f250 kg}{\pict\pngblip\picw2\pich2\bin12 {}\\}{{\\par}
\par \pard\plain \s0\dbch\af7\langfe2052\dbch\af8\afs24\alang1081\loch\f3\hich\af3\fs24\lang1036\rtlch \ltrch\loch
Contr\u244\'f4le\~demain
\par }
)";

TEST(Rtf, TexteDesTraitementsDeTexte) {
    EXPECT_EQ(Rtf::texteBrut(kWordPad), u16(u"Truie n° 12 : mise bas prévue\r\nVérifier la case\t3"));
    EXPECT_EQ(Rtf::texteBrut(kWord), u16(u"Aliment “croissance” : 12 €\r\nVoir le site"));
    EXPECT_EQ(Rtf::texteBrut(kLibreOffice), u16(u"Pesée du lot : 1\u202F250 kg\r\nContrôle\u00A0demain"));
}

// The year planner shows the first 15 characters of a note.
TEST(Rtf, QuinzePremiersCaracteres) {
    const QByteArray note = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}}
\viewkind4\uc1\pard\lang1036\f0\fs17 Vaccin porcelets n\'b03\par
}
)";
    const QString texte = Rtf::texteBrut(note);
    EXPECT_EQ(texte, u16(u"Vaccin porcelets n°3"));
    EXPECT_EQ(texte.left(15), u16(u"Vaccin porcelet"));
}

// Small documents, one rule each.
TEST(Rtf, Regles) {
    const struct {
        QByteArray rtf;
        QString texte;
    } cas[] = {
        {"{\\rtf1 a\\par}", "a"},  // the last paragraph mark is not text
        {"{\\rtf1 a\\par\\par}", "a\r\n"},
        {"{\\rtf1 a\\par b}", "a\r\nb"},
        {"{\\rtf1 a\\line b}", "a\r\nb"},
        {"{\\rtf1 a\\line}", "a\r\n"},
        {"{\\rtf1 a\\tab b}", "a\tb"},
        {"{\\rtf1 a\tb}", "a\tb"},
        {"{\\rtf1\\ansi\\deff0\\pard\\par}", ""},  // a note saved empty
        {"{\\rtf1}", ""},
        {"{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"{\\rtf1 a\r\nb\nc}", "abc"},                   // line ends in the source are nothing
        {"{\\rtf1 a\\\nb}", "a\r\nb"},                   // a backslash before a line end is \par
        {"{\\rtf1\\b gras\\b0 fin}", "grasfin"},         // the blank after a control word is its delimiter
        {"{\\rtf1\\b gras\\b0  fin}", "gras fin"},
        {"{\\rtf1 a\\foo42 b\\foo-7c}", "abc"},          // unknown control words carry no text
        {"{\\rtf1 a{\\*\\unknown xyz}b}", "ab"},         // nor do unknown \* destinations
        {"{\\rtf1 a{\\header En-t\\'eate}{\\footer Pied}b}", "ab"},
        {"{\\rtf1 caf\\'e9 \\'80 \\'E9}", u16(u"café € é")},
        {"{\\rtf1 caf\xe9}", u16(u"café")},              // raw 8-bit text
        {"{\\rtf1 \\u8364?}", u16(u"€")},
        {"{\\rtf1 \\u233\\'e9t\\u233\\'e9}", u16(u"été")},
        {"{\\rtf1 \\u233 x}", u16(u"é")},
        {"{\\rtf1 \\u233x}", u16(u"é")},                 // the fallback need not follow a blank
        {"{\\rtf1\\uc2 \\u8364??x}", u16(u"€x")},
        {"{\\rtf1\\uc0 \\u8364 x}", u16(u"€x")},
        {"{\\rtf1 {\\uc0\\u233 x}\\u233 x}", u16(u"éxé")},     // \uc is kept by its group
        {"{\\rtf1\\uc3 \\u233{a}b}", u16(u"éab")},             // a brace ends the fallback
        {"{\\rtf1 \\u-3913?}", QString(QChar(char16_t(0xF0B7)))},  // negative: + 65536
        {"{\\rtf1 \\u-10179?\\u-8694?}", u16(u"\U0001F60A")},      // a surrogate pair
        {"{\\rtf1 \\emdash\\~\\bullet\\lquote x\\rquote}", u16(u"—\u00A0•‘x’")},
        {"{\\rtf1 a}b{c}", "a"},  // nothing after the document's group
        {"{\\rtf1 a{\\fldinst PAGE}{\\fldrslt 3}}", "a3"},
        {"{\\rtf1 a\\cell b\\cell\\row c}", "a\tb\t\r\nc"},
    };
    for (const auto& c : cas) EXPECT_EQ(Rtf::texteBrut(c.rtf), c.texte) << c.rtf.toStdString();
}

// \'hh bytes go through the document's code page, or the character set of the current font.
TEST(Rtf, CodePages) {
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1\\ansi\\ansicpg1252 \\'b9\\'9c}"), u16(u"¹œ"));
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'9c}"), u16(u"ąś"));
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset204 Arial CYR;}}"
                             "\\f0 \\'e9\\f1 \\'e9\\f0 \\'e9}"),
              u16(u"éйé"));
}

// Not RTF: the bytes themselves, read as Windows-1252.
TEST(Rtf, TexteNonRtf) {
    EXPECT_EQ(Rtf::texteBrut("Note simple\r\nd\xe9" "but \x80 \x9c"), u16(u"Note simple\r\ndébut € œ"));
    EXPECT_EQ(Rtf::texteBrut(" {\\rtf1 x}"), " {\\rtf1 x}");
    EXPECT_EQ(Rtf::texteBrut(""), "");
    EXPECT_FALSE(Rtf::estRtf("{\\rt"));
}

TEST(Rtf, DocumentEndommage) {
    const struct {
        QByteArray rtf;
        QString texte;
    } cas[] = {
        {"{\\rtf1 abc", "abc"},
        {"{\\rtf1 abc\\par", "abc"},
        {"{\\rtf1 abc}}}}", "abc"},
        {"{\\rtf1 {{{abc}", "abc"},
        {"{\\rtf1 ab\\'e", "ab"},
        {"{\\rtf1 ab\\'", "ab"},
        {"{\\rtf1 ab\\'zz}", "abzz"},
        {"{\\rtf1 ab\\", "ab"},
        {"{\\rtf1 a\\u99999999999999999999999999? b}", u16(u"a\uFFFD b")},
        {"{\\rtf1 a\\u-99999999999999999999999999? b}", u16(u"a\uFFFD b")},
        {"{\\rtf1 a\\uc999999999999 \\u233 bcd}", u16(u"aé")},
        {"{\\rtf1 a\\bin999999999999 xyz}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a\\fs99999999999999 b\\f-5 c\\cf-3 d\\cf999999 e}", "abcde"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial", ""},
        {"{\\rtf1{\\colortbl\\red999\\green-4", ""},
        {QByteArray("{\\rtf1 a\0b\x1a" "c}", 13), "abc"},
    };
    for (const auto& c : cas) EXPECT_EQ(Rtf::texteBrut(c.rtf), c.texte) << c.rtf.toStdString();
}

TEST(Rtf, ImbricationProfonde) {
    // Ordinary nesting is read whole; absurd nesting is skipped, bounded, and the text after it read.
    const QByteArray peu = QByteArray(30, '{') + "x" + QByteArray(30, '}');
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1 " + peu + "y}"), "xy");
    const QByteArray trop = QByteArray(200000, '{') + "x" + QByteArray(200000, '}');
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1 " + trop + "y}"), "y");
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1 a" + QByteArray(1000000, '{')), "a");
}

// Random fragments of RTF syntax: reading always ends and never fails.
TEST(Rtf, EntreesAleatoires) {
    static const char* const kMorceaux[] = {
        "{", "}", "\\", "\\'", "\\'e9", "\\'4", "\\u", "\\u-", "\\u65535", "\\u-1", "\\uc", "\\uc9", "\\bin",
        "\\bin3 ", "\\*", "\\fonttbl", "\\colortbl", "\\f", "\\fcharset204", "\\red", ";", "\\par", "\\line",
        "\\pict", "9", "-", " ", "a", "\xe9", "\r\n", "\\b", "\\ansicpg", "\\ansicpg932", "\\ansicpg1251 ",
        "\\'8", "\\fs", "\\plain", "\\pard", "\\~", "?"};
    QRandomGenerator alea(20260314);
    for (int essai = 0; essai < 5000; ++essai) {
        QByteArray rtf = "{\\rtf1";
        const int n = alea.bounded(1, 60);
        for (int i = 0; i < n; ++i) rtf += kMorceaux[alea.bounded(int(std::size(kMorceaux)))];
        const QString texte = Rtf::texteBrut(rtf);
        EXPECT_LE(texte.size(), 2 * rtf.size()) << rtf.toStdString();
    }
}

// What a document builder receives: the tables first, then runs with their format and paragraph ends.
class Journal : public Rtf::Recepteur {
public:
    void polices(const QMap<int, Rtf::Police>& table) override {
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            lignes << QStringLiteral("police %1 %2 %3").arg(it.key()).arg(it->nom).arg(it->jeuCaracteres);
    }
    void couleurs(const QList<QColor>& table) override {
        QStringList c;
        for (const QColor& q : table) c << (q.isValid() ? q.name() : QStringLiteral("auto"));
        lignes << QStringLiteral("couleurs ") + c.join(u' ');
    }
    void texte(const QString& t, const Rtf::FormatCaractere& f) override {
        lignes << QStringLiteral("[%1]%2%3%4%5 f%6 t%7 c%8 h%9")
                      .arg(t, f.gras ? "G" : "", f.italique ? "I" : "", f.souligne ? "S" : "", f.barre ? "B" : "")
                      .arg(f.police)
                      .arg(f.taille)
                      .arg(f.couleur)
                      .arg(f.fond);
    }
    void sautLigne(const Rtf::FormatCaractere&) override { lignes << QStringLiteral("ligne"); }
    void finParagraphe(const Rtf::FormatParagraphe& p, const Rtf::FormatCaractere& m) override {
        lignes << QStringLiteral("par a%1 %2 %3 %4 t%5")
                      .arg(int(p.alignement))
                      .arg(p.retraitGauche)
                      .arg(p.retraitDroit)
                      .arg(p.retraitPremiereLigne)
                      .arg(m.taille);
    }
    void finDocument(const Rtf::FormatParagraphe& p) override { lignes << QStringLiteral("fin a%1").arg(int(p.alignement)); }

    QStringList lignes;
};

TEST(Rtf, RecepteurFormats) {
    const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman{\*\falt Times};}{\f2\fnil Courier New;}}
{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}
\pard\qc\li200\ri100\fi-50\f0\fs20 Normal \b gras\b0  {\i\cf1 italique rouge} \ul soulign\'e9\ulnone\strike  barr\'e9\strike0\par
\pard\f1\fs28\cf2\highlight1 Bleu\line fin\plain\f2  plain\par
\qr Droite}
)";
    Journal j;
    ASSERT_TRUE(Rtf::lit(rtf, j));
    const QStringList attendu = {
        "police 0 Arial 0",
        "police 1 Times New Roman 0",
        "police 2 Courier New -1",
        "couleurs auto #ff0000 #0000ff",
        "[Normal ] f0 t20 c0 h0",
        "[gras]G f0 t20 c0 h0",
        "[ ] f0 t20 c0 h0",
        "[italique rouge]I f0 t20 c1 h0",
        "[ ] f0 t20 c0 h0",
        u16(u"[souligné]S f0 t20 c0 h0"),
        u16(u"[ barré]B f0 t20 c0 h0"),
        "par a1 200 100 -50 t20",
        "[Bleu] f1 t28 c2 h1",
        "ligne",
        "[fin] f1 t28 c2 h1",
        "[ plain] f2 t24 c0 h0",
        "par a0 0 0 0 t24",
        "[Droite] f2 t24 c0 h0",
        "fin a2",
    };
    EXPECT_EQ(j.lignes, attendu);

    Journal rien;
    EXPECT_FALSE(Rtf::lit("Pas du RTF", rien));
    EXPECT_TRUE(rien.lignes.isEmpty());
}

// What other word processors write: nested tables, ANSI fonts in documents of another code page,
// font names in "\uN" characters.
TEST(Rtf, AutresTraitementsDeTexte) {
    // Word's nested table: each "\nestcell" ends a cell; the text kept for readers that know no
    // nested tables is not read twice.
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1\\ansi\\intbl Ext\\cell \\itap2 A\\nestcell B\\nestcell{\\*\\nesttableprops\\nestrow}"
                             "{\\nonesttables\\par}\\itap1 \\cell\\row Fin}"),
              QStringLiteral("Ext\tA\tB\t\t\r\nFin"));
    // A font of the ANSI character set reads as Windows-1252 in a Cyrillic document; one without a
    // character set takes the document's code page.
    EXPECT_EQ(Rtf::texteBrut("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 Arial CYR;}"
                             "{\\f2\\fnil Times;}}\\f0 \\'e9\\f1 \\'e9\\f2 \\'e9}"),
              u16(u"éйй"));
    // Font names written as "\uN" (with their fallback) and as bytes of their character set.
    Journal j;
    ASSERT_TRUE(Rtf::lit("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 \\uc2\\u65325\\'82\\'6c"
                         "\\u65331\\'82\\'72 Gothic;}{\\f1\\fnil\\fcharset0 Caf\\'e9 \\u8364?;}}\\f0 x}",
                         j));
    ASSERT_FALSE(j.lignes.isEmpty());
    EXPECT_EQ(j.lignes[0], u16(u"police 0 ＭＳ Gothic 128"));
    EXPECT_EQ(j.lignes[1], u16(u"police 1 Café € 0"));
}

class RtfFichier : public Banc {};

TEST_F(RtfFichier, LitLeFichierDUneNote) {
    ecrit(QStringLiteral("\\Agendas\\20040305.rtf"), kWordPad);
    const auto texte = Rtf::texteBrutFichier(Chemins::chemin(QStringLiteral("\\Agendas\\20040305.rtf")));
    ASSERT_TRUE(texte.has_value());
    EXPECT_EQ(texte->left(15), u16(u"Truie n° 12 : m"));

    ecrit(QStringLiteral("\\Agendas\\20040306.rtf"), "");
    EXPECT_EQ(Rtf::texteBrutFichier(Chemins::chemin(QStringLiteral("\\Agendas\\20040306.rtf"))), QString());

    EXPECT_FALSE(Rtf::texteBrutFichier(Chemins::chemin(QStringLiteral("\\Agendas\\20040307.rtf"))).has_value());
    EXPECT_FALSE(Rtf::texteBrutFichier(Chemins::chemin(QStringLiteral("\\Agendas"))).has_value());
}

}  // namespace
