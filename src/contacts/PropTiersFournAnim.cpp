// The animal suppliers, offered by the entry cards; the reference (their farm number) is required: "\Propos\Admin\PropFournAnim.fic".
#include "contacts/ListeTiers.h"

namespace {
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersFournAnim"), QStringLiteral("Tramivo - KESTRANE - Fournisseurs d'animaux"), QStringLiteral("Fournisseurs animaux"), Tiers::FournisseursAnimaux, 45, 1035, true);

class PropTiersFournAnim : public ListeTiers {
public:
    static QString nom() { return Modele.nom; }
    PropTiersFournAnim() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersFournAnim)
