// The farm's sites and livestock buildings, "\Propos\Admin\PropBat.fic": the address list window
// with fields of its own. The site is the key; its index (Reference) is a field the user never
// sees; the surface takes digits, a point (a comma becomes one) and blanks.
#include "contacts/ListeTiers.h"

namespace {
using ConventionsSaisie::Filtre;

ModeleTiers modele() {
    ModeleTiers m;
    m.nom = QStringLiteral("PropExplBat");
    m.titre = QStringLiteral("Tramivo - KESTRANE - Sites &  Bâtiments d'élevage");
    m.fichier = Tiers::Batiments;
    m.fenetre = {1245, 6330, 13350, 5070};
    m.champs = {
        {0, QStringLiteral(" Site           "), {120, 3240, 1335, 255}, {1440, 3240, 1005, 285}, 10},
        {1, QStringLiteral(" Ind. Site"), {8520, 3240, 1215, 255}, {9720, 3240, 1005, 285}, 10, Filtre::Aucun, false, false},
        {2, QStringLiteral("Bâtiment / Place"), {2760, 3240, 1575, 255}, {4320, 3240, 3800, 285}, 30},
        {3, QStringLiteral(" Note 1"), {120, 3720, 1335, 255}, {1440, 3720, 3800, 285}, 40},
        {4, QStringLiteral(" Surface"), {5880, 3720, 1215, 255}, {7080, 3720, 975, 285}, 5, Filtre::Surface, true},
        {5, QStringLiteral(" Note 2"), {8280, 3720, 1095, 255}, {9360, 3720, 3800, 285}, 40},
    };
    m.colonnes = {{-1, QString(), 0},
                  {0, QStringLiteral("Site"), 800},
                  {1, QStringLiteral("Ordre"), 0},
                  {2, QStringLiteral("Bâtiment/Place"), 3000},
                  {3, QStringLiteral("Note 1"), 3000},
                  {4, QStringLiteral("Surface"), 800},
                  {5, QStringLiteral("Note 2"), 3000},
                  {11, QStringLiteral("Observation"), 12000, false}};
    m.indexEtiquetteObs = 10;
    m.etiquetteObs = {120, 4200, 1215, 255};
    m.champObs = {1320, 4200, 10335, 735};
    m.bouton = {12000, 4560, 975, 375};
    m.refus = QStringLiteral("Veuillez compléter la fiche");
    m.prerempli = QStringLiteral("FR");
    m.plan = true;
    return m;
}
const ModeleTiers Modele = modele();

class PropExplBat : public ListeTiers {
public:
    static QString nom() { return Modele.nom; }
    PropExplBat() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropExplBat)
