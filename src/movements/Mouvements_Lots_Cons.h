#pragma once
// The correction of one movement ("Déplacement de Lot (Modification)"), opened from the history of
// a lot on the movement `NumFicheLot`: its place, " Du", " au" and remarks. "Enregistrer" rewrites
// the movement (and the lot record when the lot's link names it), the rows that list them in the
// histories and the register, and closes the window. The animals are left alone.
#include "movements/CadreSejour.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTextEdit;

class Mouvements_Lots_Cons : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lots_Cons"); }
    Mouvements_Lots_Cons();

    QGroupBox* Frame1();
    ChampDateMasque* MaskEdBoxDate(int i);
    QTextEdit* RichTextBox(int i);
    QComboBox* Combo1(int i);
    QPushButton* CommandPlus(int i);
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();

    void Command1_Click();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    CadreSejour sejour_;
    int mouvement_ = 0;  // the movement loaded
};
