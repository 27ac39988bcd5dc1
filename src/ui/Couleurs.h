#pragma once
// Background and text colours of a control, as the designed BackColor and ForeColor.
#include <QColor>

class QWidget;

// Sets both through the palette (the program runs with the Fusion style, which honours it).
void Colore(QWidget* w, const QColor& fond, const QColor& texte);
// The same for a text box, whose colours are also those of its editing area.
void ColoreSaisie(QWidget* w, const QColor& fond, const QColor& texte);
