/*
 * Shows a pop-up calendar frame that fills registered date fields. associe maps an index to a
 * ChampDateMasque and wires that field's button to OuvreCalendrier. The target index is held
 * either in the frame itself, when cibleLocale_ is set, or in Module1.IndexDateCalendrier, which
 * every window shares. A day click or "Date du Jour" writes into the field of that index and hides
 * the frame. The QCalendarWidget is created only when the frame is first shown.
 */
#include "ui/CadreCalendrier.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>

#include "platform/Horloge.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/BoutonGraphique.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Pictogrammes.h"
#include "ui/Twips.h"

CadreCalendrier::CadreCalendrier(QWidget* parent) : QGroupBox(QStringLiteral("Tramivo - Calendrier"), parent) {
    Controles::place(this, QStringLiteral("FrameCalendrier"), {0, 0, Largeur, Hauteur});
    Controles::fond(this, QColor(179, 200, 227));

    const QDate jour = Conversions::LitDate(Module1.DateJour);
    // When Module1.DateJour does not parse, the system clock gives today.
    jour_ = jour.isValid() ? jour : Horloge::aujourdhui();

    // The tall narrow "Date du Jour" wraps its caption.
    dateDuJour_ = Controles::place(new BoutonGraphique(QStringLiteral("Date du Jour"), this), QStringLiteral("MonthViewCommand"),
                                   {3360, 1080, 615, 735});
    fermer_ = Controles::bouton(this, QStringLiteral("CommandCalend"), QStringLiteral("X"), {3840, 0, 255, 255});

    connect(dateDuJour_, &QPushButton::clicked, this, &CadreCalendrier::PoseDateDuJour);
    connect(fermer_, &QPushButton::clicked, this, &CadreCalendrier::MasqueCadre);
    hide();
}

QCalendarWidget* CadreCalendrier::MonthView() {
    // Created once; later calls return the same widget.
    if (calendrier_) return calendrier_;
    calendrier_ = Controles::place(new QCalendarWidget(this), QStringLiteral("MonthView"), {240, 240, 2955, 2370});
    calendrier_->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier_->setFirstDayOfWeek(Qt::Monday);
    calendrier_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendrier_->setSelectedDate(jour_);
    Controles::acheveAjout(calendrier_);
    // Under the buttons, as if built before them; shown whenever the frame is.
    calendrier_->lower();
    calendrier_->show();
    connect(calendrier_, &QCalendarWidget::clicked, this, &CadreCalendrier::ChoisitDateCalendrier);
    return calendrier_;
}

void CadreCalendrier::setVisible(bool visible) {
    // Creating the calendar before the frame shows means it is never seen missing.
    if (visible) MonthView();
    QGroupBox::setVisible(visible);
}

void CadreCalendrier::place(double gauche, double haut) {
    Twips::place(this, gauche, haut, Largeur, Hauteur);
}

void CadreCalendrier::associe(int index, ChampDateMasque* champ, QAbstractButton* bouton) {
    champs_.insert(index, champ);
    if (!bouton) return;
    bouton->setText(QString());
    bouton->setIcon(ImageCalendrier());
    bouton->setToolTip(QStringLiteral("Calendrier"));
    connect(bouton, &QAbstractButton::clicked, this, [this, index] { OuvreCalendrier(index); });
}

ChampDateMasque* CadreCalendrier::champ(int index) const {
    return champs_.value(index);
}

// Shared helper, also used by the pedigree tree's breed chooser: it records in the caller's
// variable which control asked, then shows the frame above its siblings.
void OuvreCadreChoix(QWidget* cadre, int& indexCadre, int i) {
    indexCadre = i;
    cadre->show();
    cadre->raise();
}

int CadreCalendrier::cible() const {
    // With a local target the index stays private to this frame; otherwise it is read from the
    // shared Module1 index.
    return cibleLocale_ ? indexCadre_ : Module1.IndexDateCalendrier;
}

void CadreCalendrier::OuvreCalendrier(int index) {
    if (cibleLocale_) return OuvreCadreChoix(this, indexCadre_, index);
    // The shared index is stored in 16 bits.
    Module1.IndexDateCalendrier = static_cast<int16_t>(index);
    show();
    raise();
}

void CadreCalendrier::ChoisitDateCalendrier(const QDate& date) {
    // The index is shared by every window: one that names no box of this window fills nothing.
    if (ChampDateMasque* c = champ(cible())) c->setText(Conversions::TexteDate(date));
    hide();
}

void CadreCalendrier::PoseDateDuJour() {
    // Writes the DateJour text unchanged, then moves the calendar's selection to that date.
    if (ChampDateMasque* c = champ(cible())) c->setText(Module1.DateJour);
    afficheDateDuJour();
    hide();
}

void CadreCalendrier::afficheDateDuJour() {
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    // An unreadable DateJour leaves both the stored day and the selection as they were.
    if (!jour.isValid()) return;
    jour_ = jour;
    if (calendrier_) calendrier_->setSelectedDate(jour);
}

void CadreCalendrier::MasqueCadre() {
    hide();
}
