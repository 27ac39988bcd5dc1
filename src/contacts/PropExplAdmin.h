#pragma once
// The farm sheet: the 19 items of "\ExplAdmin.fic" in 17 fields and the observation, and the
// farm's contributors ("\Propos\Admin\ExplInter.fic") kept in the list editor's way. Nothing is
// written before "Enregistrer", which writes both files in one commit and closes the window;
// closing it otherwise saves nothing.
#include "ui/EditeurListe.h"

class QTextEdit;

class PropExplAdmin : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropExplAdmin"); }
    PropExplAdmin();

    QLineEdit* Text(int i);
    QTextEdit* RichText();
    QListWidget* List1();
    QLineEdit* Text1();
    QPushButton* Command0();
    QPushButton* Command1();
    EditeurListe& intervenants() { return intervenants_; }

protected:
    void construire() override;
    void Form_Load() override;

private:
    void Command0_Click();

    EditeurListe intervenants_;
    QString PlanExploitation;
};
