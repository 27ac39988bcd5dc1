#include "ui/ChangeModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Fenetre.h"

namespace {
struct Entree {
    const char16_t* nom;
    const char16_t* texte;
    const char16_t* fenetre;
};
const Entree Propositions[] = {
    {u"MenuProposExploitation", u"Exploitation", u"PropExpl"},
    {u"MenuProposAdresses", u"Carnet d'adresses", u"PropTiers"},
    {u"MenuProposAnimaux", u"Animaux", u"PropAnim"},
    {u"MenuProposSanitaire", u"Sanitaire", u"PropSanit"},
};
const Entree Modules[] = {
    {u"MenuIdentification", u"Identification", u"Identification"},
    {u"MenuMouvements", u"Mouvements", u"Mouvements"},
    {u"MenuRepro", u"Reproduction", u"Repro"},
    {u"MenuSanitaire", u"Sanitaire", u"Sanitaire"},
    {u"MenuViande", u"Croissance - Engraissement", u"Viande"},
};

// The carrying window closes once the menu has returned: its menus go with it.
void ferme(Fenetre* porteur) {
    QMetaObject::invokeMethod(porteur, [porteur] { porteur->decharger(); }, Qt::QueuedConnection);
}

void ajoute(QMenu* menu, Fenetre* porteur, const Entree& e) {
    QAction* a = menu->addAction(QString::fromUtf16(e.texte));
    a->setObjectName(QString::fromUtf16(e.nom));
    const QString cible = QString::fromUtf16(e.fenetre);
    QObject::connect(a, &QAction::triggered, porteur, [porteur, cible] {
        Fenetre* f = Fenetres::parNom(cible);
        if (!f) return;
        f->afficher();
        ferme(porteur);
    });
}
}  // namespace

QMenu* ChangeModule::installe(Fenetre* porteur, QMenuBar* barre) {
    QMenu* gen = barre->addMenu(QStringLiteral("MENU GENERAL"));
    gen->setObjectName(QStringLiteral("MenuGen"));
    gen->menuAction()->setObjectName(QStringLiteral("MenuGen"));
    QMenu* propos = gen->addMenu(QStringLiteral("Propositions"));
    propos->setObjectName(QStringLiteral("MenuPropos"));
    propos->menuAction()->setObjectName(QStringLiteral("MenuPropos"));
    for (const Entree& e : Propositions) ajoute(propos, porteur, e);
    for (const Entree& e : Modules) ajoute(gen, porteur, e);
    gen->addSeparator();
    QAction* fermer = gen->addAction(QStringLiteral("Fermer"));
    fermer->setObjectName(QStringLiteral("MenuFermer"));
    QObject::connect(fermer, &QAction::triggered, porteur, [porteur] { ferme(porteur); });
    return gen;
}
