#include "lists/PropAnimSorties.h"

#include "store/FichiersListes.h"

namespace {
// One-letter codes; the official items can be neither modified nor deleted.
const Liste::ModeleListe Modele{
    .nom = PropAnimSorties::nom(),
    .titre = QStringLiteral("Sorties d'animaux"),
    .fichier = FichiersListes::Sorties,
    .fenetre = {1845, 5130, 2880, 4290},
    .longueurCode = 1,
    .separateur = QStringLiteral("  "),
    .filtreCode = ConventionsSaisie::Filtre::CodeLettre,
    .controleValeurCode = true,
    .controleCode = {.nonNul = false, .minimum = 1, .maximum = 1, .message = QStringLiteral("Veuillez renseigner le Code")},
    .suppression = Liste::Suppression::HorsOfficiels,
    .bipAvantRefusOfficiel = false,
    .etiquetteAjoutRapide = PropAnimSorties::nom(),
    .reaffichees = Liste::listesReaffichees({PropAnimSorties::nom()}),
};
}  // namespace

PropAnimSorties::PropAnimSorties() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimSorties)
