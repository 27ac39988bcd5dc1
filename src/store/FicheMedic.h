#pragma once
// The health act: one record per treatment or intervention given to an animal.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "store/Ecritures.h"
#include "store/FichierCompte.h"
#include "store/Texte.h"

struct FicheIdentite;

// Records of 788 bytes; the members read so far lead the record, the rest of it follows them.
#pragma pack(push, 1)
struct FicheMedic {
    static constexpr int Longueur = 788;
    int16_t NumFiche;
    int16_t NumFicheAnimal;       // the animal's number; 0 when the act was written without it
    Texte<20> NumIdentification;  // without the group rank; "@@@" at its start marks a deleted act
    int16_t Bande;                // the animal's group rank
};
#pragma pack(pop)
static_assert(sizeof(FicheMedic) == 26);
static_assert(offsetof(FicheMedic, NumFiche) == 0);
static_assert(offsetof(FicheMedic, NumFicheAnimal) == 2);
static_assert(offsetof(FicheMedic, NumIdentification) == 4);
static_assert(offsetof(FicheMedic, Bande) == 24);

namespace Medic {
inline const FichierCompte Actes{QStringLiteral("\\Sanitaire\\Medic.fic"), QStringLiteral("\\Sanitaire\\CourMedic.fic")};

// Marks deleted every live act of animal n: those that carry its number, and those written without
// a number that carry its identification and rank. Only the identification is rewritten ("@@@" then
// blanks); every other byte of the act stays as read. The marks are put in a save.
void marqueActesAnimal(Ecritures& e, int n, const FicheIdentite& identite);
}  // namespace Medic
