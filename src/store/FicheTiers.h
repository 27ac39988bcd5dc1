#pragma once
// The address record of the address book (suppliers, clients, health contacts, administrations,
// sites and buildings, plots) and the nine counted files that hold it. Record n holds NumFiche = n;
// a record whose label begins with "@@@" is deleted and keeps its number, which is never given
// again; a file only grows.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheTiers {
    static constexpr int Longueur = 568;
    int16_t NumFiche;   // the record's own number
    Texte<40> Libelle;  // the label, key of the entry; "@@@" at its start marks a deleted record
    Texte<10> Reference;
    Texte<40> Nom;
    Texte<40> Adresse;
    Texte<6> CodePostal;
    Texte<40> Ville;
    Texte<15> Telephone1;
    Texte<15> Telephone2;
    Texte<15> Mobile;
    Texte<15> Fax;
    Texte<30> Courriel;
    Texte<200> Observation;
    Texte<40> ReserveTexte1;  // the four reserves are always blank
    Texte<40> ReserveTexte2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
};
#pragma pack(pop)
static_assert(sizeof(FicheTiers) == FicheTiers::Longueur);
static_assert(offsetof(FicheTiers, NumFiche) == 0);
static_assert(offsetof(FicheTiers, Libelle) == 2);
static_assert(offsetof(FicheTiers, Reference) == 42);
static_assert(offsetof(FicheTiers, Nom) == 52);
static_assert(offsetof(FicheTiers, Adresse) == 92);
static_assert(offsetof(FicheTiers, CodePostal) == 132);
static_assert(offsetof(FicheTiers, Ville) == 138);
static_assert(offsetof(FicheTiers, Telephone1) == 178);
static_assert(offsetof(FicheTiers, Telephone2) == 193);
static_assert(offsetof(FicheTiers, Mobile) == 208);
static_assert(offsetof(FicheTiers, Fax) == 223);
static_assert(offsetof(FicheTiers, Courriel) == 238);
static_assert(offsetof(FicheTiers, Observation) == 268);
static_assert(offsetof(FicheTiers, ReserveTexte1) == 468);
static_assert(offsetof(FicheTiers, ReserveTexte2) == 508);
static_assert(offsetof(FicheTiers, ReserveDate1) == 548);
static_assert(offsetof(FicheTiers, ReserveDate2) == 558);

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

// The twelve members that an entry sets, Libelle to Observation, in record order (index 0 the
// label, 11 the observation).
inline constexpr int NombreMembres = 12;
using Valeurs = std::array<QString, NombreMembres>;

// A member of an entry by its index, without the blanks at either end.
QString membre(const FicheTiers& fiche, int index);
// The same as stored, Windows-1252 bytes (what a grid keeps without decoding).
QByteArray octets(const FicheTiers& fiche, int index);
// The record written for an entry: NumFiche, the twelve members as given (cut to their widths,
// blank-padded), the reserves blank.
FicheTiers fiche(int numero, const Valeurs& valeurs);

// Walk: records 1 to the counter in record order, the deleted ones skipped; each live record is
// handed over with its own NumFiche. The file is streamed; a counter of 0 reads nothing.
void parcours(const FichierCompte& f, const std::function<void(const FicheTiers&)>& chaque);

// Append: the record at the next number after the counter, then the counter (refused, nothing
// written, when the file already holds 32,767 records).
ResultatAjout ajoute(const FichierCompte& f, const Valeurs& valeurs);
// Rewrite in place: record k with NumFiche = k; the counter does not change.
bool reecrit(const FichierCompte& f, int k, const Valeurs& valeurs);
// Mark deleted: record k with NumFiche = k, "@@@" as its label and every other member blank.
bool marqueSupprime(const FichierCompte& f, int k);
// Read one: record k (false when k < 1 or past the end of the file).
bool lit(const FichierCompte& f, int k, FicheTiers& fiche);

// One address of a choice list: its record number, label and reference, trimmed.
struct Adresse {
    int numero = 0;
    QString libelle;
    QString reference;
};
// The addresses of the walk.
std::vector<Adresse> liste(const FichierCompte& fichier);
}  // namespace Tiers
