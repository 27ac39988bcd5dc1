#pragma once
// The column settings of the growth grids ("Paramètres d'affichage - Croissance"): a box per
// switch of "\Propos\Paramètres\ViandeParamètres.fic". The identification number and the date
// cannot be changed, the bande, the name and the number of animals are not offered; unticking a
// figure unticks the figure that depends on it ("Poids" its "Ecart", "GMQ" its "Ecart", "Aptitude"
// its "Niveau", "Date Prév." its "Poids Prév."). "OK" lays the register out again.
#include "ui/ReglageColonnes.h"

class Viande_Parametres : public ReglageColonnes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande_Paramètres"); }
    Viande_Parametres();
    static const ConfigReglageColonnes& config();

protected:
    void construire() override;
};
