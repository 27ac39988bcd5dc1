#include "app/CalendMonthView.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTimer>

#include "platform/PremierPlan.h"
#include "platform/PressePapiers.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

void CalendMonthView::construire() {
    setCaption(QStringLiteral("Tramivo - Calendrier"));
    bordureFixe();
    tailleClient(2970, 2325);
    setFixedSize(size());
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    monthView1_ = new QCalendarWidget(surface());
    monthView1_->setObjectName(QStringLiteral("MonthView1"));
    Twips::place(monthView1_, 0, 0, 2970, 2325);
    // French month and day names whatever the system language.
    monthView1_->setLocale(QLocale(QLocale::French, QLocale::France));
    // No week numbers, so that the day names have the room to be read whole.
    monthView1_->setFirstDayOfWeek(Qt::Monday);
    monthView1_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(monthView1_, &QCalendarWidget::clicked, this, &CalendMonthView::MonthView1_DateClick);
}

void CalendMonthView::Form_Load() {
    MetPremierPlan(this);
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    if (jour.isValid()) monthView1_->setSelectedDate(jour);
}

void CalendMonthView::MonthView1_DateClick(const QDate& date) {
    PressePapiers::ecritTexte(QLocale().toString(date, QLocale::ShortFormat));
    // Closed once the calendar has finished handling its click.
    QTimer::singleShot(0, this, [this] { FermeFenetre(this); });
}

DECLARE_FENETRE(CalendMonthView)
