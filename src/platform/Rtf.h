#pragma once
// Rich-text files (day notes), read and written over a QTextDocument. One parser walks the RTF and hands what it finds to a
// receiver: the font and colour tables, text runs with their character format, line breaks,
// paragraph ends, table cells and rows, pictures, fields, and the groups that the text does not
// show. The plain text of a note is one such receiver; a document builder is another.
//
// Read: groups, control words and symbols, "\'hh" bytes through the document's code page
// (Windows-1252 unless the header or a font's character set says otherwise), "\uN" with its "\ucN"
// fallback, and the usual destinations: those of the page (headers, footers, properties) and those
// that stand in the text without showing (notes, comments, bookmarks, embedded objects, unknown
// "\*" destinations) are handed over as read; style sheets, list tables, revision and theme data
// are skipped. Damaged input (unbalanced braces, truncated escapes, absurd parameters, very deep
// nesting) is read as far as it makes sense and never fails.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class QTextDocument;

namespace Rtf {

struct FormatCaractere {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int couleur = 0;  // index in the colour table; 0 is the automatic colour
    int fond = 0;     // highlight, index in the colour table; 0 for none
    int police = 0;   // number of the font in the font table
    int taille = 24;  // in half-points
    int position = 0; // 1 superscript ("\super"), -1 subscript ("\sub")
    int champ = 0;    // the field ("\field") whose result the text is, numbered from 1 in reading order
    bool operator==(const FormatCaractere&) const = default;
};

enum class Alignement { Gauche, Centre, Droite, Justifie };

// A list paragraph: bullets, or numbers of one kind.
enum class Liste { Aucune, Puce, Decimal, LettreMin, LettreMaj, RomainMin, RomainMaj };

struct FormatParagraphe {
    Alignement alignement = Alignement::Gauche;
    int retraitGauche = 0;  // twips
    int retraitDroit = 0;
    int retraitPremiereLigne = 0;
    int espaceAvant = 0;  // "\sb", twips
    int espaceApres = 0;  // "\sa"
    // "\sl": 0 for single spacing; with "\slmult1", 240ths of a line; otherwise twips, at least this
    // much when positive, exactly its size when negative.
    int interligne = 0;
    bool interligneMultiple = false;
    // A paragraph of a table: "\intbl", and "\itapN", the nesting depth of its table (-1 when not
    // given: 1 in a table).
    bool dansTable = false;
    int imbrication = -1;
    // WordPad's "\pn", or the list text ("\listtext") that other programs write before the paragraph.
    Liste liste = Liste::Aucune;
    bool operator==(const FormatParagraphe&) const = default;
};

// A picture ("\pict"): the group as the file holds it, so that it can be written back unchanged,
// and what is needed to show it.
struct Image {
    QByteArray rtf;       // "{\pict ...}" as read
    QByteArray donnees;   // the picture's bytes (hexadecimal decoded, or "\bin")
    QString genre;        // "png", "jpeg", "dib", "wmf", "emf", or empty when unknown
    int largeur = 0;      // shown size in twips; 0 when the file does not give it
    int hauteur = 0;
};

struct Police {
    QString nom;
    int jeuCaracteres = -1;  // "\fcharset"; -1 when not given
};

class Recepteur {
public:
    virtual ~Recepteur() = default;
    // The tables, each once its group has been read (before the text that uses them).
    virtual void polices(const QMap<int, Police>& /*table*/) {}
    // Index 0 is usually the automatic colour, given as an invalid QColor.
    virtual void couleurs(const QList<QColor>& /*table*/) {}
    // A run of text in one format; tabs arrive as "\t" inside it.
    virtual void texte(const QString& texte, const FormatCaractere& format) = 0;
    // "\line": a break inside the paragraph.
    virtual void sautLigne(const FormatCaractere& /*format*/) {}
    // "\par": the end of a paragraph, with the paragraph's format and that of its mark.
    virtual void finParagraphe(const FormatParagraphe& /*paragraphe*/, const FormatCaractere& /*marque*/) {}
    // The table depth of what follows (0 outside tables, 1 in a table, 2 in a table in a cell...),
    // each time it changes, before the text, breaks, pictures and paragraph ends it applies to.
    virtual void niveauTable(int /*niveau*/) {}
    // "\cell" or "\nestcell": the end of a cell of a table of that depth, with the format of its last
    // paragraph. Outside tables (depth 0), and for a reader that knows no tables, a tab.
    virtual void finCellule(int /*niveau*/, const FormatParagraphe& /*paragraphe*/, const FormatCaractere& marque) {
        texte(QStringLiteral("\t"), marque);
    }
    // "\row" or "\nestrow": the end of a row of a table of that depth, with the right edges of its
    // cells ("\cellx", twips) and its definition as read ("\trowd" and the row's and cells'
    // properties). Outside tables, and for the first depth in a reader that knows no tables, a
    // paragraph end.
    virtual void finRangee(int niveau, const QList<int>& /*bords*/, const QByteArray& /*definition*/,
                           const FormatParagraphe& paragraphe, const FormatCaractere& marque) {
        if (niveau <= 1) finParagraphe(paragraphe, marque);
    }
    // A picture, where it stands in the text.
    virtual void image(const Image& /*image*/, const FormatCaractere& /*format*/) {}
    // A group that the document does not show, as the file holds it: anchored where it stands in the
    // text (a note, a bookmark, a field without result), or of the page (header, footer, properties)
    // when it is not anchored.
    virtual void groupeGarde(const QByteArray& /*rtf*/, bool /*ancre*/, const FormatCaractere& /*format*/) {}
    // The instruction of a field ("{\*\fldinst ...}" as read), before the text of its result.
    virtual void instructionChamp(int /*champ*/, const QByteArray& /*rtf*/) {}
    // The end of the document, with the format of its last (unterminated) paragraph.
    virtual void finDocument(const FormatParagraphe& /*paragraphe*/) {}
    // Whether the receiver has all it wants: the reading stops there, as at the end of the document.
    virtual bool complet() const { return false; }
};

// Whether the bytes are an RTF document (they begin with "{\rtf").
bool estRtf(const QByteArray& contenu);

// Reads an RTF document into the receiver. Returns false, calling nothing, when it is not RTF.
bool lit(const QByteArray& rtf, Recepteur& recepteur);

// The plain text as a rich-text box gives it: paragraph ends and line breaks as carriage return +
// line feed, tabs as tabs, and no paragraph mark after the last paragraph. A content that is not
// RTF is its own bytes read as Windows-1252.
QString texteBrut(const QByteArray& rtf);

// The plain text of a file given by its host path; nothing when it is missing or unreadable.
std::optional<QString> texteBrutFichier(const QString& cheminHote);
// Its first `caracteres` characters (UTF-16 units), the reading stopped once they are known.
std::optional<QString> debutTexteBrutFichier(const QString& cheminHote, int caracteres);

// ---- Documents ----------------------------------------------------------------------------------

// Replaces the document's content with the RTF: paragraphs with their alignment, indents and
// spacing (twips at 15 a pixel), runs with bold, italic, underline, strike-out, font family, size,
// colour and highlight, "\line" as a line separator, list paragraphs as lists, tables (nested ones
// in their cells) as tables with their column widths, pictures as images (one that Qt cannot draw
// shows as a grey frame of its size) which keep their RTF for the writing, embedded objects and
// shapes as their picture, fields as their result. What the box cannot show is kept for the
// writing: a field's instruction in its result's format, the groups of the page and the page's
// size and margins in the root frame's format, the other groups as characters of no size where
// they stand. A mark after the last paragraph adds no empty paragraph, as in a rich-text box. A content that is not RTF is loaded as plain Windows-1252 text, one
// paragraph a line, and false is returned; true when it was RTF. The undo history is cleared.
bool litDocument(const QByteArray& rtf, QTextDocument& doc);

// The document as RTF that desktop word processors read: Windows-1252 header, font table (the
// document's default font first, as \deff0) and colour table built from the formats used, every
// paragraph ended by "\par", characters outside the code page as "\uN?", lists as WordPad writes
// them ("\pn" with its "\pntext"), tables with "\cell"/"\row" ("\nestcell"/"\nestrow" in a cell),
// pictures read from RTF as they were read, others as PNG. What was kept at the reading is written
// back as read, its font and colour numbers taken to the written tables: the groups of the page
// after the tables, fields around their result, the other groups where they stand.
QByteArray ecritDocument(const QTextDocument& doc);

// The document of a file given by its host path, read as litDocument reads bytes. A missing or
// unreadable file empties the document and gives false.
bool litDocumentFichier(const QString& cheminHote, QTextDocument& doc);

}  // namespace Rtf
