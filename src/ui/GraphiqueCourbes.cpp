#include "ui/GraphiqueCourbes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
// A value axis from 0 to at least `haut`, its ticks at a round step (1, 2 or 5 times a power of ten)
// that gives at most ten intervals, its labels with the decimals the step needs.
void echelleRonde(QValueAxis& axe, double haut) {
    const double brut = haut / 10;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    const double m = brut / puissance;
    const double pas = (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * puissance;
    const int intervalles = std::max(1, int(std::ceil(haut / pas - 1e-9)));
    axe.setRange(0, intervalles * pas);
    axe.setTickType(QValueAxis::TicksFixed);
    axe.setTickCount(intervalles + 1);
    const int decimales = std::max(0, -int(std::floor(std::log10(pas))));
    axe.setLabelFormat(QStringLiteral("%.%1f").arg(decimales));
}
}  // namespace

GraphiqueCourbes::GraphiqueCourbes(QWidget* parent) : QWidget(parent) {
    vue_ = new QChartView(new QChart, this);
    vue_->chart()->legend()->setVisible(true);
    vue_->setGeometry(rect());
}

QChart* GraphiqueCourbes::chart() const { return vue_->chart(); }

void GraphiqueCourbes::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vue_->setGeometry(rect());
}

void GraphiqueCourbes::titres(const QString& abscisse, const QString& ordonnee) {
    abscisse_ = abscisse;
    ordonnee_ = ordonnee;
    donne(etiquettes_, series_);
}

void GraphiqueCourbes::donne(const QStringList& etiquettes, const std::vector<Serie>& series) {
    etiquettes_ = etiquettes;
    series_ = series;
    QChart* c = vue_->chart();
    // Drawing held back while the data are given.
    setUpdatesEnabled(false);
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Many points: one label in `pas`, so that each label keeps the room it needs.
    const qsizetype pas = std::max<qsizetype>(1, (etiquettes.size() + 7) / 8);
    for (qsizetype k = 0; k < etiquettes.size(); ++k)
        if (k % pas == 0) x->append(etiquettes[k], double(k));
    x->setRange(0, std::max<qsizetype>(1, etiquettes.size() - 1));
    x->setTitleText(abscisse_);
    auto* y = new QValueAxis;
    y->setTitleText(ordonnee_);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    double haut = 0;
    for (const Serie& s : series) {
        auto* l = new QLineSeries;
        l->setName(s.legende);
        l->setColor(s.couleur);
        for (size_t k = 0; k < s.valeurs.size(); ++k)
            if (s.valeurs[k]) {
                l->append(double(k), *s.valeurs[k]);
                haut = std::max(haut, *s.valeurs[k]);
            }
        c->addSeries(l);
        l->attachAxis(x);
        l->attachAxis(y);
    }
    echelleRonde(*y, haut > 0 ? haut * 1.1 : 1);
    setUpdatesEnabled(true);
    update();
}
