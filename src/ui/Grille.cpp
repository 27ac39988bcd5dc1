#include "ui/Grille.h"

#include "store/CodePage.h"
#include "ui/ConventionsSaisie.h"
#include "ui/ModeleGrille.h"
#include "ui/Twips.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {
const QColor kTraitDefaut(192, 192, 192);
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

// Paints a cell as the styled delegate does, then its grid lines along its right and bottom edges
// (the style's own grid colour cannot be set on every style).
class Delegue : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor trait = kTraitDefaut;
    // The current cell alone is not highlighted: only a range is.
    bool celluleSeule = true;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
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

private:
    // The glyphs of a cell's one-line text placed where the style writes it: inside the cell's
    // margins and aligned, blanks included, even when wider than its room (the painter clips it to
    // the cell). None for a text the glyph table cannot write (a line break, a character the font
    // lacks), which the style writes, as it writes the texts of a grid that wraps them.
    static std::optional<QGlyphRun> glyphesDuTexte(const QStyleOptionViewItem& option, const ModeleGrille* modele, int l,
                                                   int c, QByteArrayView octets) {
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

    static QColor encre(const QStyleOptionViewItem& option, const ModeleGrille* modele, int l, int c) {
        const QColor e = modele->encre(l, c);
        if (e.isValid()) return e;
        const QPalette::ColorGroup groupe = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                            : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                                     : QPalette::Inactive;
        return option.palette.color(groupe, QPalette::Text);
    }
};
}  // namespace

struct Grille::Etat {
    ModeleGrille* modele = nullptr;
    int ligne = 1, colonne = 1, ligneSel = 1, colonneSel = 1;
    int sourisLigne = -1, sourisColonne = -1;
    bool glisse = false;       // left button down on a cell: moves extend the selection
    bool apresDouble = false;  // the release that ends a double click is no click
    // The grid shrank to its fixed rows (columns) under the current cell: it goes back to the first
    // cell that is not fixed when there is one again.
    bool ligneRabattue = false, colonneRabattue = false;
    Delegue* delegue = nullptr;
};

Grille::Grille(QWidget* parent) : QTableView(parent), d(std::make_unique<Etat>()) {
    // A new grid: 2 × 2 with one fixed row and one fixed column.
    d->modele = new ModeleGrille(this);
    d->modele->setColonnes(2);
    d->modele->setLignes(2);
    d->modele->setLignesFixes(1);
    d->modele->setColonnesFixes(1);
    setModel(d->modele);
    d->delegue = new Delegue(this);
    setItemDelegate(d->delegue);
    setShowGrid(false);

    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    verticalHeader()->setDefaultSectionSize(Twips::px(ModeleGrille::HauteurDefaut));
    horizontalHeader()->setDefaultSectionSize(Twips::px(ModeleGrille::LargeurDefaut));
    setSelectionMode(NoSelection);  // the selection follows Row/Col and RowSel/ColSel, set below
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    viewport()->setMouseTracking(true);

    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setGridColor(QColor());

    connect(d->modele, &QAbstractItemModel::modelReset, this, [this] {
        appliqueGeometrie(0, d->modele->rowCount() - 1, 0, d->modele->columnCount() - 1);
        borne();
        appliqueSelection();
    });
    connect(d->modele, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int premiere, int derniere) {
        appliqueGeometrie(premiere, derniere, 0, -1);
        borne();
        appliqueSelection();
    });
    connect(d->modele, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int premiere, int derniere) {
        appliqueGeometrie(0, -1, premiere, derniere);
        borne();
        appliqueSelection();
    });
    const auto retrait = [this] {
        borne();
        appliqueSelection();
    };
    connect(d->modele, &QAbstractItemModel::rowsRemoved, this, retrait);
    connect(d->modele, &QAbstractItemModel::columnsRemoved, this, retrait);

    appliqueGeometrie(0, Rows() - 1, 0, Cols() - 1);
    appliqueSelection();
}

Grille::~Grille() { disconnect(d->modele, nullptr, this, nullptr); }

ModeleGrille* Grille::modele() const { return d->modele; }

// ---- dimensions ----

int Grille::Rows() const { return d->modele->lignes(); }
int Grille::Cols() const { return d->modele->colonnes(); }
int Grille::FixedRows() const { return d->modele->lignesFixes(); }
int Grille::FixedCols() const { return d->modele->colonnesFixes(); }

void Grille::setRows(int n) {
    d->modele->setLignes(n);
    borne();
    appliqueSelection();
}

void Grille::setCols(int n) {
    d->modele->setColonnes(n);
    borne();
    appliqueSelection();
}

void Grille::setFixedRows(int n) {
    d->modele->setLignesFixes(n);
    viewport()->update();
}

void Grille::setFixedCols(int n) {
    d->modele->setColonnesFixes(n);
    viewport()->update();
}

// ---- texts ----

QString Grille::TextMatrix(int ligne, int colonne) const { return d->modele->texte(ligne, colonne); }
void Grille::setTextMatrix(int ligne, int colonne, const QString& texte) { d->modele->setTexte(ligne, colonne, texte); }
QByteArray Grille::Octets(int ligne, int colonne) const { return d->modele->octets(ligne, colonne); }
void Grille::setOctets(int ligne, int colonne, const QByteArray& octets) { d->modele->setOctets(ligne, colonne, octets); }
QString Grille::Text() const { return TextMatrix(d->ligne, d->colonne); }
void Grille::setText(const QString& texte) { setTextMatrix(d->ligne, d->colonne, texte); }

void Grille::AddItem(const QString& texte, int index) {
    d->modele->ajouteLigne(texte, index);
    if (d->ligneRabattue) borne();
}

void Grille::RemoveItem(int ligne) {
    d->modele->retireLigne(ligne);
    borne();
    appliqueSelection();
}

void Grille::Clear() { d->modele->efface(); }

Grille::Sablier::Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Grille::Sablier::~Sablier() { QApplication::restoreOverrideCursor(); }

void Grille::commenceRemplissage() { d->modele->commenceRemplissage(); }
void Grille::termineRemplissage() { d->modele->termineRemplissage(); }

// ---- current cell and selection ----

int Grille::Row() const { return d->ligne; }
int Grille::Col() const { return d->colonne; }
int Grille::RowSel() const { return d->ligneSel; }
int Grille::ColSel() const { return d->colonneSel; }
int Grille::MouseRow() const { return d->sourisLigne; }
int Grille::MouseCol() const { return d->sourisColonne; }

void Grille::setRow(int ligne) {
    if (ligne < 0 || ligne >= Rows()) return;
    changeSelection(ligne, d->colonne, ligne, d->colonneSel);
}

void Grille::setCol(int colonne) {
    if (colonne < 0 || colonne >= Cols()) return;
    changeSelection(d->ligne, colonne, d->ligneSel, colonne);
}

void Grille::setRowSel(int ligne) {
    if (ligne < 0 || ligne >= Rows()) return;
    changeSelection(d->ligne, d->colonne, ligne, d->colonneSel);
}

void Grille::setColSel(int colonne) {
    if (colonne < 0 || colonne >= Cols()) return;
    changeSelection(d->ligne, d->colonne, d->ligneSel, colonne);
}

bool Grille::changeSelection(int ligne, int colonne, int ligneSel, int colonneSel) {
    if (ligne == d->ligne && colonne == d->colonne && ligneSel == d->ligneSel && colonneSel == d->colonneSel) return false;
    d->ligneRabattue = d->colonneRabattue = false;
    d->ligne = ligne;
    d->colonne = colonne;
    d->ligneSel = ligneSel;
    d->colonneSel = colonneSel;
    appliqueSelection();
    emit SelChange();
    return true;
}

// Keeps the current cell and the selection end inside the grid after a change of its shape.
void Grille::borne() {
    const auto dans = [](int& courant, int& fin, bool& rabattu, int n, int fixes) {
        const int dernier = std::max(n - 1, 0);
        if (courant > dernier && courant >= fixes && dernier < fixes) rabattu = true;
        courant = std::min(courant, dernier);
        fin = std::min(fin, dernier);
        if (rabattu && n > fixes) {
            courant = fin = fixes;
            rabattu = false;
        }
    };
    dans(d->ligne, d->ligneSel, d->ligneRabattue, Rows(), FixedRows());
    dans(d->colonne, d->colonneSel, d->colonneRabattue, Cols(), FixedCols());
}

// The view shows Row..RowSel × Col..ColSel selected (fixed cells are not selectable) and the
// current cell as the current index.
void Grille::appliqueSelection() {
    QItemSelectionModel* sm = selectionModel();
    if (!sm) return;
    const QModelIndex a = d->modele->index(std::min(d->ligne, d->ligneSel), std::min(d->colonne, d->colonneSel));
    const QModelIndex b = d->modele->index(std::max(d->ligne, d->ligneSel), std::max(d->colonne, d->colonneSel));
    QItemSelection s;
    if (a.isValid() && b.isValid()) s.select(a, b);
    d->delegue->celluleSeule = d->ligne == d->ligneSel && d->colonne == d->colonneSel;
    sm->select(s, QItemSelectionModel::ClearAndSelect);
    sm->setCurrentIndex(d->modele->index(d->ligne, d->colonne), QItemSelectionModel::NoUpdate);
}

// The visible row `pas` rows away from `depart`, kept among the non-fixed rows.
int Grille::ligneVoisine(int depart, int pas) const {
    const int n = Rows(), fixes = std::min(FixedRows(), n);
    if (n <= fixes) return depart;
    int l = std::clamp(depart, fixes, n - 1);
    const int sens = pas < 0 ? -1 : 1;
    for (int k = 0; k < std::abs(pas); ++k) {
        int m = l + sens;
        while (m >= fixes && m < n && Twips::px(d->modele->hauteur(m)) <= 0) m += sens;
        if (m < fixes || m >= n) break;
        l = m;
    }
    return l;
}

int Grille::colonneVoisine(int depart, int pas) const {
    const int n = Cols(), fixes = std::min(FixedCols(), n);
    if (n <= fixes) return depart;
    int c = std::clamp(depart, fixes, n - 1);
    const int sens = pas < 0 ? -1 : 1;
    for (int k = 0; k < std::abs(pas); ++k) {
        int m = c + sens;
        while (m >= fixes && m < n && Twips::px(d->modele->largeur(m)) <= 0) m += sens;
        if (m < fixes || m >= n) break;
        c = m;
    }
    return c;
}

// ---- looks ----

QColor Grille::CellBackColor(int ligne, int colonne) const { return d->modele->fond(ligne, colonne); }
void Grille::setRowBackColor(int ligne, const QColor& c) {
    d->modele->setFondLigne(ligne, c);
}

void Grille::setCellBackColor(int ligne, int colonne, const QColor& c) { d->modele->setFond(ligne, colonne, c); }
QColor Grille::CellForeColor(int ligne, int colonne) const { return d->modele->encre(ligne, colonne); }
void Grille::setCellForeColor(int ligne, int colonne, const QColor& c) { d->modele->setEncre(ligne, colonne, c); }
void Grille::setCellFontBold(int ligne, int colonne, bool gras) { d->modele->setGras(ligne, colonne, gras); }
bool Grille::CellFontBold(int ligne, int colonne) const { return d->modele->gras(ligne, colonne); }

void Grille::setBackColor(const QColor& c) {
    d->modele->setFondDefaut(c);
    QPalette p = palette();
    p.setColor(QPalette::Base, d->modele->fondDefaut());
    setPalette(p);
}

void Grille::setForeColor(const QColor& c) {
    d->modele->setEncreDefaut(c);
    QPalette p = palette();
    p.setColor(QPalette::Text, c.isValid() ? c : QColor(Qt::black));
    setPalette(p);
}

void Grille::setBackColorFixed(const QColor& c) { d->modele->setFondFixe(c); }
void Grille::setForeColorFixed(const QColor& c) { d->modele->setEncreFixe(c); }

void Grille::setGridColor(const QColor& c) {
    d->delegue->trait = c.isValid() ? c : kTraitDefaut;
    viewport()->update();
}

// ---- geometry ----

int Grille::ColWidth(int colonne) const { return d->modele->largeur(colonne); }

void Grille::setColWidth(int colonne, int twips) {
    d->modele->setLargeur(colonne, twips);
    appliqueLargeur(colonne);
}

int Grille::RowHeight(int ligne) const { return d->modele->hauteur(ligne); }

void Grille::setRowHeight(int ligne, int twips) {
    d->modele->setHauteur(ligne, twips);
    appliqueHauteur(ligne);
}

void Grille::setColAlignment(int colonne, int code) { d->modele->setAlignementColonne(colonne, code); }
int Grille::ColAlignment(int colonne) const { return d->modele->alignementColonne(colonne); }
void Grille::setCellAlignment(int ligne, int colonne, int code) { d->modele->setAlignementCellule(ligne, colonne, code); }

void Grille::appliqueLargeur(int colonne) {
    if (colonne < 0 || colonne >= d->modele->columnCount()) return;  // not yet shown: applied when it is
    const int px = Twips::px(d->modele->largeur(colonne));
    setColumnHidden(colonne, px <= 0);
    if (px > 0) setColumnWidth(colonne, px);
}

void Grille::appliqueHauteur(int ligne) {
    if (ligne < 0 || ligne >= d->modele->rowCount()) return;
    const int px = Twips::px(d->modele->hauteur(ligne));
    setRowHidden(ligne, px <= 0);
    if (px > 0) QTableView::setRowHeight(ligne, px);  // ours takes twips
}

// Sizes of rows and columns the view has just been given (new sections come at the default size,
// so only the other rows need setting).
void Grille::appliqueGeometrie(int premiereLigne, int derniereLigne, int premiereColonne, int derniereColonne) {
    for (int c = premiereColonne; c <= derniereColonne; ++c) appliqueLargeur(c);
    for (int l = premiereLigne; l <= derniereLigne; ++l)
        if (d->modele->hauteur(l) != ModeleGrille::HauteurDefaut) appliqueHauteur(l);
}

// ---- fixed rows and columns kept in place ----

int Grille::hauteurFixe() const {
    const int n = std::min(FixedRows(), d->modele->rowCount());
    int h = 0;
    for (int l = 0; l < n; ++l) h += rowHeight(l);
    return h;
}

int Grille::largeurFixe() const {
    const int n = std::min(FixedCols(), d->modele->columnCount());
    int w = 0;
    for (int c = 0; c < n; ++c) w += columnWidth(c);
    return w;
}

bool Grille::lignesFigees() const { return FixedRows() > 0 && verticalOffset() > 0; }
bool Grille::colonnesFigees() const { return FixedCols() > 0 && horizontalOffset() > 0; }

QRect Grille::visualRect(const QModelIndex& index) const {
    QRect r = QTableView::visualRect(index);
    if (r.isNull()) return r;
    if (index.row() < FixedRows() && lignesFigees()) {
        int y = 0;
        for (int l = 0; l < index.row(); ++l) y += rowHeight(l);
        r.moveTop(y);
    }
    if (index.column() < FixedCols() && colonnesFigees()) {
        int x = 0;
        for (int c = 0; c < index.column(); ++c) x += columnWidth(c);
        r.moveLeft(x);
    }
    return r;
}

QModelIndex Grille::indexAt(const QPoint& p) const {
    int ligne = -1, colonne = -1;
    if (lignesFigees() && p.y() >= 0 && p.y() < hauteurFixe()) {
        for (int l = 0, y = 0; l < FixedRows(); ++l) {
            y += rowHeight(l);
            if (p.y() < y) {
                ligne = l;
                break;
            }
        }
    } else {
        ligne = rowAt(p.y());
    }
    if (colonnesFigees() && p.x() >= 0 && p.x() < largeurFixe()) {
        for (int c = 0, x = 0; c < FixedCols(); ++c) {
            x += columnWidth(c);
            if (p.x() < x) {
                colonne = c;
                break;
            }
        }
    } else {
        colonne = columnAt(p.x());
    }
    return ligne >= 0 && colonne >= 0 ? d->modele->index(ligne, colonne) : QModelIndex();
}

void Grille::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    const bool figeesV = lignesFigees(), figeesH = colonnesFigees();
    if (!figeesV && !figeesH) return;

    // Rows and columns to look at: the fixed ones and those in view.
    const int nl = d->modele->rowCount(), nc = d->modele->columnCount();
    const int fl = std::min(FixedRows(), nl), fc = std::min(FixedCols(), nc);
    const QRect vue = viewport()->rect();
    const auto plage = [](int premiere, int derniere, int n) {
        if (premiere < 0) premiere = 0;
        if (derniere < 0) derniere = n - 1;
        return std::pair{premiere, derniere};
    };
    const auto [l0, l1] = plage(rowAt(vue.top()), rowAt(vue.bottom()), nl);
    const auto [c0, c1] = plage(columnAt(vue.left()), columnAt(vue.right()), nc);

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    QPainter p(viewport());

    const auto peint = [&](int l, int c) {
        const QModelIndex i = d->modele->index(l, c);
        const QRect r = visualRect(i);
        if (r.isNull()) return;
        p.fillRect(r, palette().color(QPalette::Base));
        QStyleOptionViewItem o = base;
        o.rect = r;
        if (selectionModel()->isSelected(i)) o.state |= QStyle::State_Selected;
        itemDelegateForIndex(i)->paint(&p, o, i);
    };
    // The fixed rows over the scrolled cells, then the fixed columns, then their corner.
    if (figeesV)
        for (int l = 0; l < fl; ++l)
            for (int c = std::max(c0, figeesH ? fc : 0); c <= c1; ++c) peint(l, c);
    if (figeesH)
        for (int l = std::max(l0, figeesV ? fl : 0); l <= l1; ++l)
            for (int c = 0; c < fc; ++c) peint(l, c);
    if (figeesV && figeesH)
        for (int l = 0; l < fl; ++l)
            for (int c = 0; c < fc; ++c) peint(l, c);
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

void Grille::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The scroll moved the fixed rows and columns with the cells: paint them again in place.
    if ((dy && FixedRows() > 0) || (dx && FixedCols() > 0)) viewport()->update();
}

// Scrolls so that `section` starts just past the fixed band of `bande` pixels.
void Grille::amene(QHeaderView* entete, QScrollBar* barre, int section, int bande) {
    const int cible = entete->sectionPosition(section) - bande;
    int v = 0;
    if (cible > 0) {
        v = entete->visualIndexAt(cible - entete->offset());
        if (v < 0) v = barre->maximum();
        else if (entete->sectionPosition(entete->logicalIndex(v)) < cible) ++v;
    }
    barre->setValue(v);
}

void Grille::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // A cell that came to rest under the fixed rows or columns is brought out from under them.
    if (index.row() >= FixedRows() && lignesFigees() && rowViewportPosition(index.row()) < hauteurFixe())
        amene(verticalHeader(), verticalScrollBar(), index.row(), hauteurFixe());
    if (index.column() >= FixedCols() && colonnesFigees() && columnViewportPosition(index.column()) < largeurFixe())
        amene(horizontalHeader(), horizontalScrollBar(), index.column(), largeurFixe());
}

int Grille::TopRow() const {
    const int fixes = FixedRows();
    const int l = rowAt(hauteurFixe());
    return l < fixes ? fixes : l;
}

void Grille::setTopRow(int ligne) {
    if (ligne < 0 || ligne >= d->modele->rowCount()) return;
    executeDelayedItemsLayout();
    amene(verticalHeader(), verticalScrollBar(), ligne, hauteurFixe());
}

// ---- mouse and keys ----

void Grille::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    d->sourisLigne = i.isValid() ? i.row() : -1;
    d->sourisColonne = i.isValid() ? i.column() : -1;
    d->apresDouble = false;
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton && i.isValid() && !d->modele->estFixe(i.row(), i.column())) {
        d->glisse = true;
        const bool change = (e->modifiers() & Qt::ShiftModifier)
                                ? changeSelection(d->ligne, d->colonne, i.row(), i.column())
                                : changeSelection(i.row(), i.column(), i.row(), i.column());
        if (!change) emit SelChange();
    }
    const QPoint w = viewport()->mapTo(this, p);
    emit MouseDown(e->button(), e->modifiers(), Twips::twips(w.x()), Twips::twips(w.y()));
    e->accept();
}

void Grille::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    d->sourisLigne = i.isValid() ? i.row() : -1;
    d->sourisColonne = i.isValid() ? i.column() : -1;
    if (!d->glisse || !(e->buttons() & Qt::LeftButton)) return;

    // The selection end follows the pointer, kept on the non-fixed cells; past an edge it goes one
    // cell further, which scrolls the grid.
    const QRect vue = viewport()->rect();
    const QModelIndex j = indexAt(QPoint(std::clamp(p.x(), 0, vue.right()), std::clamp(p.y(), 0, vue.bottom())));
    int l = j.isValid() ? j.row() : d->ligneSel;
    int c = j.isValid() ? j.column() : d->colonneSel;
    if (l < FixedRows()) l = ligneVoisine(TopRow(), -1);
    else if (p.y() < 0) l = ligneVoisine(l, -1);
    else if (p.y() > vue.bottom()) l = ligneVoisine(l, 1);
    if (c < FixedCols()) c = colonneVoisine(std::max(FixedCols(), columnAt(largeurFixe())), -1);
    else if (p.x() < 0) c = colonneVoisine(c, -1);
    else if (p.x() > vue.right()) c = colonneVoisine(c, 1);
    if (l < FixedRows() || c < FixedCols()) return;
    if (changeSelection(d->ligne, d->colonne, l, c)) scrollTo(d->modele->index(l, c));
}

void Grille::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        d->glisse = false;
        if (!d->apresDouble) emit Click();
    }
    d->apresDouble = false;
    e->accept();
}

void Grille::mouseDoubleClickEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    d->sourisLigne = i.isValid() ? i.row() : -1;
    d->sourisColonne = i.isValid() ? i.column() : -1;
    if (e->button() == Qt::LeftButton) {
        if (i.isValid() && !d->modele->estFixe(i.row(), i.column())) changeSelection(i.row(), i.column(), i.row(), i.column());
        d->apresDouble = true;
        emit DblClick();
    }
    e->accept();
}

void Grille::keyPressEvent(QKeyEvent* e) {
    const bool etend = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int l = etend ? d->ligneSel : d->ligne;
    int c = etend ? d->colonneSel : d->colonne;
    const int page = std::max(1, (viewport()->height() - hauteurFixe()) / std::max(1, Twips::px(ModeleGrille::HauteurDefaut)) - 1);
    switch (e->key()) {
    case Qt::Key_Up: l = ligneVoisine(l, -1); break;
    case Qt::Key_Down: l = ligneVoisine(l, 1); break;
    case Qt::Key_Left: c = colonneVoisine(c, -1); break;
    case Qt::Key_Right: c = colonneVoisine(c, 1); break;
    case Qt::Key_PageUp: l = ligneVoisine(l, -page); break;
    case Qt::Key_PageDown: l = ligneVoisine(l, page); break;
    case Qt::Key_Home:
        if (ctrl) l = ligneVoisine(0, 0);
        c = colonneVoisine(0, 0);
        break;
    case Qt::Key_End:
        if (ctrl) l = ligneVoisine(Rows() - 1, 0);
        c = colonneVoisine(Cols() - 1, 0);
        break;
    default:
        // Other keys belong to the window (Enter, Escape, typed characters).
        e->ignore();
        emit KeyDown(ConventionsSaisie::codeTouche(e));
        return;
    }
    e->accept();
    if (Rows() <= FixedRows() || Cols() <= FixedCols()) return;
    if (etend) changeSelection(d->ligne, d->colonne, l, c);
    else changeSelection(l, c, l, c);
    scrollTo(d->modele->index(l, c));
}
