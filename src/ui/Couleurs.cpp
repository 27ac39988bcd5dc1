#include "ui/Couleurs.h"

#include <QCheckBox>
#include <QRadioButton>

void Colore(QWidget* w, const QColor& fond, const QColor& texte) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::ButtonText, texte);
    w->setPalette(p);
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
        w->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(texte.name(), fond.name()));
}
