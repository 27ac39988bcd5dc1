#pragma once
// The lactations of the sows, "\Production\Lacta.fic", appended through "\Production\CourLacta.fic":
// one is opened by a farrowing or an abortion, closed by the weaning, and undone when the event that
// opened or closed it is deleted. A sow's lactations are found by the share-out of her records
// (DossierAnimal::lactations); her current one is the latest of them.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheLacta {
    static constexpr int Longueur = 86;
    int16_t NumFiche;
    Texte<20> NumIdentification;  // the sow's identification; "@@@" when deleted
    int16_t RangPortee;           // the parity entered with the farrowing or abortion
    int16_t Reserve1;
    Texte<10> ReserveDate1;
    Texte<10> DateDebut;          // the farrowing or abortion that opened it
    Texte<10> DateSevrage;        // blank while it is open
    Texte<10> DateSevragePrevue;  // DateDebut + (return-to-heat delay - 2) days
    Texte<10> ReserveDate2;
    Texte<10> ReserveDate3;
};
#pragma pack(pop)

static_assert(sizeof(FicheLacta) == 86);
static_assert(offsetof(FicheLacta, NumIdentification) == 2);
static_assert(offsetof(FicheLacta, RangPortee) == 22);
static_assert(offsetof(FicheLacta, Reserve1) == 24);
static_assert(offsetof(FicheLacta, ReserveDate1) == 26);
static_assert(offsetof(FicheLacta, DateDebut) == 36);
static_assert(offsetof(FicheLacta, DateSevrage) == 46);
static_assert(offsetof(FicheLacta, DateSevragePrevue) == 56);
static_assert(offsetof(FicheLacta, ReserveDate2) == 66);
static_assert(offsetof(FicheLacta, ReserveDate3) == 76);

namespace Lactations {
inline const FichierCompte Fichier{QStringLiteral("\\Production\\Lacta.fic"), QStringLiteral("\\Production\\CourLacta.fic")};

// A new lactation of the sow (her state record's identification), from the event date, its planned
// weaning `retourChaleurs` - 2 days later (blank when the date is no date); NumFiche is set by the
// append.
FicheLacta ouverte(const QString& numIdentification, int rang, const QString& dateDebut, int retourChaleurs);
}  // namespace Lactations
