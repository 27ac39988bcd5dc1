// Reading RTF into a document: a receiver of the parser that builds the paragraphs, runs, lists,
// tables and pictures of a QTextDocument, and keeps what the document does not show for the writing.
#include "platform/Rtf.h"
#include "platform/RtfInterne.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Rtf::interne;

namespace {

QTextListFormat::Style styleListe(Rtf::Liste l) {
    switch (l) {
        case Rtf::Liste::Decimal: return QTextListFormat::ListDecimal;
        case Rtf::Liste::LettreMin: return QTextListFormat::ListLowerAlpha;
        case Rtf::Liste::LettreMaj: return QTextListFormat::ListUpperAlpha;
        case Rtf::Liste::RomainMin: return QTextListFormat::ListLowerRoman;
        case Rtf::Liste::RomainMaj: return QTextListFormat::ListUpperRoman;
        default: return QTextListFormat::ListDisc;
    }
}
constexpr int kRetraitMax = 31680;  // 22 inches, the widest page a word processor offers

// Control characters and those that a document holds as structure (frames, embedded objects) are
// dropped, and paragraph breaks inside a run become line breaks, so that a run stays in its paragraph.
QString nettoie(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == QChar::ParagraphSeparator) r.append(QChar(QChar::LineSeparator));
        else if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFDD0 || u == 0xFDD1 || u == QChar::ObjectReplacementCharacter) continue;
        else r.append(c);
    }
    return r;
}

// Builds a document from what the reader hands over. A paragraph is opened only when something
// follows its predecessor's mark, so that the mark of the last paragraph adds no empty one.
class Constructeur : public Rtf::Recepteur {
public:
    // One edit block, so that the document is laid out once, at the end.
    explicit Constructeur(QTextDocument& doc) : curseur_(&doc) { curseur_.beginEditBlock(); }
    ~Constructeur() override {
        if (garde_) {
            // The file's own tables, to which what was kept refers.
            QStringList polices, couleurs;
            for (auto it = polices_.cbegin(); it != polices_.cend(); ++it)
                polices << QStringLiteral("%1 %2 %3").arg(it.key()).arg(it->jeuCaracteres).arg(it->nom);
            for (const QColor& c : couleurs_) couleurs << (c.isValid() ? c.name() : QString());
            QTextFrameFormat racine = curseur_.document()->rootFrame()->frameFormat();
            if (!entete_.isEmpty()) racine.setProperty(kEntete, entete_);
            racine.setProperty(kPolicesLues, polices);
            racine.setProperty(kCouleursLues, couleurs);
            curseur_.document()->rootFrame()->setFrameFormat(racine);
        }
        curseur_.endEditBlock();
    }

    void groupeGarde(const QByteArray& rtf, bool ancre, const Rtf::FormatCaractere& car) override {
        garde_ = true;
        if (!ancre) {
            entete_ += rtf + "\r\n";
            return;
        }
        ouvreParagraphe();
        QTextCharFormat f = format(car);
        f.setObjectType(kObjetGarde);
        f.setProperty(kProprieteRtf, rtf);
        curseur_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    }

    void instructionChamp(int champ, const QByteArray& rtf) override {
        garde_ = true;
        instructions_.insert(champ, rtf);
    }

    void polices(const QMap<int, Rtf::Police>& table) override { polices_ = table; }
    void couleurs(const QList<QColor>& table) override { couleurs_ = table; }

    void texte(const QString& t, const Rtf::FormatCaractere& f) override {
        const QString propre = nettoie(t);
        if (propre.isEmpty()) return;
        ouvreParagraphe();
        curseur_.insertText(propre, format(f));
    }

    void sautLigne(const Rtf::FormatCaractere& f) override {
        ouvreParagraphe();
        curseur_.insertText(QString(QChar(QChar::LineSeparator)), format(f));
    }

    void finParagraphe(const Rtf::FormatParagraphe& p, const Rtf::FormatCaractere& marque) override {
        ouvreParagraphe();
        appliqueParagraphe(p);
        curseur_.setBlockCharFormat(format(marque));
        enAttente_ = true;
    }

    void image(const Rtf::Image& image, const Rtf::FormatCaractere& car) override {
        garde_ = true;  // its RTF is written back, and may refer to the file's tables
        ouvreParagraphe();
        QImage dessin;
        if (image.genre == u"dib") {
            // A device-independent bitmap is a BMP file without its 14-byte file header.
            QByteArray bmp("BM");
            bmp.append(12, '\0');
            bmp += image.donnees;
            dessin.loadFromData(bmp, "BMP");
        } else if (!image.donnees.isEmpty()) {
            dessin.loadFromData(image.donnees);
        }
        int largeur = qRound(image.largeur / kTwipsParPixel);
        int hauteur = qRound(image.hauteur / kTwipsParPixel);
        if (largeur <= 0 || hauteur <= 0) {
            largeur = dessin.isNull() ? 64 : dessin.width();
            hauteur = dessin.isNull() ? 64 : dessin.height();
        }
        if (dessin.isNull()) {
            // A picture that Qt cannot draw (a metafile): a grey frame of its size.
            dessin = QImage(std::clamp(largeur, 1, 2000), std::clamp(hauteur, 1, 2000), QImage::Format_RGB32);
            dessin.fill(QColor(230, 230, 230));
            QPainter p(&dessin);
            p.setPen(QColor(160, 160, 160));
            p.drawRect(dessin.rect().adjusted(0, 0, -1, -1));
            p.drawLine(dessin.rect().topLeft(), dessin.rect().bottomRight());
            p.drawLine(dessin.rect().topRight(), dessin.rect().bottomLeft());
        }
        const QString nom = QStringLiteral("rtfpict:%1").arg(++images_);
        curseur_.document()->addResource(QTextDocument::ImageResource, QUrl(nom), dessin);
        QTextImageFormat f;
        f.merge(format(car));
        f.setName(nom);
        f.setWidth(largeur);
        f.setHeight(hauteur);
        f.setProperty(kProprieteRtf, image.rtf);
        curseur_.insertImage(f);
    }

    void finDocument(const Rtf::FormatParagraphe& p) override {
        if (!tables_.empty()) {
            while (!tables_.empty()) fermeTable();
            return;
        }
        if (!enAttente_) appliqueParagraphe(p);
    }

    void niveauTable(int niveau) override { niveau_ = niveau; }

    void finCellule(int niveau, const Rtf::FormatParagraphe& p, const Rtf::FormatCaractere& marque) override {
        if (niveau == 0) return texte(QStringLiteral("\t"), marque);
        // The cell's last paragraph ends with it; what follows goes to the next cell.
        const int niveauSuite = niveau_;
        niveau_ = niveau;
        ouvreParagraphe();
        appliqueParagraphe(p);
        curseur_.setBlockCharFormat(format(marque));
        niveau_ = niveauSuite;
        Table& t = tables_.back();
        t.colonne = std::min(t.colonne + 1, kColonnesMax - 1);
        t.dedans = false;
    }

    void finRangee(int niveau, const QList<int>& bords, const QByteArray& definition, const Rtf::FormatParagraphe& p,
                   const Rtf::FormatCaractere& marque) override {
        if (niveau == 0) return finParagraphe(p, marque);
        if (static_cast<int>(tables_.size()) < niveau) return;  // no table of that depth
        while (static_cast<int>(tables_.size()) > niveau) fermeTable();
        bords_ = bords;
        Table& t = tables_.back();
        if (!t.largeurs) largeurs(t.table, bords);
        if (t.definitions.size() <= t.ligne) t.definitions.resize(t.ligne + 1);
        t.definitions[t.ligne] = definition;
        t.ligne += 1;
        t.colonne = 0;
        t.dedans = false;
    }

private:
    struct Table {
        QTextTable* table = nullptr;
        int ligne = 0;
        int colonne = 0;
        bool dedans = false;    // the cursor is in the cell (ligne, colonne)
        bool largeurs = false;  // the column widths are set
        QByteArrayList definitions;  // of the rows read, as read
    };

    // Takes the cursor to where content of the current table depth goes: out of deeper tables,
    // into new ones, into the current cell.
    void place() {
        while (static_cast<int>(tables_.size()) > niveau_) fermeTable();
        while (static_cast<int>(tables_.size()) < niveau_) ouvreTable();
        if (!tables_.empty()) entreCellule();
    }

    void ouvreTable() {
        if (!tables_.empty()) entreCellule();
        // After a paragraph mark, the table follows that paragraph.
        QTextTableFormat f;
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorder(1);
        f.setBorderCollapse(true);
        Table t;
        t.table = curseur_.insertTable(1, 1, f);
        tables_.push_back(t);
        enAttente_ = false;
        liste_ = nullptr;
    }

    void fermeTable() {
        const Table t = tables_.back();
        tables_.pop_back();
        if (!t.largeurs) largeurs(t.table, bords_);
        if (!t.definitions.isEmpty()) {
            // Kept for the writing: the rows' borders, shading and alignment as the file gave them.
            QTextTableFormat f = t.table->format();
            f.setProperty(kDefinitions, QVariant::fromValue(t.definitions));
            t.table->setFormat(f);
            garde_ = true;
        }
        curseur_ = t.table->lastCursorPosition();
        curseur_.movePosition(QTextCursor::NextBlock);
        enAttente_ = false;
        liste_ = nullptr;
    }

    void entreCellule() {
        Table& t = tables_.back();
        if (t.dedans) return;
        if (t.ligne >= t.table->rows()) t.table->appendRows(t.ligne + 1 - t.table->rows());
        if (t.colonne >= t.table->columns()) t.table->appendColumns(t.colonne + 1 - t.table->columns());
        curseur_ = t.table->cellAt(t.ligne, t.colonne).firstCursorPosition();
        t.dedans = true;
        enAttente_ = false;
        liste_ = nullptr;
    }

    // The column widths from the right edges of the cells, when they match the columns.
    void largeurs(QTextTable* table, const QList<int>& bords) {
        if (bords.size() != table->columns()) return;
        QList<QTextLength> l;
        int gauche = 0;
        for (int bord : bords) {
            if (bord <= gauche) return;
            l << QTextLength(QTextLength::FixedLength, (bord - gauche) / kTwipsParPixel);
            gauche = bord;
        }
        QTextTableFormat f = table->format();
        f.setColumnWidthConstraints(l);
        table->setFormat(f);
        for (Table& t : tables_)
            if (t.table == table) t.largeurs = true;
    }

    // The block format, and the list the paragraph belongs to: the list of the paragraph before
    // when it is of the same kind, else a new one.
    void appliqueParagraphe(const Rtf::FormatParagraphe& p) {
        curseur_.setBlockFormat(bloc(p));
        if (p.liste == Rtf::Liste::Aucune) {
            liste_ = nullptr;
            return;
        }
        const QTextListFormat::Style style = styleListe(p.liste);
        if (liste_ && liste_->format().style() == style) {
            liste_->add(curseur_.block());
        } else {
            QTextListFormat f;
            f.setStyle(style);
            f.setIndent(1);
            liste_ = curseur_.createList(f);
        }
    }

    void ouvreParagraphe() {
        place();
        if (!enAttente_) return;
        curseur_.insertBlock();
        enAttente_ = false;
    }

    QColor couleur(int index) const { return index < couleurs_.size() ? couleurs_[index] : QColor(); }

    QTextCharFormat format(const Rtf::FormatCaractere& f) const {
        QTextCharFormat c;
        c.setFontWeight(f.gras ? QFont::Bold : QFont::Normal);
        c.setFontItalic(f.italique);
        c.setFontUnderline(f.souligne);
        c.setFontStrikeOut(f.barre);
        if (f.position) c.setVerticalAlignment(f.position > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        c.setFontPointSize(std::clamp(f.taille, 1, 3276) / 2.0);
        const auto police = polices_.constFind(f.police);
        if (police != polices_.constEnd() && !police->nom.isEmpty()) c.setFontFamilies({police->nom});
        if (const QColor texte = couleur(f.couleur); texte.isValid()) c.setForeground(texte);
        if (const QColor fond = couleur(f.fond); f.fond > 0 && fond.isValid()) c.setBackground(fond);
        if (const auto instruction = instructions_.constFind(f.champ); instruction != instructions_.constEnd()) {
            c.setProperty(kChamp, f.champ);
            c.setProperty(kInstruction, *instruction);
        }
        return c;
    }

    static QTextBlockFormat bloc(const Rtf::FormatParagraphe& p) {
        QTextBlockFormat b;
        if (p.espaceAvant > 0) b.setTopMargin(std::min(p.espaceAvant, kRetraitMax) / kTwipsParPixel);
        if (p.espaceApres > 0) b.setBottomMargin(std::min(p.espaceApres, kRetraitMax) / kTwipsParPixel);
        if (p.interligne != 0) {
            const int valeur = std::min(std::abs(p.interligne), kRetraitMax);
            if (p.interligneMultiple && p.interligne > 0)
                b.setLineHeight(valeur * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
            else if (!p.interligneMultiple)
                b.setLineHeight(valeur / kTwipsParPixel, p.interligne > 0 ? QTextBlockFormat::MinimumHeight
                                                                       : QTextBlockFormat::FixedHeight);
        }
        if (p.liste != Rtf::Liste::Aucune) {
            // The list gives the indent and the label's place.
            b.setAlignment(Qt::AlignLeft);
            return b;
        }
        switch (p.alignement) {
            case Rtf::Alignement::Gauche: b.setAlignment(Qt::AlignLeft); break;
            case Rtf::Alignement::Centre: b.setAlignment(Qt::AlignHCenter); break;
            case Rtf::Alignement::Droite: b.setAlignment(Qt::AlignRight); break;
            case Rtf::Alignement::Justifie: b.setAlignment(Qt::AlignJustify); break;
        }
        b.setLeftMargin(std::clamp(p.retraitGauche, 0, kRetraitMax) / kTwipsParPixel);
        b.setRightMargin(std::clamp(p.retraitDroit, 0, kRetraitMax) / kTwipsParPixel);
        b.setTextIndent(std::clamp(p.retraitPremiereLigne, -kRetraitMax, kRetraitMax) / kTwipsParPixel);
        return b;
    }

    QTextCursor curseur_;
    QMap<int, Rtf::Police> polices_;
    QList<QColor> couleurs_;
    QMap<int, QByteArray> instructions_;  // of the fields, by number
    QByteArray entete_;                   // the groups of the page
    bool garde_ = false;                  // something is kept that refers to the file's tables
    bool enAttente_ = false;  // a paragraph mark was read and nothing after it yet
    QTextList* liste_ = nullptr;  // the list of the paragraph before
    int images_ = 0;
    int niveau_ = 0;              // the table depth of what comes
    std::vector<Table> tables_;   // the tables being read, outer first
    QList<int> bords_;            // the cell edges of the last row read
};

}  // namespace

bool Rtf::litDocument(const QByteArray& rtf, QTextDocument& doc) {
    doc.clear();
    bool estRtf = false;
    {
        Constructeur constructeur(doc);
        estRtf = lit(rtf, constructeur);
    }
    if (!estRtf) {
        QTextCursor curseur(&doc);
        curseur.beginEditBlock();
        const QString texte = decode1252(rtf);
        qsizetype debut = 0;
        for (;;) {
            qsizetype fin = debut;
            while (fin < texte.size() && texte[fin] != u'\r' && texte[fin] != u'\n') ++fin;
            curseur.insertText(nettoie(texte.mid(debut, fin - debut)));
            if (fin >= texte.size()) break;
            debut = fin + (texte[fin] == u'\r' && fin + 1 < texte.size() && texte[fin + 1] == u'\n' ? 2 : 1);
            curseur.insertBlock();
        }
        curseur.endEditBlock();
    }
    doc.clearUndoRedoStacks();
    doc.setModified(false);
    return estRtf;
}

bool Rtf::litDocumentFichier(const QString& cheminHote, QTextDocument& doc) {
    QFile f(cheminHote);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray contenu = f.readAll();
        if (f.error() == QFileDevice::NoError) {
            litDocument(contenu, doc);
            return true;
        }
    }
    doc.clear();
    doc.clearUndoRedoStacks();
    doc.setModified(false);
    return false;
}
