// The miscellaneous suppliers, transporters among them: "\Propos\Admin\PropFournDiv.fic".
#include "contacts/ListeTiers.h"

namespace {
// Model for the miscellaneous suppliers; unlike the animal suppliers it passes no trailing true,
// so no reference is demanded.
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersFournDiv"), QStringLiteral("Tramivo - KESTRANE - Fournisseurs divers"), QStringLiteral("Fournisseurs divers"), Tiers::FournisseursDivers, 1245, 3825);

class PropTiersFournDiv : public ListeTiers {
public:
    // Returns "PropTiersFournDiv", the name the address book's menu and cascade use for this list.
    static QString nom() { return Modele.nom; }
    PropTiersFournDiv() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersFournDiv)
