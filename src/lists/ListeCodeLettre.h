#pragma once
// The lists of one-letter codes: the reasons for entries and exits, the species.
#include "ui/EditeurListe.h"

namespace ListeCodeLettre {
// The table of such a list: a one-letter code before its label and two blanks, checked as it is
// left and required on a save; the official items can be neither modified nor deleted, refused
// without a beep first; a quick add names the list by its window; the other animal lists shown
// again as it closes.
Liste::ModeleListe modele(const QString& nom, const QString& titre, const QString& fichier, const Liste::Rect& fenetre);
}  // namespace ListeCodeLettre
