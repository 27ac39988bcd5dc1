// How the grid paints its cells.
#include "store/CodePage.h"
#include "ui/GrilleInterne.h"
#include "ui/ModeleGrille.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {
const QColor kTraitFixe(128, 128, 128);

// The glyphs of the code page's characters in one font, each looked up the first time it is
// drawn.
class Glyphes {
public:
    explicit Glyphes(const QFont& police) : police_(police), brute_(QRawFont::fromFont(police)) {
        hauteur_ = std::ceil(brute_.ascent() + brute_.descent());
    }
    const QFont& police() const { return police_; }
    const QRawFont& brute() const { return brute_; }
    qreal ascent() const { return brute_.ascent(); }
    qreal hauteur() const { return hauteur_; }  // of a line
    // The glyph of a byte; 0 for a control character and for one the font lacks.
    quint32 glyphe(unsigned char octet) {
        Entree& e = table_[octet];
        if (!e.cherchee) {
            e.cherchee = true;
            const QChar c(CodePage::versUnicode(octet));
            int n = 1;
            if (octet < 0x20 || !brute_.isValid() || !brute_.glyphIndexesForChars(&c, 1, &e.indice, &n) || n != 1)
                e.indice = 0;
        }
        return e.indice;
    }

private:
    struct Entree {
        quint32 indice = 0;
        bool cherchee = false;
    };
    QFont police_;
    QRawFont brute_;
    qreal hauteur_ = 0;
    std::array<Entree, 256> table_{};
};

// The glyph tables of the fonts the grids draw with, shared by every grid and let go with the
// application (they hold its fonts).
Glyphes& glyphesDe(const QFont& police) {
    static std::vector<std::unique_ptr<Glyphes>> tables;
    static bool nettoyage = false;
    if (!nettoyage) {
        nettoyage = true;
        qAddPostRoutine([] {
            tables.clear();
            nettoyage = false;
        });
    }
    for (const auto& t : tables)
        if (t->police() == police) return *t;
    return *tables.emplace_back(std::make_unique<Glyphes>(police));
}

// The glyphs of a cell's one-line text placed where the style writes it: inside the cell's
// margins and aligned, blanks included, even when wider than its room (the painter clips it to
// the cell). None for a text the glyph table cannot write (a line break, a character the font
// lacks), which the style writes, as it writes the texts of a grid that wraps them.
std::optional<QGlyphRun> glyphesDuTexte(const QStyleOptionViewItem& option, const ModeleGrille* modele, int l, int c,
                                        QByteArrayView octets) {
    QFont police = option.font;
    if (modele->gras(l, c)) police.setBold(true);
    Glyphes& table = glyphesDe(police);
    QList<quint32> indices(octets.size());
    QList<QPointF> positions(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i)
        if (!(indices[i] = table.glyphe(static_cast<unsigned char>(octets[i])))) return std::nullopt;
    // Advances with the font's kerning, as the line layout sets them.
    const QList<QPointF> avances = table.brute().advancesForGlyphIndexes(indices, QRawFont::KernedAdvances);
    qreal largeur = 0;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        positions[i].setX(largeur);
        largeur += avances[i].x();
    }
    const QWidget* vue = option.widget;
    const int marge = (vue ? vue->style() : QApplication::style())->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
    const QRect zone = option.rect.adjusted(marge, 0, -marge, 0);
    const Qt::Alignment alignement = ModeleGrille::alignementQt(modele->alignementCellule(l, c), octets);
    qreal gauche = zone.left();
    if (alignement & Qt::AlignRight) gauche += zone.width() - largeur;
    else if (alignement & Qt::AlignHCenter) gauche += (zone.width() - largeur) / 2;
    const int hauteur = int(table.hauteur());
    int haut = zone.top();
    if (alignement & Qt::AlignBottom) haut += zone.height() - hauteur;
    else if (alignement & Qt::AlignVCenter) haut += (zone.height() - hauteur) / 2;
    const QPointF origine(gauche, haut + table.ascent());
    for (QPointF& position : positions) position += origine;
    QGlyphRun glyphes;
    glyphes.setRawFont(table.brute());
    glyphes.setGlyphIndexes(indices);
    glyphes.setPositions(positions);
    return glyphes;
}

QColor encre(const QStyleOptionViewItem& option, const ModeleGrille* modele, int l, int c) {
    const QColor e = modele->encre(l, c);
    if (e.isValid()) return e;
    const QPalette::ColorGroup groupe = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                                 : QPalette::Inactive;
    return option.palette.color(groupe, QPalette::Text);
}
}  // namespace

void GrilleInterne::Delegue::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* modele = static_cast<const ModeleGrille*>(index.model());
    const int l = index.row(), c = index.column();
    const bool choisie = (option.state & QStyle::State_Selected) && !celluleSeule;
    // The view paints the highlight under a selected cell before the delegate runs: a cell that
    // is not to be shown selected covers it with its own background.
    const bool couvre = (option.state & QStyle::State_Selected) && !choisie;
    const QColor fond = modele->fond(l, c);
    if (couvre) p->fillRect(option.rect, fond.isValid() ? fond : option.palette.color(QPalette::Base));
    // A cell without highlight or focus is its background (which the view has already filled
    // with its own base colour) and its text, written from the glyphs of its font: most cells
    // of a planner or a register are empty, and the style's full pass, which lays out and
    // shapes every text, costs the most of a paint.
    const bool simple =
        !choisie && !(option.state & QStyle::State_HasFocus) && !(option.features & QStyleOptionViewItem::Alternate);
    const QByteArrayView octets = modele->vue(l, c);
    std::optional<QGlyphRun> texte;
    if (simple && !octets.isEmpty() && !(option.features & QStyleOptionViewItem::WrapText))
        texte = glyphesDuTexte(option, modele, l, c, octets);
    if (simple && (octets.isEmpty() || texte)) {
        if (fond.isValid() && !couvre && fond != option.palette.color(QPalette::Base)) p->fillRect(option.rect, fond);
        if (texte) {
            p->save();
            p->setClipRect(option.rect, Qt::IntersectClip);
            p->setPen(encre(option, modele, l, c));
            p->drawGlyphRun(QPointF(), *texte);
            p->restore();
        }
    } else if (celluleSeule && (option.state & QStyle::State_Selected)) {
        QStyleOptionViewItem o = option;
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(p, o, index);
    } else {
        QStyledItemDelegate::paint(p, option, index);
    }
    // The cell's right and bottom lines, one pixel wide: filled, which costs far less than
    // stroking them with a pen.
    const QRect& r = option.rect;
    const QColor& ligne = index.flags() & Qt::ItemIsSelectable ? trait : kTraitFixe;
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), ligne);
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ligne);
}

bool Grille::viewportEvent(QEvent* e) {
    // The item view repaints every cell when its window gains or loses the focus, for the
    // highlight's inactive colours; a grid whose palette paints the same either way keeps its cells
    // (every grid of a window would otherwise be painted twice as the window opens).
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) {
        const QPalette& p = palette();
        bool pareil = true;
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
            pareil = pareil && p.brush(QPalette::Active, role) == p.brush(QPalette::Inactive, role);
        if (pareil) return QAbstractScrollArea::viewportEvent(e);
    }
    return QTableView::viewportEvent(e);
}
