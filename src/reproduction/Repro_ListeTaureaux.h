#pragma once
// The boar picker: the boars of the breeding-animal list in the order of their identification, with
// breed, origin and observation. A right press on a boar gives its identification and breed to the
// event entry; "+" opens the boar list for a boar to add, and the picker fills again each time it
// becomes active.
#include "ui/Fenetre.h"

class Grille;
class QPushButton;

class Repro_ListeTaureaux : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_ListeTaureaux"); }
    Repro_ListeTaureaux();

    Grille* Grid1();
    QPushButton* Command2();

    // The fill: the quick-add tag emptied, the boars listed.
    void Remplit();
    // A press on the grid: the right button picks the selected boar.
    void Grid1_MouseDown(Qt::MouseButton bouton);
    // "+": the boar list opened.
    void Command2_Click();

protected:
    void construire() override;
    void Form_Activate() override;
};
