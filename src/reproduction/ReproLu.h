#pragma once
// What the reproduction register shows, read once per operation: the events of "\Sanitaire\Repro.fic"
// with the identity of their female, and the breeding females with their latest event. The texts
// of both grids' cells, the values their searches compare and the sources of their sort keys.
#include <QString>
#include <QStringList>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"

namespace RegistreRepro {
// The key of a date text as the register compares periods: its characters 7 to 10, 4 and 5, 1 and
// 2; the unfilled date "__/__/____" gives "________", which comes after every date.
QString ClePeriode(const QString& date);

// Whether an event lies in the period of the keys: listed from its date until its check date, or
// its open term when that comes first, is earlier than the start; never when it lies after the end.
bool DansPeriode(const FicheRepro& e, const QString& cleDebut, const QString& cleFin);

// The way a row of the event grid is written: the reload shows a pregnancy check's term in red in
// "Mise bas", the rows of a search or a sort do not.
enum class ModeEvenement { Recharge, Autre };

// Columns of the event grid (19) and of the female grid (17).
inline constexpr int ColonnesEvenements = 19;
inline constexpr int ColonnesFemelles = 17;

// A cell of an event row; empty where the event's type shows nothing.
QString TexteEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne, ModeEvenement mode);
// The check date ("Voir le") and the expected farrowing date shown in "Mise bas" are in red.
bool RougeEvenement(const FicheRepro& e, int colonne, ModeEvenement mode);
// A cell of a female's row; `dernier` is her latest event, nullptr when she has none.
QString TexteFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne, const QString& dateJour);

// The value a search compares for an event row: identification, rank, name of its female; its lot
// and category when recorded; the date of a date column, only for the event types the column shows
// (none otherwise).
QStringList ValeursEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne);
// The same for a female: her identity; "Dern. Even." the date of her latest event.
QStringList ValeursFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne);
}  // namespace RegistreRepro

// The event and animal files read once for one operation of the register.
class ReproLu {
public:
    // `avecDerniers`: also find each animal's latest event (one pass over the events).
    static ReproLu lit(bool avecDerniers);

    const EvenementsLus& evenements() const { return evenements_; }
    const AnimauxLus& animaux() const { return animaux_; }

    // Whether the herd filter, the sex and the presence rule list animal n as a breeding female.
    bool femelleListee(int n, int optionTroupeau, int optionSortis) const;
    // Whether event n is listed for that period and filter.
    bool evenementListe(int n, const QString& cleDebut, const QString& cleFin, int optionTroupeau, int optionSortis) const;

    // The latest live event of animal n; 0 when none (or when read without them).
    int dernier(int n) const { return n >= 1 && n < int(derniers_.size()) ? derniers_[size_t(n)] : 0; }

private:
    EvenementsLus evenements_;
    AnimauxLus animaux_;
    std::vector<int> derniers_;
};
