#include "ui/Pictogrammes.h"

#include <QPainter>

namespace {
// A picture of `taille` pixels drawn by `dessin` on a 16-unit square, sharp at each size.
template <class Dessin>
QPixmap dessine(int taille, Dessin dessin) {
    QPixmap p(taille, taille);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, taille > 16);
    g.scale(taille / 16.0, taille / 16.0);
    dessin(g);
    return p;
}

void calendrier(QPainter& g) {
    const QColor trait(60, 60, 60);
    // The leaf, its red band, then the days: four columns of three rows.
    g.setPen(QPen(trait, 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(1.5, 2.5, 13, 12));
    g.fillRect(QRectF(2, 3, 12, 3), QColor(200, 30, 30));
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 4; ++c) g.fillRect(QRectF(3 + 3 * c, 7.5 + 2.3 * l, 1.6, 1.4), l == 2 && c == 3 ? QColor(200, 30, 30) : trait);
    // The rings that bind the leaf.
    g.setPen(QPen(trait, 1.2));
    g.drawLine(QPointF(5, 1), QPointF(5, 4));
    g.drawLine(QPointF(11, 1), QPointF(11, 4));
}

void imprimante(QPainter& g) {
    const QColor trait(40, 40, 40);
    g.setPen(QPen(trait, 0.8));
    // The sheet going in at the back.
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4, 0.5, 8, 5));
    // The body, its slot and its light.
    g.setBrush(QColor(200, 205, 215));
    g.drawRoundedRect(QRectF(1, 5, 14, 7), 1.5, 1.5);
    g.fillRect(QRectF(3, 9.5, 10, 1), trait);
    g.fillRect(QRectF(12, 6.5, 1.5, 1.5), QColor(40, 170, 60));
    // The printed sheet coming out, with its lines.
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4, 10, 8, 5.5));
    g.setPen(QPen(trait, 0.6));
    for (double y : {12.0, 13.5}) g.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}
}  // namespace

// Kept until the program ends, never destroyed: a picture must not outlive the application object.
const QIcon& ImageCalendrier() {
    static const QIcon* image = [] {
        auto* i = new QIcon;
        for (int taille : {16, 32}) i->addPixmap(dessine(taille, calendrier));
        return i;
    }();
    return *image;
}

const QPixmap& ImageImprimante() {
    static const QPixmap* image = new QPixmap(dessine(20, imprimante));
    return *image;
}
