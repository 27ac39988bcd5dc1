/*
 * Builds and drives a herd-list window. construire lays out one grid wrapped in a GrilleTroupeau,
 * search frames over that grid, and a pop-up menu whose items sort, search or reload. Form_Load
 * fills the list. A double-click records the column in colonneChoisie_, and the sort and search
 * items then act on that column. The right button on the grid goes to SelectionTroupeau, which
 * subclasses supply. config_ is a reference, so the configuration must outlive the window.
 */
#include "ui/FenetreTroupeau.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <algorithm>

#include "platform/Horloge.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/CadresRecherche.h"
#include "ui/ChoisitAnimalGrille.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/Twips.h"

// Only a reference to the configuration is kept, so the caller must keep it alive for the window's
// whole life.
FenetreTroupeau::FenetreTroupeau(const QString& nom, const ConfigFenetreTroupeau& config) : Fenetre(nom), config_(config) {}

FenetreTroupeau::~FenetreTroupeau() = default;

// Goes through troupeau(), so the window is loaded before its grid is handed out.
Grille* FenetreTroupeau::Grid1() { return troupeau()->grille(); }
GrilleTroupeau* FenetreTroupeau::troupeau() {
    charger();
    return troupeau_.get();
}
QMenu* FenetreTroupeau::MenuFlot() {
    charger();
    return menu_;
}
CadresRecherche* FenetreTroupeau::cadres() {
    charger();
    return cadres_;
}

void FenetreTroupeau::construire() {
    setCaption(config_.legende);
    bordureFixe();
    QWidget* s = surface();
    Colore(s, config_.fond, Qt::white);
    auto* g = new Grille(s);
    g->setObjectName(QStringLiteral("Grid1"));
    Twips::place(g, 0, 0, config_.largeurGrille, config_.hauteurGrille);
    // The window owns the GrilleTroupeau through the unique_ptr; the grid widget itself is a child
    // of the surface.
    troupeau_ = std::make_unique<GrilleTroupeau>(g, nullptr, config_.troupeau);
    connect(g, &Grille::DblClick, this, &FenetreTroupeau::Grid1_DblClick);
    connect(g, &Grille::MouseDown, this, [this](Qt::MouseButton bouton, Qt::KeyboardModifiers, int, int) {
        if (bouton == Qt::RightButton) SelectionTroupeau();
    });
    // The search frames get the herd grid as their only target.
    cadres_ = new CadresRecherche(s, {troupeau_.get()}, nullptr, config_.cadres);

    menu_ = new QMenu(QStringLiteral("MenuFlottant"), s);
    menu_->setObjectName(config_.nomMenu);
    // Each menu item gets its object name from the configuration and triggers the given member
    // function on this window.
    auto action = [this](const QString& nom, const QString& texte, void (FenetreTroupeau::*f)()) {
        QAction* a = menu_->addAction(texte);
        a->setObjectName(nom);
        connect(a, &QAction::triggered, this, f);
    };
    action(config_.nomTriPlus, QStringLiteral("Tri croissant"), &FenetreTroupeau::TriCroissant);
    action(config_.nomTriMoins, QStringLiteral("Tri décroissant"), &FenetreTroupeau::TriDecroissant);
    menu_->addSeparator();
    action(config_.nomRecherche, QStringLiteral("Recherche"), &FenetreTroupeau::Recherche);
    menu_->addSeparator();
    action(config_.nomEnsemble, config_.texteEnsemble, &FenetreTroupeau::RemplitListeTroupeau);

    tailleClient(config_.largeurClient, config_.hauteurClient);
    move(Twips::px(config_.gauche), Twips::px(config_.haut));
}

void FenetreTroupeau::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    Module1.DateJour = Conversions::TexteDate(Horloge::aujourdhui());
    // Until a double-click picks a column, sorting and searching work on column 0.
    colonneChoisie_ = 0;
    RemplitListeTroupeau();
}

void FenetreTroupeau::Form_Unload(bool&) {
    // Uses cadres_ directly, so it relies on construire having already run.
    cadres_->FermeRecherches();
}

void FenetreTroupeau::RemplitListeTroupeau() {
    troupeau()->Recharge();
}

void FenetreTroupeau::Grid1_DblClick() {
    Grille* g = Grid1();
    // The column is recorded even when the menu is not shown. For example, with colonnesMenu {2,
    // 3}, a double-click on column 5 leaves colonneChoisie_ at 5 and returns at the next test.
    colonneChoisie_ = g->ColSel();
    const std::vector<int>& c = config_.colonnesMenu;
    if (!c.empty() && std::find(c.begin(), c.end(), colonneChoisie_) == c.end()) return;
    // When ChoisitAnimalGrille returns zero, the menu stays closed.
    if (ChoisitAnimalGrille(*g, colonneChoisie_, config_.animalCourant) == 0) return;
    menu_->popup(QCursor::pos());
}

void FenetreTroupeau::TriCroissant() {
    troupeau()->trie(colonneChoisie_, true);
}

void FenetreTroupeau::TriDecroissant() {
    troupeau()->trie(colonneChoisie_, false);
}

void FenetreTroupeau::Recherche() {
    // troupeau_ can be used directly here because cadres() has just gone through charger().
    cadres()->OuvreRecherche(*troupeau_, colonneChoisie_);
}
