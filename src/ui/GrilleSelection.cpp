// The grid's current cell and selection, and the mouse and keys that move them.
#include "ui/ConventionsSaisie.h"
#include "ui/GrilleInterne.h"
#include "ui/ModeleGrille.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

// ---- current cell and selection ----

int Grille::Row() const { return d->ligne; }
int Grille::Col() const { return d->colonne; }
int Grille::RowSel() const { return d->ligneSel; }
int Grille::ColSel() const { return d->colonneSel; }
int Grille::MouseRow() const { return d->sourisLigne; }
int Grille::MouseCol() const { return d->sourisColonne; }

void Grille::setRow(int ligne) {
    if (ligne < 0 || ligne >= Rows()) return;
    // Only the row side collapses onto the new row; the column side is kept as it is.
    changeSelection(ligne, d->colonne, ligne, d->colonneSel);
}

void Grille::setCol(int colonne) {
    if (colonne < 0 || colonne >= Cols()) return;
    changeSelection(d->ligne, colonne, d->ligneSel, colonne);
}

void Grille::setRowSel(int ligne) {
    if (ligne < 0 || ligne >= Rows()) return;
    // Only the end moves, so the range now runs from the unchanged current cell.
    changeSelection(d->ligne, d->colonne, ligne, d->colonneSel);
}

void Grille::setColSel(int colonne) {
    if (colonne < 0 || colonne >= Cols()) return;
    changeSelection(d->ligne, d->colonne, d->ligneSel, colonne);
}

bool Grille::changeSelection(int ligne, int colonne, int ligneSel, int colonneSel) {
    // No change returns false and emits nothing. mouseMoveEvent scrolls only on true;
    // mousePressEvent emits SelChange itself on false.
    if (ligne == d->ligne && colonne == d->colonne && ligneSel == d->ligneSel && colonneSel == d->colonneSel) return false;
    // A selection set explicitly drops the collapsed flags, so a later borne will not move it back
    // to the first non-fixed cell.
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
    // Example with 10 rows, 1 fixed and the current row 5. setRows(1) gives last 0, and 5 > 0, 5
    // >= 1 and 0 < 1 set the flag, so the row becomes 0. A later setRows(4) then puts both ends on
    // row 1 and clears the flag.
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
    // Before the view has a selection model nothing is applied, but the state stays kept in d.
    if (!sm) return;
    const QModelIndex a = d->modele->index(std::min(d->ligne, d->ligneSel), std::min(d->colonne, d->colonneSel));
    const QModelIndex b = d->modele->index(std::max(d->ligne, d->ligneSel), std::max(d->colonne, d->colonneSel));
    QItemSelection s;
    if (a.isValid() && b.isValid()) s.select(a, b);
    // A single-cell range is painted without highlight; only a wider range shows selected.
    d->delegue->celluleSeule = d->ligne == d->ligneSel && d->colonne == d->colonneSel;
    sm->select(s, QItemSelectionModel::ClearAndSelect);
    // NoUpdate keeps the selection just set from being changed by the move of the current index.
    sm->setCurrentIndex(d->modele->index(d->ligne, d->colonne), QItemSelectionModel::NoUpdate);
}

// The visible row `pas` rows away from `depart`, kept among the non-fixed rows.
int Grille::ligneVoisine(int depart, int pas) const {
    const int n = Rows(), fixes = std::min(FixedRows(), n);
    // With no non-fixed row there is nowhere to go, and the start is returned as given.
    if (n <= fixes) return depart;
    // A step of 0 only clamps onto the non-fixed rows, which is how Home and End reach the first
    // or last one.
    int l = std::clamp(depart, fixes, n - 1);
    const int sens = pas < 0 ? -1 : 1;
    for (int k = 0; k < std::abs(pas); ++k) {
        int m = l + sens;
        while (m >= fixes && m < n && Twips::px(d->modele->hauteur(m)) <= 0) m += sens;
        // Rows of 0 px are skipped, and a step that finds only hidden rows or the edge stops
        // there. PageDown by 20 from row 95 of 100 ends on row 99.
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

// ---- mouse and keys ----

void Grille::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    // The mouse cell is recorded for every button, before any selection change.
    d->sourisLigne = i.isValid() ? i.row() : -1;
    d->sourisColonne = i.isValid() ? i.column() : -1;
    d->apresDouble = false;
    setFocus(Qt::MouseFocusReason);
    // Only a left press on a non-fixed cell moves the selection; Shift extends it from the current
    // cell.
    if (e->button() == Qt::LeftButton && i.isValid() && !d->modele->estFixe(i.row(), i.column())) {
        d->glisse = true;
        const bool change = (e->modifiers() & Qt::ShiftModifier)
                                ? changeSelection(d->ligne, d->colonne, i.row(), i.column())
                                : changeSelection(i.row(), i.column(), i.row(), i.column());
        // SelChange is emitted even when the same cell is clicked again.
        if (!change) emit SelChange();
    }
    // MouseDown reports the position from the control's top left, not the viewport's, converted to
    // twips.
    const QPoint w = viewport()->mapTo(this, p);
    emit MouseDown(e->button(), e->modifiers(), Twips::twips(w.x()), Twips::twips(w.y()));
    e->accept();
}

void Grille::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    d->sourisLigne = i.isValid() ? i.row() : -1;
    d->sourisColonne = i.isValid() ? i.column() : -1;
    // MouseRow and MouseCol follow every move; the selection changes only during a left-button
    // drag that began on a cell.
    if (!d->glisse || !(e->buttons() & Qt::LeftButton)) return;

    // The selection end follows the pointer, kept on the non-fixed cells; past an edge it goes one
    // cell further, which scrolls the grid.
    const QRect vue = viewport()->rect();
    // The point is clamped into the viewport, so a pointer outside still finds the edge cell.
    const QModelIndex j = indexAt(QPoint(std::clamp(p.x(), 0, vue.right()), std::clamp(p.y(), 0, vue.bottom())));
    int l = j.isValid() ? j.row() : d->ligneSel;
    int c = j.isValid() ? j.column() : d->colonneSel;
    // Over the pinned rows the end goes to the row above the top visible one, which scrolls up one
    // row.
    if (l < FixedRows()) l = ligneVoisine(TopRow(), -1);
    else if (p.y() < 0) l = ligneVoisine(l, -1);
    else if (p.y() > vue.bottom()) l = ligneVoisine(l, 1);
    // Likewise for columns: one column before the first visible past the pinned band.
    if (c < FixedCols()) c = colonneVoisine(std::max(FixedCols(), columnAt(largeurFixe())), -1);
    else if (p.x() < 0) c = colonneVoisine(c, -1);
    else if (p.x() > vue.right()) c = colonneVoisine(c, 1);
    // This is reached only when no non-fixed row or column exists, because the neighbour functions
    // then return their start unchanged.
    if (l < FixedRows() || c < FixedCols()) return;
    if (changeSelection(d->ligne, d->colonne, l, c)) scrollTo(d->modele->index(l, c));
}

void Grille::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        d->glisse = false;
        // The release ending a double click emits no Click; each press resets this.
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
    // A page is the number of default-height rows that fit below the band, minus one, and at least
    // 1. A 400 px viewport with a 17 px band and 17 px rows gives 383 / 17 = 22, minus 1, so 21.
    const int page = std::max(1, (viewport()->height() - hauteurFixe()) / std::max(1, Twips::px(ModeleGrille::HauteurDefaut)) - 1);
    switch (e->key()) {
    case Qt::Key_Up: l = ligneVoisine(l, -1); break;
    case Qt::Key_Down: l = ligneVoisine(l, 1); break;
    case Qt::Key_Left: c = colonneVoisine(c, -1); break;
    case Qt::Key_Right: c = colonneVoisine(c, 1); break;
    case Qt::Key_PageUp: l = ligneVoisine(l, -page); break;
    case Qt::Key_PageDown: l = ligneVoisine(l, page); break;
    case Qt::Key_Home:
        // Home goes to the first non-fixed column; with Ctrl it also goes to the first non-fixed
        // row.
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
    // A grid with no non-fixed cell accepts the key but moves nothing.
    if (Rows() <= FixedRows() || Cols() <= FixedCols()) return;
    if (etend) changeSelection(d->ligne, d->colonne, l, c);
    else changeSelection(l, c, l, c);
    // The scroll targets the moved end: the selection end with Shift, otherwise the new current
    // cell.
    scrollTo(d->modele->index(l, c));
}
