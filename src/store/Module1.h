#pragma once
// The working state that windows hand to one another. Every text starts empty and every integer 0;
// nothing of it survives from one run to the next.
#include <QString>
#include <cstdint>

#include "store/Texte.h"

struct EtatTravail {
    Texte10 DateJour;             // working date "dd/mm/yyyy"
    Texte10 DateChoisie;          // the day picked in the planner
    QString SuffixeTitre;         // caption identity text from the farm sheet
    int16_t IndexDateCalendrier = 0;
    QString ListeAppelee;         // quick-add tag
    QString NumIdentCourant;
    int16_t NumFicheAnimal = 0;
    QString CleAnimal;
    QString LotChoisi;
    QString SiteBatimentAnimal;
    int16_t BandeAnimal = 0;
    int16_t NumFicheLot = 0;
    int16_t NumFicheMedic = 0;
    int16_t NumFicheOrdonnance = 0;
    int16_t NumFicheRepro = 0;
    int16_t NumFichePortee = 0;
    int16_t ListeLotOuverte = 0;
    int16_t ListeLot0Ouverte = 0;
    int16_t SuiteIntervention = 0;
    QString CourAnimalIdent;
    QString CourAnimalBande;
    QString CourAnimalNom;
    QString CourAnimalComplement;
    int16_t OptionTroupeau = 0;   // 0 whole herd, 1 breeding animals, 2 fattening animals
    int16_t OptionSortis = 0;     // 1 when the registers also list the animals that have left
};

inline EtatTravail Module1;

// Back to the start values (a new run; tests start each case from here).
inline void reinitialiseModule1() { Module1 = EtatTravail{}; }
