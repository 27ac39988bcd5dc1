// The feed suppliers: "\Propos\Admin\PropFournAlim.fic".
#include "contacts/ListeTiers.h"

namespace {
// One model for the feed suppliers, built from name, caption, label, Tiers file and two numbers
// proper to this window.
const ModeleTiers Modele = ListeTiers::adresses(QStringLiteral("PropTiersFournAlim"), QStringLiteral("Tramivo - KESTRANE - Fournisseurs d'aliments"), QStringLiteral("Fournisseurs d'aliments"), Tiers::FournisseursAliments, 945, 3135);

class PropTiersFournAlim : public ListeTiers {
public:
    // Must stay "PropTiersFournAlim", the name the address book's "Fournisseurs d'aliments" item
    // uses to show this list.
    static QString nom() { return Modele.nom; }
    PropTiersFournAlim() : ListeTiers(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropTiersFournAlim)
