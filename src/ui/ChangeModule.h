#pragma once
// The module menu shared by the list shells and the registers ("MENU GENERAL"): each entry shows its
// module's window, then closes the window that carries the menu (so the entry that names the
// carrying window closes it). An entry whose window the program does not have does nothing.
#include <QString>
#include <span>

class Fenetre;
class QMenu;
class QMenuBar;

namespace ChangeModule {
// A module of the program: its menu item's name and the window it shows, with its caption in
// "MENU GENERAL" and in the main window's menu bar. The "Propositions" ones are the reference
// lists' shells.
struct Entree {
    const char16_t* nom;
    const char16_t* fenetre;
    const char16_t* legende;
    const char16_t* legendePrincipale;
    bool proposition;
};
std::span<const Entree> entrees();
// The entry of that item name; null when there is none.
const Entree* entree(const QString& nom);

// Adds "MENU GENERAL" (`MenuGen`) to the menu bar of the carrying window: the submenu
// "Propositions" (`MenuPropos`: Exploitation, Carnet d'adresses, Animaux, Sanitaire), then
// Identification, Mouvements, Reproduction, Sanitaire, Croissance - Engraissement, a separator and
// "Fermer", which closes the carrying window.
QMenu* installe(Fenetre* porteur, QMenuBar* barre);
}  // namespace ChangeModule
