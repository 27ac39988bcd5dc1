#pragma once
// The frame of a stay shared by the lot move ("Localisation nouvelle") and the movement correction:
// the hidden place list `Combo1(0)` with its hidden "+", the building list `Combo1(1)` with its "+",
// " Du" `MaskEdBoxDate(2)` and " au" `MaskEdBoxDate(3)` with their calendar buttons, the remarks
// `RichTextBox(1)` and "Enregistrer" (`Command1`).
#include <QString>

#include "store/OperationsLots.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QPushButton;
class QTextEdit;
class QWidget;

struct CadreSejour {
    QComboBox* lieux = nullptr;
    QComboBox* batiments = nullptr;
    ChampDateMasque* du = nullptr;
    ChampDateMasque* au = nullptr;
    QTextEdit* observation = nullptr;
    QPushButton* enregistrer = nullptr;

    // The controls built in `cadre`, their date boxes tied to the calendar frame.
    static CadreSejour construit(QWidget* cadre, CadreCalendrier* calendrier);
    // The place list (when the plots list has entries) and the building list, first items selected.
    void remplitListes() const;
    // The stay as the frame shows it.
    Lots::Sejour sejour() const;
};

// A stay's first day must be a whole date: otherwise "Veuillez renseigner la date", the box has the
// focus, and false. With `stockee`, the box shows the stored day of the stay being changed: as long
// as the farmer has not typed in it, that day is kept as it stands, whole or not.
bool dateDonnee(ChampDateMasque* champ, bool stockee = false);

// A window built around a stay frame (the lot move and the movement correction): the frame's
// controls by their design names, the calendar frame its date boxes open, and the building list
// reloaded when the window comes back after a quick add.
class FenetreSejour : public Fenetre {
    Q_OBJECT

public:
    ChampDateMasque* MaskEdBoxDate(int i);
    QTextEdit* RichTextBox(int i);
    QComboBox* Combo1(int i);
    QPushButton* CommandPlus(int i);
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();

    // "Enregistrer".
    virtual void Command1_Click() = 0;

protected:
    using Fenetre::Fenetre;

    // The calendar frame at the top left, below every frame built after it until `construitSejour`.
    CadreCalendrier* construitCalendrier();
    // The stay frame built in `cadre`, its "Enregistrer" tied to Command1_Click; then the calendar
    // raised over the frames and the window fixed at `largeur` twips wide.
    void construitSejour(QWidget* cadre, CadreCalendrier* calendrier, int largeur);
    // At load: brought to the front, the farm identity appended to the caption, the calendar on the
    // working date.
    void chargeSejour();
    void Form_Activate() override;

    CadreSejour sejour_;
};
