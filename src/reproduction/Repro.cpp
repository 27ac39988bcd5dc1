/*
 * Configures the reproduction register window and its column-settings window. construitConfig
 * fills one ConfigRegistre on the first call of Repro::config. It holds two grids, Grid1 for
 * events and Grid2 for females, each with its columns, menu and read routine and the shared
 * behaviour from communs. Repro adds a breeding strip whose button reloads the register, and a
 * Grid2 right-click that narrows the grid to one female and opens the entry window. A menu action
 * deletes the event of the selected Grid1 row. ReproParametres edits the settings file that Grid1
 * reads, through the shared Reglages path.
 */
#include "reproduction/Repro.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Messages.h"
#include "reproduction/ReproLu.h"
#include "store/Conversions.h"
#include "store/EnregistrementRepro.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Module1.h"
#include "ui/Couleurs.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
using R = GenreRecherche;
using C = GenreCle;


// Grid1 reads its column settings from this file and ReproParametres edits them there, so changing
// this path moves both.
const QString Reglages = QStringLiteral("\\Propos\\Paramètres\\ReproParamètres.fic");
const QString RienEnPeriode = QStringLiteral(" Rien en fichier pour cette période");
// List source for the Catégorie column of both grids.
const SourceListe Categories{QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), {}};

// Heading, widths of the reload, of every column shown and of a search, search frame, sort key.
ColonneTroupeau colonne(const char16_t* titre, int largeur, int pleine, int recherche, R genre, C cle, SourceListe liste = {},
                        const char16_t* titreTri = nullptr) {
    // The heading fills the first two title slots, and the sort title falls back to it. largeur
    // fills the first two width slots. For example, Lot with 1800, 1800, 2000 gets 1800 in both
    // width slots, 1800 shown and 2000 in a search.
    const QString t = QString::fromUtf16(titre);
    return {t, t, titreTri ? QString::fromUtf16(titreTri) : t, largeur, largeur, pleine, genre, liste, cle, recherche};
}

std::vector<ColonneTroupeau> colonnesEvenements() {
    // Nineteen columns, indexed 0 to 18. Columns 0 and 1 are zero-wide and are read by
    // MenuFlotEffacer_Click as the event and animal numbers. The print columns and
    // colonnesSansMenu refer to these indexes.
    return {
        colonne(u"", 0, 0, 0, R::Aucune, C::Aucune),
        colonne(u"", 0, 0, 0, R::Aucune, C::Aucune),
        colonne(u"N° Identification", 2000, 1800, 1000, R::Identification, C::Texte),
        colonne(u"Bande", 0, 500, 0, R::Bande, C::Nombre),
        colonne(u"", 0, 1800, 700, R::Texte, C::Texte, {}, u"Ordre"),
        colonne(u"Lot", 1800, 1800, 2000, R::Lot, C::Texte),
        colonne(u"Catégorie", 1800, 1800, 2000, R::Liste, C::Texte, Categories),
        colonne(u"Chaleurs", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Voir le", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"I-S-T", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"", 300, 300, 300, R::Aucune, C::Aucune),
        colonne(u"Gestation", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Avortement", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Sevrage", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Mise bas", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Autre", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Observation", 2000, 2000, 2000, R::Aucune, C::Aucune),
        colonne(u"Véto", 500, 500, 500, R::Aucune, C::Aucune),
        colonne(u"Ordo", 500, 500, 500, R::Aucune, C::Aucune),
    };
}

// The helper gives each female column one width for reload, display and search. There are
// seventeen columns, 0 to 16; Grid2_MouseDown reads the identification from column 2 and the lot
// from column 5.
std::vector<ColonneTroupeau> colonnesFemelles() {
    auto c = [](const char16_t* titre, int largeur, R genre, C cle, SourceListe liste = {}) {
        return colonne(titre, largeur, largeur, largeur, genre, cle, liste);
    };
    return {
        c(u"", 0, R::Aucune, C::Aucune),
        c(u"", 0, R::Aucune, C::Aucune),
        c(u"N° Identification", 2000, R::Identification, C::Texte),
        c(u"Bande", 0, R::Bande, C::Nombre),
        c(u"Ordre", 0, R::Texte, C::Texte),
        c(u"Lot", 1800, R::Lot, C::Texte),
        c(u"Catégorie", 1800, R::Liste, C::Texte, Categories),
        c(u"Age", 700, R::Aucune, C::Age),
        c(u"Bande", 500, R::Aucune, C::Nombre),
        c(u"Dern. Even.", 1000, R::Date, C::Date),
        c(u"Objet", 1800, R::Aucune, C::Texte),
        c(u"Observation", 2000, R::Aucune, C::Texte),
        c(u"Véto", 500, R::Aucune, C::Texte),
        c(u"Ordo", 500, R::Aucune, C::Texte),
        c(u"Voir", 0, R::Aucune, C::Texte),
        c(u"Terme", 0, R::Aucune, C::Texte),
        c(u"Race", 0, R::Aucune, C::Texte),
    };
}

// What both grids share: searches shown in the reverse of the order examined and laid out anew,
// an empty grid when nothing is found, the newest lot first, date searches without the order
// check, sorts laid out anew.
void communs(ConfigTroupeau& t) {
    t.parcours = ParcoursRecherche::AlterneInverse;
    t.dispositionRecherche = DispositionRecherche::Recherche;
    t.rechercheVaine = RechercheVaine::Vide;
    t.rienEnFichier = RienEnPeriode;
    t.cadres = CadresTroupeau::LotsRecentsDatesLibres;
    t.dispositionTri = DispositionTri::RegistreEtReglages;
}

ConfigRegistre construitConfig() {
    ConfigRegistre c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Reproduction");
    c.legendeHorloge = QStringLiteral("Tramivo - KESTRANE - Registre Reproduction -  ");
    c.fond = QColor(255, 224, 192);
    c.largeurClient = 15405;
    c.hauteurClient = 10905;
    c.gaucheFiltre = 8760;
    c.largeurFiltre = 5295;
    c.optionsFiltre = {QStringLiteral("Ensemble"), QStringLiteral("Laitier"), QStringLiteral("Allaitant")};
    c.filtre = FiltreRegistre::SortisSeul;
    // The strip has no colours of its own: the window's ground, dark text on it.
    c.texteFiltre = QColor(Qt::black);
    c.periode.presente = true;
    c.periode.fondLegende = QColor(128, 0, 0);
    c.periode.nomConsulter = QStringLiteral("Command1");
    c.periode.titreDates = QStringLiteral("Mouvements - Dates Début et Fin");
    c.periode.refusVideDebut = true;
    c.periode.finVideBip = true;
    c.rienEnPeriode = RienEnPeriode;
    c.gaucheCalendrier = 4440;
    c.hautCalendrier = 1200;

    ConfigGrille evenements;
    evenements.nom = QStringLiteral("Grid1");
    evenements.haut = 360;
    evenements.largeur = 15405;
    evenements.hauteur = 6795;
    evenements.troupeau.colonnes = colonnesEvenements();
    evenements.troupeau.fichierReglages = Reglages;
    // Eighteen settings are read from Reglages, the same count as the labels in
    // ReproParametres::config.
    evenements.troupeau.nombreReglages = 18;
    evenements.troupeau.colonnesReglees = 18;
    evenements.troupeau.premiereRegleeRecharge = 3;
    evenements.troupeau.premiereReglee = 2;
    evenements.troupeau.indicateur = IndicateurTroupeau::RechargeDetailsReglage;
    evenements.troupeau.lit = RegistreRepro::LitEvenements;
    communs(evenements.troupeau);
    evenements.colonneMenu = 1;
    evenements.colonneIdentification = -1;
    evenements.colonneBande = -1;
    // Grid1 indexes: 10 is the unnamed 300-wide column, 16 Observation, 17 Véto and 18 Ordo.
    evenements.colonnesSansMenu = {10, 16, 17, 18};
    evenements.marque = MarqueDblClick::Cellule;
    evenements.fermetureDblClick = {QStringLiteral("Repro_Interventions"), QStringLiteral("Repro_Prescriptions"),
                                    QStringLiteral("Repro_Saisie"), QStringLiteral("Repro_Entrées"),
                                    QStringLiteral("Repro_Généalogie")};
    // Each entry gives a menu item's name, text and action; the "-" entries, with no action, are
    // separators. Only Effacer needs the Repro type, so its static_cast assumes the window handed
    // in is a Repro.
    evenements.menuFlot = {
        {u"MenuFlotEffacer", u"Effacer l'enregistrement", [](FenetreRegistre& f) { static_cast<Repro&>(f).MenuFlotEffacer_Click(); }},
        {u"MenuSepar1", u"-"},
        {u"MenuFlotTriPlus", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
        {u"MenuFlotTriMoins", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
        {u"MenuSepar2", u"-"},
        {u"MenuFlotRecherche", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
        {u"MenuSepar3", u"-"},
        {u"MenuFlotEnsemble", u"Ensemble du Troupeau", [](FenetreRegistre& f) { f.Recharge(); }},
    };

    ConfigGrille femelles;
    femelles.nom = QStringLiteral("Grid2");
    femelles.haut = 7560;
    femelles.largeur = 15000;
    femelles.hauteur = 3345;
    femelles.nomMenu = QStringLiteral("MenuFlot2");
    femelles.troupeau.colonnes = colonnesFemelles();
    femelles.troupeau.colonneOrdre = 2;
    femelles.troupeau.lit = RegistreRepro::LitFemelles;
    communs(femelles.troupeau);
    femelles.colonneMenu = 1;
    femelles.colonneIdentification = -1;
    femelles.colonneBande = -1;
    // Grid2 indexes: 10 is Objet and 16 is Race.
    femelles.colonnesSansMenu = {10, 16};
    femelles.marque = MarqueDblClick::CelluleSeule;
    femelles.fermetureDblClick = {QStringLiteral("Repro_Interventions"), QStringLiteral("Repro_ListeTaureaux"),
                                  QStringLiteral("Repro_Prescriptions"), QStringLiteral("Repro_Saisie"),
                                  QStringLiteral("Repro_Entrées"),      QStringLiteral("Repro_Généalogie")};
    femelles.menuFlot = {
        {u"MenuFlotTriPlus2", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
        {u"MenuFlotTriMoins2", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
        {u"MenuSepar4", u"-"},
        {u"MenuFlotRecherche2", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
    };
    c.grilles = {std::move(evenements), std::move(femelles)};
    c.fichiers = {Repros::Fichier, Animaux::Identites};

    // Fixed columns of Grid1; every date keeps its ten characters.
    c.impression.titre = QStringLiteral("Registre Reproduction     - ");
    c.impression.finRegle = 15480;
    c.impression.largeurReference = 13335;
    // Each entry gives a heading, a width, the Grid1 column it prints and a character count. For
    // example, {2} prints N° Identification and {16} prints Observation.
    c.impression.colonnes = {
        {QStringLiteral("N° IDENTIFICATION"), 1500, {2}, 18},
        {QStringLiteral("Bande"), 600, {3}, 7},
        {QStringLiteral("CHALEURS"), 800, {7}, 10},
        {QStringLiteral("  VOIR LE"), 800, {8}, 10},
        {QStringLiteral("    I-S-T"), 800, {9}, 10},
        {QStringLiteral("  GESTAT."), 800, {11}, 10},
        {QStringLiteral("   AVORT"), 800, {12}, 10},
        {QStringLiteral("  SEVRAGE"), 800, {13}, 10},
        {QStringLiteral("MISE BAS"), 800, {14}, 10},
        {QStringLiteral("   AUTRE"), 800, {15}, 10},
        {QStringLiteral("         OBSERVATION"), 4000, {16}, 48},
        {QStringLiteral("VETO"), 500, {17}, 6},
        {QStringLiteral("ORDO"), 500, {18}, 6},
    };

    // The Affichage menu opens the ReproParametres window by name.
    c.menus = menusRegistre({
        {u"MenuAffichage", u"Affichage", [](FenetreRegistre&) { OuvreFenetre(ReproParametres::nom()); }},
    });
    c.fermeture = {QStringLiteral("Repro_Interventions"),      QStringLiteral("Repro_ListeTaureaux"),
                   QStringLiteral("Repro_Prescriptions"),      QStringLiteral("Repro_Saisie"),
                   QStringLiteral("Repro_Entrées"),            QStringLiteral("Repro_Généalogie"),
                   QStringLiteral("Repro_Paramètres"),         QStringLiteral("Repro_Interventions_Cons"),
                   QStringLiteral("Repro_ListeTaureaux"),      QStringLiteral("Repro_Prescriptions_Cons"),
                   QStringLiteral("Repro_Saisie_Cons")};
    c.recharge = RechargeRegistre::ActivationFenetres;
    return c;
}
}  // namespace

const ConfigRegistre& Repro::config() {
    // A function-local static is built once, on the first call, and the same reference is returned
    // afterwards. This is why the constructor can pass it to its base.
    static const ConfigRegistre c = construitConfig();
    return c;
}

Repro::Repro() : FenetreRegistre(nom(), config()) {}

void Repro::construire() {
    FenetreRegistre::construire();
    QWidget* s = surface();
    ConfigBandeElevage bande;
    bande.titre = QStringLiteral("  Reproduction - Animal concerné (choix) :");
    bande.fondTitre = QColor(128, 0, 0);
    // The strip returns its button, and a click on it reloads the whole register through
    // Command0_Click.
    auto* elevage = ConstruitBandeElevage(s, bande);
    connect(elevage, &QPushButton::clicked, this, &Repro::Command0_Click);
    connect(Grid2(), &Grille::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) { Grid2_MouseDown(b); });
}

void Repro::Command0_Click() {
    Recharge();
}

void Repro::Grid2_MouseDown(Qt::MouseButton bouton) {
    // Only the right button picks a female.
    if (bouton != Qt::RightButton) return;
    Grille* g = Grid2();
    const int r = g->Row();
    g->setRow(r);
    g->setCol(0);
    // The current cell moves to column 0 first. The header row and rows with an empty first column
    // then stop here.
    if (r == 0 || g->TextMatrix(r, 0).trimmed().isEmpty()) return;
    // The clicked row is copied over row 1 and the grid is cut to two rows. A click on row 5 thus
    // leaves the header and a copy of row 5 as the only data row.
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, g->TextMatrix(r, c));
    g->setRows(2);
    g->setRow(1);
    g->setCol(0);
    g->setRowSel(1);
    const QString identification = g->TextMatrix(1, 2).trimmed();
    // The lot is stored in the shared Module1 before the entry window opens.
    Module1.LotChoisi = g->TextMatrix(1, 5).trimmed();
    // The entry window reads the chosen female from the selected row when it loads.
    if (Fenetre* saisie = OuvreFenetre(QStringLiteral("Repro_Saisie")))
        if (auto* cadre = saisie->controle<QGroupBox>(QStringLiteral("Frame1"))) cadre->setTitle(identification);
}

void Repro::MenuFlotEffacer_Click() {
    Messages::bip();
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un enregistrement sanitaire")) != Messages::Oui)
        return;
    Grille* g = Grid1();
    const int r = g->Row();
    // Each hidden cell is read as a number, rounded and saturated to int.
    auto nombre = [&](int c) { return Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(g->TextMatrix(r, c)))); };
    const int evenement = nombre(0), animal = nombre(1);
    // A zero in either column, as on a blank row, ends here without deleting; the confirmation has
    // already been asked by then.
    if (evenement == 0 || animal == 0) return;
    // The grid is reloaded only when SignaleErreurAjout accepts the outcome of supprime.
    if (!SignaleErreurAjout(EnregistrementRepro::supprime(evenement, animal))) return;
    Recharge();
}

DECLARE_FENETRE(Repro)

const ConfigReglageColonnes& ReproParametres::config() {
    // Eighteen labels, with 0 and 9 unnamed, matching the eighteen settings Grid1 reads from the
    // same Reglages file. Repro::nom() ties this window to the register.
    static const ConfigReglageColonnes c{
        QStringLiteral("Paramètres d'affichage - Repro"),
        Reglages,
        {QString(), QStringLiteral("N° Identification"), QStringLiteral("Année"), QStringLiteral("Ordre"), QStringLiteral("Lot"),
         QStringLiteral("Catégorie"), QStringLiteral("Chaleurs"), QStringLiteral("Voir le"), QStringLiteral("I - S - T"), QString(),
         QStringLiteral("Gestation"), QStringLiteral("Avortement"), QStringLiteral("Sevrage"), QStringLiteral("Mise bas"),
         QStringLiteral("Autre"), QStringLiteral("Observation"), QStringLiteral("Véto"), QStringLiteral("Ordonnance")},
        18,
        Repro::nom(),
        2};
    return c;
}

ReproParametres::ReproParametres() : ReglageColonnes(nom(), config()) {}

void ReproParametres::construire() {
    ReglageColonnes::construire();
    const QColor fond(179, 200, 227);
    // Sizes are in twips. The frame sits at the origin, slightly larger than the client area (3615
    // by 4095 against 3600 by 4080).
    tailleClient(3600, 4080);
    Colore(surface(), fond, Qt::black);
    auto* cadre = findChild<QFrame*>(QStringLiteral("FrameIdent"));
    Twips::place(cadre, 0, 0, 3615, 4095);
    Colore(cadre, fond, Qt::black);
    const struct {
        int i, gauche, haut;
    } places[] = {{2, 120, 240},   {5, 120, 720},   {6, 120, 1200},   {7, 120, 1680},   {8, 120, 2160},   {9, 120, 2640},
                  {11, 120, 3120}, {12, 120, 3600}, {13, 2160, 360},  {14, 2160, 840},  {15, 2160, 1320}, {16, 2160, 1800},
                  {17, 2160, 2280}, {18, 2160, 2760}};
    // Check 2 is 1455 wide and the others 1215. The boxes stand in two columns, at left 120 and
    // 2160, each stepping 480 down.
    for (const auto& p : places) Twips::place(Check(p.i), p.gauche, p.haut, p.i == 2 ? 1455 : 1215, 375);
    // Loaded and saved with the others, never shown.
    for (int i : {3, 4, 10}) Check(i)->hide();
    auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
    // Command1 becomes a child of the frame. In Qt, setParent leaves a widget hidden, hence the
    // show() after placing it.
    ok->setParent(cadre);
    Twips::place(ok, 2160, 3360, 615, 375);
    ok->show();
}

DECLARE_FENETRE(ReproParametres)
