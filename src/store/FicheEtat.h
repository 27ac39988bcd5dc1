#pragma once
// The state record of an animal, "\Identite\Etat.fic": record n for animal n, written at the number
// the identity counter gave (no counter of its own). Lactation and last litter of a sow, last
// health act carrying a withdrawal period.
#include <cstddef>
#include <cstdint>

#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheEtat {
    static constexpr int Longueur = 246;
    int16_t NumFiche;
    Texte<20> NumIdentification;
    int16_t Bande;
    Texte<40> Nom;
    int16_t Destination;
    int16_t DestinationBis;
    int16_t Lactation;  // 0 never farrowed or farrowing undone, 1 in lactation, -1 weaned
    int16_t Rang;       // rank of the last litter
    Texte<10> DateMiseBas;
    Texte<40> Affection;
    Texte<10> DateAffection;
    Texte<10> DateFinRemanence;
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
};
#pragma pack(pop)

static_assert(sizeof(FicheEtat) == 246);
static_assert(offsetof(FicheEtat, NumFiche) == 0);
static_assert(offsetof(FicheEtat, NumIdentification) == 2);
static_assert(offsetof(FicheEtat, Bande) == 22);
static_assert(offsetof(FicheEtat, Nom) == 24);
static_assert(offsetof(FicheEtat, Destination) == 64);
static_assert(offsetof(FicheEtat, DestinationBis) == 66);
static_assert(offsetof(FicheEtat, Lactation) == 68);
static_assert(offsetof(FicheEtat, Rang) == 70);
static_assert(offsetof(FicheEtat, DateMiseBas) == 72);
static_assert(offsetof(FicheEtat, Affection) == 82);
static_assert(offsetof(FicheEtat, DateAffection) == 122);
static_assert(offsetof(FicheEtat, DateFinRemanence) == 132);
static_assert(offsetof(FicheEtat, Reserve1) == 142);
static_assert(offsetof(FicheEtat, Reserve2) == 144);
static_assert(offsetof(FicheEtat, ReserveDate1) == 146);
static_assert(offsetof(FicheEtat, ReserveDate2) == 156);
static_assert(offsetof(FicheEtat, ReserveTexte1) == 166);
static_assert(offsetof(FicheEtat, ReserveTexte2) == 206);

namespace Etats {
inline const QString Fichier = QStringLiteral("\\Identite\\Etat.fic");

// The number of the first animal, from 1 to the identity counter, whose state record carries that
// identification number (both trimmed); 0 when none. Animals deleted from the register are passed
// over: their state record stays in place but no longer belongs to a listed animal.
int trouveParIdentification(const QString& numIdentification);
}  // namespace Etats
