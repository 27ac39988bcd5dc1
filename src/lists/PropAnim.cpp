/*
 * Runs the shell of the animal reference lists. Its menu items either open one list window after
 * hiding the others, or open all nine. While open, it sets Module1.ListeAppelee to its name and
 * opens its lists through the shell. On unload it clears that tag before the base class closes the
 * listed windows, including the entry and exit reason lists.
 */
#include "lists/PropAnim.h"

#include "store/Module1.h"
#include "ui/Navigation.h"

namespace {
// Window names shared by the menu table, listes() and ToutAfficher.
const QString Especes = QStringLiteral("PropAnimEspèces");
const QString Types = QStringLiteral("PropAnimTypes");
const QString Races = QStringLiteral("PropAnimRaces");
const QString Categ = QStringLiteral("PropAnimCateg");
const QString ReproMales = QStringLiteral("PropAnimReproMâles");
const QString ReproFem = QStringLiteral("PropAnimReproFem");
const QString Lots = QStringLiteral("PropAnimLots");
const QString Viande = QStringLiteral("PropAnimViande");
const QString Plan = QStringLiteral("PropAnimPlan");

// "[Tout afficher]" names no window: the shell shows them all.
CoquilleListes::Modele tableCoquille() {
    // Caption, background colour, then menu items as name, text and window.
    return {QStringLiteral("Tramivo - KESTRANE - Propositions -  Animaux"),
            QColor(255, 192, 128),
            {{QStringLiteral("MenuToutAffich"), QStringLiteral("[Tout afficher]"), QString()},
             {QStringLiteral("MenuEspèces"), QStringLiteral("Espèces"), Especes},
             {QStringLiteral("MenuTypes"), QStringLiteral("Types"), Types},
             {QStringLiteral("MenuRaces"), QStringLiteral("Races"), Races},
             {QStringLiteral("MenuCateg"), QStringLiteral("Catégories"), Categ},
             {QStringLiteral("MenuReproMâles"), QStringLiteral("Repro Mâles"), ReproMales},
             {QStringLiteral("MenuReproFem"), QStringLiteral("Repro Femelles"), ReproFem},
             {QStringLiteral("MenuLots"), QStringLiteral("Lots"), Lots},
             {QStringLiteral("MenuPropViande"), QStringLiteral("Croissance - Engraissement"), Viande},
             {QStringLiteral("MenuPlan"), QStringLiteral("Plan"), Plan}},
            PropAnim::listes(),
            // The entry and exit reasons, which other list windows show, close with the shell: no
            // list window outlives it with edits not yet written.
            {Categ, Especes, Lots, Types, Races, ReproMales, ReproFem, Viande, Plan,
             QStringLiteral("PropAnimEntrées"), QStringLiteral("PropAnimSorties")}};
}
}  // namespace

PropAnim::PropAnim() : CoquilleListes(nom(), tableCoquille()) {}

const QStringList& PropAnim::listes() {
    // Shell opening order; it differs from the menu order, which ToutAfficher follows.
    static const QStringList l{Especes, ReproMales, ReproFem, Types, Races, Categ, Lots, Viande, Plan};
    return l;
}

void PropAnim::Form_Load() {
    // Set before the lists open, so they can see which shell called them.
    Module1.ListeAppelee = nom();
    OuvreListesCoquille();
}

void PropAnim::choisit(const Element& e) {
    // An item without a window is "[Tout afficher]". Only "Repro Mâles" keeps the plan window
    // visible beside it.
    if (e.fenetre.isEmpty())
        ToutAfficher();
    else
        AfficheListe(e.fenetre, e.fenetre == ReproMales);
}

void PropAnim::AfficheListe(const QString& fenetre, bool gardePlan) {
    for (const QString& n : listes()) {
        if (gardePlan && n == Plan) continue;
        // Only list windows already found are hidden; any not yet opened are left alone.
        if (Fenetre* f = Fenetres::trouve(n)) f->masquer();
    }
    // The chosen window is opened after the others are hidden, so it is not hidden itself.
    OuvreFenetre(fenetre);
}

void PropAnim::ToutAfficher() {
    for (const QString& n : {Especes, Types, Races, Categ, ReproMales, ReproFem, Lots, Viande, Plan}) OuvreFenetre(n);
}

// The tag is emptied first, so that the list windows closed here do not show one another again.
void PropAnim::Form_Unload(bool& annule) {
    Module1.ListeAppelee.clear();
    CoquilleListes::Form_Unload(annule);
}

DECLARE_FENETRE(PropAnim)
