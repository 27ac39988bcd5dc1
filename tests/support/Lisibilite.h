#pragma once
// What a farmer reads in a box: its value whole and from its first character, in the font its
// window is designed with.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <cmath>
#include <gtest/gtest.h>

#include "ui/Grille.h"

namespace Lisibilite {

// The width a line edit has for its text (its frame, text margins and inner margins taken off).
inline int largeurTexte(const QLineEdit* t) {
    QStyleOptionFrame o;
    o.initFrom(t);
    o.rect = t->contentsRect();
    o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
    const QMargins m = t->textMargins();
    return t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t).width() - m.left() - m.right() - 2 * 2;
}

// The box shows its trimmed value whole, from its first character.
inline ::testing::AssertionResult montreEnEntier(const QLineEdit* t) {
    const QString v = t->text().trimmed();
    const QString nom = t->objectName().isEmpty() && t->parentWidget() ? t->parentWidget()->objectName() : t->objectName();
    // A text longer than the box scrolls to its caret: it must stand at the start.
    if (t->fontMetrics().horizontalAdvance(t->text()) > largeurTexte(t) && t->cursorPosition() != 0)
        return ::testing::AssertionFailure() << nom.toStdString() << " \"" << v.toStdString() << "\" scrolled: caret at "
                                             << t->cursorPosition();
    const int l = t->fontMetrics().horizontalAdvance(v);
    if (l > largeurTexte(t))
        return ::testing::AssertionFailure() << nom.toStdString() << " \"" << v.toStdString() << "\" is " << l << " px in "
                                             << largeurTexte(t);
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult montreEnEntier(const QComboBox* c) {
    if (c->lineEdit()) return montreEnEntier(c->lineEdit());
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    const int place = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
    const QString v = c->currentText().trimmed();
    const int l = c->fontMetrics().horizontalAdvance(v);
    if (l > place)
        return ::testing::AssertionFailure() << c->objectName().toStdString() << " \"" << v.toStdString() << "\" is " << l
                                             << " px in " << place;
    return ::testing::AssertionSuccess();
}

// The width a grid cell leaves its text: the column less two pixels each side.
inline int placeTexte(const Grille* g, int c) { return g->columnWidth(c) - 2 * 2; }
// Every heading of a shown column fits its column.
inline ::testing::AssertionResult entetesEntieres(const Grille* g, int ligne = 0) {
    const QFontMetrics m(g->font());
    for (int c = 0; c < g->Cols(); ++c) {
        const QString t = g->TextMatrix(ligne, c).trimmed();
        if (g->columnWidth(c) > 0 && m.horizontalAdvance(t) > placeTexte(g, c))
            return ::testing::AssertionFailure() << "\"" << t.toStdString() << "\" is " << m.horizontalAdvance(t) << " px in "
                                                 << placeTexte(g, c);
    }
    return ::testing::AssertionSuccess();
}

// The longest ages a register writes fit its age column: three-digit months, and days up to 179.
inline ::testing::AssertionResult agesEntiers(const Grille* g, int c) {
    const QFontMetrics m(g->font());
    for (const QString& age : {QStringLiteral("129 mois"), QStringLiteral("116 jours"), QStringLiteral("179 jours")})
        if (m.horizontalAdvance(age) > placeTexte(g, c))
            return ::testing::AssertionFailure() << "\"" << age.toStdString() << "\" is " << m.horizontalAdvance(age) << " px in "
                                                 << placeTexte(g, c);
    return ::testing::AssertionSuccess();
}

// The font of a control the design gives no font of its own: the window's, 8.25 points, upright
// and of normal weight.
inline ::testing::AssertionResult policeParDefaut(const QWidget* w) {
    const QFont f = w->font();
    if (f.pointSizeF() != 8.25 || f.bold() || f.italic())
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " in " << f.family().toStdString() << " "
                                             << f.pointSizeF() << (f.bold() ? " bold" : "") << (f.italic() ? " italic" : "");
    return ::testing::AssertionSuccess();
}

// The contrast of two colours as WCAG 2 gives it: (L1 + 0.05) / (L2 + 0.05), L1 the lighter's
// relative luminance.
inline double luminance(QRgb c) {
    auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}
inline double contraste(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A value or caption as its window draws it: the ground (the commonest colour of its zone) and the
// text (the zone's pixel of highest contrast against the ground).
struct Dessin {
    QRgb fond = 0, texte = 0;
    double contraste = 1;
};
// The zone where a control writes its value: inside a box's border, the edit line of a combo, the
// page of a text box, the caption of a frame.
inline std::pair<QWidget*, QRect> zoneTexte(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) w = c->lineEdit();
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) w = a->viewport();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxLabel;
        return {g, g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g)};
    }
    const int bord = qobject_cast<QLineEdit*>(w) && static_cast<QLineEdit*>(w)->hasFrame() ? 3 : 1;
    return {w, w->rect().adjusted(bord, bord, -bord, -bord)};
}
// Read from the whole window as the screen shows it, so that every ground under the control counts;
// the controls a frame holds are left out of its caption's zone.
inline Dessin dessin(QWidget* controle) {
    auto [w, zone] = zoneTexte(controle);
    QRegion recouvert;
    for (QWidget* enfant : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (enfant->isVisible()) recouvert += enfant->geometry();
    QWidget* fenetre = w->window();
    const QImage image = fenetre->grab(zone.translated(w->mapTo(fenetre, QPoint()))).toImage();
    QHash<QRgb, int> comptes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!recouvert.contains(zone.topLeft() + QPoint(x, y))) ++comptes[image.pixel(x, y) | 0xff000000];
    Dessin d;
    int plus = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > plus) plus = it.value(), d.fond = it.key();
    d.texte = d.fond;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (contraste(it.key(), d.fond) > d.contraste) d.contraste = contraste(it.key(), d.fond), d.texte = it.key();
    return d;
}
// A disabled control that still shows a value: plainly greyed (its text 1.5 : 1 or more apart from
// the colour it writes in when enabled) and read at 4.5 : 1 or more against its ground.
inline ::testing::AssertionResult griseLisible(QWidget* controle) {
    const Dessin d = dessin(controle);
    QWidget* w = zoneTexte(controle).first;
    const QRgb actif = w->palette().color(QPalette::Active, qobject_cast<QGroupBox*>(w) ? QPalette::WindowText : QPalette::Text).rgb();
    const double ecart = contraste(d.texte, actif);
    auto r = !controle->isEnabled() && d.contraste >= 4.5 && ecart >= 1.5 ? ::testing::AssertionSuccess()
                                                                           : ::testing::AssertionFailure();
    return r << controle->objectName().toStdString() << (controle->isEnabled() ? " enabled" : "") << ": "
             << QColor(d.texte).name().toStdString() << " on " << QColor(d.fond).name().toStdString() << ", " << d.contraste
             << " : 1, " << ecart << " : 1 from " << QColor(actif).name().toStdString();
}
}  // namespace Lisibilite
