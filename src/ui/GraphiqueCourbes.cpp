#include "ui/GraphiqueCourbes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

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
    y->setRange(0, haut > 0 ? haut * 1.1 : 1);
    setUpdatesEnabled(true);
    update();
}
