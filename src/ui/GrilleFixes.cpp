// The grid's fixed rows and columns, kept in place while the other cells scroll.
#include "ui/GrilleInterne.h"
#include "ui/ModeleGrille.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

// ---- fixed rows and columns kept in place ----

int Grille::hauteurFixe() const {
    // Only fixed rows that exist are counted, since FixedRows may exceed rowCount. rowHeight is in
    // pixels and is 0 for a hidden row, so with one 17 px heading row the band is 17 px.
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

// The fixed band needs handling only once the view has scrolled. At offset 0 the table already
// places the fixed rows at the top, so visualRect, indexAt and paintEvent keep their default
// behaviour there.
bool Grille::lignesFigees() const { return FixedRows() > 0 && verticalOffset() > 0; }
bool Grille::colonnesFigees() const { return FixedCols() > 0 && horizontalOffset() > 0; }

QRect Grille::visualRect(const QModelIndex& index) const {
    QRect r = QTableView::visualRect(index);
    // A null rect means the table does not place this index; it is returned as is, and peint below
    // skips such cells.
    if (r.isNull()) return r;
    // A fixed row is placed at the y it would have unscrolled, the sum of the heights above it, so
    // hit tests and painting find it pinned at the top. For example, row 1 under a 17 px row 0
    // gets top 17.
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
    // Inside the pinned band the row is found by walking the fixed heights. rowAt would give the
    // scrolled row lying underneath.
    if (lignesFigees() && p.y() >= 0 && p.y() < hauteurFixe()) {
        for (int l = 0, y = 0; l < FixedRows(); ++l) {
            y += rowHeight(l);
            if (p.y() < y) {
                ligne = l;
                break;
            }
        }
    } else {
        // rowAt gives -1 past the last row, and that makes the result an invalid index.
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
    // A missing row or column gives an invalid index, as outside the cells.
    return ligne >= 0 && colonne >= 0 ? d->modele->index(ligne, colonne) : QModelIndex();
}

void Grille::paintEvent(QPaintEvent* e) {
    // The table paints every cell scrolled first; the fixed cells are then painted over whatever
    // scrolled under them.
    QTableView::paintEvent(e);
    const bool figeesV = lignesFigees(), figeesH = colonnesFigees();
    if (!figeesV && !figeesH) return;

    // Rows and columns to look at: the fixed ones and those in view.
    const int nl = d->modele->rowCount(), nc = d->modele->columnCount();
    const int fl = std::min(FixedRows(), nl), fc = std::min(FixedCols(), nc);
    const QRect vue = viewport()->rect();
    // rowAt and columnAt give -1 when a viewport edge lies beyond the cells: a missing first means
    // from 0, a missing last means up to n - 1.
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
        // The base colour is filled first because the delegate's plain path fills only a
        // non-default background, and the scrolled cell beneath would show through.
        p.fillRect(r, palette().color(QPalette::Base));
        QStyleOptionViewItem o = base;
        o.rect = r;
        // The option comes from the view's common state, so each cell's selection is read from the
        // selection model.
        if (selectionModel()->isSelected(i)) o.state |= QStyle::State_Selected;
        itemDelegateForIndex(i)->paint(&p, o, i);
    };
    // The fixed rows over the scrolled cells, then the fixed columns, then their corner.
    if (figeesV)
        for (int l = 0; l < fl; ++l)
            for (int c = std::max(c0, figeesH ? fc : 0); c <= c1; ++c) peint(l, c);
    // When both bands are pinned, each loop skips the corner, which is painted last so that it
    // lies on top of both.
    if (figeesH)
        for (int l = std::max(l0, figeesV ? fl : 0); l <= l1; ++l)
            for (int c = 0; c < fc; ++c) peint(l, c);
    if (figeesV && figeesH)
        for (int l = 0; l < fl; ++l)
            for (int c = 0; c < fc; ++c) peint(l, c);
}

void Grille::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The scroll moved the fixed rows and columns with the cells: paint them again in place.
    if ((dy && FixedRows() > 0) || (dx && FixedCols() > 0)) viewport()->update();
}

// Scrolls so that `section` starts just past the fixed band of `bande` pixels.
void Grille::amene(QHeaderView* entete, QScrollBar* barre, int section, int bande) {
    // This is the content position that must meet the band's lower edge. A section at 340 under a
    // 17 px band gives 323.
    const int cible = entete->sectionPosition(section) - bande;
    int v = 0;
    // A target at or before 0 means the section already clears the band unscrolled, so the bar
    // goes back to 0.
    if (cible > 0) {
        // visualIndexAt takes viewport coordinates, hence the offset subtracted; the bar's value
        // is set to a section index. A section only partly past the target is stepped over.
        v = entete->visualIndexAt(cible - entete->offset());
        // A target past the last section scrolls to the end.
        if (v < 0) v = barre->maximum();
        else if (entete->sectionPosition(entete->logicalIndex(v)) < cible) ++v;
    }
    barre->setValue(v);
}

void Grille::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The table's scroll does not know the band, so a cell it makes visible may still lie under
    // the fixed rows or columns.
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
    // This is the row at the band's lower edge. Unscrolled, with a 17 px band, it is row 1. A -1
    // (beyond the cells) or a fixed row gives FixedRows.
    const int l = rowAt(hauteurFixe());
    return l < fixes ? fixes : l;
}

void Grille::setTopRow(int ligne) {
    if (ligne < 0 || ligne >= d->modele->rowCount()) return;
    // Pending layout is run first so that section positions are current after a fill.
    executeDelayedItemsLayout();
    amene(verticalHeader(), verticalScrollBar(), ligne, hauteurFixe());
}
