#pragma once
// The litter event log "\Identite\Portées.fic", appended through "\Identite\CourPortees.fic": deaths,
// adoptions, removals, weanings and exits of a litter, each with the litter's head counts after the
// event. A litter's events are those carrying its identification (compared trimmed) and its rank;
// its latest event is the one appended last. A deleted event is 529 zero bytes, which no key matches.
// Also the twelve head counts a group or litter keeps in its identity record (`Effectifs`).
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

struct FicheIdentite;

#pragma pack(push, 1)
struct FichePortee {
    static constexpr int Longueur = 529;
    int16_t NumFiche;  // own record number; 0 in a deleted record
    Texte<20> NumIdentification;
    int16_t Bande;
    // The litter after the event.
    int16_t Vivants;
    int16_t Males;
    int16_t Femelles;
    int16_t Morts;
    int16_t MortsMoins48h;
    int16_t Retires;
    int16_t Sevres;
    int16_t ASevrer;
    int16_t Adoptes;
    int16_t Sortis;
    int16_t ResteMales;
    int16_t ResteFemelles;
    int16_t AgeJours;
    Texte<20> Evenement;  // "Mort", "Adoption", "Retrait", "Sevrage" or "Sortie"
    Texte<10> DateEvenement;
    float NbMales;  // the animals the event concerns
    float NbFemelles;
    float PrixKgVif;
    float PrixKgCarcasse;
    float Gras;
    Texte<25> Lot;
    Texte<25> SiteBatiment;
    Texte<25> Type;
    Texte<25> Categorie;
    Texte<25> Localisation;
    Texte<200> Observation;
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
};
#pragma pack(pop)

static_assert(sizeof(FichePortee) == 529);
static_assert(offsetof(FichePortee, NumFiche) == 0);
static_assert(offsetof(FichePortee, NumIdentification) == 2);
static_assert(offsetof(FichePortee, Bande) == 22);
static_assert(offsetof(FichePortee, Vivants) == 24);
static_assert(offsetof(FichePortee, Males) == 26);
static_assert(offsetof(FichePortee, Femelles) == 28);
static_assert(offsetof(FichePortee, Morts) == 30);
static_assert(offsetof(FichePortee, MortsMoins48h) == 32);
static_assert(offsetof(FichePortee, Retires) == 34);
static_assert(offsetof(FichePortee, Sevres) == 36);
static_assert(offsetof(FichePortee, ASevrer) == 38);
static_assert(offsetof(FichePortee, Adoptes) == 40);
static_assert(offsetof(FichePortee, Sortis) == 42);
static_assert(offsetof(FichePortee, ResteMales) == 44);
static_assert(offsetof(FichePortee, ResteFemelles) == 46);
static_assert(offsetof(FichePortee, AgeJours) == 48);
static_assert(offsetof(FichePortee, Evenement) == 50);
static_assert(offsetof(FichePortee, DateEvenement) == 70);
static_assert(offsetof(FichePortee, NbMales) == 80);
static_assert(offsetof(FichePortee, NbFemelles) == 84);
static_assert(offsetof(FichePortee, PrixKgVif) == 88);
static_assert(offsetof(FichePortee, PrixKgCarcasse) == 92);
static_assert(offsetof(FichePortee, Gras) == 96);
static_assert(offsetof(FichePortee, Lot) == 100);
static_assert(offsetof(FichePortee, SiteBatiment) == 125);
static_assert(offsetof(FichePortee, Type) == 150);
static_assert(offsetof(FichePortee, Categorie) == 175);
static_assert(offsetof(FichePortee, Localisation) == 200);
static_assert(offsetof(FichePortee, Observation) == 225);
static_assert(offsetof(FichePortee, Reserve1) == 425);
static_assert(offsetof(FichePortee, Reserve2) == 427);
static_assert(offsetof(FichePortee, ReserveDate1) == 429);
static_assert(offsetof(FichePortee, ReserveDate2) == 439);
static_assert(offsetof(FichePortee, ReserveTexte1) == 449);
static_assert(offsetof(FichePortee, ReserveTexte2) == 489);

// The twelve head counts of a group or litter, in the order of the event's counters ("Vivants" to
// "Reste (F)"); stored in `FicheIdentite.Effectifs` as twelve three-digit pieces.
struct Effectifs {
    enum Rang { Vivants, Males, Femelles, Morts, MortsMoins48h, Retires, Sevres, ASevrer, Adoptes, Sortis, ResteMales, ResteFemelles };
    std::array<int, 12> v{};

    // Piece k is the leading number of characters 3k + 1 to 3k + 3 (0 when none).
    static Effectifs depuis(const QString& texte);
    // Whether the stored text holds counts at all (not blank, not zero bytes).
    static bool renseignes(const QString& texte);
    // The remaining males plus females of the stored counts (a count below 0 counting 0), read from
    // their bytes; nothing when they hold no counts.
    static std::optional<int> restants(const Texte<40>& stockes);
    // Twelve pieces formatted "000", 36 characters.
    QString texte() const;
    int& operator[](int k) { return v[size_t(k)]; }
    int operator[](int k) const { return v[size_t(k)]; }

    // The counters of an event and back (the first twelve, the age aside).
    static Effectifs depuis(const FichePortee& e);
    void poste(FichePortee& e) const;
};

namespace Portees {
inline const FichierCompte Fichier{QStringLiteral("\\Identite\\Portées.fic"), QStringLiteral("\\Identite\\CourPortees.fic")};
inline const QString Sortie = QStringLiteral("Sortie");

// Every number 0, every text blank.
FichePortee vierge();
// A deleted event: every byte 0.
FichePortee supprimee();

// Whether an event belongs to the litter of that identification (trimmed) and rank.
bool appartient(const FichePortee& e, const QString& numIdentification, int bande);

// Appends the event at counter + 1 (its NumFiche set), then the counter; refused when the log holds
// 32767 events.
ResultatAjout ajoute(FichePortee& e);
// Rewrites event n in place, NumFiche = n; n must lie within the counter.
bool reecrit(int n, FichePortee& e);
// Writes 529 zero bytes at n; the counter stays.
bool supprime(int n);

// Event n when it lies within the counter and is not deleted.
std::optional<FichePortee> lit(int n);

}  // namespace Portees
