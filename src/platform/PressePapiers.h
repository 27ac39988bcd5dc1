#pragma once
// The clipboard, text only.
#include <QString>

namespace PressePapiers {
void ecritTexte(const QString& texte);
QString texte();
// The text of the selection the middle button pastes (X11); empty where the system has none.
QString texteSelection();
// Whether the system has such a selection.
bool selectionPossible();
}  // namespace PressePapiers
