#pragma once
// Health interventions on the farm's buildings: one record per intervention, appended through the
// counter "\Sanitaire\TotBat.fic" (a missing or empty counter counts as 0). A deleted record keeps
// its number: "@@@" in its building, every other byte 0.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheBatimentSanitaire {
    static constexpr int Longueur = 352;
    Texte<40> Batiment;  // site and building; "@@@" at its start marks a deleted record
    Texte<40> InterventionBatiment;
    Texte<10> DateIntervention;
    Texte<10> Cout;
    Texte<200> Observation;
    int16_t Reserve1;
    Texte<10> ReserveDate1;
    Texte<40> ReserveTexte1;
};
#pragma pack(pop)
static_assert(sizeof(FicheBatimentSanitaire) == 352);
static_assert(offsetof(FicheBatimentSanitaire, InterventionBatiment) == 40);
static_assert(offsetof(FicheBatimentSanitaire, DateIntervention) == 80);
static_assert(offsetof(FicheBatimentSanitaire, Cout) == 90);
static_assert(offsetof(FicheBatimentSanitaire, Observation) == 100);
static_assert(offsetof(FicheBatimentSanitaire, Reserve1) == 300);
static_assert(offsetof(FicheBatimentSanitaire, ReserveDate1) == 302);
static_assert(offsetof(FicheBatimentSanitaire, ReserveTexte1) == 312);

namespace BatimentsSanitaires {
inline const FichierCompte Interventions{QStringLiteral("\\Sanitaire\\Batiments.fic"), QStringLiteral("\\Sanitaire\\TotBat.fic")};

// The counter: 0 when the file is missing or empty, nothing when it holds something other than a
// whole number.
std::optional<int> compte();

// A new record at counter + 1: the record, then the counter. A counter that is not a number stops
// it (Erreur, naming the counter file) before anything is written.
ResultatAjout ajoute(FicheBatimentSanitaire& fiche);
// Record n becomes a deleted one: "@@@" and blanks in its building, every other byte 0.
bool supprime(int n);

// The live records of 1 to the counter (no further than the records the file holds nor 32,767),
// streamed once; their five shown members kept trimmed as Windows-1252 bytes in one buffer.
class Lus {
public:
    enum Membre { Date, Batiment, Intervention, Cout, Observation, NombreMembres };
    Lus();
    int nombre() const { return nombre_; }
    // Deleted, or beyond the file.
    bool supprime(int n) const { return n < 1 || n > int(vivants_.size()) || !vivants_[size_t(n - 1)]; }
    // A member of live record n, trimmed; it stays valid as long as this reading.
    QByteArray octets(int n, Membre m) const;

private:
    int nombre_ = 0;
    std::vector<bool> vivants_;
    std::vector<uint32_t> debuts_;  // per record slot, NombreMembres + 1 offsets into texte_
    QByteArray texte_;
};
}  // namespace BatimentsSanitaires
