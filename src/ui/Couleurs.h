#pragma once
// Background and text colours of a control, as the designed BackColor and ForeColor, and the grey
// of what a disabled control still shows.
#include <QColor>

class QWidget;

// Sets both through the palette (the program runs with the Fusion style, which honours it).
void Colore(QWidget* w, const QColor& fond, const QColor& texte);
// The same for a text box, whose colours are also those of its editing area.
void ColoreSaisie(QWidget* w, const QColor& fond, const QColor& texte);
// The background alone, its text colours left alone (a disabled frame's caption greys on it).
void ColoreFond(QWidget* w, const QColor& fond);

// The grey in which a disabled control writes on `fond`: plainly greyed, yet read well above the
// 4.5 : 1 of the WCAG 2 contrast, darker than a light ground and lighter than a dark one.
QColor TexteGrise(const QColor& fond);
// Gives the application's disabled texts (boxes, lists, captions, labels) that grey on their
// disabled ground; called once the style is set, before the first window.
void InstalleTextesGrises();
