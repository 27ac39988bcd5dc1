#pragma once
// The ways a farmer pastes a text into a one-line box: Ctrl+V and Shift+Insert with the box in
// focus, "Coller" in the box's pop-up menu, a text dropped on it, and the middle button where the
// system has a selection (X11). Each puts the text on the clipboard (or in the dragged data, or the
// selection) first.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/PressePapiers.h"

namespace Collages {
struct Collage {
    const char* nom;
    std::function<void(QLineEdit*, const QString&)> colle;
};

// The box that takes the paste: a one-line box, or the edit line of an editable list.
inline QLineEdit* ligne(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

inline void cle(QLineEdit* t, const QString& texte, Qt::Key touche, Qt::KeyboardModifiers m) {
    PressePapiers::ecritTexte(texte);
    t->setFocus();
    // The key goes where the focus is: an editable list hands it to its edit line.
    QWidget* cible = t->parentWidget() && qobject_cast<QComboBox*>(t->parentWidget()) ? t->parentWidget() : t;
    QTest::keyClick(cible, touche, m);
}

inline void menu(QLineEdit* t, const QString& texte) {
    PressePapiers::ecritTexte(texte);
    t->setFocus();
    QContextMenuEvent e(QContextMenuEvent::Mouse, t->rect().center(), t->mapToGlobal(t->rect().center()));
    QApplication::sendEvent(t, &e);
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

inline void depose(QLineEdit* t, const QString& texte) {
    QMimeData donnees;
    donnees.setText(texte);
    // Dropped after the box's text.
    const QPoint fin(t->width() - 4, t->height() / 2);
    QDragEnterEvent entre(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &entre);
    QDragMoveEvent passe(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &passe);
    QDropEvent lache(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &lache);
}

// The middle button pastes the system's selection (X11) where it clicks: after the box's text.
inline void milieu(QLineEdit* t, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte, QClipboard::Selection);
    t->setFocus();
    QTest::mouseClick(t, Qt::MiddleButton, {}, QPoint(t->width() - 4, t->height() / 2));
}

// Every way, the middle button where the system has a selection.
inline const std::vector<Collage>& tous() {
    static const std::vector<Collage> c = [] {
        std::vector<Collage> v{
            {"Ctrl+V", [](QLineEdit* t, const QString& x) { cle(t, x, Qt::Key_V, Qt::ControlModifier); }},
            {"Maj+Inser", [](QLineEdit* t, const QString& x) { cle(t, x, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"menu", [](QLineEdit* t, const QString& x) { menu(t, x); }},
            {"depot", [](QLineEdit* t, const QString& x) { depose(t, x); }},
        };
        if (PressePapiers::selectionPossible()) v.push_back({"milieu", [](QLineEdit* t, const QString& x) { milieu(t, x); }});
        return v;
    }();
    return c;
}
}  // namespace Collages
