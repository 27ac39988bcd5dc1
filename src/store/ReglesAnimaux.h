#pragma once
// The two rules of every animal listing: whether an animal is listed as on the farm, and the age
// shown for it. Also the reading of the dates stored in the animal records.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

struct FicheIdentite;

// The animals an identity record stands for on the farm: every count of animals and the presence
// rule read it. None for a deleted record. An individually identified animal (rank 0) is 1 while
// it has no exit code, else none. A group or a litter (rank above 0) is the remaining males plus
// females of its head counts when it has counts, whether or not an exit code is set (its exits
// lower those, never the number of animals); without counts, its number of animals, at least 1
// while it has no exit code.
int EffectifRestant(const FicheIdentite& identite);

// The same at the end of day `jour` (a weighing's date): a group's or litter's remaining head
// count with the animals its own logged events (those of the animal its NumFiche names) dated after
// that day took away brought back (deaths,
// removals, exits) and those they brought taken out (adoptions). An event without a full date
// counts as made. Without head counts, and for an individually identified animal, as now.
int EffectifAuJour(const FicheIdentite& identite, const QDate& jour);

// Whether an identity record is listed, given the "Sortis" switch: never a deleted record; with
// the switch, every other one; without it, those that stand for animals on the farm.
bool TestPresence(const FicheIdentite& identite, int optionSortis);

// What a herd list keeps of every animal for its listing rules: deleted or not and, for a live one,
// listed with the "Sortis" switch off, its rank and its destination.
struct PresenceAnimal {
    bool supprime = true, present = false;
    int16_t bande = 0, destination = 0;

    // The members from the identity record; false for a deleted animal, whose others stay as they are.
    bool lit(const FicheIdentite& identite);
};

// A date stored as "dd/mm/yyyy" (blanks around it ignored), day and month rolled over as the
// calendar does (31/04 is 1 May, 29/02/2023 is 1 March 2023). Nothing when the text does not begin
// with a number above 0 (no date, or the empty mask) or is not two digits, "/", two digits, "/",
// four digits: a partly typed date gives nothing.
std::optional<QDate> LitDateStockee(const QString& texte);

// Days from a birth date to the working date, both as stored. Nothing when either is no full date
// or the birth lies after the working date.
std::optional<int> JoursDAge(const QString& dateNaissance, const QString& dateJour);

// The age shown for an animal: under 180 days the days followed by " jours", beyond that the
// whole number of 30.5-day months followed by " mois"; empty when there is no age.
QString RegleAge(const QString& dateNaissance, const QString& dateJour);

// The comparison key of a stored date: its year, month and day digits "yyyymmdd" as written;
// empty when the text is no full date (see LitDateStockee).
QString CleDate(const QString& texte);
