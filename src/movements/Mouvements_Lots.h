#pragma once
// The lot move ("Déplacement de Lot"): the present place of the lot `NumFicheLot` kept when the
// window loads, the day it leaves it and remarks on that stay, then the new place, its first (and
// possibly last) day and remarks. "Enregistrer" closes the present stay, appends the new one, moves
// the lot and its animals present, rewrites the lot's row in the register and closes the window.
// The window keeps the lot it loaded; its save is refused when another window changed the lot or its
// present stay since, and the present place is then shown as it now stands.
#include "movements/CadreSejour.h"
#include "store/Charges.h"

class QLineEdit;

class Mouvements_Lots : public FenetreSejour {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lots"); }
    Mouvements_Lots();

    QLineEdit* Text(int i);

    void Command1_Click() override;

protected:
    void construire() override;
    void Form_Load() override;

private:
    // The present-place frame filled from the lot as it stands, kept as loaded for the save.
    void montreLot();

    int lot_ = 0;      // the lot loaded
    Charges charges_;  // the lot record and its present stay, as loaded
};
