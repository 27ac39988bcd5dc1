#pragma once
// A typed identification, name or label that would read as the deletion mark once stored: a record
// whose key begins with "@@@" is skipped by every reader, so such a text is never saved.
#include <QString>

class QWidget;

namespace MarqueSuppression {
inline const QString Refus =
    QStringLiteral("\"@@@\" en début de texte est réservé aux fiches supprimées\rEnregistrement impossible");

// Whether the text begins with "@@@", blanks at its start aside (a save may trim them).
bool porte(const QString& texte);

// When the text begins with "@@@": a beep, the message `Refus` (critical, OK), the focus back to the
// box it was typed in; true then, and the save stops.
bool refuse(const QString& texte, QWidget* champ);
}  // namespace MarqueSuppression
