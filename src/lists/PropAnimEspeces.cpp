#include "lists/PropAnimEspeces.h"

#include "store/FichiersListes.h"

namespace {
// One-letter codes; the official items can be neither modified nor deleted.
const Liste::ModeleListe Modele{
    .nom = PropAnimEspeces::nom(),
    .titre = QStringLiteral("Espèces élevées"),
    .fichier = FichiersListes::Especes,
    .fenetre = {45, 1035, 2880, 4290},
    .longueurCode = 1,
    .separateur = QStringLiteral("  "),
    .filtreCode = ConventionsSaisie::Filtre::CodeLettre,
    .controleValeurCode = false,
    .controleCode = {.nonNul = false, .minimum = 1, .maximum = 1, .message = QStringLiteral("Veuillez renseigner le Code")},
    .suppression = Liste::Suppression::HorsOfficiels,
    .bipAvantRefusOfficiel = true,
    .etiquetteAjoutRapide = PropAnimEspeces::nom(),
    .reaffichees = Liste::listesReaffichees({PropAnimEspeces::nom()}),
};
}  // namespace

PropAnimEspeces::PropAnimEspeces() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimEspeces)
