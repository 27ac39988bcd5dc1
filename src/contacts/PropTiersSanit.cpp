// The health contacts, offered by the health and reproduction windows: "\Propos\Admin\PropSanit.fic".
#include "contacts/ListeTiers.h"

namespace {
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersSanit"), QStringLiteral("Tramivo - KESTRANE - Tiers Sanitaire"), QStringLiteral("Sanitaire"), Tiers::Sanitaires, 645, 2430);

class PropTiersSanit : public ListeTiers {
public:
    static QString nom() { return Modele.nom; }
    PropTiersSanit() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersSanit)
