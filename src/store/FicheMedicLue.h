#pragma once
// The health act of "\Sanitaire\Medic.fic" as its readers take it: the whole 788-byte record,
// member for member (the short `FicheMedic` holds only the key that deletions rewrite).
#include <cstddef>
#include <cstdint>

#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheMedicLue {
    static constexpr int Longueur = 788;
    int16_t NumFiche;
    int16_t NumFicheAnimal;       // the animal's number; 0 when the act was written without it
    Texte<20> NumIdentification;  // "@@@" at its start marks a deleted act
    int16_t Bande;
    Texte<40> Nom;
    Texte<40> Lot;
    Texte<10> DateIntervention;
    int16_t TypeIntervention;  // 0 prophylaxis, 1 affection or intervention, 2 reproduction
    Texte<40> Intervenant;
    Texte<40> Objet;
    Texte<20> NumOrdonnance;
    Texte<10> Cout;
    Texte<200> Analyses;
    Texte<200> Observation;
    Texte<10> DebutTraitement;
    Texte<10> FinTraitement;
    Texte<10> Rappel;
    Texte<10> RemanenceLait;
    Texte<10> RemanenceViande;
    Texte<10> TraitesEliminees;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
};
#pragma pack(pop)
static_assert(sizeof(FicheMedicLue) == 788);
static_assert(offsetof(FicheMedicLue, NumFicheAnimal) == 2);
static_assert(offsetof(FicheMedicLue, NumIdentification) == 4);
static_assert(offsetof(FicheMedicLue, Bande) == 24);
static_assert(offsetof(FicheMedicLue, Nom) == 26);
static_assert(offsetof(FicheMedicLue, Lot) == 66);
static_assert(offsetof(FicheMedicLue, DateIntervention) == 106);
static_assert(offsetof(FicheMedicLue, TypeIntervention) == 116);
static_assert(offsetof(FicheMedicLue, Intervenant) == 118);
static_assert(offsetof(FicheMedicLue, Objet) == 158);
static_assert(offsetof(FicheMedicLue, NumOrdonnance) == 198);
static_assert(offsetof(FicheMedicLue, Cout) == 218);
static_assert(offsetof(FicheMedicLue, Analyses) == 228);
static_assert(offsetof(FicheMedicLue, Observation) == 428);
static_assert(offsetof(FicheMedicLue, DebutTraitement) == 628);
static_assert(offsetof(FicheMedicLue, Rappel) == 648);
static_assert(offsetof(FicheMedicLue, TraitesEliminees) == 678);
static_assert(offsetof(FicheMedicLue, ReserveTexte1) == 688);
static_assert(offsetof(FicheMedicLue, ReserveDate1) == 768);
