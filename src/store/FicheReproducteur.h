#pragma once
// The card of a breeding animal in the breeding-female and boar lists.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "store/FichierCompte.h"
#include "store/Texte.h"

// Records of 2067 bytes; the members read so far lead the record, the rest of it follows them.
#pragma pack(push, 1)
struct FicheReproducteur {
    static constexpr int Longueur = 2067;
    int16_t NumFiche;
    Texte<40> NumIdentification;  // "@@@" at its start marks a deleted card
};
#pragma pack(pop)
static_assert(sizeof(FicheReproducteur) == 42);
static_assert(offsetof(FicheReproducteur, NumFiche) == 0);
static_assert(offsetof(FicheReproducteur, NumIdentification) == 2);

namespace Reproducteurs {
inline const FichierCompte Femelles{QStringLiteral("\\Propos\\Animaux\\PropReproFem.fic"),
                                    QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic")};
inline const FichierCompte Verrats{QStringLiteral("\\Propos\\Animaux\\PropReproMâles.fic"),
                                   QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic")};

// Whether a live card of the list carries that identification number (both trimmed).
bool aFiche(const FichierCompte& liste, const QString& numIdentification);
}  // namespace Reproducteurs
