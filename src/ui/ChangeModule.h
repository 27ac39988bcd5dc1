#pragma once
// The module menu shared by the list shells and the registers ("MENU GENERAL"): each entry shows its
// module's window, then closes the window that carries the menu (so the entry that names the
// carrying window closes it). An entry whose window the program does not have does nothing.
#include <QString>

class Fenetre;
class QMenu;
class QMenuBar;

namespace ChangeModule {
// Adds "MENU GENERAL" (`MenuGen`) to the menu bar of the carrying window: the submenu
// "Propositions" (`MenuPropos`: Exploitation, Carnet d'adresses, Animaux, Sanitaire), then
// Identification, Mouvements, Reproduction, Sanitaire, Croissance - Engraissement, a separator and
// "Fermer", which closes the carrying window.
QMenu* installe(Fenetre* porteur, QMenuBar* barre);
}  // namespace ChangeModule
