#pragma once
// The pop-up calendar frame "FrameCalendrier" of a window that takes dates: the month calendar
// "MonthView", the button "Date du Jour" ("MonthViewCommand") and the button "X" ("CommandCalend").
// Hidden at rest; a calendar button shows it for the date box of its index (`IndexDateCalendrier`,
// one value for the whole program); a day clicked, "Date du Jour" or "X" hides it again. The month
// calendar is built when the frame is first shown (or first asked for): most windows never open it.
#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QPointer>

class QAbstractButton;
class QCalendarWidget;
class QPushButton;
class ChampDateMasque;

// `OuvreCadreChoix`: a choice frame (a calendar, a breed list) opened for control i of a window that
// keeps its target in a variable of its own: the index stored there, the frame shown.
void OuvreCadreChoix(QWidget* cadre, int& indexCadre, int i);

class CadreCalendrier : public QGroupBox {
    Q_OBJECT

public:
    // Size of the frame in twips.
    static constexpr int Largeur = 4095;
    static constexpr int Hauteur = 2775;

    // A hidden frame on `parent`; the calendar shows the working date (today without one).
    explicit CadreCalendrier(QWidget* parent);
    // Places the frame at its designed left and top, in twips.
    void place(double gauche, double haut);

    // The date box the frame fills for that index, and the calendar button beside it, whose click
    // opens the frame for it; the button shows the calendar picture.
    void associe(int index, ChampDateMasque* champ, QAbstractButton* bouton = nullptr);
    ChampDateMasque* champ(int index) const;

    // The month calendar, built on the first call if the frame has not been shown yet.
    QCalendarWidget* MonthView();

    // Showing the frame builds its calendar first.
    void setVisible(bool visible) override;

    // The frame keeps its target in `IndexCadre`, its window's own, instead of the program's
    // `IndexDateCalendrier`: its calendar buttons open it by `OuvreCadreChoix`, a day and "Date du
    // Jour" fill that box (`ChoisitDateCadre`, `PoseDateDuJourCadre`).
    void cibleLocale() { cibleLocale_ = true; }
    int IndexCadre() const { return indexCadre_; }

    // `IndexDateCalendrier` := index; the frame is shown. The box is not read, the calendar keeps
    // the day it shows.
    void OuvreCalendrier(int index);
    // The day clicked goes, as "dd/mm/yyyy", into the box `IndexDateCalendrier`; the frame hides.
    void ChoisitDateCalendrier(const QDate& date);
    // The working date goes into the box `IndexDateCalendrier` and the calendar moves to it; the
    // frame hides.
    void PoseDateDuJour();
    // The calendar turns to the working date, when it holds one; no box is filled.
    void afficheDateDuJour();
    // "X": the frame hides, nothing else.
    void MasqueCadre();

private:
    QCalendarWidget* calendrier_ = nullptr;
    // The day the calendar shows when it is built.
    QDate jour_;
    QPushButton* dateDuJour_;
    QPushButton* fermer_;
    // Boxes by index (windows discard their controls when they unload).
    QHash<int, QPointer<ChampDateMasque>> champs_;
    bool cibleLocale_ = false;
    int indexCadre_ = 0;
    int cible() const;
};
