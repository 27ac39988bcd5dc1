/*
 * Builds the shared template for one-letter-code lists from a window name, title, file and
 * geometry. The code is one character, checked by the CodeLettre filter, and must be exactly one
 * character long. Official items are protected. The window's own name serves as the quick-add
 * label and as the argument for the lists shown again.
 */
#include "lists/ListeCodeLettre.h"

// nonNul false with minimum and maximum 1 checks the length, not a numeric value.
Liste::ModeleListe ListeCodeLettre::modele(const QString& nom, const QString& titre, const QString& fichier, const Liste::Rect& fenetre) {
    return {
        .nom = nom,
        .titre = titre,
        .fichier = fichier,
        .fenetre = fenetre,
        .longueurCode = 1,
        .separateur = QStringLiteral("  "),
        .filtreCode = ConventionsSaisie::Filtre::CodeLettre,
        .controleValeurCode = true,
        .controleCode = {.nonNul = false, .minimum = 1, .maximum = 1, .message = QStringLiteral("Veuillez renseigner le Code")},
        .suppression = Liste::Suppression::HorsOfficiels,
        .bipAvantRefusOfficiel = false,
        .etiquetteAjoutRapide = nom,
        .reaffichees = Liste::listesReaffichees({nom}),
    };
}
