#pragma once
// The double-click on a herd or register grid whose rows carry a record number in column 0 (the lot
// lists, the whole-herd list, the growth register). The clicked column becomes the window's chosen
// column (its searches and sorts work on it); the clicked row becomes current with column 0, and
// the number in that cell becomes `NumFicheAnimal`. A row without a number stops there. Otherwise
// the rows lose their colours, rows 1, 3, 5 ... are tinted, and the clicked cell alone is shown
// chosen, white on dark blue; the caller then opens its pop-up menu.
class Grille;

// The number read (0: nothing chosen, no colour changed). `courant` false: `NumFicheAnimal` stays.
int ChoisitAnimalGrille(Grille& grille, int& colonneChoisie, bool courant = true);
