#pragma once
// The lot move ("Déplacement de Lot"): the present place of the lot `NumFicheLot` kept when the
// window loads, the day it leaves it and remarks on that stay, then the new place, its first (and
// possibly last) day and remarks. "Enregistrer" closes the present stay, appends the new one, moves
// the lot and its animals present, rewrites the lot's row in the register and closes the window.
#include "movements/CadreSejour.h"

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
    int lot_ = 0;  // the lot loaded
};
