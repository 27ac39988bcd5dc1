#pragma once
// The identification register: every identified animal (breeding animals one by one, fattening
// groups and litters) in the herd grid, with the herd filter, searches, sorts, the printed register
// and the deletion of an animal.
#include "ui/FenetreRegistre.h"

class Identification : public FenetreRegistre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Identification"); }
    Identification();

    // The register's table: columns, files, menus, print.
    static const ConfigRegistre& config();

    // Pop-up items.
    void MenuFlotConsEntree();    // "Fiche"
    void MenuFlotConsCarriere();  // "Dossier de carrière"
    void SupprimeAnimal();        // "Effacer l'enregistrement"
    // Menu bar items.
    void MenuEntree();       // "Entrée Reproducteur"
    void MenuEntreeEngr();   // "Entrée Engraissement"
    void MenuAffichage();    // "Affichage"
};
