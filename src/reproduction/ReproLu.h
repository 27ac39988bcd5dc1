#pragma once
// What the reproduction register shows, read once per operation: the events of "\Sanitaire\Repro.fic"
// with the identity of their female, and the breeding females with their latest event. The texts
// of both grids' cells, the values their searches compare and the sources of their sort keys.
//
// The event and identity files are streamed once through reused buffers; only the members the grids
// show or search are kept, trimmed, end to end in one byte buffer, with a few numbers per record.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "ui/GrilleTroupeau.h"

class ModeleGrille;

namespace RegistreRepro {
// The key of a date text as the register compares periods: its characters 7 to 10, 4 and 5, 1 and
// 2; the unfilled date "__/__/____" gives "________", which comes after every date.
QString ClePeriode(const QString& date);

// Whether an event lies in the period of the keys: listed from its date until its check date, or
// its open term when that comes first, is earlier than the start; never when it lies after the end.
bool DansPeriode(const FicheRepro& e, const QString& cleDebut, const QString& cleFin);
// The same on the three stored dates (ten bytes each) and the keys as bytes.
bool DansPeriode(const char* date, const char* voir, const char* terme, QByteArrayView cleDebut, QByteArrayView cleFin);

// The way a row of the event grid is written: the reload shows a pregnancy check's term in red in
// "Mise bas", the rows of a search or a sort do not.
enum class ModeEvenement { Recharge, Autre };

// Columns of the event grid (19) and of the female grid (17).
inline constexpr int ColonnesEvenements = 19;
inline constexpr int ColonnesFemelles = 17;

// The numbers of an event the grids show.
struct NombresEvenement {
    int16_t numero = 0, animal = 0, type = 0, rang = 0;
    bool medic = false, ordo = false;
};
// The members of an event the grids show, trimmed (views into the record or into the reader's
// buffer).
struct VueEvenement : NombresEvenement {
    QByteArrayView lot, categorie, date, voir, terme, observation, libelle;
    static VueEvenement depuis(const FicheRepro& e);
};
// The numbers of a female the grids show.
struct NombresFemelle {
    int16_t numero = 0, bande = 0;
};
// The members of a female the grids show, trimmed.
struct VueFemelle : NombresFemelle {
    QByteArrayView identification, nom, lot, categorie, race, naissance;
    static VueFemelle depuis(const FicheIdentite& a);
};

// The texts of numbers written in a row ("000" ranks, record numbers), kept while the row is used.
struct NombresLigne {
    char octets[4][8];
    int longueurs[4] = {};
    QByteArrayView ecrit(int i, int valeur, int chiffres = 1);
};

// The 19 cells of an event row as bytes; colonnes hors type empty.
void CellulesEvenement(const VueEvenement& e, const VueFemelle& a, ModeEvenement mode, QByteArrayView* cellules,
                       NombresLigne& nombres);
// The 17 cells of a female's row; `dernier` is her latest event (nullptr: none), `age` the text of
// her age.
void CellulesFemelle(const VueFemelle& a, const VueEvenement* dernier, QByteArrayView age, QByteArrayView* cellules,
                     NombresLigne& nombres);

// A cell of an event row; empty where the event's type shows nothing.
QString TexteEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne, ModeEvenement mode);
// The check date ("Voir le") and the expected farrowing date shown in "Mise bas" are in red.
bool RougeEvenement(int type, bool termeRempli, int colonne, ModeEvenement mode);
bool RougeEvenement(const FicheRepro& e, int colonne, ModeEvenement mode);
// A cell of a female's row; `dernier` is her latest event, nullptr when she has none.
QString TexteFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne, const QString& dateJour);

// The value a search compares for an event row: identification, rank, name of its female; its lot
// and category when recorded; the date of a date column, only for the event types the column shows
// (none otherwise).
QStringList ValeursEvenement(const VueEvenement& e, const VueFemelle& a, int colonne);
QStringList ValeursEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne);
// The same for a female: her identity; "Dern. Even." the date of her latest event.
QStringList ValeursFemelle(const VueFemelle& a, const VueEvenement* dernier, int colonne);
QStringList ValeursFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne);

// The readers of the register's two grids: the events of the period (newest first), the breeding
// females. Only events of a female are kept; each female's latest live event is found in the same
// single pass over the events. The grids of one reload (`Lecture::partage`) share one read.
std::unique_ptr<FichesLues> LitEvenements(const Lecture& lecture);
std::unique_ptr<FichesLues> LitFemelles(const Lecture& lecture);
}  // namespace RegistreRepro
