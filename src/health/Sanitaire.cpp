/*
 * Builds the health register window and its column-settings window from static configurations, and
 * supplies the reader that turns stored acts into grid rows. `construitConfig` describes the acts
 * grid, the menus, the printing and the dependent windows once. The base register reads acts
 * through `Soins::LitActes`, whose `ActesRegistre` hides deleted acts and, when a range is set,
 * those outside it, and writes each act as an 18-cell row in the order of `colonnesActes`. Below
 * the acts, `Grid2` collects the animals for a new intervention: "Elevage" resets it and opens the
 * herd picker, erasing keys remove rows, and a right click opens the intervention entry once a
 * first animal is listed.
 */
#include "health/Sanitaire.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <charconv>

#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "store/EnregistrementSanitaire.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheMedic.h"
#include "store/Module1.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
using C = GenreCle;
using M = Medic::Lus;

// The menu actions of this configuration receive the base window; this cast lets them reach the
// health register's own actions.
Sanitaire& registre(FenetreRegistre& f) { return static_cast<Sanitaire&>(f); }

// The acts grid and `Sanitaire_Parametres` both name this file, so they work on the same stored
// column choices.
const QString Reglages = QStringLiteral("\\Propos\\Paramètres\\SanitaireParamètres.fic");
const QString Troupeau = QStringLiteral("Sanitaire_ListeTroupeau");
const QString Saisie = QStringLiteral("Sanitaire_Interventions");

// The windows the register closes with itself and before its pop-up menu.
const QStringList Dependantes = {QStringLiteral("Sanitaire_Batiments"),      Saisie,
                                 QStringLiteral("Sanitaire_Prescriptions"),  Troupeau,
                                 QStringLiteral("Sanitaire_Paramètres"),     QStringLiteral("Sanitaire_Interventions_Cons"),
                                 QStringLiteral("Sanitaire_Prescriptions_Cons")};

// The key of a range box: year, month and day of its text as they stand.
QByteArray cleTexte(const QString& texte) {
    // The text is cut or padded with blanks to ten bytes before slicing, so a short or empty text
    // still yields eight bytes. A text laid out as dd/mm/yyyy becomes yyyymmdd, which compares in
    // date order byte by byte.
    const QByteArray t = CodePage::encode(texte).leftJustified(10, ' ', true);
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

// Implements `FichesLues` for the health acts: their count, which acts are hidden, each row's
// cells and each cell's key.
class ActesRegistre : public FichesLues {
public:
    // A range applies as soon as either bound's text is not empty. Both bounds become yyyymmdd
    // keys once, here, rather than once per act.
    explicit ActesRegistre(const Lecture& l) : periode_(!l.debut.isEmpty() || !l.fin.isEmpty()), du_(cleTexte(l.debut)), au_(cleTexte(l.fin)) {}

    int nombre() const override { return lus_.nombre(); }
    bool supprime(int n) const override {
        if (lus_.supprime(n)) return true;
        // With no range, every act that is not deleted shows.
        if (!periode_) return false;
        char octets[8];
        // `cleDate` fills the buffer with the act's date key and returns its length, and the view
        // covers only those bytes. The comparison with the bounds is therefore byte by byte, and
        // both bounds are inclusive.
        const QByteArrayView k(octets, lus_.cleDate(n, octets));
        return k < du_ || k > au_;
    }

    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne mode) const override {
        // Deleted acts write nothing.
        if (lus_.supprime(n)) return;
        char numero[8], animal[8], bande[8];
        // Writes the decimal digits of v into the 8-byte buffer and views them. Each number has
        // its own buffer because every view must stay alive until `setOctetsLigne` has read the
        // row.
        auto nombre = [](char* b, int v) { return QByteArrayView(b, std::to_chars(b, b + 8, v).ptr - b); };
        const int b = lus_.bande(n);
        // Only the filtered mode blanks a zero band; the other modes blank the intervening party's
        // column instead.
        const bool ensemble = mode != ModeLigne::Filtre;
        // Every member is read once and indexed by member, so the cells below can take them in the
        // grid's column order rather than the record's.
        const QByteArray m[M::NombreMembres] = {
            lus_.octets(n, M::NumIdentification), lus_.octets(n, M::Nom),           lus_.octets(n, M::Lot),
            lus_.octets(n, M::DateIntervention),  lus_.octets(n, M::Intervenant),   lus_.octets(n, M::Objet),
            lus_.octets(n, M::NumOrdonnance),     lus_.octets(n, M::Cout),          lus_.octets(n, M::Analyses),
            lus_.octets(n, M::Observation),       lus_.octets(n, M::DebutTraitement), lus_.octets(n, M::FinTraitement),
            lus_.octets(n, M::Rappel),            lus_.octets(n, M::RemanenceLait), lus_.octets(n, M::RemanenceViande),
            lus_.octets(n, M::TraitesEliminees)};
        const QByteArrayView oui("Oui"), non("Non");
        // The 18 cells follow `colonnesActes`. The act number and the animal number go in hidden
        // columns 0 and 1, "Oui"/"Non" shows whether an analysis and a prescription are recorded,
        // and columns 14 to 16 hold milk, milkings and meat, which differs from their member
        // order.
        const QByteArrayView cellules[18] = {
            nombre(numero, n),
            nombre(animal, lus_.animal(n)),
            m[M::NumIdentification],
            b == 0 && !ensemble ? QByteArrayView() : nombre(bande, b),
            m[M::Nom],
            m[M::Lot],
            m[M::DateIntervention],
            m[M::Objet],
            m[M::Analyses].isEmpty() ? non : oui,
            m[M::NumOrdonnance].isEmpty() ? non : oui,
            m[M::Observation],
            m[M::DebutTraitement],
            m[M::FinTraitement],
            m[M::Rappel],
            m[M::RemanenceLait],
            m[M::TraitesEliminees],
            m[M::RemanenceViande],
            ensemble ? QByteArrayView() : QByteArrayView(m[M::Intervenant])};
        grille.modele()->setOctetsLigne(ligne, cellules, 18);
    }

    QStringList valeurs(int n, int colonne) const override { return {cle(n, colonne)}; }
    QString cle(int n, int colonne) const override {
        // Maps each grid column to the member its key is read from; -1 marks columns whose key is
        // not a member's text.
        static constexpr int membres[18] = {-1, -1, M::NumIdentification, -1, M::Nom, M::Lot, M::DateIntervention, M::Objet,
                                            M::Analyses, M::NumOrdonnance, M::Observation, M::DebutTraitement, M::FinTraitement,
                                            M::Rappel, M::RemanenceLait, M::TraitesEliminees, M::RemanenceViande, M::Intervenant};
        // The band column keys on the band number, which is also 0 for an act the filtered row
        // shows with an empty band.
        if (colonne == 3) return QString::number(lus_.bande(n));
        // Columns 0 and 1, and any column out of range, key on the act number n itself, so column
        // 1 sorts by act and not by animal.
        if (colonne < 0 || colonne >= 18 || membres[colonne] < 0) return QString::number(n);
        // Columns 8 and 9 key on the stored analysis and prescription text, not on the Oui/Non
        // that the cells show.
        const QByteArray b = lus_.octets(n, M::Membre(membres[colonne]));
        return CodePage::decode(b.constData(), int(b.size()));
    }

private:
    M lus_;
    bool periode_;
    QByteArray du_, au_;
};

using R = GenreRecherche;
const SourceListe Affections{QStringLiteral("\\Propos\\Sanitaire\\Affections.fic"), {}};

// Heading (none in a sort or a search for the intervening party), widths of the reload, of
// "Ensemble du Troupeau", of the settings, of "Détails" and of a search; search frame; sort key.
ColonneTroupeau colonne(const char16_t* titre, int largeur, int ensemble, int reglage, int details, int recherche, R genre, C cle,
                        SourceListe liste = {}) {
    // The title is passed twice more, as the sort heading and the search heading; the two hidden
    // columns have an empty title, so both of those are empty too.
    const QString t = QString::fromUtf16(titre);
    const QString tri = t == u"Nom Inter" ? QString() : t;
    ColonneTroupeau c{t, tri, tri, largeur, ensemble, reglage, genre, liste, cle, recherche};
    c.largeurDetails = details;
    return c;
}

// There is one entry per grid column, in the order `ecritLigne` writes its cells. A width of 0
// hides a column in that layout, so Nom, Lait and Traites appear only in "Détails", and columns 0
// and 1 never appear.
std::vector<ColonneTroupeau> colonnesActes() {
    return {
        colonne(u"", 0, 0, 0, 0, 0, R::Aucune, C::Aucune),
        colonne(u"", 0, 0, 0, 0, 0, R::Aucune, C::Aucune),
        colonne(u"N° Identification", 2000, 2000, 2000, 1300, 2000, R::Identification, C::Texte),
        colonne(u"Bande", 600, 500, 500, 500, 500, R::Bande, C::Nombre),
        colonne(u"Nom", 0, 0, 0, 1700, 0, R::Texte, C::Texte),
        colonne(u"Lot", 2000, 1700, 1700, 1700, 1700, R::Lot, C::Texte),
        colonne(u"Date Inter", 1000, 1000, 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Objet", 2000, 2000, 2000, 2000, 2000, R::Liste, C::Texte, Affections),
        colonne(u"An", 400, 400, 400, 400, 400, R::Aucune, C::Aucune),
        colonne(u"Ord", 400, 400, 400, 400, 400, R::Aucune, C::Aucune),
        colonne(u"Obs", 2000, 2000, 2000, 2000, 2000, R::Aucune, C::Aucune),
        colonne(u"Début", 1000, 1000, 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Fin", 1000, 1000, 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Rappel", 500, 500, 500, 500, 500, R::Aucune, C::Texte),
        colonne(u"Lait", 0, 0, 0, 500, 0, R::Aucune, C::Aucune),
        colonne(u"Traites", 0, 0, 0, 500, 0, R::Aucune, C::Aucune),
        colonne(u"Viande", 500, 500, 500, 500, 500, R::Aucune, C::Aucune),
        colonne(u"Nom Inter", 1900, 1900, 1300, 1300, 1900, R::Aucune, C::Aucune),
    };
}

struct ColonneAnimaux {
    const char16_t* titre;
    int largeur;
};
// Headings and widths of the 14 columns of `Grid2`. Columns 0, 1 and 4 have width 0, and
// `disposeGrid2` also hides column 7 until "Elevage".
const ColonneAnimaux Animaux[Soins::ColonnesAnimaux] = {
    {u"N° animal", 0}, {u"N° acte", 0},   {u"N° Identification", 2000}, {u"Bande", 500}, {u"Nom", 0},
    {u"Lot", 1500},    {u"Catégorie", 1500}, {u"Etat (F)", 1300},     {u"Dern.Inter", 1000}, {u"Objet", 2000},
    {u"Ord", 500},     {u"Obs", 2000},    {u"Fin Trait.", 1000},       {u"Rappel", 500}};

ConfigRegistre construitConfig() {
    ConfigRegistre c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Interventions sanitaires");
    c.legendeHorloge = QStringLiteral("Tramivo - KESTRANE - Registre sanitaire -  ");
    c.fond = QColor(213, 180, 159);
    c.largeurClient = 15405;
    c.hauteurClient = 10860;
    c.gaucheFiltre = 8400;
    c.fondFiltre = QColor(5, 40, 80);
    c.filtre = FiltreRegistre::Etat;
    c.periode.presente = true;
    c.periode.gauche = 0;
    c.periode.haut = 0;
    c.periode.consulter = false;
    c.gaucheCalendrier = 480;
    c.hautCalendrier = 360;
    // The search frames at their own places over the grid, their "Chercher" where the registers'
    // stand; the lots' site column as wide as their name.
    c.cadres.places = {{1, 2520, 600, 3855, 975, 2520, 360},   {2, 1320, 2520, 3855, 975, 2280, 360},
                       {3, 1560, 3360, 4815, 975, 3360, 360},  {5, 5880, 1080, 2895, 4215, 840, 3720},
                       {8, 7080, 1560, 4575, 1455, 1680, 960}, {10, 1800, 2160, 11295, 3975, 5040, 3360}};
    c.cadres.largeursLots = {0, 500, 2000, 0, 2000, 1000, 1000, 2000};

    ConfigGrille actes;
    actes.nom = QStringLiteral("Grid1");
    actes.haut = 360;
    actes.largeur = 15405;
    actes.hauteur = 6795;
    ConfigTroupeau& t = actes.troupeau;
    t.colonnes = colonnesActes();
    t.fichierReglages = Reglages;
    // The 16 settings cover grid columns 2 to 17, matching the 16 boxes that
    // `Sanitaire_Parametres` offers.
    t.nombreReglages = 16;
    t.colonnesReglees = 16;
    t.premiereColonneReglee = 2;
    t.lit = Soins::LitActes;
    t.premiereTeinte = 1;
    t.ordre = OrdreTroupeau::RecentsEnHautTriFiches;
    t.parcours = ParcoursRecherche::AlterneGardeOrdre;
    t.dispositionRecherche = DispositionRecherche::RechercheSansReglages;
    actes.colonneNumero = 0;
    actes.colonneIdentification = -1;
    actes.colonneBande = -1;
    actes.colonneMenu = -1;
    // The chosen row's act number is read from column 0 (`colonneNumero`) and kept in
    // `EtatTravail::NumFicheMedic`.
    actes.numeroChoisi = &EtatTravail::NumFicheMedic;
    actes.marque = MarqueDblClick::Cellule;
    actes.fermetureDblClick = Dependantes;
    actes.menuFlot = {
        {u"MenuFlotFiche", u"Voir la Fiche complète", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Sanitaire_Interventions_Cons")); }},
        {u"MenuFlotSepar00", u"-"},
        {u"MenuFlotEffacer", u"Effacer l'enregistrement", [](FenetreRegistre& f) { registre(f).SupprimeActeSanitaire(); }},
        {u"MenuFlotSepar0", u"-"},
        {u"MenuFlotTriPlus", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
        {u"MenuFlotTriMoins", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
        {u"MenuFlotSepar1", u"-"},
        {u"MenuFlotRecherche", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
        {u"MenuFlotSepar2", u"-"},
        {u"MenuFlotEnsemble", u"Ensemble du Troupeau", [](FenetreRegistre& f) { registre(f).EnsembleActes(); }},
    };
    c.grilles.push_back(std::move(actes));
    c.fichiers = {Medic::Actes};

    c.menus = menusRegistre({
        {u"MenuCarnetSanitaire", u"Carnet sanitaire", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Sanitaire_Carnet")); }},
        {u"MenuBâtiments", u"Bâtiments", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Sanitaire_Batiments")); }},
        {u"MenuAffichage", u"Affichage", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Sanitaire_Paramètres")); }},
    });
    c.fermeture = Dependantes;

    // Each cell cut to 1.2 characters a hundred twips of its column; a text too wide for its column
    // printed without its leading blank.
    c.impression.titre = QStringLiteral("Registre Sanitaire     - ");
    c.impression.finRegle = 16000;
    c.impression.largeurReference = 15405;
    c.impression.blancSiTient = true;
    // Each entry gives a heading, a width in twips, a grid column and a character limit. For
    // example, 1700 twips × 1.2 / 100 = 20.4 gives 20, and 600 gives 7. Grid columns 0, 1, 4, 14
    // and 15 are not printed.
    c.impression.colonnes = {
        {QStringLiteral(" N° IDENTIFICATION"), 1700, {2}, 20},
        {QString(), 600, {3}, 7},
        {QStringLiteral("          LOT"), 2500, {5}, 30},
        {QStringLiteral("DATE INTER"), 1000, {6}, 12},
        {QStringLiteral("     INTERVENTION"), 2500, {7}, 30},
        {QStringLiteral("ANA"), 400, {8}, 4},
        {QStringLiteral("ORD"), 400, {9}, 4},
        {QStringLiteral("         OBSERVATION"), 2500, {10}, 30},
        {QStringLiteral("DEB. TRAIT."), 1000, {11}, 12},
        {QStringLiteral(" FIN TRAIT."), 1000, {12}, 12},
        {QStringLiteral("RAPP"), 600, {13}, 7},
        {QStringLiteral("VIAN"), 500, {16}, 6},
        {QStringLiteral("  NOM INTER"), 1700, {17}, 20},
    };
    return c;
}
}  // namespace

// Each reading gets a fresh reader built from its own range.
std::unique_ptr<FichesLues> Soins::LitActes(const Lecture& lecture) {
    return std::make_unique<ActesRegistre>(lecture);
}

// A column out of range gives an empty heading, and `LargeurAnimaux` a width of 0, instead of
// reading past the table.
QString Soins::TitreAnimaux(int colonne) {
    return colonne >= 0 && colonne < ColonnesAnimaux ? QString::fromUtf16(Animaux[colonne].titre) : QString();
}

int Soins::LargeurAnimaux(int colonne) {
    return colonne >= 0 && colonne < ColonnesAnimaux ? Animaux[colonne].largeur : 0;
}

// Built on the first call and shared by every later call.
const ConfigRegistre& Sanitaire::config() {
    static const ConfigRegistre c = construitConfig();
    return c;
}

Sanitaire::Sanitaire() : FenetreRegistre(nom(), config()) {}

Grille* Sanitaire::Grid2() {
    // `grid2_` is only created by `construire`, so the window is loaded before the pointer is
    // returned.
    charger();
    return grid2_;
}

void Sanitaire::construire() {
    FenetreRegistre::construire();
    QWidget* s = surface();
    for (int i = 0; i < 2; ++i)
        if (auto* l = findChild<QLabel*>(QStringLiteral("LabelPériode(%1)").arg(i))) {
            l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            Colore(l, QColor(0, 0, 128), Qt::white);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
    ConfigBandeElevage bande;
    bande.titre = QStringLiteral("Nouvelle intervention - Animaux concernés :");
    auto* elevage = ConstruitBandeElevage(s, bande);
    connect(elevage, &QPushButton::clicked, this, &Sanitaire::PrepareListeAnimaux);

    // 14 columns, one fixed heading row and no fixed column; `disposeGrid2` lays out its rows.
    grid2_ = new Grille(s);
    grid2_->setObjectName(QStringLiteral("Grid2"));
    Twips::place(grid2_, 0, 7600, 15495, 3345);
    grid2_->setCols(Soins::ColonnesAnimaux);
    grid2_->setFixedRows(1);
    grid2_->setFixedCols(0);
    connect(grid2_, &Grille::KeyDown, this, &Sanitaire::RetireAnimalListe);
    // Every mouse press is passed on, and `OuvreSaisieIntervention` acts only on the right button.
    connect(grid2_, &Grille::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) { OuvreSaisieIntervention(b); });
}

void Sanitaire::Form_Load() {
    // Today's date is stored before the base load runs. `Grid2` is laid out after it, with column
    // 7 hidden.
    Module1.DateJour = Conversions::TexteDate(Horloge::aujourdhui());
    FenetreRegistre::Form_Load();
    disposeGrid2(false);
}

void Sanitaire::Form_Activate() {
    // The herd options as the working state holds them (another register may have changed them).
    for (int i = 0; i < 3; ++i)
        if (auto* o = findChild<QRadioButton*>(QStringLiteral("Option1(%1)").arg(i)); o && Module1.OptionTroupeau == i) o->setChecked(true);
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("Check1"))) c->setChecked(Module1.OptionSortis != 0);
    FenetreRegistre::Form_Activate();
}

void Sanitaire::disposeGrid2(bool apresElevage) {
    Grille* g = grid2_;
    g->commenceRemplissage();
    // Clearing down to the heading row drops every animal. A second, empty row is then added, so
    // the list always has one data row, which `RetireAnimalListe` keeps.
    g->Clear();
    g->setRows(1);
    g->modele()->effaceCouleurs(0);
    g->setRows(2);
    for (int c = 0; c < Soins::ColonnesAnimaux; ++c) {
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setColAlignment(c, Grille::GaucheCentre);
        // Column 7 ("Etat (F)") stays 0 wide until "Elevage" lays the grid out again with
        // `apresElevage` set.
        g->setColWidth(c, c == 7 && !apresElevage ? 0 : Soins::LargeurAnimaux(c));
        g->setTextMatrix(0, c, Soins::TitreAnimaux(c));
    }
    g->termineRemplissage();
}

void Sanitaire::EnsembleActes() {
    GrilleTroupeau* t = troupeau();
    // Empty bounds mean no range, because `ActesRegistre` applies a range only when a bound is not
    // empty. The heading of column 17 is then blanked.
    t->periode({}, {});
    t->Ensemble();
    Grid1()->setTextMatrix(0, 17, QString());
}

void Sanitaire::SupprimeActeSanitaire() {
    Messages::bip();
    // The second button, Non, is the default, so pressing Enter alone does not delete.
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un enregistrement sanitaire")) != Messages::Oui)
        return;
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    // The act number is read from hidden column 0. An empty or non-numeric cell gives 0, and
    // saturation keeps a huge value within int.
    const int n = Conversions::Sature<int>(Conversions::Val(g->TextMatrix(ligne, 0)));
    // The heading row, and a number of 0 or less, lead to no deletion.
    if (ligne < 1 || n <= 0) return;
    // When the deletion fails, the error is reported and the grid is not reloaded.
    if (!SignaleErreurAjout(EnregistrementSanitaire::supprimeActe(n))) return;
    Recharge();
}

void Sanitaire::PrepareListeAnimaux() {
    // Laid out again with column 7 shown, which empties any animals listed before.
    disposeGrid2(true);
    OuvreFenetre(Troupeau);
}

void Sanitaire::RetireAnimalListe(int codeTouche) {
    if (!ConventionsSaisie::toucheEffacement(codeTouche)) return;
    Grille* g = Grid2();
    const int ligne = g->RowSel();
    if (ligne < 1 || ligne >= g->Rows()) return;
    // The last animal's row is emptied, so that the list keeps its one row; any other row goes.
    if (g->Rows() <= 2) {
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(ligne, c, QString());
        return;
    }
    g->RemoveItem(ligne);
}

void Sanitaire::OuvreSaisieIntervention(Qt::MouseButton bouton) {
    if (bouton != Qt::RightButton) return;
    Grille* g = Grid2();
    g->setRow(1);
    g->setCol(0);
    // An empty first row reads as 0, which means no animal is listed yet, so nothing opens.
    if (Conversions::Val(g->TextMatrix(1, 0)) == 0) return;
    // The herd picker is closed before the entry window opens.
    FermetureFenetresLiees({Troupeau});
    OuvreFenetre(Saisie);
}

DECLARE_FENETRE(Sanitaire)

const ConfigReglageColonnes& Sanitaire_Parametres::config() {
    // The 16 labels are values 1 to 16 in order, so value k carries label k-1.
    static const ConfigReglageColonnes c{
        QStringLiteral("Paramètres d'affichage - Sanitaire"),
        Reglages,
        {QStringLiteral("N° national"), QStringLiteral("N° travail"), QStringLiteral("Nom"), QStringLiteral("Lot"), QStringLiteral("Date"),
         QStringLiteral("Objet"), QStringLiteral("Analyse"), QStringLiteral("Ordonnance"), QStringLiteral("Observation Acte"),
         QStringLiteral("Début du traitement"), QStringLiteral("Fin du traitement"), QStringLiteral("Rappel"),
         QStringLiteral("Rémanence lait"), QStringLiteral("Traites supprimées"), QStringLiteral("Rémanence viande"),
         QStringLiteral("Intervenant")},
        16,
        Sanitaire::nom(),
        1,
        // Value k is shown by the box `Check(k + 1)`.
        2};
    return c;
}

Sanitaire_Parametres::Sanitaire_Parametres() : ReglageColonnes(nom(), config()) {}

void Sanitaire_Parametres::construire() {
    ReglageColonnes::construire();
    // The identification, the date and the object always show; the rank, the name, the milk
    // withdrawal and the milkings are not offered. Their values pass from the file back to it.
    for (int valeur : {1, 5, 6}) Check(valeur + 1)->setEnabled(false);
    for (int valeur : {2, 3, 13, 14}) Check(valeur + 1)->hide();
    // Two columns of rows 480 twips apart in a frame that fills the window, "OK" under the right one.
    tailleClient(3720, 3600);
    setFixedSize(size());
    Twips::place(controle<QWidget>(QStringLiteral("FrameIdent")), 0, 0, 3720, 3600);
    const int gauche[] = {1, 4, 5, 6, 7, 8, 9}, droite[] = {10, 11, 12, 15, 16};
    // Left rows run from 240 to 240 + 480 × 6 = 3120 twips and end at 3495, inside the 3600-high
    // frame. The right column ends at 2160 + 375 = 2535, which leaves room for "OK" at 2880.
    for (int r = 0; r < 7; ++r) Twips::place(Check(gauche[r] + 1), 120, 240 + 480 * r, 2040, 375);
    for (int r = 0; r < 5; ++r) Twips::place(Check(droite[r] + 1), 2280, 240 + 480 * r, 1380, 375);
    controle<QWidget>(QStringLiteral("Command1"))->move(Twips::px(2280), Twips::px(2880));
}

DECLARE_FENETRE(Sanitaire_Parametres)
