#pragma once
// The medicine catalogue: one record per product with its usual dosage, withdrawal periods,
// indication and purchase details, appended through its counter. A deleted medicine keeps its
// number with "@@@" at the start of its name.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheMedicament {
    static constexpr int Longueur = 696;
    int16_t NumFiche;
    Texte<40> NomProduit;  // "@@@" at its start marks a deleted medicine
    Texte<40> MatiereActive;
    Texte<40> Administration;
    Texte<40> Conditionnement;
    Texte<10> Quantite;
    Texte<10> Unite;
    Texte<20> UnitePar;
    Texte<10> Frequence;
    int16_t ModeDuree;  // 0 "pendant", any other value "tous les"
    Texte<10> NbJours;
    Texte<10> RemanenceLait;
    Texte<10> RemanenceViande;
    Texte<10> TraitesEliminees;
    int16_t PreventifCuratif;  // 0 preventive, 1 curative (or neither), 2 both
    Texte<40> Indication;
    Texte<200> ObservationProduit;
    Texte<40> Fournisseur;
    Texte<20> Facture;
    Texte<10> DateAchat;
    Texte<10> CoutUnitaire;
    Texte<10> QuantiteTotale;
    Texte<10> Peremption;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
};
#pragma pack(pop)
static_assert(sizeof(FicheMedicament) == 696);
static_assert(offsetof(FicheMedicament, NomProduit) == 2);
static_assert(offsetof(FicheMedicament, MatiereActive) == 42);
static_assert(offsetof(FicheMedicament, Administration) == 82);
static_assert(offsetof(FicheMedicament, Conditionnement) == 122);
static_assert(offsetof(FicheMedicament, Quantite) == 162);
static_assert(offsetof(FicheMedicament, Unite) == 172);
static_assert(offsetof(FicheMedicament, UnitePar) == 182);
static_assert(offsetof(FicheMedicament, Frequence) == 202);
static_assert(offsetof(FicheMedicament, ModeDuree) == 212);
static_assert(offsetof(FicheMedicament, NbJours) == 214);
static_assert(offsetof(FicheMedicament, RemanenceLait) == 224);
static_assert(offsetof(FicheMedicament, RemanenceViande) == 234);
static_assert(offsetof(FicheMedicament, TraitesEliminees) == 244);
static_assert(offsetof(FicheMedicament, PreventifCuratif) == 254);
static_assert(offsetof(FicheMedicament, Indication) == 256);
static_assert(offsetof(FicheMedicament, ObservationProduit) == 296);
static_assert(offsetof(FicheMedicament, Fournisseur) == 496);
static_assert(offsetof(FicheMedicament, Facture) == 536);
static_assert(offsetof(FicheMedicament, DateAchat) == 556);
static_assert(offsetof(FicheMedicament, CoutUnitaire) == 566);
static_assert(offsetof(FicheMedicament, QuantiteTotale) == 576);
static_assert(offsetof(FicheMedicament, Peremption) == 586);
static_assert(offsetof(FicheMedicament, ReserveTexte1) == 596);
static_assert(offsetof(FicheMedicament, ReserveTexte2) == 636);
static_assert(offsetof(FicheMedicament, ReserveDate1) == 676);
static_assert(offsetof(FicheMedicament, ReserveDate2) == 686);

namespace Medicaments {
inline const FichierCompte Catalogue{QStringLiteral("\\Propos\\Sanitaire\\PropMedic.fic"),
                                     QStringLiteral("\\Propos\\Sanitaire\\PropSanitMedic.fic")};

// A live medicine of the catalogue: its record number and its name as stored (40 characters).
struct Nom {
    int numero = 0;
    QString nom;
};
// Records 1 to the counter in order, deleted ones left out; the file is streamed once.
std::vector<Nom> liste();
// Record n; false when the file does not hold it.
bool lit(int n, FicheMedicament& fiche);
// A new medicine at counter + 1: the record, then the counter.
ResultatAjout ajoute(FicheMedicament& fiche);
// The medicine rewritten at its number n (NumFiche := n).
bool reecrit(int n, FicheMedicament& fiche);
// "@@@" into the name of record n; its other members stay as they are.
bool supprime(int n);
}  // namespace Medicaments
