#include "ui/Couleurs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <cmath>

namespace {
// The ground of a control, into a palette: a frame greys its caption on it when disabled.
void fondDans(QPalette& p, const QWidget* w, const QColor& fond) {
    p.setColor(QPalette::Window, fond);
    if (qobject_cast<const QGroupBox*>(w)) p.setColor(QPalette::Disabled, QPalette::WindowText, TexteGrise(fond));
}
}  // namespace

void Colore(QWidget* w, const QColor& fond, const QColor& texte) {
    // Buttons fill with their Button role: an option button or check box has the back colour of
    // the window around its box instead.
    if (!qobject_cast<QPushButton*>(w)) w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    fondDans(p, w, fond);
    // A button's own caption; a frame or a window keeps the buttons and lists it holds readable
    // in their own colours, as its children inherit its palette.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) p.setColor(QPalette::ButtonText, texte);
    w->setPalette(p);
}

void ColoreSaisie(QWidget* w, const QColor& fond, const QColor& texte) {
    Colore(w, fond, texte);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, texte);
    w->setPalette(p);
}

void ColoreFond(QWidget* w, const QColor& fond) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    fondDans(p, w, fond);
    w->setPalette(p);
}

namespace {
// The WCAG 2 relative luminance of a colour from its sRGB channels, and a grey's channel from its
// luminance.
double lineaire(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double srgb(double l) { return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }
double luminance(const QColor& c) {
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}
// The contrast of the grey itself, well above the 4.5 : 1 that text must reach: the strokes of the
// forms' small font are antialiased, and a "0" covers no pixel whole, so that its darkest pixels
// are a fifth nearer the ground than the grey.
constexpr double ContrasteGrise = 8.0;
}  // namespace

QColor TexteGrise(const QColor& fond) {
    const double l = luminance(fond) + 0.05;
    // Towards black when black stands out more from the ground than white, else towards white:
    // the grey nearest the ground that keeps the contrast.
    const bool sombre = l / 0.05 >= 1.05 / l;
    const double grise = sombre ? std::max(0.0, l / ContrasteGrise - 0.05) : std::min(1.0, l * ContrasteGrise - 0.05);
    const double v = 255 * srgb(grise);
    const int canal = int(sombre ? std::floor(v) : std::ceil(v));
    return QColor(canal, canal, canal);
}

void InstalleTextesGrises() {
    QPalette p = QApplication::palette();
    // The text of boxes and lists on their ground, and the captions and labels on the window's; a
    // disabled push button keeps the style's pale caption.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {{QPalette::Text, QPalette::Base},
                                                                         {QPalette::WindowText, QPalette::Window}};
    for (const auto& [texte, fond] : roles) p.setColor(QPalette::Disabled, texte, TexteGrise(p.color(QPalette::Disabled, fond)));
    QApplication::setPalette(p);
}
