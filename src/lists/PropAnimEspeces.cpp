#include "lists/PropAnimEspeces.h"

#include "lists/ListeCodeLettre.h"
#include "store/FichiersListes.h"

namespace {
const Liste::ModeleListe Modele = [] {
    Liste::ModeleListe m =
        ListeCodeLettre::modele(PropAnimEspeces::nom(), QStringLiteral("Espèces élevées"), FichiersListes::Especes, {45, 1035, 2880, 4290});
    // The code is not checked as it is left; refusing an official item beeps first.
    m.controleValeurCode = false;
    m.bipAvantRefusOfficiel = true;
    return m;
}();
}  // namespace

PropAnimEspeces::PropAnimEspeces() : FenetreListe(Modele) {}

DECLARE_FENETRE(PropAnimEspeces)
