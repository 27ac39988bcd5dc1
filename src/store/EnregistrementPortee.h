#pragma once
// The litter record's saves: the counter rules of its events (deaths, adoptions, removals,
// weanings), applied when an event is added, undone and applied again when it is corrected, undone
// when it is deleted; and the save that writes the events with the litter's identity record and the
// hand-over file, all or nothing.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "store/Charges.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"
#include "store/FichierCompte.h"

namespace EnregistrementPortee {

enum class Genre { Mort, Adoption, Retrait, Sevrage };

// The kind of a logged event by its name ("Mort", "Adoption", "Retrait", "Sevrage"); nothing for
// an exit or any other name.
std::optional<Genre> genreDe(const QString& evenement);

// Whether a death on `mort` is early: less than 3 days from the birth, either way. Without a full
// birth or death date it is not.
bool mortPrecoce(const QString& naissance, const QString& mort);

// The counter rules: an event of m males and f females changes the head counts (sens +1), or is
// taken back out of them (sens -1). "Sortis" never moves here.
void appliqueRegles(Effectifs& e, Genre g, int m, int f, bool precoce, int sens = 1);

// The largest head count the stored counts hold: three digits.
inline constexpr int EffectifMaximum = 999;

// Whether every count fits the three digits of the stored counts (0 to 999).
bool dansLimites(const Effectifs& e);

inline const QString EffectifsIncorrects = QStringLiteral("Effectifs incorrects : enregistrement impossible");
// A group or litter entered with more animals than the counts hold: refused, nothing written.
inline const QString EffectifTropGrand = QStringLiteral("Effectif supérieur à 999 : enregistrement impossible");
// An event of the litter (a death, an adoption or removal, a weaning, an exit) with animals but no
// date: refused.
inline const QString DateVide = QStringLiteral("Date Sortie - Veuillez renseigner la date");

// What one save of the litter record writes.
struct Sauvegarde {
    int numFicheAnimal = 0;                        // the litter
    std::vector<FichePortee> ajouts;               // events appended, in order
    int numReecrit = 0;                            // an event rewritten in place (0: none)
    FichePortee reecrit{};
    int numSupprime = 0;                           // an event deleted (0: none)
    std::function<void(FicheIdentite&)> carte;     // the window's members over the stored record
    QString bande, lot;                            // the hand-over file's third and fifth values
    // What the window loaded: the litter (Charges::animal), its identity record and the event it
    // rewrites.
    Charges charges;
};

// Writes the save: the events, the hand-over file, then the litter's identity record, read again
// and changed by `carte`. Refused, with nothing written, when the litter the window loaded was
// deleted since or another animal took its place (Supprime), when the litter is gone otherwise
// (Erreur naming the identity file), a file cannot be written, the event log is full, or a record of
// `charges` no longer holds what the window loaded (Modifie).
ResultatAjout enregistre(Sauvegarde& s);
}  // namespace EnregistrementPortee
