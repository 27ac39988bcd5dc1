#pragma once
// Background and text colours of a control, as the designed BackColor and ForeColor.
#include <QColor>

class QWidget;

// Sets both through the palette (the program runs with the Fusion style, which honours it).
void Colore(QWidget* w, const QColor& fond, const QColor& texte);
