#pragma once
// Shared input conventions of entry fields.
#include <QColor>
#include <QPalette>
#include <QWidget>

// Focus colours of a text box: white on dark blue with the focus, black on white without it.
inline void ColoreTexteFocus(QWidget* champ, bool focus) {
    QPalette p = champ->palette();
    p.setColor(QPalette::Text, focus ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p.setColor(QPalette::Base, focus ? QColor(0, 0, 128) : QColor(255, 255, 255));
    champ->setPalette(p);
}
