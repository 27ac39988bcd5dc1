// The miscellaneous third parties: "\Propos\Admin\PropDiv.fic".
#include "contacts/ListeTiers.h"

namespace {
// Same pattern as the other address windows; only the name, caption, label, Tiers file and the two
// trailing numbers change.
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersDiv"), QStringLiteral("Tramivo - KESTRANE - Divers"), QStringLiteral("Divers"), Tiers::Divers, 1845, 5235);

class PropTiersDiv : public ListeTiers {
public:
    // The model's name, "PropTiersDiv", is the one PropTiers's "Divers Tiers" menu item asks for.
    static QString nom() { return Modele.nom; }
    PropTiersDiv() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersDiv)
