#pragma once
// The software settings lines: the display settings (`ParametresAffichage`) and the plan switches
// (`ParametresPlans`). One rule for both: an item the file holds is taken as it stands (an empty
// item reads as 0); an item the file lacks (a missing or short file) takes its first-run value.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "store/Conversions.h"
#include "store/FichierCompte.h"

// "\Propos\Paramètres\Affichages.fic": nine items, numbers or empty.
struct ParametresAffichage {
    static const QString Fichier;
    static constexpr int NombreValeurs = 9;
    // Items 2, 5 and 7, counted from 0.
    static constexpr int ItemLongueurNumNational = 1;
    static constexpr int ItemRaceDefaut = 4;
    static constexpr int ItemDestinationDefaut = 6;

    QStringList valeurs;  // the nine items as texts

    static ParametresAffichage lit();
    // The line as written: each item as a number, an empty item as nothing.
    QByteArray ligne() const;

    double valeur(int item) const;
    void fixe(int item, double v);
    // Required length of a national identification number.
    int LongueurNumNational() const { return Conversions::Sature<int>(valeur(ItemLongueurNumNational)); }
    // Code of the default breed, compared by value with a breed's code.
    double RaceDefaut() const { return valeur(ItemRaceDefaut); }
    // Default destination of a new animal: 0 breeding, any other value fattening.
    int DestinationDefaut() const { return Conversions::Sature<int>(valeur(ItemDestinationDefaut)); }
};

// "\Propos\Sanitaire\Plans.fic": three switches, 1 on and 0 off, the shipped value 1.
struct ParametresPlans {
    static const QString Fichier;
    double PlanGestationActif = 1;
    double PlanSanitaireActif = 1;   // the general health plan, "PSP" reminders
    double PlanProductionActif = 1;  // the production plan, "Viande" reminders

    static ParametresPlans lit();
    QByteArray ligne() const;
};

// The two lines the settings window saves, each file rewritten whole, in one commit: both files
// are written or neither.
ResultatAjout enregistreParametres(const ParametresAffichage& affichage, const ParametresPlans& plans);

// "\Propos\Animaux\PropViande.fic": the reproduction values, four numbers (days but the age).
struct ParametresReproduction {
    static const QString Fichier;
    double DureeGestation = 114;
    double IntervalleMiseBas = 150;
    double AgeReproMois = 12;
    double RetourChaleurs = 30;

    static ParametresReproduction lit();
};
