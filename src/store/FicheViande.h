#pragma once
// The growth record of "\Production\Viande.fic": one weighing of an animal or a group, or the entry
// record its entry card writes. Weights, gains and dates are stored as the windows show them.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/Charges.h"
#include "store/FichierCompte.h"
#include "store/Texte.h"

struct FicheIdentite;

#pragma pack(push, 1)
struct FicheViande {
    static constexpr int Longueur = 824;
    int16_t NumFiche;
    Texte<20> NumIdentification;  // key: "@@@" when deleted
    int16_t Bande;
    Texte<20> Nom;  // first 20 characters of the identity record's name
    Texte<40> Categorie;
    Texte<40> Lot;
    Texte<40> Aptitude;
    int16_t NiveauAptitude;
    Texte<200> ReserveTexte1;
    Texte<20> ReserveTexte2;
    Texte<10> DatePesee;
    int16_t AgeJours;
    Texte<10> PoidsNaissance;
    Texte<10> PoidsTotal;
    int16_t NbAnimaux;
    Texte<10> Poids;  // weight per animal
    Texte<10> Gmq;
    Texte<10> EcartGmq;
    Texte<10> GainPoids;
    Texte<10> EcartPoids;
    Texte<200> Observation;
    Texte<10> GmqObjectif;
    Texte<10> DateObjectif;
    Texte<10> PoidsEstime;
    Texte<10> PoidsObjectif;
    Texte<10> DateEstimee;
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte3;
    Texte<40> ReserveTexte4;
};
#pragma pack(pop)

static_assert(sizeof(FicheViande) == 824);
static_assert(offsetof(FicheViande, NumFiche) == 0);
static_assert(offsetof(FicheViande, NumIdentification) == 2);
static_assert(offsetof(FicheViande, Bande) == 22);
static_assert(offsetof(FicheViande, Nom) == 24);
static_assert(offsetof(FicheViande, Categorie) == 44);
static_assert(offsetof(FicheViande, Lot) == 84);
static_assert(offsetof(FicheViande, Aptitude) == 124);
static_assert(offsetof(FicheViande, NiveauAptitude) == 164);
static_assert(offsetof(FicheViande, ReserveTexte1) == 166);
static_assert(offsetof(FicheViande, ReserveTexte2) == 366);
static_assert(offsetof(FicheViande, DatePesee) == 386);
static_assert(offsetof(FicheViande, AgeJours) == 396);
static_assert(offsetof(FicheViande, PoidsNaissance) == 398);
static_assert(offsetof(FicheViande, PoidsTotal) == 408);
static_assert(offsetof(FicheViande, NbAnimaux) == 418);
static_assert(offsetof(FicheViande, Poids) == 420);
static_assert(offsetof(FicheViande, Gmq) == 430);
static_assert(offsetof(FicheViande, EcartGmq) == 440);
static_assert(offsetof(FicheViande, GainPoids) == 450);
static_assert(offsetof(FicheViande, EcartPoids) == 460);
static_assert(offsetof(FicheViande, Observation) == 470);
static_assert(offsetof(FicheViande, GmqObjectif) == 670);
static_assert(offsetof(FicheViande, DateObjectif) == 680);
static_assert(offsetof(FicheViande, PoidsEstime) == 690);
static_assert(offsetof(FicheViande, PoidsObjectif) == 700);
static_assert(offsetof(FicheViande, DateEstimee) == 710);
static_assert(offsetof(FicheViande, Reserve1) == 720);
static_assert(offsetof(FicheViande, Reserve2) == 722);
static_assert(offsetof(FicheViande, ReserveDate1) == 724);
static_assert(offsetof(FicheViande, ReserveDate2) == 734);
static_assert(offsetof(FicheViande, ReserveTexte3) == 744);
static_assert(offsetof(FicheViande, ReserveTexte4) == 784);

namespace Viandes {
inline const FichierCompte Pesees{QStringLiteral("\\Production\\Viande.fic"),
                                  QStringLiteral("\\Production\\CourViande.fic")};

// Whether a record is a weighing the growth register lists: its unit weight is given and differs
// from its birth weight (a birth record is not one).
bool estPesee(const FicheViande& f);

// The animal (individual, group or litter) that weighings of this identification and rank are
// for, its identity record put in `identite`: animal `n`, when above 0, if its live record carries
// them, else 0; with `n` 0, the last live animal that carries them, else the last deleted animal
// whose state record still carries them (its identity record, marked deleted: a save handed it is
// refused), 0 when none does (weighings that name no animal).
int animal(const QString& numIdentification, int bande, int n, FicheIdentite& identite);

// Appends weighings at the numbers after the counter, and the counter, in one save; refused whole,
// with nothing written, on a damaged counter, a full file or a file that cannot be written, and
// when an animal `charges` names was deleted since it was loaded (`Supprime`).
ResultatAjout ajoute(std::vector<FicheViande>& fiches, const Charges& charges = Charges());

// Overwrites record k with a deleted record: "@@@" then blanks in the identification number, every
// other byte zero. Its number is never reused.
bool ecritSupprime(int k);
// The same deletion made from the weighing as a window loaded it (`lue`): refused with `Modifie`,
// nothing written, when the record changed since (deleted by another window).
ResultatAjout supprime(int k, const FicheViande& lue);
}  // namespace Viandes
