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
    // A window not shown yet keeps its place as it is: the designed one its build gave it, or none,
    // and the window manager places it as any new window. Its geometry handed back would pin its
    // inside where it stands, its title bar above the screen when that is the corner.
    if (!fenetre->isVisible()) {
        fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        return 1;
    }
    // A window shown is hidden by its flags set anew: shown again where it stood.
    const QRect g = fenetre->geometry();
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setGeometry(g);
    fenetre->show();
    return 1;
}
