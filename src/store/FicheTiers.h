#pragma once
// The address record of the address book (suppliers, clients, sites and buildings, plots) and the
// address lists that hold it, each counted by its counter file.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

// Records of 568 bytes; the members read so far lead the record, the rest of it follows them.
#pragma pack(push, 1)
struct FicheTiers {
    static constexpr int Longueur = 568;
    int16_t NumFiche;   // the record's own number
    Texte<40> Libelle;  // the name; "@@@" at its start marks a deleted address
    Texte<10> Reference;
};
#pragma pack(pop)
static_assert(sizeof(FicheTiers) == 52);
static_assert(offsetof(FicheTiers, NumFiche) == 0);
static_assert(offsetof(FicheTiers, Libelle) == 2);
static_assert(offsetof(FicheTiers, Reference) == 42);

namespace Tiers {
inline const FichierCompte Administration{QStringLiteral("\\Propos\\Admin\\PropTiers.fic"),
                                          QStringLiteral("\\Propos\\Admin\\PropTiersAdmin.fic")};
inline const FichierCompte ClientsAnimaux{QStringLiteral("\\Propos\\Admin\\PropCliAnim.fic"),
                                          QStringLiteral("\\Propos\\Admin\\PropTiersCliAnim.fic")};
inline const FichierCompte FournisseursAliments{QStringLiteral("\\Propos\\Admin\\PropFournAlim.fic"),
                                                QStringLiteral("\\Propos\\Admin\\PropTiersFournAlim.fic")};
inline const FichierCompte FournisseursAnimaux{QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic"),
                                               QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic")};
// Miscellaneous suppliers, the transporters among them.
inline const FichierCompte FournisseursDivers{QStringLiteral("\\Propos\\Admin\\PropFournDiv.fic"),
                                              QStringLiteral("\\Propos\\Admin\\PropTiersFournDiv.fic")};
inline const FichierCompte Sanitaires{QStringLiteral("\\Propos\\Admin\\PropSanit.fic"),
                                      QStringLiteral("\\Propos\\Admin\\PropTiersSanit.fic")};
inline const FichierCompte Divers{QStringLiteral("\\Propos\\Admin\\PropDiv.fic"), QStringLiteral("\\Propos\\Admin\\PropTiersDiv.fic")};
inline const FichierCompte Batiments{QStringLiteral("\\Propos\\Admin\\PropBat.fic"), QStringLiteral("\\Propos\\Admin\\PropExplBat.fic")};
inline const FichierCompte Parcelles{QStringLiteral("\\Propos\\Admin\\PropParcelles.fic"),
                                     QStringLiteral("\\Propos\\Admin\\PropExplParcelles.fic")};

// One address of a list: its record number, name and reference, trimmed.
struct Adresse {
    int numero = 0;
    QString libelle;
    QString reference;
};
// The addresses of records 1 to the counter, deleted ones left out, in record order.
std::vector<Adresse> liste(const FichierCompte& fichier);
}  // namespace Tiers
