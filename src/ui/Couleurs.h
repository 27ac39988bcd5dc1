#pragma once
// Background and text colours of a control, as the designed BackColor and ForeColor.
#include <QColor>

class QWidget;

// Sets both through the palette; option buttons and check boxes also get them through a style
// sheet, since some desktop styles paint their own background over the palette's.
void Colore(QWidget* w, const QColor& fond, const QColor& texte);
