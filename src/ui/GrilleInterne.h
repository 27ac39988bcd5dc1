#pragma once
// What the grid's source files share: its state and the delegate that paints its cells.
#include "ui/Grille.h"

#include <QColor>
#include <QStyledItemDelegate>

class ModeleGrille;

namespace GrilleInterne {

inline const QColor kTraitDefaut(192, 192, 192);

// Paints a cell as the styled delegate does, then its grid lines along its right and bottom edges
// (the style's own grid colour cannot be set on every style).
class Delegue : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor trait = kTraitDefaut;
    // The current cell alone is not highlighted: only a range is.
    bool celluleSeule = true;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace GrilleInterne

struct Grille::Etat {
    ModeleGrille* modele = nullptr;
    int ligne = 1, colonne = 1, ligneSel = 1, colonneSel = 1;
    int sourisLigne = -1, sourisColonne = -1;
    bool glisse = false;       // left button down on a cell: moves extend the selection
    bool apresDouble = false;  // the release that ends a double click is no click
    // The grid shrank to its fixed rows (columns) under the current cell: it goes back to the first
    // cell that is not fixed when there is one again.
    bool ligneRabattue = false, colonneRabattue = false;
    GrilleInterne::Delegue* delegue = nullptr;
};
