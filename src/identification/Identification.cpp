/*
 * Builds the identification register's fixed table once and hands it to FenetreRegistre. The table
 * holds one herd grid, its print layout, the menu bar and pop-up menu, the identity file, and the
 * windows closed with the register. Each menu entry is a lambda that casts the register back and
 * calls one of its handlers. Before opening a card, the handlers close the linked card windows, so
 * each card reopens on the current animal. Deleting asks twice, deletes through DossierAnimal,
 * unloads the windows still showing that animal and reloads the grid.
 */
#include "identification/Identification.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "identification/CarteEntree.h"
#include "identification/CarteSortie.h"
#include "identification/Genealogie.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "troupeau/TroupeauAnimaux.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
// Menu lambdas receive the base class; the cast relies on these menus being attached only to this
// register.
Identification& registre(FenetreRegistre& f) { return static_cast<Identification&>(f); }

// The windows closed before a card or the settings open.
const QStringList CartesOuvertes = {QStringLiteral("Ident_Entrées"),         QStringLiteral("Ident_Sorties"),
                                    QStringLiteral("Ident_Notification"),    QStringLiteral("Ident_Entrées_Cons"),
                                    QStringLiteral("Ident_Généalogie"),      QStringLiteral("Ident_Généalogie_Cons"),
                                    QStringLiteral("Ident_Sorties_Cons")};

ConfigRegistre construitConfig() {
    ConfigRegistre c;
    c.legende = QStringLiteral("Tramivo - KESTRANE -  Registre d'Identification des animaux");
    c.legendeHorloge = QStringLiteral("Tramivo - KESTRANE - Registre d'Identification des animaux  -  ");
    ConfigGrille grille;
    grille.nom = QStringLiteral("Grid1");
    grille.gauche = 0;
    grille.haut = 360;
    grille.largeur = 15400;
    grille.hauteur = 10485;
    grille.troupeau.colonnes = ColonnesTroupeau();
    grille.troupeau.fichierReglages = QStringLiteral("\\Propos\\Paramètres\\IdentParamètres.fic");
    // These must agree with the settings window: 35 saved boxes, of which the first 34 are grid
    // columns.
    grille.troupeau.nombreReglages = 35;
    grille.troupeau.colonnesReglees = 34;
    grille.troupeau.lit = LitTroupeau;
    grille.colonneMenu = 29;
    c.lectureAnticipee = true;

    c.impression.titre = QStringLiteral("Registre Identification     - ");
    c.impression.finRegle = 14200;
    // Each print column has a title, a width and the grid columns it prints. For example, "N°
    // Identification" prints grid columns 1 and 2 in a 2000-wide cell.
    c.impression.colonnes = {
        {QStringLiteral("N° Identification"), 2000, {1, 2}}, {QStringLiteral("Catégorie"), 2000, {6}},
        {QStringLiteral("Nb"), 500, {15}},                   {QStringLiteral("Lot"), 2000, {16}},
        {QStringLiteral("Site - Bâtiment"), 3000, {18}},     {QStringLiteral("Date Entrée"), 1000, {20}},
        {QStringLiteral("Naissance"), 1000, {23}},           {QStringLiteral("Age"), 700, {27}},
        {QStringLiteral("Date Sortie"), 1000, {29}},
    };

    c.menus = menusRegistre({
        {u"MenuEntrée", u"Entrée Reproducteur", [](FenetreRegistre& f) { registre(f).MenuEntree(); }},
        {u"MenuEntréeEngr", u"Entrée Engraissement", [](FenetreRegistre& f) { registre(f).MenuEntreeEngr(); }},
        {u"MenuEtatTroupeau", u"Etat de l'élevage", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("PropExplAnim")); }},
        {u"MenuAgenda", u"Agenda", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Ident_Agenda")); }},
        {u"MenuAffichage", u"Affichage", [](FenetreRegistre& f) { registre(f).MenuAffichage(); }},
    });
    grille.menuFlot = {
        {u"MenuFlotConsEntrée", u"Fiche", [](FenetreRegistre& f) { registre(f).MenuFlotConsEntree(); }},
        {u"MenuFlotConsCarrière", u"Dossier de carrière", [](FenetreRegistre& f) { registre(f).MenuFlotConsCarriere(); }},
        {u"MenuSepar1", u"-"},
        {u"MenuFlotEffacer", u"Effacer l'enregistrement", [](FenetreRegistre& f) { registre(f).SupprimeAnimal(); }},
        {u"MenuSeparx", u"-"},
        {u"MenuTitresTriPlus", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
        {u"MenuTitresTriMoins", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
        {u"MenuSepar2", u"-"},
        {u"MenuTitresRecherche", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
        {u"MenuSepar3", u"-"},
        {u"MenuTitresEnsemble", u"Ensemble du Troupeau", [](FenetreRegistre& f) { f.EnsembleTroupeau(); }},
    };
    c.grilles.push_back(std::move(grille));
    // The only file the register reads; its rows come through LitTroupeau.
    c.fichiers = {Animaux::Identites};
    // The windows closed along with the register.
    c.fermeture = {QStringLiteral("Ident_Entrées"),      QStringLiteral("Ident_Entrées_Cons"), QStringLiteral("Ident_Généalogie"),
                   QStringLiteral("Ident_Sorties"),      QStringLiteral("Ident_Généalogie_Cons"), QStringLiteral("Ident_Sorties_Cons"),
                   QStringLiteral("Ident_Agenda"),       QStringLiteral("Repro_Entrées_Cons"), QStringLiteral("Ident_Entrées_Engr")};
    return c;
}
}  // namespace

// Built on first call; every Identification instance shares it.
const ConfigRegistre& Identification::config() {
    static const ConfigRegistre c = construitConfig();
    return c;
}

Identification::Identification() : FenetreRegistre(nom(), config()) {}

// Inserting "Ident_Entrées_Engr" at index 1 closes the fattening entry card as well. For a single
// animal (BandeAnimal 0), the edit card is closed, then opened again on the current animal. For a
// litter or band, only an already open litter record is reloaded; if none is open, nothing opens.
void Identification::MenuFlotConsEntree() {
    QStringList fermees = CartesOuvertes;
    fermees.insert(1, QStringLiteral("Ident_Entrées_Engr"));
    FermetureFenetresLiees(fermees);
    if (Module1.BandeAnimal == 0) OuvreFenetre(QStringLiteral("Ident_Entrées_Cons"));
    // The litter record left open for another litter loads this one; activated, it would keep its own.
    else if (Fenetre* portee = Fenetres::parNom(QStringLiteral("Repro_Entrées_Cons"))) QMetaObject::invokeMethod(portee, "ouvre");
}

void Identification::MenuFlotConsCarriere() {
    // The career window still open shows the animal it was opened on: it opens again on this one.
    const QString carriere = Module1.BandeAnimal == 0 ? QStringLiteral("Carrières") : QStringLiteral("CarrièresPortée");
    FermetureFenetresLiees({carriere});
    OuvreFenetre(carriere);
}

// NumFicheAnimal 0 makes the entry card start a new animal rather than show the last one.
void Identification::MenuEntree() {
    Module1.NumFicheAnimal = 0;
    FermetureFenetresLiees(CartesOuvertes);
    OuvreFenetre(QStringLiteral("Ident_Entrées"));
}

// Unlike the other items, this one closes no card first.
void Identification::MenuEntreeEngr() {
    OuvreFenetre(QStringLiteral("Ident_Entrées_Engr"));
}

void Identification::MenuAffichage() {
    FermetureFenetresLiees(CartesOuvertes);
    OuvreFenetre(QStringLiteral("Ident_Paramètres"));
}

// Two confirmations, each with the second button as default. The record number is read from column
// 0 of the selected row, rounded and clamped to int. A row whose column 0 reads 0 returns without
// reloading. After a successful delete, every loaded card still on that number is unloaded. The
// grid is reloaded whether or not the delete succeeded.
void Identification::SupprimeAnimal() {
    const QString titre = QStringLiteral("Suppression d'un animal identifié");
    const int style = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;
    Messages::bip();
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), style, titre) != Messages::Oui) return;
    if (Messages::boite(QStringLiteral("ATTENTION !!! - Tous les actes liés à cet animal seront effacés") + u'\r' +
                            QStringLiteral("CONFIRMATION DE LA SUPPRESSION DEFINITIVE ?"),
                        style, titre) != Messages::Oui)
        return;
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    // For example, the text "12" gives record 12; empty or non-numeric text is expected to give 0
    // and stop here.
    const int n = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(g->TextMatrix(ligne, 0))));
    if (n == 0) return;
    const DossierAnimal::Suppression r = DossierAnimal::supprime(n);
    if (!r.ecriture.ok()) {
        // A write that failed is said: nothing of the animal is deleted.
        SignaleEchec(r.ecriture.fichier);
    } else {
        // The shared key changes only when the delete returned one.
        if (!r.cle.isEmpty()) Module1.CleAnimal = r.cle;
        // The cards open on the deleted animal close (its edit card, its exit cards, its pedigree):
        // their save could only bring it back half.
        for (Fenetre* fenetre : Fenetres::toutes()) {
            // Windows never loaded hold no animal and are skipped.
            if (!fenetre->estChargee()) continue;
            int animal = 0;
            if (auto* c = qobject_cast<CarteEntree*>(fenetre)) animal = c->numeroFiche();
            else if (auto* c = qobject_cast<CarteSortie*>(fenetre)) animal = c->numeroFiche();
            else if (auto* c = qobject_cast<FenetreGenealogie*>(fenetre)) animal = c->numeroFiche();
            if (animal == n) fenetre->decharger();
        }
    }
    Recharge();
}

DECLARE_FENETRE(Identification)
