#pragma once
// The openings that the fresh-process benchmark times: for each window, the folder it is measured
// on, the window that carries its action, the action (a menu or pop-up item, a button, or a
// double-click on a grid row), the window it opens with the grid or list that shows it filled, and
// the files the window's load reads (the floor of its figure).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Fenetre;

namespace Ouvertures {
enum class Genre {
    Action,      // a QAction of the carrying window: a menu or pop-up item
    DoubleClic,  // a double-click on a row of the carrying window's grid
    Bouton,      // a click on a button of the carrying window
    ParNom,      // a window that no other window opens, shown by its name
};

struct Scenario {
    QString nom;
    // The working folder, shared by the scenarios that name the same one, and what fills it
    // (current) with `taille` records.
    QString dossier;
    std::function<void(int taille)> remplit;
    // Windows shown before the measure, in order; then the steps of `preparation`, untimed too,
    // each once the window's events of the one before have been handled (false when it could not
    // be done).
    QStringList avant;
    std::vector<std::function<bool()>> preparation;
    QString porteur;  // the window that carries the action
    Genre genre = Genre::Action;
    QString action;   // the QAction's name, the grid's for a double-click, or the button's
    int ligne = 0;    // the grid row double-clicked, from the first row below the headings
    QString fenetre;  // the window opened
    QString grille;   // its grid or list that the fill shows; empty for a card
    QStringList fichiers;  // relative to the working folder
    // A save's end besides the window painted: what the windows show once it is made (its windows
    // closed, its row in the register). Unset: the card closed, unless it is `fenetre`.
    std::function<bool()> fait;
};

const std::vector<Scenario>& scenarios();
// The saves: the register (`avant` and `fenetre`), the card opened from it and filled
// (`preparation`), its save button (`porteur`, `action`), what shows it made (`fait`); `fichiers`
// are those the save reads.
const std::vector<Scenario>& enregistrements();
// The first sort or search of a register after its opening: the register opened as its opening
// does and filled, a cell of its grid double-clicked (`preparation`, with the search frame opened
// and filled), then the pop-up item "Tri croissant" or the frame's "Chercher" (`porteur`, `action`);
// `fenetre` and `grille` are the register and the grid sorted, `fichiers` those its opening reads.
const std::vector<Scenario>& tris();
// The bare read: each file (relative to the working folder) read once through `tampon`; the bytes read.
qint64 litBrut(const QStringList& fichiers, std::vector<char>& tampon);
// An opening, a save, a sort or a search by its name.
const Scenario* scenario(const QString& nom);

// Performs the scenario's action, as the user would; false when its window or control is missing.
// A pop-up item closes the menus open on its window first, as choosing it does.
bool declenche(const Scenario& s);
// The user double-clicks row `ligne` of a window's grid (counted from the first below the
// headings), in column `colonne` (-1: the current one); false when the grid or the row is missing.
bool doubleClic(Fenetre* f, const QString& grille, int ligne, int colonne = -1);
// The user closes the pop-up menus open on a window.
void fermeMenus(Fenetre* f);
}  // namespace Ouvertures
