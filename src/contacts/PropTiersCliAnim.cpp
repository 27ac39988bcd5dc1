// The customers for animals, offered by the exit cards: "\Propos\Admin\PropCliAnim.fic".
#include "contacts/ListeTiers.h"

namespace {
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersCliAnim"), QStringLiteral("Tramivo - KESTRANE - Clients d'animaux"), QStringLiteral("Clients d'animaux"), Tiers::ClientsAnimaux, 345, 1725);

class PropTiersCliAnim : public ListeTiers {
public:
    static QString nom() { return Modele.nom; }
    PropTiersCliAnim() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersCliAnim)
