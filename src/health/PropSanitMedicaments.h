#pragma once
// The medicine catalogue: the catalogue's names in a sorted list beside a card that holds every
// member of one medicine. A new medicine is typed and saved; a double-click opens a listed one,
// whose next save rewrites its record; the delete keys mark deleted the one opened, else the one
// selected. Six choice boxes come from reference lists, each with a "+" that opens its list for a
// quick add.
#include "ui/EditeurListe.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

class PropSanitMedicaments : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitMédicaments"); }
    static constexpr int NombreChoix = 6;
    PropSanitMedicaments();

    QListWidget* List0();
    QLineEdit* Text(int i);
    QLineEdit* TextQte(int i);
    QComboBox* Combo1(int i);
    QPushButton* CommandPlus(int i);
    QRadioButton* Option1(int i);
    QCheckBox* Check1(int i);
    QTextEdit* RichTextBox1();
    ChampDateMasque* MaskEdBoxDate(int i);
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();

    // The record number of the medicine a double-click opened (change mode), 0 when none.
    int ficheOuverte() const;

    // "Enregistrer".
    void Command1_Click();
    // Double-click on the list: the selected medicine onto the card.
    void List0_DblClick();
    // A mouse button pressed on the list.
    void List0_MouseDown();
    // Key down on the list: the delete keys.
    void List0_KeyDown(int codeTouche);
    // "+" beside choice box i.
    void CommandPlus_Click(int i);

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    void remplitChoix(int i);
    void remplitMedicaments();
    void videCarte();

    // The medicine a double-click opened: the change mode.
    Liste::ElementEdite ouverte_;
};
