// The address book and the farm: their captions, their windows opened and closed with them, their
// menus, and the main window's items that open them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "BancContacts.h"
#include "app/Agenda.h"

namespace {
class Coquilles : public BancContacts {
protected:
    static bool chargee(const QString& nom) {
        Fenetre* f = Fenetres::trouve(nom);
        return f && f->estChargee();
    }
    const QStringList listes{"PropTiersFournAnim", "PropTiersCliAnim", "PropTiersSanit", "PropTiersFournAlim",
                             "PropTiersFournDiv",  "PropTiersAdmin",   "PropTiersDiv"};
    const QStringList ferme{"PropExplAdmin", "PropExplAnim", "PropExplBat"};
};
}  // namespace

TEST_F(Coquilles, CarnetDAdresses) {
    Fenetre* c = ouvre(QStringLiteral("PropTiers"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Tramivo - KESTRANE - Carnet d'adresses - Ferme du Bois"));
    QStringList barre;
    for (QAction* a : c->barreMenus()->actions()) barre << a->text();
    EXPECT_EQ(barre, QStringList({"MENU GENERAL", "Fournisseurs d'animaux", "Client d'animaux", "Sanitaire", "Fournisseurs d'aliments",
                                  "Fournisseurs divers", "Administrations", "Divers Tiers", "Aide"}));
    for (const QString& n : listes) EXPECT_TRUE(Fenetres::trouve(n) && Fenetres::trouve(n)->isVisible()) << n.toStdString();
    // Each list keeps its own caption.
    EXPECT_EQ(Fenetres::trouve(QStringLiteral("PropTiersAdmin"))->windowTitle(),
              QStringLiteral("Tramivo - KESTRANE - Administrations - Ferme du Bois"));
    // "Production Lait" stands greyed before the separator.
    QAction* lait = c->findChild<QAction*>(QStringLiteral("MenuLait"));
    ASSERT_NE(lait, nullptr);
    EXPECT_FALSE(lait->isEnabled());
    QStringList gen;
    for (QAction* a : c->findChild<QMenu*>(QStringLiteral("MenuGen"))->actions()) gen << a->text();
    EXPECT_EQ(gen, QStringList({"Propositions", "Identification", "Mouvements", "Reproduction", "Sanitaire",
                                "Croissance - Engraissement", "Production Lait", "", "Fermer"}));

    // A list closed by hand opens again from its item; "Fermer" closes the others and the shell.
    Fenetres::trouve(QStringLiteral("PropTiersAdmin"))->decharger();
    declenche(c, QStringLiteral("MenuAdmin"));
    EXPECT_TRUE(chargee(QStringLiteral("PropTiersAdmin")));
    Fenetres::trouve(QStringLiteral("PropTiersSanit"))->decharger();
    declenche(c, QStringLiteral("MenuFermer"));
    EXPECT_TRUE(attends([&] { return !c->estChargee(); }));
    for (const QString& n : listes) EXPECT_FALSE(chargee(n)) << n.toStdString();
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(Coquilles, ExploitationEtChangementDeModule) {
    Fenetre* c = ouvre(QStringLiteral("PropExpl"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Tramivo - KESTRRANE -  Exploitation - Ferme du Bois"));
    for (const QString& n : ferme) EXPECT_TRUE(chargee(n)) << n.toStdString();
    // "Carnet d'adresses" opens the address book first, then the farm closes with its windows.
    declenche(c, QStringLiteral("MenuProposAdresses"));
    EXPECT_TRUE(attends([&] { return !c->estChargee(); }));
    for (const QString& n : ferme) EXPECT_FALSE(chargee(n)) << n.toStdString();
    EXPECT_TRUE(chargee(QStringLiteral("PropTiers")));
    for (const QString& n : listes) EXPECT_TRUE(chargee(n)) << n.toStdString();
    // Its own item closes the address book.
    declenche(Fenetres::trouve(QStringLiteral("PropTiers")), QStringLiteral("MenuProposAdresses"));
    EXPECT_TRUE(attends([&] { return !chargee(QStringLiteral("PropTiers")); }));
}

TEST_F(Coquilles, MenusDeLaFenetrePrincipale) {
    Agenda& a = demarre();
    declenche(&a, QStringLiteral("MenuProposExploitation"));
    EXPECT_TRUE(attends([&] { return chargee(QStringLiteral("PropExpl")); }));
    declenche(&a, QStringLiteral("MenuProposAdresses"));
    EXPECT_TRUE(attends([&] { return chargee(QStringLiteral("PropTiers")); }));
    EXPECT_TRUE(a.estChargee());
    // The identification register's "Etat de l'élevage" opens the livestock summary.
    Fenetre* registre = ouvre(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    declenche(registre, QStringLiteral("MenuEtatTroupeau"));
    EXPECT_TRUE(chargee(QStringLiteral("PropExplAnim")));
}
