#pragma once
// What a farmer reads in a box: its value whole and from its first character, in the font its
// window is designed with.
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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
}  // namespace Lisibilite
