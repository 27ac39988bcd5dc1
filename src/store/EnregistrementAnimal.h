#pragma once
// The saves of the animal entry cards: creating an animal (a breeding animal or a fattening group)
// in every parallel animal file with its lot entry, its first growth record, the hand-over file and
// its plan reminders; and correcting an entered animal. Each save first makes sure that every file
// it will write can be written, so that a refused save writes nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include <optional>
#include "store/FicheViande.h"
#include "store/FichierCompte.h"

class Ecritures;

namespace EnregistrementAnimal {

// Records whose every text member is blank and every number 0: the start of each record a card
// creates.
FicheIdentite identiteVierge();
FicheAnimLot entreeLotVierge();
FicheViande viandeVierge();
// A pedigree record whose every text is blank and every number 0 (its ancestors' too).
FicheGenea geneaVierge();

// Whether a data file can be written now (Fichiers::inscriptible).
bool inscriptible(const QString& relatif);

// A new animal as its card fills it. The state, pedigree and exit records are made from the
// identity record (its number, identification, rank and name; the exit record also the breed).
struct NouvelAnimal {
    FicheIdentite identite = identiteVierge();
    FicheAnimLot entreeLot = entreeLotVierge();  // key, lot, movement, date and places
    FicheViande viande = viandeVierge();         // the first growth record, its number aside
    QString ordre;                               // the order-number text of the hand-over file
    // Reminders, from the birth date when there is one: the production plan ("Viande") while its
    // switch is on, and first, when asked, the general health plan ("PSP") while its switch is on.
    bool planSanitaire = false;
    QString animalAgenda;  // FicheAgenda.Animal
    QString lotAgenda;     // FicheAgenda.LotAgenda
    QString noteAgenda;    // FicheAgenda.Note
    // A litter: its whole pedigree, written in place of the one made from the identity record.
    std::optional<FicheGenea> genea;
    // The fifth value of the hand-over file (a litter's lot text).
    QString complementCourant;
    // Further writes of the same save (a litter's farrowing), made after the animal's records and
    // before its reminders, given the animal's number. They return the number of the record the
    // reminders come from (FicheAgenda.NumFicheSource), 0 for none.
    std::function<int(Ecritures&, int)> suite;
};

// Creates the animal at the identity counter + 1: identity record and counter, state, pedigree and
// exit records at that number, the lot entry and the growth record appended through their counters,
// the hand-over file, then the reminders. Nothing is written when a file cannot be written or is
// full. Sets the records' numbers in `a`; the animal's number is the result's `premier`.
ResultatAjout cree(NouvelAnimal& a);

// Corrects animal n: its identity record is read again and the card's members are put over it
// (`carte`), every other member staying as read. Her records are found as DossierAnimal::lit finds
// them, before the change. Only what the card changed goes into her history: a changed lot into her
// latest lot entry (its movement kept), and into an individual's birth growth record (never a
// weighing) the members it copies that changed (naming, birth date and weight, category, lot).
// Every other record of hers is carried over to her new identification, rank, name and breed
// (DossierAnimal::reporte), and the hand-over file is written; all in one commit. An animal deleted
// meanwhile is refused, with nothing written.
ResultatAjout corrige(int n, const std::function<void(FicheIdentite&)>& carte);
// The same from an edit card: `charge` is the record as the card loaded it, `montre` what the card
// made of it when it showed it (what a save with nothing typed writes), `voulu` what the card makes
// of it now. Other windows' saves may have changed the record since the load: the lot members (the
// lot windows' moves and changes of lot) and the category (a farrowing or an abortion) are the
// card's only where it changed them, and stay as they now stand otherwise; the members the card
// never writes stay as they now stand. The save is refused (`Modifie`, nothing written) when a
// member the card owns changed since the load, or when the card changed lot members or the
// category that changed since as well; and (`Supprime`, nothing written) when the animal the card
// loaded was deleted since, or another took its place.
ResultatAjout corrige(int n, const FicheIdentite& charge, const FicheIdentite& montre, const FicheIdentite& voulu);

// Whether animal n has a live identity record.
bool existe(int n);

// Whether an animal listed as present, other than animal `sauf`, carries that identification
// number and rank (identification numbers compared trimmed).
bool identificationPresente(const QString& numIdentification, int bande, int sauf = 0);

// The next order number of a group identifier: one more than the largest rank above 0 that a live
// identity record of that identifier (trimmed) carries, 1 when none does.
int prochainRang(const QString& identifiantGroupe);

// The reminders' day: a birth date "dd/mm/yyyy" plus a number of days, as "dd/mm/yyyy".
QString datePlusJours(const QString& date, int jours);
}  // namespace EnregistrementAnimal
