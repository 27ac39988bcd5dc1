/*
 * Builds the shared "MENU GENERAL" from a single table of module entries. installe adds the menu
 * and its Propositions submenu to a window's menu bar and files each entry by its proposition
 * flag. Each action looks up its window by name, shows it, then has the carrying window close once
 * the menu returns. entrees and entree give read access to the same table.
 */
#include "ui/ChangeModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Fenetre.h"

using ChangeModule::Entree;

namespace {
// The table order is the menu order within each menu. nom is what entree matches, and fenetre is
// the name passed to Fenetres::parNom.
const Entree Entrees[] = {
    {u"MenuProposExploitation", u"PropExpl", u"Exploitation", u"Exploitation", true},
    {u"MenuProposAdresses", u"PropTiers", u"Carnet d'adresses", u"Carnet d'adresses", true},
    {u"MenuProposAnimaux", u"PropAnim", u"Animaux", u"Animaux", true},
    {u"MenuProposSanitaire", u"PropSanit", u"Sanitaire", u"Sanitaire", true},
    {u"MenuIdentification", u"Identification", u"Identification", u"[Identification]", false},
    {u"MenuMouvements", u"Mouvements", u"Mouvements", u"[Mouvements]", false},
    {u"MenuRepro", u"Repro", u"Reproduction", u"[Repro]", false},
    {u"MenuSanitaire", u"Sanitaire", u"Sanitaire", u"[Sanitaire]", false},
    {u"MenuViande", u"Viande", u"Croissance - Engraissement", u"[Production]", false},
};

// The carrying window closes once the menu has returned: its menus go with it.
void ferme(Fenetre* porteur) {
    porteur->fermeAuRetour();
}

void ajoute(QMenu* menu, Fenetre* porteur, const Entree& e) {
    QAction* a = menu->addAction(QString::fromUtf16(e.legende));
    a->setObjectName(QString::fromUtf16(e.nom));
    const QString cible = QString::fromUtf16(e.fenetre);
    // The carrying window is the connection's context, so the connection goes away when that
    // window is destroyed.
    QObject::connect(a, &QAction::triggered, porteur, [porteur, cible] {
        Fenetre* f = Fenetres::parNom(cible);
        // An unknown window name leaves the carrying window open.
        if (!f) return;
        f->afficher();
        ferme(porteur);
    });
}
}  // namespace

std::span<const Entree> ChangeModule::entrees() {
    return Entrees;
}

const Entree* ChangeModule::entree(const QString& nom) {
    // The table is searched in order and the first entry with that name is returned.
    for (const Entree& e : Entrees)
        if (nom == e.nom) return &e;
    return nullptr;
}

QMenu* ChangeModule::installe(Fenetre* porteur, QMenuBar* barre) {
    QMenu* gen = barre->addMenu(QStringLiteral("MENU GENERAL"));
    gen->setObjectName(QStringLiteral("MenuGen"));
    // The name is set on both the submenu and the action that opens it, so either can be found by
    // it.
    gen->menuAction()->setObjectName(QStringLiteral("MenuGen"));
    QMenu* propos = gen->addMenu(QStringLiteral("Propositions"));
    propos->setObjectName(QStringLiteral("MenuPropos"));
    propos->menuAction()->setObjectName(QStringLiteral("MenuPropos"));
    for (const Entree& e : Entrees) ajoute(e.proposition ? propos : gen, porteur, e);
    gen->addSeparator();
    QAction* fermer = gen->addAction(QStringLiteral("Fermer"));
    fermer->setObjectName(QStringLiteral("MenuFermer"));
    QObject::connect(fermer, &QAction::triggered, porteur, [porteur] { ferme(porteur); });
    return gen;
}
