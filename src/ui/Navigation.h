#pragma once
// Opening and closing windows, shared by every window.
#include <QString>
#include <QStringList>

class Fenetre;

// Shows a window modeless by its name, loading it when it is not loaded. Nothing happens when the
// program has no such window. Returns the window.
Fenetre* OuvreFenetre(const QString& nom);
// The window unloads itself.
void FermeFenetre(Fenetre* fenetre);
// Unloads each window of the list that is loaded, in order; the others are left alone.
void FermetureFenetresLiees(const QStringList& noms);
// Opens the user manual "Aide_générale.pdf" of the working folder.
void OuvreAide();
