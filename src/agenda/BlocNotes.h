#pragma once
// The day notes: the reminders of one day, any of which can be deleted, and the day's note, a
// rich-text file "\Agendas\yyyymmdd.rtf" with bold, italic, underline and four colours.
#include "ui/Fenetre.h"

class Grille;
class Image;
class QLabel;
class QLineEdit;
class QTextEdit;

class BlocNotes : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("BlocNotes"); }
    BlocNotes();

    Grille* Grid1();
    QTextEdit* Texte();
    QLineEdit* MaskEdBoxDate();

    // The date box, the reminder list and the note of the day held in `DateChoisie`.
    void ChargeJour();
    // The planner asks for the day of `DateChoisie` while the window is open: the note typed for the
    // current day is saved, then the window shows the new day. Nothing changes when the save fails.
    void ChangeJour();
    // The program ends: the note typed is saved. False when it could not be (reported).
    bool FinProgramme();

    // "Enregistrer": saves the note and closes the window.
    void Command1_Click();

protected:
    void construire() override;
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Writes the note of the date box's day; false when it could not be written (reported).
    bool sauveNote();
    void Grid1_KeyDown(int code);
    void Style_Click(int i);
    void Labelcolor_Click(int i);
    void eteintFormats();
    // The status bar's panels: Caps Lock, Num Lock and the insert mode of the note box.
    void etatTouches();

    Grille* grid_ = nullptr;
    QLineEdit* date_ = nullptr;
    QTextEdit* texte_ = nullptr;
    Image* styles_[3] = {};
    Image* couleurs_[4] = {};
    QLabel* panneaux_[3] = {};
};
