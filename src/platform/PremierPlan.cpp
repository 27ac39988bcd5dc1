#include "platform/PremierPlan.h"

#include <QWidget>
#include <cmath>

QRect PremierPlan::pixels(double gauche, double haut, double largeur, double hauteur, double tppX, double tppY) {
    auto r = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    const long long px = r(tppX), py = r(tppY);
    if (px == 0 || py == 0) return {};
    return QRect(int(r(gauche) / px), int(r(haut) / py), int(r(largeur) / px), int(r(hauteur) / py));
}

int MetPremierPlan(QWidget* fenetre) {
    if (!fenetre) return 0;
    // Already on top: flags set anew would hide the window.
    if (fenetre->windowFlags() & Qt::WindowStaysOnTopHint) return 1;
    const QRect g = fenetre->geometry();
    const bool visible = fenetre->isVisible();
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setGeometry(g);
    if (visible) fenetre->show();
    return 1;
}
