#pragma once
// The lot register, the entry window of the lot module: every lot with its current place and stay,
// the highest lot number first, and the period (" Du", " au") that the printed registers take. A
// double-click on a row keeps its lot (`NumFicheLot`) and opens the lot menu: the histories, the
// move, the lot animal lists and the lot card. The grid is built when the window opens and by
// "Consulter"; the move and the correction rewrite their lot's row.
#include "ui/FenetreRegistre.h"

class ChampDateMasque;

class Mouvements : public FenetreRegistre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements"); }
    Mouvements();

    static const ConfigRegistre& config();

    ChampDateMasque* MaskEdBoxDate(int i);

    // "Liste des Animaux du Lot": the first lot list that is closed, or the message when both are open.
    void MenuFlotAnimLot();
    // The row of lot n written again from its record, wherever it stands; nothing when the register
    // is not loaded or lists no such lot.
    void reecritLot(int numLot);

protected:
    void construire() override;
};
