#include "Ouvertures.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <utility>

#include "Generateur.h"
#include "store/Chemins.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FicheMedicament.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FicheViande.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace Ouvertures {
namespace {
// The benchmark registers its measures from this table while the program's statics are still
// being built: a scenario's name and folder are literals, never statics of this file or another.
// Its files, which only the measuring program reads, may come from the store's statics.
constexpr QLatin1StringView Grid1("Grid1");
constexpr QLatin1StringView Identification("Identification");
// The litter of the litter folder (see Generateur::portee), and a breeding female of it.
constexpr int LaPortee = 3;
constexpr int UneTruie = 1;

// The registers' folder: that many animals, reproduction events, health acts and weighings, and
// as many movements of 300 lots.
void registres(int n) {
    Generateur::animaux(n);
    Generateur::evenements(n);
    Generateur::actes(n);
    Generateur::pesees(n, QDate(2026, 3, 14));
    Generateur::lots(300, n);
}

// A scenario on a folder of its own kind; the rest is set by the caller.
Scenario surDossier(const QString& nom, const QString& dossier, std::function<void(int)> remplit, const QString& fenetre,
                    const QStringList& fichiers) {
    Scenario s;
    s.nom = nom;
    s.dossier = dossier;
    s.remplit = std::move(remplit);
    s.fenetre = fenetre;
    s.grille = Grid1;
    s.fichiers = fichiers;
    return s;
}

// A window of the registers' folder opened by an item of the main window's menus or of a
// register's (or, its genre changed, by a button).
Scenario parMenu(const QString& nom, const QStringList& avant, const QString& porteur, const QString& action,
                 const QString& fenetre, const QStringList& fichiers) {
    Scenario s = surDossier(nom, QStringLiteral("registres"), registres, fenetre, fichiers);
    s.avant = avant;
    s.porteur = porteur;
    s.action = action;
    return s;
}

bool declencheAction(Fenetre* porteur, const QString& nom) {
    auto* a = porteur->findChild<QAction*>(nom);
    if (!a) return false;
    fermeMenus(porteur);
    a->trigger();
    return true;
}

// The user double-clicks the row of record `numero` (its first column) in the grid of a window
// shown; the pop-up menu that opens is closed again, as choosing one of its items closes it.
bool choisitFiche(const QString& fenetre, const QString& grille, int numero) {
    Fenetre* f = Fenetres::parNom(fenetre);
    auto* g = f ? f->findChild<Grille*>(grille) : nullptr;
    if (!g) return false;
    const QString texte = QString::number(numero);
    for (int l = g->FixedRows(); l < g->Rows(); ++l) {
        if (g->TextMatrix(l, 0).trimmed() != texte) continue;
        if (!doubleClic(f, grille, l - g->FixedRows())) return false;
        fermeMenus(f);
        return true;
    }
    return false;
}

// A list window of a reference-list shell, opened again by the shell's menu item after the user
// closed it (the shell shows all its lists as it opens: the item only shows a list it holds).
Scenario parCoquille(Scenario s, const QString& coquille, const QString& item) {
    s.avant = {coquille};
    s.preparation = {[fenetre = s.fenetre] {
        Fenetre* f = Fenetres::parNom(fenetre);
        return f && f->decharger();
    }};
    s.porteur = coquille;
    s.action = item;
    return s;
}

std::vector<Scenario> table() {
    const QString agenda = QStringLiteral("Agenda");
    const QStringList animaux{Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties};
    std::vector<Scenario> t{
        parMenu(Identification, {}, agenda, QStringLiteral("MenuIdentification"), Identification, animaux),
        parMenu(QStringLiteral("Repro"), {}, agenda, QStringLiteral("MenuRepro"), QStringLiteral("Repro"),
                animaux + QStringList{Repros::Fichier.fichier}),
        parMenu(QStringLiteral("Sanitaire"), {}, agenda, QStringLiteral("MenuSanitaire"), QStringLiteral("Sanitaire"),
                {Medic::Actes.fichier}),
        parMenu(QStringLiteral("Sanitaire_Carnet"), {QStringLiteral("Sanitaire")}, QStringLiteral("Sanitaire"),
                QStringLiteral("MenuCarnetSanitaire"), QStringLiteral("Sanitaire_Carnet"), {Medic::Actes.fichier}),
        parMenu(QStringLiteral("Viande"), {}, agenda, QStringLiteral("MenuViande"), QStringLiteral("Viande"),
                {Viandes::Pesees.fichier}),
        parMenu(QStringLiteral("Mouvements"), {}, agenda, QStringLiteral("MenuMouvements"), QStringLiteral("Mouvements"),
                {Lots::Fichier.fichier, Lots::Mouvements.fichier}),
    };

    // The growth register's herd picker: its "Elevage" button.
    Scenario picker = parMenu(QStringLiteral("Viande_ListeTroupeau"), {QStringLiteral("Viande")}, QStringLiteral("Viande"),
                              QStringLiteral("Command0(0)"), QStringLiteral("Viande_ListeTroupeau"),
                              {Animaux::Identites.fichier, Viandes::Pesees.fichier});
    picker.genre = Genre::Bouton;
    t.push_back(picker);

    // The animal list of a lot: lot 1 (every animal of the folder) double-clicked in the lot
    // register, then its pop-up item "Liste des Animaux du Lot".
    const QString lots = QStringLiteral("listes de lots");
    Scenario lot = surDossier(QStringLiteral("Mouvements_Lot0"), lots, Generateur::animauxEnLot, QStringLiteral("Mouvements_Lot0"),
                              animaux);
    lot.avant = {QStringLiteral("Mouvements")};
    lot.preparation = {[] { return choisitFiche(QStringLiteral("Mouvements"), Grid1, 1); }};
    lot.porteur = QStringLiteral("Mouvements");
    lot.action = QStringLiteral("MenuFlotAnimLot");
    t.push_back(lot);

    // The whole-herd list, which no window opens.
    Scenario elevage = surDossier(QStringLiteral("Mouvements_Troupeau"), lots, Generateur::animauxEnLot,
                                  QStringLiteral("Mouvements_Troupeau"), animaux);
    elevage.genre = Genre::ParNom;
    t.push_back(elevage);

    // The breeding-female and boar lists, as many cards in each.
    const auto reproducteurs = [](int n) {
        Generateur::reproducteurs(Reproducteurs::Femelles, n, QStringLiteral("F"));
        Generateur::reproducteurs(Reproducteurs::Verrats, n, QStringLiteral("V"));
    };
    const QStringList cartes{Reproducteurs::Femelles.fichier, Reproducteurs::Verrats.fichier};
    const QString propAnim = QStringLiteral("PropAnim");
    for (const auto& [fenetre, item] : {std::pair{QStringLiteral("PropAnimReproFem"), QStringLiteral("MenuReproFem")},
                                        std::pair{QStringLiteral("PropAnimReproMâles"), QStringLiteral("MenuReproMâles")}}) {
        Scenario s = surDossier(fenetre, QStringLiteral("reproducteurs"), reproducteurs, fenetre, cartes);
        s.grille = QStringLiteral("List0");
        t.push_back(parCoquille(s, propAnim, item));
    }

    // The litter record: a litter's row double-clicked in the identification register, then its
    // pop-up item "Fiche". Of the animal files it reads the litter's records, and, for its events and
    // reminders that carry no animal number (those of this folder), the identity and state files,
    // which tell whose they are.
    const auto portee = [](int n) { Generateur::portee(n, LaPortee); };
    Scenario fiche = surDossier(QStringLiteral("Repro_Entrées_Cons"), QStringLiteral("portee"), portee,
                                QStringLiteral("Repro_Entrées_Cons"),
                                {Portees::Fichier.fichier, Agendas::Rappels.fichier, Lots::Fichier.fichier,
                                 Animaux::Identites.fichier, Etats::Fichier});
    fiche.avant = {Identification};
    fiche.preparation = {[] { return choisitFiche(Identification, Grid1, LaPortee); }};
    fiche.porteur = Identification;
    fiche.action = QStringLiteral("MenuFlotConsEntrée");
    t.push_back(fiche);

    // The exit card of a breeding animal: its edit card opened by the pop-up item "Fiche" of the
    // identification register, then the card's button "Sortie". Of the animal files it reads the animal's records alone.
    Scenario sortie = surDossier(QStringLiteral("Ident_Sorties"), QStringLiteral("portee"), portee, QStringLiteral("Ident_Sorties"),
                                 {Lots::Fichier.fichier, Portees::Fichier.fichier});
    sortie.avant = {Identification};
    sortie.preparation = {[] {
        Fenetre* registre = Fenetres::parNom(Identification);
        return choisitFiche(Identification, Grid1, UneTruie) && declencheAction(registre, QStringLiteral("MenuFlotConsEntrée"));
    }};
    sortie.porteur = QStringLiteral("Ident_Entrées_Cons");
    sortie.genre = Genre::Bouton;
    sortie.action = QStringLiteral("Command2");
    sortie.grille.clear();
    t.push_back(sortie);

    // An animal's history: animal 1, who shares her number with animal 4, her row double-clicked in
    // the identification register, then the pop-up item "Dossier de carrière"; and one of her
    // weighings (record 2) double-clicked in the growth register, then "Voir la Fiche complète".
    // Both find her records among those of the whole herd.
    const auto historiques = [](int n) {
        Generateur::animaux(n);
        Generateur::numeroRepris(1, 4);
        Generateur::evenements(n);
        Generateur::actes(n);
        Generateur::peseesAnimaux(n, QDate(2026, 3, 14));
    };
    Scenario carriere = surDossier(QStringLiteral("Carrières"), QStringLiteral("historiques"), historiques, QStringLiteral("Carrières"),
                                   {Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties, Repros::Fichier.fichier,
                                    Medic::Actes.fichier, Viandes::Pesees.fichier, Portees::Fichier.fichier});
    carriere.avant = {Identification};
    carriere.preparation = {[] { return choisitFiche(Identification, Grid1, 1); }};
    carriere.porteur = Identification;
    carriere.action = QStringLiteral("MenuFlotConsCarrière");
    t.push_back(carriere);
    Scenario feuille = surDossier(QStringLiteral("Viande_Pesée"), QStringLiteral("historiques"), historiques,
                                  QStringLiteral("Viande_Pesée"), {Animaux::Identites.fichier, Viandes::Pesees.fichier});
    feuille.avant = {QStringLiteral("Viande")};
    feuille.preparation = {[] { return choisitFiche(QStringLiteral("Viande"), Grid1, 2); }};
    feuille.porteur = QStringLiteral("Viande");
    feuille.action = QStringLiteral("MenuFlotFiche");
    t.push_back(feuille);

    // The medicine catalogue.
    Scenario medicaments = surDossier(QStringLiteral("PropSanitMédicaments"), QStringLiteral("medicaments"), Generateur::medicaments,
                                      QStringLiteral("PropSanitMédicaments"), {Medicaments::Catalogue.fichier});
    medicaments.grille = QStringLiteral("List0");
    t.push_back(parCoquille(medicaments, QStringLiteral("PropSanit"), QStringLiteral("MenuMédicaments")));

    // An address list of the address book: the miscellaneous one.
    Scenario adresses = surDossier(QStringLiteral("PropTiersDiv"), QStringLiteral("adresses"),
                                   [](int n) { Generateur::adresses(Tiers::Divers, n); }, QStringLiteral("PropTiersDiv"),
                                   {Tiers::Divers.fichier});
    t.push_back(parCoquille(adresses, QStringLiteral("PropTiers"), QStringLiteral("MenuDivTiers")));
    return t;
}
}  // namespace

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> t = table();
    return t;
}

qint64 litBrut(const QStringList& fichiers, std::vector<char>& tampon) {
    qint64 total = 0;
    for (const QString& relatif : fichiers) {
        QFile f(Chemins::chemin(relatif));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (qint64 lus; (lus = f.read(tampon.data(), qint64(tampon.size()))) > 0;) total += lus;
    }
    return total;
}

bool doubleClic(Fenetre* f, const QString& grille, int ligne, int colonne) {
    auto* g = f ? f->findChild<Grille*>(grille) : nullptr;
    if (!g || ligne < 0 || g->FixedRows() + ligne >= g->Rows()) return false;
    g->setRow(g->FixedRows() + ligne);
    if (colonne >= 0) g->setCol(colonne);
    emit g->DblClick();
    return true;
}

void fermeMenus(Fenetre* f) {
    for (QMenu* m : f->findChildren<QMenu*>())
        if (m->isVisible()) m->hide();
}

const Scenario* scenario(const QString& nom) {
    for (const auto* table : {&scenarios(), &enregistrements(), &tris()})
        for (const Scenario& s : *table)
            if (s.nom == nom) return &s;
    return nullptr;
}

bool declenche(const Scenario& s) {
    if (s.genre == Genre::ParNom) return OuvreFenetre(s.fenetre) != nullptr;
    Fenetre* porteur = Fenetres::parNom(s.porteur);
    if (!porteur) return false;
    switch (s.genre) {
        case Genre::Action: return declencheAction(porteur, s.action);
        case Genre::DoubleClic: return doubleClic(porteur, s.action, s.ligne);
        case Genre::Bouton:
            if (auto* b = porteur->findChild<QPushButton*>(s.action)) {
                b->click();
                return true;
            }
            return false;
        case Genre::ParNom: break;
    }
    return false;
}
}  // namespace Ouvertures
