#pragma once
// The small pictures the windows share, drawn by the program itself: each is drawn once, on first
// use, and the same picture is handed out after.
#include <QIcon>
#include <QPixmap>

// The calendar picture of every calendar button: a leaf of days under a red band and two rings.
const QIcon& ImageCalendrier();

// The printer picture of a print control drawn on a dark ground: a printer with its sheet.
const QPixmap& ImageImprimante();
