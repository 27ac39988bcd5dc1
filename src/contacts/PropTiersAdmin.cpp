// The administrations: "\Propos\Admin\PropTiers.fic".
#include "contacts/ListeTiers.h"

namespace {
// Built once from the window name, caption, list label and Tiers file; the two trailing numbers
// differ for each of the seven address windows.
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersAdmin"), QStringLiteral("Tramivo - KESTRANE - Administrations"), QStringLiteral("Administration"), Tiers::Administration, 1545, 4530);

class PropTiersAdmin : public ListeTiers {
public:
    // Returns the model's name, so the declared window and its model never disagree.
    static QString nom() { return Modele.nom; }
    PropTiersAdmin() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersAdmin)
