#pragma once
// The ways a farmer pastes a text into a box, one-line or multi-line: Ctrl+V and Shift+Insert with
// the box in focus, "Coller" in the box's pop-up menu, a text dropped on it, and the middle button
// where the system has a selection (X11). Each puts the text on the clipboard (or in the dragged
// data, or the selection) first. A multi-line box takes the mouse's events on its viewport, after
// its text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/PressePapiers.h"

namespace Collages {
struct Collage {
    const char* nom;
    std::function<void(QWidget*, const QString&)> colle;
};

// The box that takes the paste: a one-line box, or the edit line of an editable list.
inline QLineEdit* ligne(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// Where the mouse acts on a box: a multi-line box's viewport, else the box itself.
inline QWidget* surface(QWidget* t) {
    if (auto* m = qobject_cast<QTextEdit*>(t)) return m->viewport();
    return t;
}
// A point after the box's text: at the end of a one-line box, low in a multi-line box's viewport.
inline QPoint apresLeTexte(QWidget* t) {
    const QWidget* s = surface(t);
    return s == t ? QPoint(t->width() - 4, t->height() / 2) : QPoint(s->width() - 4, s->height() - 4);
}

inline void cle(QWidget* t, const QString& texte, Qt::Key touche, Qt::KeyboardModifiers m) {
    PressePapiers::ecritTexte(texte);
    t->setFocus();
    // The key goes where the focus is: an editable list hands it to its edit line.
    QWidget* cible = t->parentWidget() && qobject_cast<QComboBox*>(t->parentWidget()) ? t->parentWidget() : t;
    QTest::keyClick(cible, touche, m);
}

inline void menu(QWidget* t, const QString& texte) {
    PressePapiers::ecritTexte(texte);
    t->setFocus();
    QWidget* s = surface(t);
    QContextMenuEvent e(QContextMenuEvent::Mouse, s->rect().center(), s->mapToGlobal(s->rect().center()));
    QApplication::sendEvent(s, &e);
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(m, nullptr);
    // The box's "Paste": the action that Ctrl+V names.
    QAction* coller = nullptr;
    for (QAction* a : m->actions())
        if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) coller = a;
    ASSERT_NE(coller, nullptr);
    coller->trigger();
    m->close();
}

inline void depose(QWidget* t, const QString& texte) {
    QMimeData donnees;
    donnees.setText(texte);
    QWidget* s = surface(t);
    const QPoint fin = apresLeTexte(t);
    QDragEnterEvent entre(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &entre);
    QDragMoveEvent passe(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &passe);
    QDropEvent lache(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &lache);
}

// The middle button pastes the system's selection (X11) where it clicks: after the box's text.
inline void milieu(QWidget* t, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte, QClipboard::Selection);
    t->setFocus();
    QTest::mouseClick(surface(t), Qt::MiddleButton, {}, apresLeTexte(t));
}

// Every way, the middle button where the system has a selection.
inline const std::vector<Collage>& tous() {
    static const std::vector<Collage> c = [] {
        std::vector<Collage> v{
            {"Ctrl+V", [](QWidget* t, const QString& x) { cle(t, x, Qt::Key_V, Qt::ControlModifier); }},
            {"Maj+Inser", [](QWidget* t, const QString& x) { cle(t, x, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"menu", [](QWidget* t, const QString& x) { menu(t, x); }},
            {"depot", [](QWidget* t, const QString& x) { depose(t, x); }},
        };
        if (PressePapiers::selectionPossible()) v.push_back({"milieu", [](QWidget* t, const QString& x) { milieu(t, x); }});
        return v;
    }();
    return c;
}
}  // namespace Collages
