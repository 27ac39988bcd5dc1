#pragma once
// The clipboard, text only.
#include <QString>

namespace PressePapiers {
void ecritTexte(const QString& texte);
QString texte();
}  // namespace PressePapiers
