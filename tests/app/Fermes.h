#pragma once
// The farms and the windows opened on them that several window tables share (stale windows,
// double-clicked saves): each defined beside the rows of its module, concurrence_*.cpp.
#include <QString>

#include "store/Module1.h"
#include "support/Concurrence.h"

class CarteSortie;
class Mouvements;
class Mouvements_Lots;
class Mouvements_Lots_Cons;
class Repro_Entrees;
class Repro_Entrees_Cons;
class Repro_Saisie;
class Repro_Saisie_Cons;
class Viande_Pesee;

namespace Fermes {
using F = FenetresOuvertes;

// concurrence_reproduction.cpp
// The sow Bella (animal 1) in the lot "0001 Maternité" at "Site A - Bât. M", inseminated on
// 22/11/2025 (event 1, its term open), on 14/03/2026.
void truie(F& t);
// The reproduction register (shown when it is not) and the right press on Bella: her event entry.
Repro_Saisie& saisieEvenement(F& t);
// Over her, the birth sheet of her litter of 6 males and 5 females born on 10/03/2026, filled.
Repro_Entrees& feuilleNaissance(F& t);
// Bella and that litter recorded (animal 2, bande 3).
void portee(F& t);
// The consultation of event 1 from the reproduction register.
Repro_Saisie_Cons& consultationEvenement1(F& t);
// The litter record of that litter.
Repro_Entrees_Cons& fichePortee(F& t);

// concurrence_identification.cpp
// Animal 1: a sow born on 01/01/2026 in lot 1, or a litter of rank 3 with 5 males and 5 females left.
void animal(bool portee);
// The exit card of animal 1 (the litter's, or the breeding animal's) filled with an exit of that type.
CarteSortie& carteSortie(bool portee, const QString& type, const QString& note);
// The animal deleted as the farmer does it: its row of the identification register double-clicked,
// "Effacer" chosen, "Oui" to both questions.
void supprimeDuRegistre(F& t, int animal);
// The animal's identification corrected on her edit card, saved by a click.
void corrigeSurLaCarte(F& t, int animal, const QString& identification);

// concurrence_lots.cpp
// Two buildings ("Site A" "Bât 1", "Site B" "Loge 2"); lot 1 "Engrais" in Site A Bât 1 since
// 01/02/2024 (its first movement open), lot 2 "Maternité" in Site B Loge 2; a sow in lot 1.
void ferme(F& f);
// The lot register open, the row of lot n double-clicked and an item of its menu chosen.
Mouvements& menuLot(F& f, int lot, const QString& element);
// The move of lot 1 from the register, filled: Site B Loge 2 from 10/06/2024, its stay in Site A
// closed on 09/06/2024.
Mouvements_Lots& deplacementLot1(F& f);
// The correction of lot 1's first movement, from the lot's history.
Mouvements_Lots_Cons& correctionMouvement1(F& f);

// The litter FR12345_0042 (animal 1, rank 6), 9 piglets alive (5 males, 4 females), with two
// weighings, on 01/03 and 10/03/2026.
void porteePesee(F& f);
// The growth register's weighing sheet on that litter, from its latest weighing's row.
Viande_Pesee& feuilleDuRegistre(F& f);

// concurrence_divers.cpp
// Act 1 of the sow, for two animals (act 2 the second's, Rosa, animal 2 FR12345_2011_00007 in the
// lot "0002 Gestantes", created with it, as the sow Bella is when the farm has no animal yet), with
// two lines: lines 1 and 2 for the sow, their copies 3 and 4.
void acteDeDeuxAnimaux(F&);

// The act's consultation of that kind opened on act 1.
template <class T>
Fenetre* acte(F&) {
    Module1.NumFicheMedic = 1;
    return &F::ouvreFenetre<T>();
}

// The prescription-line consultation of that kind opened on line 1.
template <class T>
Fenetre* ligneConsultee(F&) {
    Module1.NumFicheOrdonnance = 1;
    return &F::ouvreFenetre<T>();
}
}  // namespace Fermes
