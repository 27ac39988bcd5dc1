#pragma once
// The litter's head counts and the litter record's saves: the counter rules of its events (deaths,
// adoptions, removals, weanings, exits), applied when an event is added, undone and applied again
// when it is corrected, undone when it is deleted, for every save that changes a litter's counts;
// and the save that writes the events with the litter's identity record and the hand-over file, all
// or nothing.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "store/Charges.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"
#include "store/FichierCompte.h"

namespace EnregistrementPortee {

enum class Genre { Mort, Adoption, Retrait, Sevrage, Sortie };

// The kind of a logged event by its name ("Mort", "Adoption", "Retrait", "Sevrage", "Sortie");
// nothing for any other name.
std::optional<Genre> genreDe(const QString& evenement);

// Whether a death on `mort` is early: less than 3 days from the birth, either way. Without a full
// birth or death date it is not.
bool mortPrecoce(const QString& naissance, const QString& mort);

// The counter rules but "A sevrer": an event of m males and f females changes the head counts
// (sens +1), or is taken back out of them (sens -1), exactly. "Sortis" moves only by an exit.
void appliqueRegles(Effectifs& e, Genre g, int m, int f, bool precoce, int sens = 1);

// "A sevrer", the piglets still to wean, after an event of t piglets: an adoption adds them, a
// weaning takes them away (below 0 when more are weaned than remain to wean, which the range check
// refuses); a death, removal or exit takes them only while piglets remain to wean, never below 0,
// so that one after the weaning lowers the remaining count alone.
int aSevrerApres(int aSevrer, Genre g, int t);

// A new event applied to the head counts: every counter by the rules, "A sevrer" as aSevrerApres.
// Every save that adds an event to a litter counts it so.
void applique(Effectifs& e, Genre g, int m, int f, bool precoce);

// One event of a litter's log as the rules take it.
struct Evenement {
    Genre genre = Genre::Mort;
    int males = 0, femelles = 0;
    bool precoce = false;
};

// The event of a log record: its kind, its males and females rounded (below 0 counting 0); nothing
// for a record of another kind.
std::optional<Evenement> evenementDe(const FichePortee& e);

// "A sevrer" replayed over a litter's log (its events in record order) from `depart`, the piglets to
// wean before its first event: element 0 is `depart`, element k + 1 the piglets to wean after event k.
std::vector<int> aSevrerRejoue(int depart, const std::vector<Evenement>& journal);

// The piglets to wean before a litter's log began, for a litter whose counts are `e` after its log
// `journal`: those alive then (every logged death, removal and adoption taken back) less those
// already weaned or gone (the weanings and exits of the counts that the log does not hold).
int aSevrerAuDebut(const Effectifs& e, const std::vector<Evenement>& journal);

// "A sevrer" replayed over a litter's log (`evenements`, its records in order) as it stands (`tel`)
// and once its event `numero` is replaced by `nouveau`, or taken out without one (`change`), both
// from the piglets to wean before the log began (`aSevrerAuDebut`, `e` the litter's counts now):
// element 0 before the first event, element k + 1 after event k of each log.
struct Rejeu {
    std::vector<int> tel, change;
};
Rejeu rejoue(const Effectifs& e, const std::vector<FichierCompteOps::Numerote<FichePortee>>& evenements, int numero,
             const std::optional<Evenement>& nouveau);

// The head counts `e` of a litter (animal n, of `identification` and `bande`) once its logged event
// `numero` (`ancien`) is taken back out and, for a correction, `nouveau` put in its place: every
// counter by the rules; "A sevrer" moved by what the change does to it replayed over the litter's
// log, so that a death after the weaning, taken back, leaves no piglet to wean.
Effectifs modifie(const Effectifs& e, int n, const QString& identification, int bande, int numero, const Evenement& ancien,
                  const std::optional<Evenement>& nouveau);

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
    std::vector<FichePortee> ajouts;               // events appended, in order, carrying its number
    int numReecrit = 0;                            // an event rewritten in place (0: none)
    FichePortee reecrit{};                         // it keeps the animal number it carried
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
