#pragma once
// The entry of one health intervention on a building: the site and building and the intervention
// are picked by a double-click in their lists, then the date, the cost and an observation; each
// "Enregistrer" appends one record and closes the window. Both lists are read again each time the
// window becomes active, so that what their "+" windows added shows.
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class Sanitaire_Bat_Enr : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Bat_Enr"); }
    Sanitaire_Bat_Enr();

    QListWidget* List1();
    QListWidget* List2();
    QLineEdit* TextGris(int i);
    ChampDateMasque* MaskEdBoxDate(int i);
    QLineEdit* TextNb(int i);
    QTextEdit* RichTextBox();
    QPushButton* Command1();
    QPushButton* Command2();
    QPushButton* Command3();
    CadreCalendrier* FrameCalendrier();

    // "Enregistrer": the record appended, then the window closes.
    void Command3_Click();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void remplitInterventions();
    void remplitBatiments();
};
