/*
 * Builds the lot register from one static configuration: a grid of lots read from the lot file,
 * the period fields, the lot pop-up menu and the windows closed with it. The hook run before the
 * menu stores the row's lot in NumFicheLot, which the histories, the move and the lot lists then
 * read. construire adds the "Registres" menu once the base has built the menu bar. reecritLot lets
 * other windows refresh one lot row in place without rebuilding the grid.
 */
#include "movements/Mouvements.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "movements/LignesLots.h"
#include "movements/Mouvements_Histo.h"
#include "platform/Messages.h"
#include "store/FicheLot.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
// Static cast: it relies on the window given to this configuration's menu entries being a
// Mouvements, as the constructor below builds it.
Mouvements& registre(FenetreRegistre& f) { return static_cast<Mouvements&>(f); }

// Column 0 holds the lot key at width 0, so it is hidden but still searched by LigneDe; column 3,
// "Localisation 1", is hidden as well.
const std::vector<QString> Titres = {QString(), QStringLiteral("N°Lot"), QStringLiteral("Nom Lot"), QStringLiteral("Localisation 1"),
                                     QStringLiteral("Site - Bâtiment"), QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};
const std::vector<int> Largeurs = {0, 500, 2500, 0, 2500, 1000, 1000, 2500};

// The lots of records 1 to the lot counter, read once.
class LotsLus : public FichesLues {
public:
    // The file is read whole at construction, and each fiche(n) decodes record n from that buffer
    // instead of reading the file again.
    LotsLus() : contenu_(Fichiers::litTout(Lots::Fichier.fichier)), nombre_(FichierCompteOps::lisibles(Lots::Fichier, contenu_.size(), FicheLot::Longueur)) {}
    int nombre() const override { return nombre_; }
    // A record that Lots::Vivant rejects counts as deleted and is not listed.
    bool supprime(int n) const override { return !Lots::Vivant(fiche(n)); }
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne) const override {
        const FicheLot f = fiche(n);
        // The key written to column 0 is the record's own lot number, not n; reecritLot finds rows
        // by that number.
        LignesLots::Ecrit(g, ligne, f.NumLot, f);
    }
    // The lot rows give no column values or keys.
    QStringList valeurs(int, int) const override { return {}; }
    QString cle(int, int) const override { return {}; }

private:
    FicheLot fiche(int n) const { return Enregistrements::depuis<FicheLot>(contenu_, n); }
    QByteArray contenu_;
    int nombre_;
};

// The lot of the row double-clicked is kept; the move needs one.
void avantMenu(FenetreRegistre& f, int numero) {
    // The cast narrows the number to the int16_t that NumFicheLot holds.
    Module1.NumFicheLot = int16_t(numero);
    // Number 0, the empty row of an empty register, leaves the move disabled; any other lot
    // enables it. Nothing happens if no action has that name.
    if (QAction* a = f.findChild<QAction*>(QStringLiteral("MenuFlotDeplacer"))) a->setEnabled(numero != 0);
}

ConfigRegistre construitConfig() {
    ConfigRegistre c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Mouvements des Lots d'animaux");
    c.legendeHorloge = QStringLiteral("Tramivo - KESTRANE - Mouvements -  ");
    c.fond = QColor(230, 255, 230);
    c.filtre = FiltreRegistre::Aucun;
    c.details = false;
    c.recharge = RechargeRegistre::Ouverture;
    c.periode.presente = true;
    c.periode.gauche = 120;
    c.periode.haut = 120;
    c.periode.fondLegende = QColor(0, 213, 0);
    c.periode.premierIndex = 0;
    c.periode.nomConsulter = QStringLiteral("Command0");
    c.periode.titreDates = QStringLiteral("Mouvements - Dates Début et Fin");
    c.periode.finVideBip = true;
    c.periode.refusVideDebut = true;
    c.periode.controleSortie = true;
    c.gaucheCalendrier = 120;
    c.hautCalendrier = 600;

    ConfigGrille g;
    g.nom = QStringLiteral("Grid1");
    g.gauche = 120;
    g.haut = 600;
    g.largeur = 15165;
    g.hauteur = 9960;
    // Headings and widths go through LignesLots, so the register shares its grid layout with the
    // histories.
    g.troupeau.colonnes = LignesLots::Colonnes(Titres, Largeurs);
    g.troupeau.lit = [](const Lecture&) { return std::make_unique<LotsLus>(); };
    g.troupeau.premiereTeinte = 1;
    g.colonneNumero = 0;
    // Rows are lots, so no column is given as identification or band (-1).
    g.colonneIdentification = -1;
    g.colonneBande = -1;
    g.menuSansFiche = true;
    g.avantMenu = avantMenu;
    g.nomMenu = QStringLiteral("MenuFlotLot");
    // Each entry is an object name, a caption and an action; the "-" entries are separators with
    // no action. avantMenu finds the move entry by its name, MenuFlotDeplacer.
    g.menuFlot = {
        {u"MenuFlotSuiviTroupeau", u"Suivi des Mouvements de l'élevage", [](FenetreRegistre&) { Mouvements_Troupeau_Histo::Affiche(); }},
        {u"MenuFlotSuiviLot", u"Suivi des Mouvements du Lot", [](FenetreRegistre&) { Mouvements_Lots_Histo::Affiche(); }},
        {u"MenuFlotDeplacer", u"Déplacement du Lot", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Mouvements_Lots")); }},
        {u"MenuSepar1", u"-"},
        {u"MenuFlotAnimLot", u"Liste des Animaux du Lot", [](FenetreRegistre& f) { registre(f).MenuFlotAnimLot(); }},
        {u"MenuSepar2", u"-"},
        {u"MenuFlotNouveauLot", u"Nouveau Lot", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("PropAnimLots")); }},
    };
    c.grilles.push_back(std::move(g));
    c.fichiers = {Lots::Fichier};

    c.menus = {
        // `RouvreFicheEntree`: an open edit card closes before the settings show.
        {u"MenuAffichage", u"Affichage",
         [](FenetreRegistre&) {
             FermetureFenetresLiees({QStringLiteral("Ident_Entrées_Cons")});
             OuvreFenetre(QStringLiteral("Mouvements_Paramètres"));
         }},
        {u"MenuAide", u"Aide", [](FenetreRegistre&) { OuvreAide(); }},
    };
    // Windows closed together with the register, including both lot lists, both histories and the
    // three windows of the Registres menu.
    c.fermeture = {QStringLiteral("Mouvements_Lot"),           QStringLiteral("Mouvements_Lot0"),          QStringLiteral("Mouvements_Lots"),
                   QStringLiteral("Mouvements_Lots_Cons"),     QStringLiteral("Mouvements_Lots_Histo"),    QStringLiteral("Mouvements_Paramètres"),
                   QStringLiteral("Mouvements_Troupeau"),      QStringLiteral("Mouvements_Troupeau_Histo"), QStringLiteral("Mvts_Categ"),
                   QStringLiteral("Mvts_Lots_Histo"),          QStringLiteral("Mvts_Bat_Histo")};
    return c;
}

// One entry of the Registres menu: the action's object name, its caption and the window it opens.
struct EntreeRegistre {
    const char16_t* nom;
    const char16_t* texte;
    const char16_t* fenetre;
};
const EntreeRegistre Registres[] = {
    {u"MenuRegistreCateg", u"Effectifs par Lots et Catégories", u"Mvts_Categ"},
    {u"MenuRegistreLots", u"Mouvements des Lots", u"Mvts_Lots_Histo"},
    {u"MenuRegistreBatiments", u"Occupation des Bâtiments", u"Mvts_Bat_Histo"},
};
}  // namespace

// A function-local static built on the first call, so every Mouvements window shares one
// configuration object.
const ConfigRegistre& Mouvements::config() {
    static const ConfigRegistre c = construitConfig();
    return c;
}

Mouvements::Mouvements() : FenetreRegistre(nom(), config()) {}

// Field i of the period, found by the indexed name "MaskEdBoxDate(i)".
ChampDateMasque* Mouvements::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(%1)").arg(i)); }

void Mouvements::construire() {
    // The base runs first: the menu bar and the MenuAffichage action must exist before the
    // insertion below.
    FenetreRegistre::construire();
    // "Registres" stands between the module menu and "Affichage".
    QMenuBar* barre = barreMenus();
    auto* registres = new QMenu(QStringLiteral("Registres"), barre);
    registres->setObjectName(QStringLiteral("MenuRegistres"));
    // The menu and its action carry the same name, so a lookup for either a QMenu or a QAction
    // finds it.
    registres->menuAction()->setObjectName(QStringLiteral("MenuRegistres"));
    for (const EntreeRegistre& e : Registres) {
        QAction* a = registres->addAction(QString::fromUtf16(e.texte));
        a->setObjectName(QString::fromUtf16(e.nom));
        const QString fenetre = QString::fromUtf16(e.fenetre);
        // The window name is copied into the lambda; because the connection has this window as its
        // context, it ends when the window goes.
        connect(a, &QAction::triggered, this, [fenetre] { OuvreFenetre(fenetre); });
    }
    QAction* affichage = findChild<QAction*>(QStringLiteral("MenuAffichage"));
    // Qt inserts before the given action and appends when that action is null, so without an
    // Affichage menu, Registres goes last.
    barre->insertMenu(affichage, registres);
}

void Mouvements::MenuFlotAnimLot() {
    // Both lists open means no free list can show another lot, so the search is refused. Otherwise
    // Lot0 is preferred: flags Lot0=0, Lot=0 open Mouvements_Lot0; Lot0=1, Lot=0 open
    // Mouvements_Lot; Lot0=0, Lot=1 open Mouvements_Lot0.
    if (Module1.ListeLot0Ouverte == 1 && Module1.ListeLotOuverte == 1) {
        Messages::boite(QStringLiteral("Veuillez fermer une des listes avant d'appeler une nouvelle recherche"), Messages::IconeCritique);
        return;
    }
    OuvreFenetre(Module1.ListeLot0Ouverte == 0 ? QStringLiteral("Mouvements_Lot0") : QStringLiteral("Mouvements_Lot"));
}

void Mouvements::reecritLot(int numLot) {
    // Callers may run while the register is closed, and the row search needs a filled grid.
    if (!estChargee()) return;
    Grille* g = Grid1();
    const int ligne = LignesLots::LigneDe(*g, numLot);
    const std::optional<FicheLot> lot = Lots::lit(numLot);
    // Both are needed: a lot the grid does not list, or one whose record does not read, leaves the
    // grid unchanged.
    if (ligne < 0 || !lot) return;
    LignesLots::Ecrit(*g, ligne, numLot, *lot);
}

DECLARE_FENETRE(Mouvements)
