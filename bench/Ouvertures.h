#pragma once
// The openings that the fresh-process benchmark times: for each window, the folder it is measured
// on, the window that carries its action, the action (a menu item, a pop-up item or a double-click
// on a grid row), the window it opens with the grid that shows it filled, and the files the
// window's load reads (the floor of its figure).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Ouvertures {
enum class Genre { Action, DoubleClic };

struct Scenario {
    QString nom;
    // The working folder, shared by the scenarios that name the same one, and what fills it
    // (current) with `taille` records.
    QString dossier;
    std::function<void(int taille)> remplit;
    // Windows shown before the measure, in order; then `preparation`, untimed too.
    QStringList avant;
    std::function<void()> preparation;
    QString porteur;  // the window that carries the action
    Genre genre = Genre::Action;
    QString action;   // the QAction's name, or the grid's for a double-click
    int ligne = 0;    // the grid row double-clicked, from the first row below the headings
    QString fenetre;  // the window opened
    QString grille;   // its grid that the fill shows
    QStringList fichiers;  // relative to the working folder
};

const std::vector<Scenario>& scenarios();
// The bare read: each file (relative to the working folder) read once through `tampon`; the bytes read.
qint64 litBrut(const QStringList& fichiers, std::vector<char>& tampon);
const Scenario* scenario(const QString& nom);
}  // namespace Ouvertures
