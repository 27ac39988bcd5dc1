#include "ui/CadreCalendrier.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/Horloge.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/ChampDateMasque.h"
#include "ui/Twips.h"

namespace {
// A button whose caption wraps over several lines, as the tall narrow "Date du Jour" needs.
class BoutonMultiligne : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString legende = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, legende);
    }
};
}  // namespace

CadreCalendrier::CadreCalendrier(QWidget* parent) : QGroupBox(QStringLiteral("Tramivo - Calendrier"), parent) {
    setObjectName(QStringLiteral("FrameCalendrier"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(179, 200, 227));
    setPalette(p);
    setAutoFillBackground(true);
    Twips::place(this, 0, 0, Largeur, Hauteur);

    calendrier_ = new QCalendarWidget(this);
    calendrier_->setObjectName(QStringLiteral("MonthView"));
    calendrier_->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier_->setFirstDayOfWeek(Qt::Monday);
    calendrier_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    calendrier_->setSelectedDate(jour.isValid() ? jour : Horloge::aujourdhui());
    Twips::place(calendrier_, 240, 240, 2955, 2370);

    dateDuJour_ = new BoutonMultiligne(QStringLiteral("Date du Jour"), this);
    dateDuJour_->setObjectName(QStringLiteral("MonthViewCommand"));
    Twips::place(dateDuJour_, 3360, 1080, 615, 735);

    fermer_ = new QPushButton(QStringLiteral("X"), this);
    fermer_->setObjectName(QStringLiteral("CommandCalend"));
    Twips::place(fermer_, 3840, 0, 255, 255);

    connect(calendrier_, &QCalendarWidget::clicked, this, &CadreCalendrier::ChoisitDateCalendrier);
    connect(dateDuJour_, &QPushButton::clicked, this, &CadreCalendrier::PoseDateDuJour);
    connect(fermer_, &QPushButton::clicked, this, &CadreCalendrier::MasqueCadre);
    hide();
}

void CadreCalendrier::place(double gauche, double haut) {
    Twips::place(this, gauche, haut, Largeur, Hauteur);
}

void CadreCalendrier::associe(int index, ChampDateMasque* champ, QAbstractButton* bouton) {
    champs_.insert(index, champ);
    if (bouton) connect(bouton, &QAbstractButton::clicked, this, [this, index] { OuvreCalendrier(index); });
}

ChampDateMasque* CadreCalendrier::champ(int index) const {
    return champs_.value(index);
}

void OuvreCadreChoix(QWidget* cadre, int& indexCadre, int i) {
    indexCadre = i;
    cadre->show();
    cadre->raise();
}

int CadreCalendrier::cible() const {
    return cibleLocale_ ? indexCadre_ : Module1.IndexDateCalendrier;
}

void CadreCalendrier::OuvreCalendrier(int index) {
    if (cibleLocale_) return OuvreCadreChoix(this, indexCadre_, index);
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
    if (ChampDateMasque* c = champ(cible())) c->setText(Module1.DateJour);
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    if (jour.isValid()) calendrier_->setSelectedDate(jour);
    hide();
}

void CadreCalendrier::MasqueCadre() {
    hide();
}
