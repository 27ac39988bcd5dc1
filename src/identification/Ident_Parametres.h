#pragma once
// The column settings of the identification register ("Paramètres d'affichage"): one box a column
// of the herd grid, and the box "Voir les animaux sortis" that only the file keeps.
#include "ui/ReglageColonnes.h"

class Ident_Parametres : public ReglageColonnes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Paramètres"); }
    Ident_Parametres();
};
