#pragma once
// A prescription line: one product with its dosage, treatment dates, withdrawal periods, purchase
// details and a remark. The pending lines of the intervention being entered live in
// "\Sanitaire\ProvOrdo.fic" (counter "\Sanitaire\CourProvOrdo.fic"); the stored lines of saved acts
// in "\Sanitaire\OrdoMedic.fic" (counter "\Sanitaire\CourOrdo.fic"), one copy per treated animal.
// A stored line belongs to every act whose trimmed prescription number equals its own.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "store/Charges.h"
#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheOrdonnance {
    static constexpr int Longueur = 746;
    int16_t NumFiche;          // own number in the stored lines; 0 in a pending line
    Texte<20> NumOrdonnance;   // blank in a pending line; "@@@" marks a deleted stored line
    Texte<40> NomProduit;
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
    int16_t PreventifCuratif;  // 0 preventive alone, 1 not preventive, 2 both
    Texte<40> Indication;
    Texte<200> ObservationProduit;
    Texte<40> Fournisseur;
    Texte<20> Facture;
    Texte<10> DateAchat;
    Texte<10> CoutUnitaire;
    Texte<10> QuantiteTotale;
    Texte<10> Peremption;
    Texte<10> DebutTraitement;
    Texte<10> FinTraitement;
    Texte<10> DateRappel;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
};
#pragma pack(pop)
static_assert(sizeof(FicheOrdonnance) == 746);
static_assert(offsetof(FicheOrdonnance, NumOrdonnance) == 2);
static_assert(offsetof(FicheOrdonnance, NomProduit) == 22);
static_assert(offsetof(FicheOrdonnance, MatiereActive) == 62);
static_assert(offsetof(FicheOrdonnance, Administration) == 102);
static_assert(offsetof(FicheOrdonnance, Conditionnement) == 142);
static_assert(offsetof(FicheOrdonnance, Quantite) == 182);
static_assert(offsetof(FicheOrdonnance, Unite) == 192);
static_assert(offsetof(FicheOrdonnance, UnitePar) == 202);
static_assert(offsetof(FicheOrdonnance, Frequence) == 222);
static_assert(offsetof(FicheOrdonnance, ModeDuree) == 232);
static_assert(offsetof(FicheOrdonnance, NbJours) == 234);
static_assert(offsetof(FicheOrdonnance, RemanenceLait) == 244);
static_assert(offsetof(FicheOrdonnance, RemanenceViande) == 254);
static_assert(offsetof(FicheOrdonnance, TraitesEliminees) == 264);
static_assert(offsetof(FicheOrdonnance, PreventifCuratif) == 274);
static_assert(offsetof(FicheOrdonnance, Indication) == 276);
static_assert(offsetof(FicheOrdonnance, ObservationProduit) == 316);
static_assert(offsetof(FicheOrdonnance, Fournisseur) == 516);
static_assert(offsetof(FicheOrdonnance, Facture) == 556);
static_assert(offsetof(FicheOrdonnance, DateAchat) == 576);
static_assert(offsetof(FicheOrdonnance, CoutUnitaire) == 586);
static_assert(offsetof(FicheOrdonnance, QuantiteTotale) == 596);
static_assert(offsetof(FicheOrdonnance, Peremption) == 606);
static_assert(offsetof(FicheOrdonnance, DebutTraitement) == 616);
static_assert(offsetof(FicheOrdonnance, FinTraitement) == 626);
static_assert(offsetof(FicheOrdonnance, DateRappel) == 636);
static_assert(offsetof(FicheOrdonnance, ReserveTexte1) == 646);
static_assert(offsetof(FicheOrdonnance, ReserveTexte2) == 686);
static_assert(offsetof(FicheOrdonnance, ReserveDate1) == 726);
static_assert(offsetof(FicheOrdonnance, ReserveDate2) == 736);

namespace Ordonnances {
inline const FichierCompte Stockees{QStringLiteral("\\Sanitaire\\OrdoMedic.fic"), QStringLiteral("\\Sanitaire\\CourOrdo.fic")};
inline const FichierCompte Provisoires{QStringLiteral("\\Sanitaire\\ProvOrdo.fic"), QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")};

// The dosage text of a line: quantity, " ", unit, " /", per, " ", times a day, " fois/jr pdt " (mode
// 0) or " fois/jr ts ", " ", days, " jrs"; each value trimmed, empty ones keeping their separators.
QString TextePosologie(const QString& quantite, const QString& unite, const QString& unitePar, const QString& frequence,
                       int modeDuree, const QString& nbJours);
QString TextePosologie(const FicheOrdonnance& ligne);

// A pending line appended at the pending counter + 1 (the record, then the counter); it keeps its
// NumFiche 0. `numero` receives the line's number. `animaux`: the animals of the act the line is
// for, as its window names them; when one was deleted since, nothing is written (`Supprime`).
ResultatAjout ajouteProvisoire(const FicheOrdonnance& ligne, int& numero, const Charges& animaux = {});
}  // namespace Ordonnances
