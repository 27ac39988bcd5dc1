// Writing a document as RTF: the font and colour tables built from the formats used, then the
// paragraphs, lists, tables and pictures, with what was kept at the reading written back as read.
#include "platform/Rtf.h"
#include "platform/RtfInterne.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <vector>

using namespace Rtf::interne;

namespace {

// A character format as written: everything resolved against the document's default font.
struct Car {
    int police = 0;  // in the written font table
    int taille = 24;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int position = 0;  // 1 superscript, -1 subscript
    int couleur = 0;  // in the written colour table; 0 is automatic
    int fond = 0;     // 0: no highlight
};

// Writes a document as RTF.
class Ecrivain {
public:
    explicit Ecrivain(const QTextDocument& doc) : doc_(doc), defaut_(doc.defaultFont()) {
        const QTextFrameFormat racine = doc.rootFrame()->frameFormat();
        for (const QString& p : racine.property(kPolicesLues).toStringList()) {
            const QStringList morceaux = p.split(u' ');
            if (morceaux.size() < 3) continue;
            policesLues_.insert(morceaux[0].toInt(), {p.section(u' ', 2), morceaux[1].toInt()});
        }
        for (const QString& c : racine.property(kCouleursLues).toStringList()) couleursLues_ << QColor(c);
        entete_ = racine.property(kEntete).toByteArray();
    }

    QByteArray ecrit() {
        familles_ << famille(defaut_);
        jeux_ << 0;
        // The tables come first, so every format is resolved once beforehand, and so is every
        // kept group, whose fonts and colours join the tables.
        const QByteArray entete = renumerote(entete_);
        renumeroteTables(*doc_.rootFrame());
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                resous(f);
                if (f.objectType() == kObjetGarde || f.isImageFormat()) renumerote(f.property(kProprieteRtf).toByteArray());
                if (f.hasProperty(kInstruction)) renumerote(f.property(kInstruction).toByteArray());
            }
            resous(b.charFormat());
        }

        brut("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (int i = 0; i < familles_.size(); ++i) {
            brut("{");
            mot("\\f", i);
            mot("\\fnil");
            mot("\\fcharset", jeux_[i]);
            for (const QChar c : familles_[i])
                if (c != u';') caractere(c.unicode());  // the semicolon ends the name
            brut(";}");
        }
        brut("}\r\n");
        if (!couleurs_.isEmpty()) {
            brut("{\\colortbl ;");
            for (const QColor& c : couleurs_) {
                mot("\\red", c.red());
                mot("\\green", c.green());
                mot("\\blue", c.blue());
                brut(";");
            }
            brut("}\r\n");
        }
        octets(entete);
        mot("\\uc", 1);

        morceaux(doc_.rootFrame()->begin(), 0);
        brut("}\r\n");
        return sortie_;
    }

private:
    // The paragraphs and tables of a frame (the document, a cell), in order; the paragraphs of
    // other frames stand in place.
    struct Morceau {
        QTextBlock bloc;
        const QTextTable* table = nullptr;
    };
    static void collecte(QTextFrame::iterator it, std::vector<Morceau>& morceaux) {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* enfant = it.currentFrame()) {
                if (const auto* t = qobject_cast<const QTextTable*>(enfant)) morceaux.push_back({{}, t});
                else collecte(enfant->begin(), morceaux);
            } else {
                morceaux.push_back({it.currentBlock(), nullptr});
            }
        }
    }

    // Paragraphs and tables at a table depth; each paragraph is ended by "\\par" and a line end,
    // except the last of a cell, ended by the cell's end.
    void morceaux(QTextFrame::iterator debut, int niveau, const char* finCellule = nullptr) {
        std::vector<Morceau> m;
        collecte(debut, m);
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i].table) {
                table(*m[i].table, niveau + 1);
                continue;
            }
            // A frame that begins with a table has an empty paragraph before it, which the reading
            // of the table made: it is not the file's, unless it was given a format.
            if (i == 0 && m.size() > 1 && m[1].table && m[0].bloc.length() <= 1 && !m[0].bloc.textList() &&
                m[0].bloc.blockFormat() == QTextBlockFormat())
                continue;
            if (finCellule && i + 1 == m.size()) {
                bloc(m[i].bloc, niveau, finCellule);
            } else {
                bloc(m[i].bloc, niveau, "\\par");
                brut("\r\n");
            }
        }
    }

    // A table: each row's definition, then its cells. An outer table is defined before its cells, as
    // every reader expects; a nested one after them, in its own group, as word processors write it.
    void table(const QTextTable& t, int niveau) {
        const QByteArrayList lues = t.format().property(kDefinitions).value<QByteArrayList>();
        QByteArray definition = "\\trowd\\trgaph108";
        const QList<QTextLength> largeurs = t.format().columnWidthConstraints();
        int bord = 0;
        for (int c = 0; c < t.columns(); ++c) {
            const bool fixe = largeurs.size() == t.columns() && largeurs[c].type() == QTextLength::FixedLength;
            bord += fixe ? std::max(1, qRound(largeurs[c].rawValue() * kTwipsParPixel)) : kLargeurPage / t.columns();
            definition += "\\cellx" + QByteArray::number(bord);
        }
        const char* finCellule = niveau > 1 ? "\\nestcell" : "\\cell";
        for (int r = 0; r < t.rows(); ++r) {
            // The row's definition as read, when it still has a cell a column; else one of ours.
            QByteArray rangee = definition;
            if (r < lues.size() && lues[r].count("\\cellx") == t.columns()) rangee = renumerote(lues[r]);
            if (niveau == 1) {
                octets(rangee);
                brut("\r\n");
            }
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cellule = t.cellAt(r, c);
                if (cellule.row() != r || cellule.column() != c) {
                    // Covered by a merged cell: an empty cell keeps the row's shape.
                    mot("\\pard");
                    mot("\\intbl");
                    if (niveau > 1) mot("\\itap", niveau);
                    mot(finCellule);
                    continue;
                }
                morceaux(cellule.begin(), niveau, finCellule);
            }
            if (niveau == 1) {
                mot("\\row");
            } else {
                brut("{\\*\\nesttableprops");
                octets(rangee);
                mot("\\nestrow");
                brut("}{\\nonesttables\\par}");
            }
            brut("\r\n");
        }
    }

    // A paragraph at a table depth, ended by the given word.
    void bloc(const QTextBlock& b, int niveau, const char* fin) {
        paragraphe(b.blockFormat());
        if (niveau > 0) mot("\\intbl");
        if (niveau > 1) mot("\\itap", niveau);
        if (const QTextList* l = b.textList()) puce(*l, b);
        int champ = 0;  // the field open
        Car avantChamp;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (const int c = f.intProperty(kChamp); c != champ) {
                if (champ) fermeChamp(avantChamp);
                champ = c;
                if (champ) {
                    avantChamp = courant_;
                    brut("{\\field");
                    octets(renumerote(f.property(kInstruction).toByteArray()));
                    mot("{\\fldrslt");
                }
            }
            passeA(resous(f));
            if (f.isImageFormat()) {
                for (qsizetype k = 0; k < fragment.length(); ++k) image(f.toImageFormat());
                continue;
            }
            if (f.objectType() == kObjetGarde) {
                for (qsizetype k = 0; k < fragment.length(); ++k)
                    octets(renumerote(f.property(kProprieteRtf).toByteArray()));
                continue;
            }
            for (const QChar c : fragment.text()) caractere(c.unicode());
        }
        if (champ) fermeChamp(avantChamp);
        if (b.length() <= 1) passeA(resous(b.charFormat()));  // an empty paragraph keeps its mark's format
        mot(fin);
    }

    static QString famille(const QFont& police) {
        const QStringList familles = police.families();
        return familles.isEmpty() ? police.family() : familles.first();
    }

    // The row definitions of the tables read, so that their colours join the written table.
    void renumeroteTables(const QTextFrame& cadre) {
        for (const QTextFrame* enfant : cadre.childFrames()) {
            if (const auto* t = qobject_cast<const QTextTable*>(enfant))
                for (const QByteArray& d : t->format().property(kDefinitions).value<QByteArrayList>()) renumerote(d);
            renumeroteTables(*enfant);
        }
    }

    // A field's result group and its own group are closed: the format is back to that before it.
    void fermeChamp(const Car& avant) {
        brut("}}");
        courant_ = avant;
    }

    // The number of a font in the written table, added when it is not there yet.
    int indexPolice(const QString& nom, int jeu) {
        for (qsizetype i = 0; i < familles_.size(); ++i)
            if (familles_[i] == nom && jeux_[i] == jeu) return static_cast<int>(i);
        familles_ << nom;
        jeux_ << jeu;
        return static_cast<int>(familles_.size() - 1);
    }

    // A kept group with its font and colour numbers taken from the file's tables to the written ones.
    QByteArray renumerote(const QByteArray& rtf) {
        if (rtf.isEmpty()) return {};
        if (const auto it = renumerotes_.constFind(rtf); it != renumerotes_.constEnd()) return *it;
        static const char* const kPolices[] = {"f", "af", "pnf"};
        static const char* const kCouleurs[] = {"cf", "cb", "highlight", "chcbpat", "chcfpat", "cbpat", "cfpat",
                                                "brdrcf", "ulc", "clcbpat", "clcfpat", "trcbpat", "trcfpat", "pncf"};
        auto parmi = [](QByteArrayView mot, const auto& noms) {
            for (const char* n : noms)
                if (mot == QByteArrayView(n)) return true;
            return false;
        };
        QByteArray r;
        r.reserve(rtf.size());
        Lexeur lexeur(rtf);
        for (;;) {
            const qsizetype debut = lexeur.position();
            const Lexeme l = lexeur.suivant();
            if (l.type == Lexeme::Fin) {
                r += QByteArrayView(rtf).sliced(debut);  // line ends after the last group
                break;
            }
            const qsizetype fin = lexeur.position();
            if (l.type == Lexeme::MotCle && l.aParametre && (parmi(l.mot, kPolices) || parmi(l.mot, kCouleurs))) {
                int n = 0;
                if (parmi(l.mot, kPolices)) {
                    const auto p = policesLues_.constFind(static_cast<int>(std::clamp<long long>(l.parametre, INT_MIN, INT_MAX)));
                    if (p != policesLues_.constEnd()) n = indexPolice(p->nom, std::max(0, p->jeuCaracteres));
                } else if (l.parametre > 0 && l.parametre < couleursLues_.size() && couleursLues_[l.parametre].isValid()) {
                    n = indexCouleur(couleursLues_[l.parametre]);
                }
                r += '\\';
                r += l.mot.toByteArray();
                r += QByteArray::number(n);
                if (rtf[fin - 1] == ' ') r += ' ';
                continue;
            }
            r += QByteArrayView(rtf).sliced(debut, fin - debut);
            if (l.type == Lexeme::MotCle && l.mot == "bin") r += lexeur.sauteOctets(l.parametre);
        }
        renumerotes_.insert(rtf, r);
        return r;
    }

    Car resous(const QTextCharFormat& f) {
        const QFont p = f.font().resolve(defaut_);
        Car c;
        c.police = indexPolice(famille(p), 0);
        double points = p.pointSizeF();
        if (points <= 0) points = p.pixelSize() > 0 ? p.pixelSize() * 0.75 : 12.0;
        c.taille = std::max(1, qRound(points * 2));
        c.gras = p.bold();
        c.italique = p.italic();
        c.souligne = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                         ? f.fontUnderline()
                         : defaut_.underline();
        c.barre = p.strikeOut();
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) c.position = 1;
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) c.position = -1;
        if (f.foreground().style() != Qt::NoBrush) c.couleur = indexCouleur(f.foreground().color());
        if (f.background().style() != Qt::NoBrush) c.fond = indexCouleur(f.background().color());
        return c;
    }

    int indexCouleur(const QColor& c) {
        const QColor rvb = c.toRgb();
        const QColor opaque(rvb.red(), rvb.green(), rvb.blue());
        qsizetype i = couleurs_.indexOf(opaque);
        if (i < 0) {
            i = couleurs_.size();
            couleurs_ << opaque;
        }
        return static_cast<int>(i) + 1;
    }

    void paragraphe(const QTextBlockFormat& b) {
        mot("\\pard");
        switch (b.alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) {
            case Qt::AlignHCenter: mot("\\qc"); break;
            case Qt::AlignRight: mot("\\qr"); break;
            case Qt::AlignJustify: mot("\\qj"); break;
            default: break;
        }
        const double gauche = b.leftMargin() + b.indent() * doc_.indentWidth();
        if (const int li = qRound(gauche * kTwipsParPixel)) mot("\\li", li);
        if (const int ri = qRound(b.rightMargin() * kTwipsParPixel)) mot("\\ri", ri);
        if (const int fi = qRound(b.textIndent() * kTwipsParPixel)) mot("\\fi", fi);
        if (const int sb = qRound(b.topMargin() * kTwipsParPixel)) mot("\\sb", sb);
        if (const int sa = qRound(b.bottomMargin() * kTwipsParPixel)) mot("\\sa", sa);
        switch (b.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                if (const int sl = qRound(b.lineHeight() * 240 / 100); sl > 0 && sl != 240) {
                    mot("\\sl", sl);
                    mot("\\slmult", 1);
                }
                break;
            case QTextBlockFormat::MinimumHeight:
            case QTextBlockFormat::FixedHeight:
                if (const int sl = qRound(b.lineHeight() * kTwipsParPixel); sl > 0) {
                    mot("\\sl", b.lineHeightType() == QTextBlockFormat::FixedHeight ? -sl : sl);
                    mot("\\slmult", 0);
                }
                break;
            default: break;
        }
    }

    // A list paragraph as WordPad writes it: its label for readers that know no lists, then its
    // list format.
    void puce(const QTextList& l, const QTextBlock& b) {
        const int niveau = std::max(1, l.format().indent());
        mot("\\fi", -360);
        mot("\\li", 720 * niveau);
        const QTextListFormat::Style style = l.format().style();
        const int rang = l.itemNumber(b) + 1;
        brut("{\\pntext");
        mot("\\f", 0);
        const char* nombre = "\\pndec";
        switch (style) {
            case QTextListFormat::ListDecimal: texteBrut(QByteArray::number(rang) + '.'); break;
            case QTextListFormat::ListLowerAlpha: nombre = "\\pnlcltr"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListUpperAlpha: nombre = "\\pnucltr"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListLowerRoman: nombre = "\\pnlcrm"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListUpperRoman: nombre = "\\pnucrm"; texteBrut(l.itemText(b).toLatin1()); break;
            default: nombre = nullptr; brut("\\'95"); break;
        }
        mot("\\tab");
        brut("}{\\*\\pn");
        if (nombre) {
            mot("\\pnlvlbody");
            mot("\\pnf", 0);
            mot("\\pnindent", 0);
            mot("\\pnstart", 1);
            mot(nombre);
            brut("{\\pntxta.}}");
        } else {
            mot("\\pnlvlblt");
            mot("\\pnf", 0);
            mot("\\pnindent", 0);
            brut("{\\pntxtb\\'95}}");
        }
    }

    // A picture: as it was read from a file, else its image as PNG.
    void image(const QTextImageFormat& f) {
        const QByteArray lu = f.property(kProprieteRtf).toByteArray();
        if (!lu.isEmpty()) {
            octets(renumerote(lu));
            return;
        }
        const QVariant ressource = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage dessin = ressource.value<QImage>();
        if (dessin.isNull()) dessin = ressource.value<QPixmap>().toImage();
        if (dessin.isNull()) return;
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        dessin.save(&tampon, "PNG");
        const double largeur = f.width() > 0 ? f.width() : dessin.width();
        const double hauteur = f.height() > 0 ? f.height() : dessin.height();
        brut("{\\pict");
        mot("\\pngblip");
        mot("\\picw", dessin.width());
        mot("\\pich", dessin.height());
        mot("\\picwgoal", qRound(largeur * kTwipsParPixel));
        mot("\\pichgoal", qRound(hauteur * kTwipsParPixel));
        brut("\r\n");
        const QByteArray hexa = png.toHex();
        for (qsizetype i = 0; i < hexa.size(); i += 128) {
            sortie_ += hexa.mid(i, 128);
            sortie_ += "\r\n";
        }
        brut("}");
    }

    void texteBrut(const QByteArray& t) {
        for (char c : t) texte(c);
    }

    // The control words that take the running format to the given one.
    void passeA(const Car& c) {
        auto bascule = [&](bool& courant, bool voulu, const char* oui, const char* non) {
            if (courant == voulu) return;
            mot(voulu ? oui : non);
            courant = voulu;
        };
        auto nombre = [&](int& courant, int voulu, const char* m) {
            if (courant == voulu) return;
            mot(m, voulu);
            courant = voulu;
        };
        nombre(courant_.police, c.police, "\\f");
        nombre(courant_.taille, c.taille, "\\fs");
        bascule(courant_.gras, c.gras, "\\b", "\\b0");
        bascule(courant_.italique, c.italique, "\\i", "\\i0");
        bascule(courant_.souligne, c.souligne, "\\ul", "\\ulnone");
        bascule(courant_.barre, c.barre, "\\strike", "\\strike0");
        if (courant_.position != c.position) {
            mot(c.position > 0 ? "\\super" : c.position < 0 ? "\\sub" : "\\nosupersub");
            courant_.position = c.position;
        }
        nombre(courant_.couleur, c.couleur, "\\cf");
        nombre(courant_.fond, c.fond, "\\highlight");
    }

    void caractere(char16_t c) {
        switch (c) {
            case u'\\': brut("\\\\"); return;
            case u'{': brut("\\{"); return;
            case u'}': brut("\\}"); return;
            case u'\t': mot("\\tab"); return;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
            case u'\n':
            case u'\r': mot("\\line"); return;
            case QChar::ObjectReplacementCharacter:
            case 0xFDD0:
            case 0xFDD1: return;  // embedded objects and frame marks are not text
            default: break;
        }
        if (c < 0x20 || c == 0x7F) return;
        if (c < 0x80) return texte(static_cast<char>(c));
        if (const unsigned char o = encode1252(c)) {
            static const char kHexa[] = "0123456789abcdef";
            const char h[] = {'\\', '\'', kHexa[o >> 4], kHexa[o & 15], 0};
            return brut(h);
        }
        mot("\\u", c > 0x7FFF ? int(c) - 0x10000 : int(c));  // a signed 16-bit number
        brut("?");
    }

    // A control word; the next letter, digit or blank needs a delimiter after it.
    void mot(const char* m) {
        sortie_ += m;
        delimiteur_ = true;
    }
    void mot(const char* m, int n) {
        sortie_ += m;
        sortie_ += QByteArray::number(n);
        delimiteur_ = true;
    }
    void brut(const char* s) {
        sortie_ += s;
        delimiteur_ = false;
    }
    // Bytes kept as read: whole groups, which may hold binary data.
    void octets(const QByteArray& o) {
        sortie_ += o;
        delimiteur_ = false;
    }
    void texte(char c) {
        if (delimiteur_) sortie_ += ' ';
        sortie_ += c;
        delimiteur_ = false;
    }

    const QTextDocument& doc_;
    const QFont defaut_;
    QStringList familles_;
    QList<int> jeux_;  // the character set of each font of familles_
    QList<QColor> couleurs_;
    QMap<int, Rtf::Police> policesLues_;  // the tables of the file read, for the kept groups
    QList<QColor> couleursLues_;
    QByteArray entete_;
    QHash<QByteArray, QByteArray> renumerotes_;
    Car courant_;
    QByteArray sortie_;
    bool delimiteur_ = false;
};

}  // namespace

QByteArray Rtf::ecritDocument(const QTextDocument& doc) {
    return Ecrivain(doc).ecrit();
}
