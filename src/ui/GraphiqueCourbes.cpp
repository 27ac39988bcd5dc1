#include "ui/GraphiqueCourbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

namespace {
// The drawing library, loaded once, at the first chart built, from its place relative to the
// program's own folder (the build and the installation both put it there). It is taken only when it
// gives the program's own edition: its entry points pass the program's types.
struct Courbes {
    QWidget* (*vue)(QWidget*) = nullptr;
    QChart* (*chart)(QWidget*) = nullptr;
    void (*dessine)(QWidget*, const QStringList&, const std::vector<GraphiqueCourbes::Serie>&, const QString&, const QString&) = nullptr;
    QString raison;  // why no chart can be drawn, when none can
};
Courbes charge() {
    Courbes r;
    const QString chemin = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TRAMIVO_COURBES_CHEMIN)));
    if (!QFileInfo::exists(chemin)) {
        r.raison = QStringLiteral("la bibliothèque des graphiques manque (%1).").arg(chemin);
        return r;
    }
    static QLibrary bibliotheque;
    bibliotheque.setFileName(chemin);
    if (!bibliotheque.load()) {
        r.raison = QStringLiteral("la bibliothèque des graphiques ne se charge pas (%1).").arg(bibliotheque.errorString());
        return r;
    }
    const auto edition = reinterpret_cast<const char* (*)()>(bibliotheque.resolve("tramivo_courbes_edition"));
    if (edition && qstrcmp(edition(), TRAMIVO_COURBES_EDITION) == 0) {
        r.vue = reinterpret_cast<decltype(r.vue)>(bibliotheque.resolve("tramivo_courbes_vue"));
        r.chart = reinterpret_cast<decltype(r.chart)>(bibliotheque.resolve("tramivo_courbes_chart"));
        r.dessine = reinterpret_cast<decltype(r.dessine)>(bibliotheque.resolve("tramivo_courbes_dessine"));
        if (r.vue && r.chart && r.dessine) return r;
    }
    bibliotheque.unload();
    r = Courbes{};
    r.raison = QStringLiteral("la bibliothèque des graphiques vient d'une autre version du programme (%1).").arg(chemin);
    return r;
}
const Courbes& courbes() {
    static const Courbes c = charge();
    return c;
}
}  // namespace

GraphiqueCourbes::GraphiqueCourbes(QWidget* parent) : QWidget(parent) {
    if (courbes().vue) {
        vue_ = courbes().vue(this);
    } else {
        // No chart can be drawn: the control says why in its place, and still holds what it is given.
        auto* texte = new QLabel(QStringLiteral("Graphique indisponible : ") + courbes().raison, this);
        texte->setAlignment(Qt::AlignCenter);
        texte->setWordWrap(true);
        texte->setMargin(8);
        texte->setAutoFillBackground(true);
        QPalette p = texte->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        texte->setPalette(p);
        vue_ = texte;
    }
    vue_->setGeometry(rect());
}

QChart* GraphiqueCourbes::chart() const { return courbes().chart ? courbes().chart(vue_) : nullptr; }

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
    if (!courbes().dessine) return;
    // Drawing held back while the data are given.
    setUpdatesEnabled(false);
    courbes().dessine(vue_, etiquettes_, series_, abscisse_, ordonnee_);
    setUpdatesEnabled(true);
    update();
}
