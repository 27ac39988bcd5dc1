/*
 * Imprimante gathers Print, Line and NewPage calls into a DocumentImprime of pages holding texts
 * and lines in twips, and hands it whole to a Sortie at EndDoc; KillDoc hands it to abandonne
 * instead. The Sortie is an installed one, such as the recorder, or a SortieQt created on first
 * use that paints on a QPrinter. Each text carries the font state at the time it is added, and the
 * font's measures are cached in a Metriques that any font change drops. The pen position moves as
 * on a line printer: Print ends by going to a new line unless its last element is a semicolon or a
 * comma.
 */
#include "platform/Imprimante.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

// 1440 twips per inch over 72 points per inch.
constexpr double TwipsParPoint = 20;
// Print zones are fourteen average characters wide; the comma jumps to the next one.
constexpr int ColonnesParZone = 14;

// The font of a text in twips: its pixel size is its size in twips, so that measures read directly
// in twips and a painter scaled to twips draws it at its size on any device. No hinting and no
// shaping (kerning, ligatures), so that a text is as wide as its characters whatever the device.
QFont policeTwips(const QString& nom, double taille, bool gras, bool italique, bool souligne) {
    QFont f(nom);
    // A 12-point font gets a pixel size of 240, at least 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(taille * TwipsParPoint))));
    f.setBold(gras);
    f.setItalic(italique);
    f.setUnderline(souligne);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The average character of a font as Windows measures it for a TrueType face: the lower-case
// letters and the blank, weighted by their frequency in English text (per thousand).
double caractereMoyen(const QFontMetricsF& fm) {
    static const int poids[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                  56, 56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2};
    // The blank's 166 and the letters' weights add up to exactly 1000, so dividing by 1000 gives
    // the weighted mean.
    double somme = 166 * fm.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i) somme += poids[i] * fm.horizontalAdvance(QLatin1Char(char('a' + i)));
    return somme / 1000;
}

// ---- The system's printers ----------------------------------------------------------------------

std::function<int(QPrinter&)>& dialogueInstalle() {
    // When set, this function stands in for the print dialog and returns a QDialog result code.
    static std::function<int(QPrinter&)> d;
    return d;
}

class SortieQt : public Imprimante::Sortie {
public:
    SortieQt() : printer_(QPrinter::HighResolution) {}

    Imprimante::Choix dialogue() override {
        int reponse;
        if (dialogueInstalle()) {
            reponse = dialogueInstalle()(printer_);
        } else {
            QPrintDialog d(&printer_, QApplication::activeWindow());
            // The prints take nothing back from the dialog but the printer: always every page.
            d.setOption(QAbstractPrintDialog::PrintPageRange, false);
            d.setOption(QAbstractPrintDialog::PrintSelection, false);
            d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
            reponse = d.exec();
        }
        // After acceptance, one copy of every page is forced whatever the dialog held.
        if (reponse != QDialog::Accepted) return Imprimante::Choix::Annulee;
        printer_.setCopyCount(1);
        printer_.setPrintRange(QPrinter::AllPages);
        if (!printer_.isValid()) return Imprimante::Choix::Echec;
        // A file printer without a file is no printer at all.
        if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty())
            return Imprimante::Choix::Echec;
        return Imprimante::Choix::Choisie;
    }

    // Turns the printer into an A4 PDF file with no margins.
    void versPdf(const QString& chemin) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(chemin);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }

    // Read in millimetres, where paper sizes are exact (in points they are rounded to whole points).
    QSizeF papier(Imprimante::SensPage sens) const override {
        const QRectF r = miseEnPage(sens).fullRect(QPageLayout::Millimeter);
        // A4's 210 mm gives round(210 × 1440 / 25.4) = 11906 twips.
        return {twips(r.width()), twips(r.height())};
    }

    QRectF zone(Imprimante::SensPage sens) const override {
        const QRectF r = miseEnPage(sens).paintRect(QPageLayout::Millimeter);
        return {twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height())};
    }

    bool imprime(const DocumentImprime& document) override {
        // An empty document counts as printed without starting the printer.
        if (document.pages.isEmpty()) return true;
        QPainter peintre;
        const bool ok = peint(peintre, document);
        // The painter is ended even when painting failed, and a failed end is a failure too.
        if (peintre.isActive() && !peintre.end()) return echec();
        return ok ? true : echec();
    }

private:
    static double twips(double millimetres) { return std::round(millimetres * 1440 / 25.4); }

    QPageLayout miseEnPage(Imprimante::SensPage sens) const {
        QPageLayout l = printer_.pageLayout();
        // A copy of the printer's layout is turned, so asking a size never changes the printer.
        l.setOrientation(sens == Imprimante::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        return l;
    }

    bool peint(QPainter& peintre, const DocumentImprime& document) {
        struct Police {
            QFont font;
            double ascent;
        };
        QHash<QString, Police> polices;
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            const PageImprimee& page = document.pages[i];
            // The orientation is set before begin or newPage so that each page takes its own.
            printer_.setPageOrientation(page.orientation == Imprimante::Paysage ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
            if (i == 0 ? !peintre.begin(&printer_) : !printer_.newPage()) return false;
            // At 1200 dpi a twip is 0.833 printer pixels; the painter is then scaled so that every
            // coordinate is in twips.
            const double pixelsParTwip = printer_.resolution() / 1440.0;
            if (pixelsParTwip <= 0) return false;
            peintre.resetTransform();
            peintre.scale(pixelsParTwip, pixelsParTwip);
            // Lines go out in runs of one width, a run being one drawing call.
            QList<QLineF> suite;
            for (qsizetype k = 0; k < page.traits.size(); ++k) {
                const TraitImprime& t = page.traits[k];
                suite.append(QLineF(t.x1, t.y1, t.x2, t.y2));
                // A run ends at the last line or where the next width differs. The width is
                // divided by the scale, so a largeur of 1 stays one printer pixel wide.
                if (k + 1 == page.traits.size() || page.traits[k + 1].largeur != t.largeur) {
                    QPen stylo(Qt::black);
                    stylo.setWidthF(t.largeur / pixelsParTwip);
                    peintre.setPen(stylo);
                    peintre.drawLines(suite);
                    suite.clear();
                }
            }
            peintre.setPen(Qt::black);
            QString courante;
            double ascent = 0;
            for (const TexteImprime& t : page.textes) {
                // The key joins name, size and the three styles, as in "Arial|10|100". Fonts are
                // built once per document, across its pages, and switched only when the key
                // changes from the previous text.
                const QString cle = QStringLiteral("%1|%2|%3%4%5")
                                        .arg(t.police)
                                        .arg(t.taille)
                                        .arg(int(t.gras))
                                        .arg(int(t.italique))
                                        .arg(int(t.souligne));
                if (cle != courante) {
                    auto it = polices.find(cle);
                    if (it == polices.end()) {
                        const QFont f = policeTwips(t.police, t.taille, t.gras, t.italique, t.souligne);
                        it = polices.insert(cle, {f, QFontMetricsF(f).ascent()});
                    }
                    peintre.setFont(it->font);
                    ascent = it->ascent;
                    courante = cle;
                }
                // A text's y is its top, while drawText places the baseline, hence the ascent.
                peintre.drawText(QPointF(t.x, t.y + ascent), t.texte);
            }
        }
        return true;
    }

    // A PDF that could not be written whole is not left behind.
    bool echec() {
        // Only a PDF printer with a file name has a file to remove.
        if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
            QFile::remove(printer_.outputFileName());
        return false;
    }

    QPrinter printer_;
};

SortieQt* sortieQtCreee = nullptr;

SortieQt& sortieQt() {
    // Created on first use and deleted by the post routine, which runs when the application object
    // is destroyed.
    if (!sortieQtCreee) {
        sortieQtCreee = new SortieQt;
        // The printer goes with the application, before the platform's printing support.
        qAddPostRoutine([] {
            delete sortieQtCreee;
            sortieQtCreee = nullptr;
        });
    }
    return *sortieQtCreee;
}

Imprimante::Sortie*& sortieInstallee() {
    static Imprimante::Sortie* s = nullptr;
    return s;
}

// The starting font, restored by reinitialise.
const QString PoliceDeDepart = QStringLiteral("Times New Roman");
constexpr double TailleDeDepart = 12;

// The lines of a text: a carriage return, a line feed or both end a line.
QStringList lignes(const QString& texte) {
    static const QRegularExpression fin(QStringLiteral("\\r\\n|\\r|\\n"));
    // Without a line end the text is one line, skipping the expression. "a\r\nb" gives "a" and
    // "b", and "a\n" gives "a" and an empty line.
    if (!texte.contains(u'\r') && !texte.contains(u'\n')) return {texte};
    return texte.split(fin);
}

}  // namespace

// ---- Measures ---------------------------------------------------------------------------------------

// The measures of one font. A text's width is the sum of its characters' advances, each measured
// once: a register of thousands of rows measures hundreds of thousands of cells.
struct Imprimante::Metriques {
    // hauteur is the line height, colonne the weighted average character used for tabs and zones.
    explicit Metriques(const QFont& f) : fm(f), hauteur(fm.height()), colonne(caractereMoyen(fm)) {
        latin1.fill(-1);
    }
    double largeur(const QString& texte) {
        double l = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            // Codes below 256 are cached in the array, -1 marking one not yet measured. A
            // surrogate pair is measured whole and not cached, and any other character goes
            // through the hash.
            if (c.unicode() < latin1.size()) {
                double& a = latin1[c.unicode()];
                if (a < 0) a = fm.horizontalAdvance(c);
                l += a;
            } else if (c.isHighSurrogate() && i + 1 < texte.size()) {
                l += fm.horizontalAdvance(texte.mid(i, 2));
                ++i;
            } else {
                auto it = autres.find(c.unicode());
                if (it == autres.end()) it = autres.insert(c.unicode(), fm.horizontalAdvance(c));
                l += *it;
            }
        }
        return l;
    }
    QFontMetricsF fm;
    double hauteur;
    double colonne;
    std::array<double, 256> latin1;
    QHash<char16_t, double> autres;
};

Imprimante::Imprimante() : police_(PoliceDeDepart), taille_(TailleDeDepart) {}

Imprimante::~Imprimante() = default;

Imprimante::Metriques& Imprimante::metriques() const {
    if (!metriques_)
        metriques_ = std::make_unique<Metriques>(policeTwips(police_, taille_, gras_, italique_, souligne_));
    return *metriques_;
}

void Imprimante::policeChangee() {
    metriques_.reset();
}

void Imprimante::FontName(const QString& nom) {
    police_ = nom;
    policeChangee();
}

void Imprimante::FontSize(double points) {
    // A size of zero or less is ignored, yet the measures are still dropped.
    taille_ = points > 0 ? points : taille_;
    policeChangee();
}

void Imprimante::FontBold(bool oui) {
    gras_ = oui;
    policeChangee();
}

void Imprimante::FontItalic(bool oui) {
    italique_ = oui;
    policeChangee();
}

void Imprimante::FontUnderline(bool oui) {
    souligne_ = oui;
    policeChangee();
}

double Imprimante::TextWidth(const QString& texte) const {
    // For several lines the widest one counts: "ab\ncdef" measures "cdef".
    if (!texte.contains(u'\r') && !texte.contains(u'\n')) return metriques().largeur(texte);
    double l = 0;
    for (const QString& ligne : lignes(texte)) l = std::max(l, metriques().largeur(ligne));
    return l;
}

double Imprimante::TextHeight(const QString& texte) const {
    // Lines times line height; "a\n" counts two lines.
    return lignes(texte).size() * metriques().hauteur;
}

double Imprimante::largeurColonne() const {
    return metriques().colonne;
}

// ---- Page ---------------------------------------------------------------------------------------

Imprimante::Sortie& Imprimante::sortie() const {
    if (sortieInstallee()) return *sortieInstallee();
    return sortieQt();
}

// ScaleWidth and ScaleHeight give the printable zone, Width and Height the paper, in twips and for
// the current orientation.
double Imprimante::ScaleWidth() const {
    return sortie().zone(sens_).width();
}

double Imprimante::ScaleHeight() const {
    return sortie().zone(sens_).height();
}

double Imprimante::Width() const {
    return sortie().papier(sens_).width();
}

double Imprimante::Height() const {
    return sortie().papier(sens_).height();
}

// The page that receives the next output: the document starts with its first page, and page
// breaks asked since the last output are made now.
PageImprimee& Imprimante::pageCourante() {
    // Each new page keeps the orientation, paper and zone in force when it is made.
    auto nouvelle = [this] {
        PageImprimee p;
        p.orientation = sens_;
        p.papier = sortie().papier(sens_);
        p.zone = sortie().zone(sens_);
        document_.pages.append(p);
    };
    // The first output after EndDoc, KillDoc or construction starts a fresh document.
    if (!enCours_) {
        enCours_ = true;
        document_ = {};
        nouvelle();
    }
    // Breaks wait for the next output, so a final NewPage adds no blank page, and an orientation
    // changed after NewPage applies to the new page.
    for (; sautsEnAttente_ > 0; --sautsEnAttente_) nouvelle();
    return document_.pages.last();
}

// ---- Output -------------------------------------------------------------------------------------

void Imprimante::ajouteTexte(const QString& texte, double x) {
    // The text is placed at the current line with the font state of this moment.
    TexteImprime t;
    t.x = x;
    t.y = y_;
    t.texte = texte;
    t.police = police_;
    t.taille = taille_;
    t.gras = gras_;
    t.italique = italique_;
    t.souligne = souligne_;
    pageCourante().textes.append(t);
}

void Imprimante::Print(std::initializer_list<ElementImpression> elements) {
    // The page is made before measuring, so even an empty Print starts the document.
    pageCourante();
    Metriques& m = metriques();
    // Neighbouring texts are merged into one TexteImprime starting at debut, and x_ moves by the
    // merged width.
    QString suite;  // the texts that follow one another from `debut`
    double debut = x_;
    auto ecrit = [&] {
        if (suite.isEmpty()) return;
        ajouteTexte(suite, debut);
        x_ = debut + m.largeur(suite);
        suite.clear();
    };
    auto ajoute = [&](const QString& texte) {
        if (!texte.contains(u'\r') && !texte.contains(u'\n')) {
            if (suite.isEmpty()) debut = x_;
            suite += texte;
            return;
        }
        const QStringList l = lignes(texte);
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (i > 0) {
                ecrit();
                x_ = 0;
                y_ += m.hauteur;
            }
            if (suite.isEmpty()) debut = x_;
            suite += l[i];
        }
    };
    for (const ElementImpression& e : elements) {
        switch (e.genre_) {
            case ElementImpression::Texte: ajoute(e.texte_); break;
            // n blanks; a negative n gives none.
            case ElementImpression::Espaces: ajoute(QString(std::max(e.n_, 0), QLatin1Char(' '))); break;
            // The semicolon adds nothing: as the last element it keeps the pen on the line.
            case ElementImpression::PointVirgule: break;
            case ElementImpression::Virgule: {
                ecrit();
                // With colonne 100 the zone is 1400: from x_ 1500 the pen goes to 2800, and from
                // exactly 1400 also to 2800, so it always moves on.
                const double zone = ColonnesParZone * m.colonne;
                x_ = (std::floor(x_ / zone) + 1) * zone;
                break;
            }
            case ElementImpression::Tabulation: {
                ecrit();
                // Tab(n) goes to n − 1 average characters, n below 1 counting as 1. With colonne
                // 100, Tab(5) is 400; from x_ 600 the pen goes down a line to 400.
                const double cible = (std::max(e.n_, 1) - 1) * m.colonne;
                if (x_ > cible + 1e-6) y_ += m.hauteur;
                x_ = cible;
                break;
            }
        }
    }
    ecrit();
    // The last element decides whether the pen stays on the line.
    const bool resteSurLaLigne =
        elements.size() > 0 && (std::data(elements)[elements.size() - 1].genre_ == ElementImpression::PointVirgule ||
                                std::data(elements)[elements.size() - 1].genre_ == ElementImpression::Virgule);
    if (!resteSurLaLigne) {
        x_ = 0;
        y_ += m.hauteur;
    }
}

void Imprimante::Line(double x1, double y1, double x2, double y2) {
    // The line takes the current thickness, and the pen moves to its end.
    pageCourante().traits.append({x1, y1, x2, y2, epaisseur_});
    x_ = x2;
    y_ = y2;
}

void Imprimante::NewPage() {
    pageCourante();
    // The page counter moves at once, though the page itself is made at the next output.
    ++sautsEnAttente_;
    ++page_;
    x_ = 0;
    y_ = 0;
}

// Font, thickness and orientation are kept; only the document and the position are reset.
void Imprimante::termineDocument() {
    enCours_ = false;
    sautsEnAttente_ = 0;
    document_ = {};
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

bool Imprimante::EndDoc() {
    // Ending with nothing output prints nothing and succeeds.
    if (!enCours_) {
        termineDocument();
        return true;
    }
    // The document is taken out and the state reset before printing, so a failing or throwing
    // Sortie leaves the printer ready for the next document; a failure hands the document to
    // abandonne.
    const DocumentImprime document = std::move(document_);
    termineDocument();
    Sortie& s = sortie();
    bool ok = false;
    try {
        ok = s.imprime(document);
    } catch (...) {
        ok = false;
    }
    if (!ok) s.abandonne(document);
    return ok;
}

void Imprimante::KillDoc() {
    // Only a started document is handed to abandonne.
    if (enCours_) {
        const DocumentImprime document = std::move(document_);
        termineDocument();
        sortie().abandonne(document);
    }
    termineDocument();
}

void Imprimante::reinitialise() {
    // Beyond the document, font, thickness and orientation go back to their defaults.
    termineDocument();
    police_ = PoliceDeDepart;
    taille_ = TailleDeDepart;
    gras_ = italique_ = souligne_ = false;
    epaisseur_ = 1;
    sens_ = Portrait;
    policeChangee();
}

// ---- Choosing the printer ---------------------------------------------------------------------------

Imprimante::Choix Imprimante::ShowPrinter() {
    // The installed Sortie's dialog is used when there is one.
    return sortie().dialogue();
}

void Imprimante::versPdf(const QString& chemin) {
    // The PDF file is set on the system printer even while another Sortie is installed.
    sortieQt().versPdf(chemin);
}

void Imprimante::installeSortie(Sortie* s) {
    sortieInstallee() = s;
}

void Imprimante::installeDialogue(std::function<int(QPrinter&)> dialogue) {
    dialogueInstalle() = std::move(dialogue);
}

const DocumentImprime* Imprimante::documentEnregistre() {
    // Only when the recorder is installed, and then its last document.
    const auto* e = dynamic_cast<const EnregistreurImpression*>(sortieInstallee());
    if (!e || e->documents.isEmpty()) return nullptr;
    return &e->documents.last();
}

Imprimante& Printer() {
    // One printer shared by the whole program.
    static Imprimante imprimante;
    return imprimante;
}

QStringList PageImprimee::contenu() const {
    QStringList l;
    l.reserve(textes.size());
    for (const TexteImprime& t : textes) l.append(t.texte);
    return l;
}

// ---- Recorder ---------------------------------------------------------------------------------------

Imprimante::Choix EnregistreurImpression::dialogue() {
    // Counts each call, then answers the queued choices in order, Choisie once the queue is empty.
    ++dialogues;
    if (reponses.empty()) return Imprimante::Choix::Choisie;
    const Imprimante::Choix c = reponses.front();
    reponses.pop_front();
    return c;
}

QSizeF EnregistreurImpression::papier(Imprimante::SensPage sens) const {
    // Landscape swaps the portrait paper's sides.
    return sens == Imprimante::Paysage ? papierPortrait.transposed() : papierPortrait;
}

QRectF EnregistreurImpression::zone(Imprimante::SensPage sens) const {
    const QSizeF p = papier(sens);
    // The zone is the paper less the margins, which do not turn with the page.
    return {marges.left(), marges.top(), p.width() - marges.left() - marges.right(),
            p.height() - marges.top() - marges.bottom()};
}

bool EnregistreurImpression::imprime(const DocumentImprime& document) {
    // panne makes every print fail, recording nothing.
    if (panne) return false;
    documents.append(document);
    return true;
}
