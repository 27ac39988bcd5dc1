/*
 * Builds the address book as a CoquilleListes from one table of seven address windows, each with
 * its menu item. construire then adds a disabled "Production Lait" item to the module menu that
 * the base built. The table and the windows' names must agree string for string.
 */
#include "contacts/PropTiers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// Each string must equal the nom() of one address window; PropTiersAdmin.cpp, for one, names its
// window "PropTiersAdmin".
const QString FournAnim = QStringLiteral("PropTiersFournAnim");
const QString CliAnim = QStringLiteral("PropTiersCliAnim");
const QString Sanit = QStringLiteral("PropTiersSanit");
const QString FournAlim = QStringLiteral("PropTiersFournAlim");
const QString FournDiv = QStringLiteral("PropTiersFournDiv");
const QString Admin = QStringLiteral("PropTiersAdmin");
const QString Div = QStringLiteral("PropTiersDiv");

CoquilleListes::Modele tableCoquille() {
    // The same seven names, in menu order, fill both of the model's last two fields.
    const QStringList listes{FournAnim, CliAnim, Sanit, FournAlim, FournDiv, Admin, Div};
    return {QStringLiteral("Tramivo - KESTRANE - Carnet d'adresses"),
            QColor(255, 192, 128),
            {{QStringLiteral("MenuFournAnim"), QStringLiteral("Fournisseurs d'animaux"), FournAnim},
             {QStringLiteral("MenuCliAnim"), QStringLiteral("Client d'animaux"), CliAnim},
             {QStringLiteral("MenuSanit"), QStringLiteral("Sanitaire"), Sanit},
             {QStringLiteral("MenuFournAlim"), QStringLiteral("Fournisseurs d'aliments"), FournAlim},
             {QStringLiteral("MenuFournDiv"), QStringLiteral("Fournisseurs divers"), FournDiv},
             {QStringLiteral("MenuAdmin"), QStringLiteral("Administrations"), Admin},
             {QStringLiteral("MenuDivTiers"), QStringLiteral("Divers Tiers"), Div}},
            listes,
            listes};
}
}  // namespace

PropTiers::PropTiers() : CoquilleListes(nom(), tableCoquille()) {}

void PropTiers::construire() {
    CoquilleListes::construire();
    // The module menu is found by its object name, so the base construire must run first; without
    // that menu nothing is added.
    QMenu* gen = barreMenus()->findChild<QMenu*>(QStringLiteral("MenuGen"));
    if (!gen) return;
    // The last separator found wins; with none, separateur stays null and insertAction appends the
    // item at the end of the menu.
    QAction* separateur = nullptr;
    for (QAction* a : gen->actions())
        if (a->isSeparator()) separateur = a;
    // Parented to the menu, which owns it.
    auto* lait = new QAction(QStringLiteral("Production Lait"), gen);
    lait->setObjectName(QStringLiteral("MenuLait"));
    lait->setEnabled(false);
    gen->insertAction(separateur, lait);
}

DECLARE_FENETRE(PropTiers)
