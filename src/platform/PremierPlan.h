#pragma once
// Keeping a window above every window not itself kept on top, at its own place and size.
#include <QRect>

class QWidget;

namespace PremierPlan {
// The pixel rectangle of a geometry in twips: each value rounded half to even, then divided by the
// twips per pixel, dropping the remainder towards zero (a left of -1000 twips gives x = -66 at 15).
QRect pixels(double gauche, double haut, double largeur, double hauteur, double twipsParPixelX, double twipsParPixelY);
}  // namespace PremierPlan

// Puts the window in the topmost position, keeping its place and size. Non-zero on success.
int MetPremierPlan(QWidget* fenetre);
