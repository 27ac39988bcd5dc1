/*
 * A QTableView whose texts, colours, alignments and sizes all live in a ModeleGrille, with sizes
 * in twips. The view is kept in step with the model: widths and heights are converted to pixels,
 * and a size of zero or less hides the row or column. Every model reset, insertion and removal
 * reruns the geometry, borne() and appliqueSelection(). Headers are hidden, and Qt's own selection
 * and editing are off. The grid draws its selection from its own row and column state. One shared
 * proxy style narrows the cell margins of every grid.
 */
#include "ui/Grille.h"

#include "ui/GrilleInterne.h"
#include "ui/ModeleGrille.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QProxyStyle>
#include <QWindow>
#include <memory>

namespace {
// The application's style with the narrow cell margins of a records grid: two pixels each side
// of a cell's text, where item views leave three, so that the headings and values the columns are
// sized for fit them.
class StyleGrille : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        // Only this one metric is changed; all others come from the base style.
        return m == PM_FocusFrameHMargin ? 1 : QProxyStyle::pixelMetric(m, o, w);
    }
};

// One style for every grid, made on the application's and let go with the application.
QStyle* styleGrille() {
    // A QPointer returns to null if the style is destroyed, so a later call builds a fresh one.
    static QPointer<QStyle> style;
    if (!style) {
        // The proxy is based on the name of the application style that is current at the first
        // call.
        style = new StyleGrille(QApplication::style()->name());
        // Parented to the application and shared by every grid, so no grid may delete it.
        style->setParent(qApp);
    }
    return style;
}
}  // namespace

Grille::Grille(QWidget* parent) : QTableView(parent), d(std::make_unique<Etat>()) {
    // A new grid: 2 × 2 with one fixed row and one fixed column.
    d->modele = new ModeleGrille(this);
    d->modele->setColonnes(2);
    d->modele->setLignes(2);
    d->modele->setLignesFixes(1);
    d->modele->setColonnesFixes(1);
    setModel(d->modele);
    // The delegate holds the line colour (trait) that setGridColor changes.
    d->delegue = new GrilleInterne::Delegue(this);
    setItemDelegate(d->delegue);
    setShowGrid(false);
    setStyle(styleGrille());

    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    // The default sizes are defined in twips and converted to pixels for the headers.
    verticalHeader()->setDefaultSectionSize(Twips::px(ModeleGrille::HauteurDefaut));
    horizontalHeader()->setDefaultSectionSize(Twips::px(ModeleGrille::LargeurDefaut));
    setSelectionMode(NoSelection);  // the selection follows Row/Col and RowSel/ColSel, set below
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    // With Tab navigation off, Tab moves the focus out of the grid instead of between its cells.
    setTabKeyNavigation(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    // Mouse tracking lets the viewport receive moves even when no button is pressed.
    viewport()->setMouseTracking(true);

    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // Calls the grid's own setGridColor: an invalid colour selects GrilleInterne::kTraitDefaut.
    setGridColor(QColor());

    // A reset gives every section back its default size, so all widths and heights are applied
    // again.
    connect(d->modele, &QAbstractItemModel::modelReset, this, [this] {
        appliqueGeometrie(0, d->modele->rowCount() - 1, 0, d->modele->columnCount() - 1);
        borne();
        appliqueSelection();
    });
    connect(d->modele, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int premiere, int derniere) {
        // The empty column range (0 to -1) means that only the heights of the new rows are set.
        appliqueGeometrie(premiere, derniere, 0, -1);
        borne();
        appliqueSelection();
    });
    connect(d->modele, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int premiere, int derniere) {
        // Likewise, only the widths of the new columns are set.
        appliqueGeometrie(0, -1, premiere, derniere);
        borne();
        appliqueSelection();
    });
    // Removing rows or columns needs no resizing, only new bounds and a fresh selection.
    const auto retrait = [this] {
        borne();
        appliqueSelection();
    };
    connect(d->modele, &QAbstractItemModel::rowsRemoved, this, retrait);
    connect(d->modele, &QAbstractItemModel::columnsRemoved, this, retrait);

    // Applies sizes and selection to the starting 2 × 2 grid.
    appliqueGeometrie(0, Rows() - 1, 0, Cols() - 1);
    appliqueSelection();
}

// The model is a child of the grid and outlives this body, so its signals are cut first. This
// keeps the lambdas, which use d, from running while the grid is being torn down.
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
    // Changing the fixed rows only changes how cells are drawn, so a repaint is enough.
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
// Text reads and writes the current cell, d->ligne and d->colonne.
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

// The wait cursor lasts for the Sablier's lifetime. Qt stacks override cursors, so nested Sabliers
// each undo only their own.
Grille::Sablier::Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Grille::Sablier::~Sablier() { QApplication::restoreOverrideCursor(); }

void Grille::Sablier::prepare() {
    // A window that is never shown takes it: the platform keeps the cursors it has loaded.
    QWindow fenetre;
    // create() makes a platform window to set the cursor on, without showing anything.
    fenetre.create();
    fenetre.setCursor(Qt::WaitCursor);
}

void Grille::commenceRemplissage() { d->modele->commenceRemplissage(); }
void Grille::termineRemplissage() { d->modele->termineRemplissage(); }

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
    // The colour is read back from the model rather than taken from c, so the palette matches what
    // the model holds.
    p.setColor(QPalette::Base, d->modele->fondDefaut());
    setPalette(p);
}

void Grille::setForeColor(const QColor& c) {
    d->modele->setEncreDefaut(c);
    QPalette p = palette();
    // Here an invalid colour falls back to black for the view's palette.
    p.setColor(QPalette::Text, c.isValid() ? c : QColor(Qt::black));
    setPalette(p);
}

void Grille::setBackColorFixed(const QColor& c) { d->modele->setFondFixe(c); }
void Grille::setForeColorFixed(const QColor& c) { d->modele->setEncreFixe(c); }

void Grille::setGridColor(const QColor& c) {
    d->delegue->trait = c.isValid() ? c : GrilleInterne::kTraitDefaut;
    viewport()->update();
}

// ---- geometry ----

int Grille::ColWidth(int colonne) const { return d->modele->largeur(colonne); }

void Grille::setColWidth(int colonne, int twips) {
    // The model stores twips; appliqueLargeur passes the pixel width to the view.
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
    // A column whose width is zero or less is hidden; its last pixel width is left unchanged.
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
    // Only rows whose height differs from the default are touched. For example, inserting rows 5
    // to 7 with heights of default, default and 0 applies row 7 alone, which hides it.
    for (int l = premiereLigne; l <= derniereLigne; ++l)
        if (d->modele->hauteur(l) != ModeleGrille::HauteurDefaut) appliqueHauteur(l);
}
