#include "ui/Couleurs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

void Colore(QWidget* w, const QColor& fond, const QColor& texte) {
    // Buttons fill with their Button role: an option button or check box has the back colour of
    // the window around its box instead.
    if (!qobject_cast<QPushButton*>(w)) w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    // A button's own caption; a frame or a window keeps the buttons and lists it holds readable
    // in their own colours, as its children inherit its palette.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) p.setColor(QPalette::ButtonText, texte);
    // A disabled frame writes its caption in the desktop's grey text, which reads on a grey ground.
    if (qobject_cast<QGroupBox*>(w)) p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    w->setPalette(p);
}

void ColoreSaisie(QWidget* w, const QColor& fond, const QColor& texte) {
    Colore(w, fond, texte);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, texte);
    w->setPalette(p);
}
