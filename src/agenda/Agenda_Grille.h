#pragma once
// The day list: the reminders of the days picked on the planner, which the main window lists into
// `GridAgenda`. A reminder can be deleted (delete keys) or moved to another day (double-click, then
// a day of the calendar frame); "Impression" prints the list.
#include "ui/Fenetre.h"

class CadreCalendrier;
class Grille;

class Agenda_Grille : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Agenda_Grille"); }
    Agenda_Grille();

    Grille* GridAgenda();

    // Lists the reminders of these days ("dd/mm/yyyy"), day after day, each day's in record order,
    // from the heading row and one empty row, no row chosen.
    void remplitJours(const QStringList& jours);

    // Prints the listed reminders, landscape, 50 grid rows a page.
    void MenuImpression_Click();

protected:
    void construire() override;
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // The reminder's record number on a row; 0 for the heading row and a row without one.
    int numeroLigne(int ligne) const;
    void GridAgenda_DblClick();
    void GridAgenda_KeyDown(int code);
    // Moves the selected reminder to that day, after the question.
    void deplaceRappel(const QString& jour, bool dateDuJour);
    void fermeApres();

    Grille* grid_ = nullptr;
    Grille* gridBis_ = nullptr;
    CadreCalendrier* cadre_ = nullptr;
};
