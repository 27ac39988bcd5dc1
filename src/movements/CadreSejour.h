#pragma once
// The frame of a stay shared by the lot move ("Localisation nouvelle") and the movement correction:
// the hidden place list `Combo1(0)` with its hidden "+", the building list `Combo1(1)` with its "+",
// " Du" `MaskEdBoxDate(2)` and " au" `MaskEdBoxDate(3)` with their calendar buttons, the remarks
// `RichTextBox(1)` and "Enregistrer" (`Command1`).
#include <QString>

#include "store/OperationsLots.h"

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
