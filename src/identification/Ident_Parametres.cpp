/*
 * Declares the column-settings window of the identification register as a ReglageColonnes driven
 * by one constant table. The table holds the caption, the settings file, 35 box labels, the count
 * of grid columns, and the word "Identification".
 */
#include "identification/Ident_Parametres.h"

namespace {
// Built on first call and kept for the program's life.
const ConfigReglageColonnes& config() {
    // 35 labels but 34 columns: the last box, "Voir les animaux sortis", has no column. The
    // register's grid reads the same file with nombreReglages 35 and colonnesReglees 34, so both
    // counts must change together.
    static const ConfigReglageColonnes c{
        QStringLiteral("Tramivo - KESTRANE - Paramètres d'affichage d' Identité des animaux"),
        QStringLiteral("\\Propos\\Paramètres\\IdentParamètres.fic"),
        {QStringLiteral("N° Identification"), QStringLiteral("Année"), QStringLiteral("Ordre"), QStringLiteral("Sexe"),
         QStringLiteral("Race"), QStringLiteral("Catégorie"), QStringLiteral("N° Mère"), QStringLiteral("Nom Mère"),
         QStringLiteral("Race Mère"), QStringLiteral("N° Père"), QStringLiteral("Nom Père"), QStringLiteral("Race Père"),
         QStringLiteral("Destination"), QStringLiteral("Naiss/Engr"), QStringLiteral("Nombre"), QStringLiteral("Lot"),
         QStringLiteral("Local 1"), QStringLiteral("Site - Bât"), QStringLiteral("Cause entrée"), QStringLiteral("Date entrée"),
         QStringLiteral("Origine"), QStringLiteral("Observation Entrée"), QStringLiteral("Date naissance"),
         QStringLiteral("Notification naissance"), QStringLiteral("Intervention naissance"), QStringLiteral("Observation naissance"),
         QStringLiteral("Age"), QStringLiteral("Sortie"), QStringLiteral("Date sortie"), QStringLiteral("Destination"),
         QStringLiteral("Notification sortie"), QStringLiteral("Passeport sortie"), QStringLiteral("Observation Sortie"),
         QStringLiteral("Photo"), QStringLiteral("Voir les animaux sortis")},
        34,
        QStringLiteral("Identification"),
    };
    return c;
}
}  // namespace

Ident_Parametres::Ident_Parametres() : ReglageColonnes(nom(), config()) {}

DECLARE_FENETRE(Ident_Parametres)
