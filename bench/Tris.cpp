// The first sort and the first search of each register after its opening, as the farmer meets
// them: the register opened as its opening scenario opens it and filled, a cell of its grid
// double-clicked (and, for a search, the pop-up item "Recherche" chosen and its frame filled),
// untimed; then the pop-up item "Tri croissant" or the frame's "Chercher", timed until the register
// is painted again. Each is one row of a table over the registers' openings.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "Ouvertures.h"
#include "ui/Fenetre.h"

namespace Ouvertures {
namespace {
// A register's grid and the names of its pop-up items.
struct GrilleRegistre {
    const char16_t* ouverture;  // the opening scenario that shows the register
    const char16_t* nom;        // the grid
    const char16_t* tri;        // "Tri croissant"
    const char16_t* recherche;  // "Recherche"
};
constexpr GrilleRegistre Identification{u"Identification", u"Grid1", u"MenuTitresTriPlus", u"MenuTitresRecherche"};
constexpr GrilleRegistre Evenements{u"Repro", u"Grid1", u"MenuFlotTriPlus", u"MenuFlotRecherche"};
constexpr GrilleRegistre Femelles{u"Repro", u"Grid2", u"MenuFlotTriPlus2", u"MenuFlotRecherche2"};
constexpr GrilleRegistre Actes{u"Sanitaire", u"Grid1", u"MenuFlotTriPlus", u"MenuFlotRecherche"};
constexpr GrilleRegistre Lot{u"Mouvements_Lot0", u"Grid1", u"MenuTitresTriPlus", u"MenuTitresRecherche"};
constexpr GrilleRegistre Elevage{u"Mouvements_Troupeau", u"Grid1", u"MenuTitresTriPlus", u"MenuTitresRecherche"};
constexpr GrilleRegistre Pesees{u"Viande", u"Grid1", u"MenuFlotTriPlus", u"MenuFlotRecherche"};
constexpr GrilleRegistre AnimauxPesees{u"Viande_ListeTroupeau", u"Grid1", u"MenuFlotTriPlus", u"MenuFlotRecherche"};

// One sort (`cadre` 0) or one search: the column double-clicked on the first row, and for a search
// the frame whose "Chercher" is clicked and what is entered in it first (a text box's text, an
// option clicked, or the item of a choice list selected).
struct Cas {
    const char16_t* nom;
    GrilleRegistre grille;
    int colonne;
    int cadre = 0;
    std::vector<std::pair<const char16_t*, const char16_t*>> saisies = {};
};

// The search frame filled: a text box takes its text, a choice list has the item of that text
// (spaces around it aside) selected, an option is clicked.
bool saisit(Fenetre* f, const QString& nom, const QString& valeur) {
    if (auto* b = f->findChild<QAbstractButton*>(nom)) {
        b->click();
        return true;
    }
    if (auto* e = f->findChild<QLineEdit*>(nom)) {
        e->setText(valeur);
        return true;
    }
    auto* l = f->findChild<QListWidget*>(nom);
    if (!l) return false;
    bool trouve = false;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().trimmed() == valeur) {
            l->item(i)->setSelected(true);
            trouve = true;
        }
    return trouve;
}

Scenario scenarioDe(const Cas& c) {
    const QString nom = QString::fromUtf16(c.grille.ouverture);
    const auto& ouvertures = scenarios();
    const auto ouverture = std::find_if(ouvertures.begin(), ouvertures.end(), [&nom](const Scenario& o) { return o.nom == nom; });
    if (ouverture == ouvertures.end()) return {};
    Scenario s = *ouverture;
    s.nom = QString::fromUtf16(c.nom);
    s.grille = QString::fromUtf16(c.grille.nom);
    // The register opened as its opening does.
    s.preparation.push_back([o = *ouverture] { return declenche(o); });
    const QString grille = s.grille, tri = QString::fromUtf16(c.grille.tri), recherche = QString::fromUtf16(c.grille.recherche);
    const int colonne = c.colonne;
    s.preparation.push_back([fenetre = s.fenetre, grille, colonne] { return doubleClic(Fenetres::parNom(fenetre), grille, 0, colonne); });
    s.porteur = s.fenetre;
    s.genre = Genre::Action;
    s.action = tri;
    if (c.cadre > 0) {
        std::vector<std::pair<QString, QString>> saisies;
        for (const auto& [nom, valeur] : c.saisies) saisies.emplace_back(QString::fromUtf16(nom), QString::fromUtf16(valeur));
        s.preparation.push_back([fenetre = s.fenetre, recherche, saisies] {
            Fenetre* f = Fenetres::parNom(fenetre);
            auto* a = f ? f->findChild<QAction*>(recherche) : nullptr;
            if (!a) return false;
            fermeMenus(f);
            a->trigger();
            for (const auto& [nom, valeur] : saisies)
                if (!saisit(f, nom, valeur)) return false;
            return true;
        });
        s.genre = Genre::Bouton;
        s.action = QStringLiteral("CommandChercher(%1)").arg(c.cadre);
    }
    return s;
}

// The sorts: a number, a text, a date and an age in the identification register; a date (or a
// text) in each of the others. The searches: the sex "F" among the animals, a date from
// 01/09/2025 to the working date (preset) among the events, acts and weighings, the category
// "Truies" among the animals weighed.
std::vector<Scenario> table() {
    constexpr std::pair<const char16_t*, const char16_t*> depuisSeptembre{u"MaskEdBoxDate(0)", u"01/09/2025"},
        femelles{u"Option4(1)", u""};
    const Cas cas[] = {
        {u"Identification_Nb", Identification, 15},
        {u"Identification_NIdentification", Identification, 1},
        {u"Identification_Naissance", Identification, 23},
        {u"Identification_Age", Identification, 27},
        {u"Identification_Sexe", Identification, 4, 4, {femelles}},
        {u"Repro_IST", Evenements, 9},
        {u"Repro_IST_Recherche", Evenements, 9, 8, {depuisSeptembre}},
        {u"Repro_DernEven", Femelles, 9},
        {u"Repro_DernEven_Recherche", Femelles, 9, 8, {depuisSeptembre}},
        {u"Sanitaire_NIdentification", Actes, 2},
        {u"Sanitaire_DateInter", Actes, 6},
        {u"Sanitaire_DateInter_Recherche", Actes, 6, 8, {depuisSeptembre}},
        {u"Mouvements_Lot0_NIdentification", Lot, 1},
        {u"Mouvements_Lot0_Sexe", Lot, 4, 4, {femelles}},
        {u"Mouvements_Troupeau_Naissance", Elevage, 23},
        {u"Mouvements_Troupeau_Sexe", Elevage, 4, 4, {femelles}},
        {u"Viande_Ecart", Pesees, 11},
        {u"Viande_Date", Pesees, 5},
        {u"Viande_Date_Recherche", Pesees, 5, 8, {depuisSeptembre}},
        {u"Viande_ListeTroupeau_NIdentification", AnimauxPesees, 1},
        {u"Viande_ListeTroupeau_Categorie", AnimauxPesees, 4, 5, {{u"ListeRecherches", u"Truies"}}},
    };
    std::vector<Scenario> t;
    for (const Cas& c : cas) t.push_back(scenarioDe(c));
    return t;
}
}  // namespace

const std::vector<Scenario>& tris() {
    static const std::vector<Scenario> t = table();
    return t;
}
}  // namespace Ouvertures
