// The drawing of the chart control, in a library of its own: the chart libraries are loaded when a
// window first builds a chart, not at the program's start.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/GraphiqueCourbes.h"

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

extern "C" {
// The build this library comes from, which the program checks before it calls anything else.
Q_DECL_EXPORT const char* tramivo_courbes_edition() { return TRAMIVO_COURBES_EDITION; }

// A chart view with its legend shown, in `parent`.
Q_DECL_EXPORT QWidget* tramivo_courbes_vue(QWidget* parent) {
    auto* vue = new QChartView(new QChart, parent);
    vue->chart()->legend()->setVisible(true);
    return vue;
}

Q_DECL_EXPORT QChart* tramivo_courbes_chart(QWidget* vue) { return static_cast<QChartView*>(vue)->chart(); }

// The view's chart drawn again: its points, its series and its axis titles.
Q_DECL_EXPORT void tramivo_courbes_dessine(QWidget* vue, const QStringList& etiquettes, const std::vector<GraphiqueCourbes::Serie>& series,
                                           const QString& abscisse, const QString& ordonnee) {
    QChart* c = static_cast<QChartView*>(vue)->chart();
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
    x->setTitleText(abscisse);
    auto* y = new QValueAxis;
    y->setTitleText(ordonnee);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    double haut = 0;
    for (const GraphiqueCourbes::Serie& s : series) {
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
}
}
