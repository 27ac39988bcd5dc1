#pragma once
// The saves of the exit cards: the exit of a breeding animal (or of every animal left in a group or
// litter), the exit of some animals of a litter, and the correction of either. Each writes the
// animal's exit record and exit code and, where the litter has an event log, a "Sortie" event with
// the head counts after the exit. Each save's writes go through one `Ecritures`: a refused save
// (too many animals, a full event log, a damaged counter, a file that cannot be written, the animal
// deleted since the card loaded it) writes nothing.
#include <QString>
#include <optional>

#include "store/Charges.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"
#include "store/FichierCompte.h"

namespace EnregistrementSortie {

// The outcome of a save.
struct Resultat {
    enum Etat {
        Ok,
        Introuvable,  // no live animal at that number, or no "Sortie" event of that litter
        Depassement,  // more males or females leaving than remain
        Complet,      // the event log already holds 32767 events
        Erreur,       // `fichier` could not be written
        Illisible,    // the event log's counter is damaged (`fichier` is the counter file)
        Modifie,      // a record the card loaded was changed by another window's save since
        Supprime,     // the animal the card loaded was deleted since, or another took its place
    };
    Etat etat = Ok;
    QString fichier;
    int evenement = 0;  // the event appended or rewritten; 0 when none
    bool ok() const { return etat == Ok; }
    // The same as an append's result, for the failure report of the windows.
    ResultatAjout ajout() const;
};

// What a card saves: the exit record as its controls fill it (the save sets its number and reserved
// members), the exit type, and the members of the litter event.
struct Sortie {
    FicheSortie fiche = ficheVierge();
    QString type;  // the exit code is its first character, a blank when it is empty
    QString date;
    double males = 0, femelles = 0;
    double prixKgVif = 0, prixKgCarcasse = 0, gras = 0;
    QString lot, siteBatiment, localisation, observation;

    // Every text blank, every number 0.
    static FicheSortie ficheVierge();
};

// Event e when it is a live "Sortie" event of animal n's litter, one of her own.
std::optional<FichePortee> sortieDe(int n, int e);

// Animal n's latest litter or group event of her own (her identity record `id`), or her latest of
// that kind ("Sortie").
std::optional<FichierCompteOps::Numerote<FichePortee>> dernier(int n, const FicheIdentite& id, const QString& evenement = {});

// The head counts of animal n before the exit being entered: its stored counts, from which an
// exit being corrected (event e above 0) is taken back out (its animals out of "Sortis", its males
// and females back into the remaining ones). Zeros when n has no counts.
Effectifs avant(const FicheIdentite& identite, int e = 0);

// Every save takes `charges`: what the card loaded, which must still stand when the save commits.
// The animal it names deleted since (or another in its place): `Supprime`; a record it loaded
// changed by another window's save: `Modifie`; nothing written either way. Each save begins its
// writes before it reads anything, so that a save left waiting is completed first. Each reads the
// animal's identity record itself, in its commit: the exit record copies her identification, rank,
// name and breed as they stand then, and the save is refused (`Modifie`) when the identification,
// rank or name the card showed (those of `s.fiche`, compared when not empty) are no longer hers.

// Exit of breeding animal n (its card "Enregistrer"): the exit record, the exit code; a group or a
// litter with head counts sees every remaining animal leave; when its key already has events, a
// "Sortie" event is appended.
Resultat enregistreReproducteur(int n, const Sortie& s, const Charges& charges = Charges());
// Correction of breeding animal n's exit: the exit record and the exit code only.
Resultat corrigeReproducteur(int n, const Sortie& s, const Charges& charges = Charges());
// Exit of some animals of litter n: the exit record, the exit code and the head counts, and a
// "Sortie" event appended.
Resultat enregistrePortee(int n, const Sortie& s, const Charges& charges = Charges());
// Correction of the "Sortie" event e of litter n, rewritten in place: the counts of that event, of
// every later event of the litter and of the litter itself change by the correction (the animals
// leaving now less those the event held), so that each event still tells the litter after it;
// refused (Depassement) when one of them would fall below 0. The exit record and the exit code
// only when e is the litter's latest exit.
Resultat corrigePortee(int n, int e, const Sortie& s, const Charges& charges = Charges());
}  // namespace EnregistrementSortie
