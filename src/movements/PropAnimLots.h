#pragma once
// The lot card ("Lots d'animaux"): every lot in its list, and the fields of one lot (name, number,
// site and building, first day, remarks). Saving a new lot gives it the next number and its first
// movement; saving a lot picked in the list rewrites it and its current movement. A list window of
// the animal-lists shell, also opened by the lot register's "Nouveau Lot" and by the "+" beside the
// lot choice of the entry, exit and litter cards; it stays open after a save.
#include "store/Charges.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class PropAnimLots : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimLots"); }
    PropAnimLots();

    QListWidget* List0();
    QLineEdit* Text1();
    QLineEdit* Text2();
    QComboBox* Combo1(int i);
    QPushButton* CommandPlus(int i);
    ChampDateMasque* MaskEdBoxDate(int i);
    QTextEdit* RichTextBox();
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();

    // A lot picked in the list: its fields shown, the card in modification.
    void List0_Click();
    // "Enregistrer".
    void Command1_Click();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    void remplitLots();
    // The fields of lot n as it stands, kept as loaded for the save; false when it cannot be read.
    bool montreLot(int n);

    int lotChoisi_ = 0;  // the lot in modification; 0 for a new lot
    Charges charges_;    // what the modification's save rewrites, as the lot was picked
};
