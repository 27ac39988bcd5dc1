#pragma once
// Geometry is in twips as designed: 15 twips a pixel.
#include <QRect>
#include <QWidget>

namespace Twips {
inline constexpr int ParPixel = 15;
inline int px(double twips) { return static_cast<int>(twips / ParPixel); }
inline int twips(int pixels) { return pixels * ParPixel; }
// Places a control at its designed left, top, width and height.
inline void place(QWidget* w, double gauche, double haut, double largeur, double hauteur) {
    w->setGeometry(px(gauche), px(haut), px(largeur), px(hauteur));
}
inline void deplace(QWidget* w, double gauche) { w->move(px(gauche), w->y()); }
inline int gauche(const QWidget* w) { return twips(w->x()); }
}  // namespace Twips
