/*
 * Opens a list window for a quick add and records its tag in Module1.ListeAppelee. Later, when the
 * caller is activated again, it reloads every combo registered under that tag and clears the tag
 * once one matched.
 */
#include "ui/AjoutRapide.h"

#include <QComboBox>

#include "store/Module1.h"
#include "ui/Fenetre.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"

bool AjoutRapide::ouvre(const QString& tag) {
    if (!OuvreFenetre(tag)) return false;
    Module1.ListeAppelee = tag;
    return true;
}

// The window is looked up first, so that the tag is already set when OuvreFenetre shows the
// window.
bool AjoutRapide::ouvre(const QString& fenetre, const QString& tag) {
    if (!Fenetres::parNom(fenetre)) return false;
    Module1.ListeAppelee = tag;
    OuvreFenetre(fenetre);
    return true;
}

bool AjoutRapide::rechargeApresAjout(const std::vector<Entree>& table) {
    const QString tag = Module1.ListeAppelee;
    bool trouve = false;
    for (const Entree& e : table) {
        // An empty tag matches no entry, so a caller activated with nothing pending changes
        // nothing.
        if (tag.isEmpty() || e.tag != tag) continue;
        trouve = true;
        QComboBox* c = e.combo();
        if (e.remplis) ListesChoix::rechargeEnGardant(c, e.remplis);
        else c->clear();
        if (e.apres) e.apres();
    }
    if (trouve) Module1.ListeAppelee.clear();
    return trouve;
}
