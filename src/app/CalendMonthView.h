#pragma once
// The pop-up month calendar: a click on a date copies it to the clipboard and closes the window.
#include "ui/Fenetre.h"

class QCalendarWidget;

class CalendMonthView : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("CalendMonthView"); }
    CalendMonthView() : Fenetre(nom()) {}

protected:
    void construire() override;
    void Form_Load() override;

private:
    void MonthView1_DateClick(const QDate& date);

    QCalendarWidget* monthView1_ = nullptr;
};
