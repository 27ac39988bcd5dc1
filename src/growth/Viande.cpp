/*
 * Sets up the meat production register window. A static ConfigRegistre describes the window: its
 * date period, its grid of growth rows fed by Croissance::LitPesees, its context menu, its print
 * columns and the windows closed along with it. On top of that, the window adds a BandePesee
 * strip, created in construire and prepared in Form_Load. It keeps the strip's columns in step
 * with the register's "Détails" indicator. When a period date box is left, it checks that the
 * start does not come after the end. From the context menu, it copies the chosen row into the
 * strip and opens the weighing sheet.
 */
#include "growth/Viande.h"

#include <QPushButton>

#include "growth/BandePesee.h"
#include "growth/LigneCroissance.h"
#include "platform/Messages.h"
#include "store/FicheViande.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/Navigation.h"

namespace {
// The menu callbacks receive a FenetreRegistre; they are defined in this window's configuration,
// and the cast relies on that.
Viande& registre(FenetreRegistre& f) { return static_cast<Viande&>(f); }

// The herd picker window: it is closed with the register and before the weighing sheet opens, and
// "Détails" also adjusts its grid.
const QString Troupeau = QStringLiteral("Viande_ListeTroupeau");

// The key of a date box: year, month and day as they stand ("________" for an empty box, after
// every date).
QString cleBoite(const QString& texte) {
    // The text is trimmed first; "dd/mm/yyyy" then gives "yyyymmdd", so the keys compare in date
    // order.
    const QString t = texte.trimmed();
    return t.right(4) + t.mid(3, 2) + t.left(2);
}

// Called only once, through the static in config().
ConfigRegistre construitConfig() {
    ConfigRegistre c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Croissance - Engraissement");
    c.legendeHorloge = QStringLiteral("Tramivo - KESTRANE - Production Viande -  ");
    c.fond = QColor(128, 0, 0);
    c.fondFiltre = c.fond;
    c.largeurClient = 15405;
    c.hauteurClient = 10935;
    c.filtre = FiltreRegistre::Etat;
    c.recharge = RechargeRegistre::ActivationRecherches;
    c.periode.presente = true;
    c.periode.gauche = 0;
    c.periode.haut = 0;
    c.periode.fondLegende = QColor(192, 0, 0);
    c.periode.titreDates = QStringLiteral("Production de Viande - Dates Début et Fin");
    c.periode.finVideBip = true;
    c.periode.refusVideDebut = true;
    c.periode.nomConsulter = QStringLiteral("Command1");
    c.periode.nomsLegendes = {QStringLiteral("Label1"), QStringLiteral("Label2")};
    c.gaucheCalendrier = 1560;
    c.hautCalendrier = 2520;

    ConfigGrille grille;
    grille.nom = QStringLiteral("Grid1");
    grille.gauche = 0;
    grille.haut = 360;
    grille.largeur = 15345;
    grille.hauteur = 9120;
    ConfigTroupeau& t = grille.troupeau;
    t.colonnes = Croissance::Colonnes();
    t.alignements = Croissance::Alignements();
    t.fichierReglages = Croissance::ParametresViande;
    t.nombreReglages = Croissance::NombreParametres;
    t.colonnesReglees = Croissance::NombreParametres;
    t.lit = Croissance::LitPesees;
    t.premiereTeinte = 1;
    t.indicateur = IndicateurTroupeau::DetailsReglage;
    t.parcours = ParcoursRecherche::Lignes;
    t.dispositionRecherche = DispositionRecherche::Registre;
    t.rechercheVaine = RechercheVaine::Recharge;
    t.cadres = CadresTroupeau::FermesLotsRecentsEnHaut;
    t.dispositionTri = DispositionTri::Registre;
    // Column 0 holds the record number; -1 gives no column for the identification or the group.
    grille.colonneNumero = 0;
    grille.colonneIdentification = -1;
    grille.colonneBande = -1;
    grille.celluleChoisie = true;
    // The "-" entries are separators and have no action.
    grille.menuFlot = {
        {u"MenuFlotFiche", u"Voir la Fiche complète", [](FenetreRegistre& f) { registre(f).MenuFlotFiche(); }},
        {u"MenuSepar1", u"-"},
        {u"MenuFlotTriPlus", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
        {u"MenuFlotTriMoins", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
        {u"MenuSepar2", u"-"},
        {u"MenuFlotRecherche", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
        {u"MenuSepar3", u"-"},
        {u"MenuFlotEnsemble", u"Ensemble du Troupeau", [](FenetreRegistre& f) { f.Recharge(); }},
    };
    c.grilles.push_back(std::move(grille));
    c.fichiers = {Viandes::Pesees};

    // For the print columns, the widths are in twips and each cut length follows the rule given
    // with them: Observation's 3000 twips give 3000 / 100 × 1.2 = 36 characters, and N°
    // Identification's 1800 give 21.6, kept as 21.
    c.impression.titre = QStringLiteral("Registre Production de viande     - ");
    c.impression.finRegle = 16100;
    // The same as the grid's own width (15345).
    c.impression.largeurReference = 15345;
    c.impression.blancSiTient = true;
    // Each cell cut to 1.2 characters a hundred twips of its column.
    c.impression.colonnes = {
        {QStringLiteral("N° Identification"), 1800, {1}, 21},
        {QStringLiteral("Bande"), 600, {2}, 7},
        {QStringLiteral("Nb"), 600, {6}, 7},
        {QStringLiteral("Catégorie"), 2500, {4}, 30},
        {QStringLiteral("Date"), 1000, {5}, 12},
        {QStringLiteral("Lot"), 1500, {7}, 18},
        {QStringLiteral("Pds Nais"), 600, {8}, 7},
        {QStringLiteral("Age"), 600, {9}, 7},
        {QStringLiteral("Poids"), 600, {10}, 7},
        {QStringLiteral("Ecart"), 600, {11}, 7},
        {QStringLiteral("GMQ"), 600, {12}, 7},
        {QStringLiteral("Ecart"), 600, {13}, 7},
        {QStringLiteral("Aptit"), 600, {14}, 7},
        {QStringLiteral("Niv."), 600, {15}, 7},
        {QStringLiteral("Observation"), 3000, {16}, 36},
    };

    // The "Affichage" menu opens the window where the column switches are set.
    c.menus = menusRegistre({
        {u"MenuAffichage", u"Affichage", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Viande_Paramètres")); }},
    });
    c.fermeture = {QStringLiteral("Viande_Consultation"), Troupeau, QStringLiteral("Viande_Pesée"), QStringLiteral("Viande_Paramètres")};
    return c;
}
}  // namespace

// Built once, on the first call, and shared by every Viande window.
const ConfigRegistre& Viande::config() {
    static const ConfigRegistre c = construitConfig();
    return c;
}

Viande::Viande() : FenetreRegistre(nom(), config()) {}

// Calls charger() before returning bande_, which only construire sets.
BandePesee* Viande::bande() {
    charger();
    return bande_;
}

Grille* Viande::Grid2() {
    return bande()->grille();
}

// The base is built first, so the surface and the "CommandDétails" button already exist when the
// strip is created and the signals are connected.
void Viande::construire() {
    FenetreRegistre::construire();
    bande_ = new BandePesee(surface());
    // After the register's own "Détails", which sets the indicator.
    if (auto* details = findChild<QPushButton*>(QStringLiteral("CommandDétails")))
        connect(details, &QPushButton::clicked, this, &Viande::DetailsBandes);
    // Boxes 0 and 1 are the period's start and end; leaving either one checks the pair.
    for (int i = 0; i < 2; ++i)
        if (auto* d = findChild<ChampDateMasque*>(QStringLiteral("MaskEdBoxDate(%1)").arg(i)))
            connect(d, &ChampMasque::quitte, this, [this, i] { ControleDatePeriode(i); });
}

// The strip is prepared only after the base window has loaded.
void Viande::Form_Load() {
    FenetreRegistre::Form_Load();
    bande_->prepare();
}

// A red indicator means the register has its columns switched, so the strip and the herd picker
// are masked too; otherwise they are unfolded to the full layout.
void Viande::DetailsBandes() {
    const bool rouge = troupeau()->indicateurRouge();
    std::vector<Grille*> grilles = {bande_->grille()};
    // The herd picker's grid only while the picker is open: "Détails" never loads it.
    Fenetre* t = Fenetres::trouve(Troupeau);
    if (t && t->estChargee())
        if (auto* g = t->findChild<Grille*>(QStringLiteral("Grid1"))) grilles.push_back(g);
    for (Grille* g : grilles) {
        if (rouge) MasqueColonnesViande(*g);
        else DeplieColonnesViande(*g);
    }
}

// Compares the two boxes' keys; when the start comes after the end, for example a start in 2023
// and an end in 2022, it shows the message and empties the box that was just left.
void Viande::ControleDatePeriode(int index) {
    auto* du = findChild<ChampDateMasque*>(QStringLiteral("MaskEdBoxDate(0)"));
    auto* au = findChild<ChampDateMasque*>(QStringLiteral("MaskEdBoxDate(1)"));
    auto* quittee = index == 0 ? du : au;
    // An empty box (left so, or emptied by its own check) asks nothing more.
    if (!du || !au || quittee->estVide()) return;
    // An empty end box keys as underscores, which sort after digits, so a filled start with no end
    // passes.
    if (cleBoite(du->text()) <= cleBoite(au->text())) return;
    Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, QStringLiteral("Production de Viande - Dates Début et Fin"));
    quittee->vide();
}

// Selects the row and column 0, then returns on the heading row or on a row without a record
// number.
void Viande::MenuFlotFiche() {
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    if (ligne == 0 || g->TextMatrix(ligne, 0).trimmed().isEmpty()) return;
    // When the row cannot be copied into the strip, nothing closes or opens.
    if (!bande_->copie(*g, ligne, BandePesee::Origine::Registre)) return;
    FermetureFenetresLiees({Troupeau});
    OuvreFenetre(QStringLiteral("Viande_Pesée"));
}

DECLARE_FENETRE(Viande)
