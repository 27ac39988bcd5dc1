#include "ui/GraphiqueCourbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
// The drawing library, loaded once, at the first chart built: next to the program, else where it
// was built.
struct Courbes {
    QWidget* (*vue)(QWidget*) = nullptr;
    QChart* (*chart)(QWidget*) = nullptr;
    void (*dessine)(QWidget*, const QStringList&, const std::vector<GraphiqueCourbes::Serie>&, const QString&, const QString&) = nullptr;
};
const Courbes& courbes() {
    static const Courbes c = [] {
        Courbes r;
        static QLibrary bibliotheque;
        for (const QString& chemin : {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TRAMIVO_COURBES_NOM)),
                                      QStringLiteral(TRAMIVO_COURBES)}) {
            bibliotheque.setFileName(chemin);
            if (bibliotheque.load()) break;
        }
        if (!bibliotheque.isLoaded()) return r;
        r.vue = reinterpret_cast<decltype(r.vue)>(bibliotheque.resolve("tramivo_courbes_vue"));
        r.chart = reinterpret_cast<decltype(r.chart)>(bibliotheque.resolve("tramivo_courbes_chart"));
        r.dessine = reinterpret_cast<decltype(r.dessine)>(bibliotheque.resolve("tramivo_courbes_dessine"));
        if (!r.vue || !r.chart || !r.dessine) r = Courbes{};
        return r;
    }();
    return c;
}
}  // namespace

GraphiqueCourbes::GraphiqueCourbes(QWidget* parent) : QWidget(parent) {
    // Without the drawing library the control stays blank; it still holds what it is given.
    if (!courbes().vue) return;
    vue_ = courbes().vue(this);
    vue_->setGeometry(rect());
}

QChart* GraphiqueCourbes::chart() const { return vue_ ? courbes().chart(vue_) : nullptr; }

void GraphiqueCourbes::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (vue_) vue_->setGeometry(rect());
}

void GraphiqueCourbes::titres(const QString& abscisse, const QString& ordonnee) {
    abscisse_ = abscisse;
    ordonnee_ = ordonnee;
    donne(etiquettes_, series_);
}

void GraphiqueCourbes::donne(const QStringList& etiquettes, const std::vector<Serie>& series) {
    etiquettes_ = etiquettes;
    series_ = series;
    if (!vue_) return;
    // Drawing held back while the data are given.
    setUpdatesEnabled(false);
    courbes().dessine(vue_, etiquettes_, series_, abscisse_, ordonnee_);
    setUpdatesEnabled(true);
    update();
}
