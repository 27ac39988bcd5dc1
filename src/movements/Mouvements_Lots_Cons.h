#pragma once
// The correction of one movement ("Déplacement de Lot (Modification)"), opened from the history of
// a lot on the movement `NumFicheLot`: its place, " Du", " au" and remarks. "Enregistrer" rewrites
// the movement (and the lot record when the lot's link names it), the rows that list them in the
// histories and the register, and closes the window. The animals are left alone. The window keeps
// the movement it loaded; its save is refused when another window changed the movement (or the lot
// record it rewrites) since, and the movement is then shown as it now stands.
#include "movements/CadreSejour.h"
#include "store/Charges.h"

class QGroupBox;

class Mouvements_Lots_Cons : public FenetreSejour {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lots_Cons"); }
    Mouvements_Lots_Cons();

    QGroupBox* Frame1();

    void Command1_Click() override;

protected:
    void construire() override;
    void Form_Load() override;

private:
    // The frame filled from the movement as it stands, kept as loaded for the save.
    void montreMouvement();

    int mouvement_ = 0;  // the movement loaded
    Charges charges_;    // the movement, and the lot record when it links to it, as loaded
};
