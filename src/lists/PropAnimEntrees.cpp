#include "lists/PropAnimEntrees.h"

#include "store/FichiersListes.h"

namespace {
// One-letter codes; the official items can be neither modified nor deleted.
const Liste::ModeleListe Modele{
    .nom = PropAnimEntrees::nom(),
    .titre = QStringLiteral("Entrées d'animaux"),
    .fichier = FichiersListes::Entrees,
    .fenetre = {1545, 4425, 2895, 4290},
    .longueurCode = 1,
    .separateur = QStringLiteral("  "),
    .filtreCode = ConventionsSaisie::Filtre::CodeLettre,
    .controleValeurCode = true,
    .controleCode = {.nonNul = false, .minimum = 1, .maximum = 1, .message = QStringLiteral("Veuillez renseigner le Code")},
    .suppression = Liste::Suppression::HorsOfficiels,
    .bipAvantRefusOfficiel = false,
    .etiquetteAjoutRapide = PropAnimEntrees::nom(),
    .reaffichees = Liste::listesReaffichees({PropAnimEntrees::nom()}),
};
}  // namespace

PropAnimEntrees::PropAnimEntrees() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimEntrees)
