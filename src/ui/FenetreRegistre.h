#pragma once
// The register window (`FenetreRegistre`): the pattern of every register. A register is a
// configuration of it: its captions and background, its grids (each a `GrilleTroupeau` with its
// column table, its reader of numbered records and its pop-up menu), the herd filter strip
// (`Option1(0..2)` "Ensemble", "Reproducteurs", "Engraissement" and `Check1` "Sortis") and the layout
// indicator `Label0` with its "Détails" switch where it has them, an optional date range (two date
// boxes with their calendar buttons and "Consulter"), the search frames its columns name, a caption
// that shows the day and the time (`HorlogeTitre`), its menu bar and its print. A double-click on a
// row of a grid opens that grid's pop-up menu. The window reloads its grids each time it becomes
// active.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Module1.h"
#include "ui/CadresRecherche.h"
#include "ui/Fenetre.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ImpressionRegistre.h"
#include "ui/ReglageColonnes.h"

class CadreCalendrier;
class CadresRecherche;
class ChampDateMasque;
class Grille;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class FenetreRegistre;

// An item of the menu bar or of a pop-up menu: "-" as its caption makes a separator.
struct ElementMenuRegistre {
    const char16_t* nom;
    const char16_t* texte;
    void (*action)(FenetreRegistre&) = nullptr;
};

// A register's own menu items followed by those every printed register ends its menu bar with:
// "Impression" (of the first grid), "Calculatrice" and "Aide".
std::vector<ElementMenuRegistre> menusRegistre(std::initializer_list<ElementMenuRegistre> propres);

// What a double-click paints of the cell it chose.
enum class MarqueDblClick {
    Aucune,
    Cellule,       // the cell dark blue with white text; cells chosen before keep their colour
    CelluleSeule,  // the same, every other data row first repainted white and striped from row 1
};

// A grid of the register.
struct ConfigGrille {
    QString nom;  // objectName, "Grid1"
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;  // twips
    ConfigTroupeau troupeau;
    // Its pop-up menu, opened by a double-click on a row that holds a record.
    QString nomMenu = QStringLiteral("MenuFlot");
    std::vector<ElementMenuRegistre> menuFlot;
    // The column that becomes current when the pop-up menu opens (-1: the double-clicked one).
    int colonneMenu = 0;
    // The number of the working state that a double-click sets to the row's number (0 for a row
    // without a record), where the rows are records another window opens (`NumFicheMedic`).
    int16_t EtatTravail::*numeroChoisi = nullptr;
    // The columns a double-click reads: the record number (a row whose number is 0 opens nothing)
    // and, for rows that are animals, the identification and rank that become the current animal
    // (`NumIdentCourant`, `BandeAnimal`); -1 reads nothing. The number becomes `NumFicheAnimal`
    // when the identification is read.
    int colonneNumero = 0;
    int colonneIdentification = 1;
    int colonneBande = 2;
    // The double-click of the lists and registers whose rows are not animals (ChoisitAnimalGrille):
    // the number becomes `NumFicheAnimal` and the clicked cell alone is shown chosen.
    bool celluleChoisie = false;
    // Columns whose double-click does nothing at all.
    std::vector<int> colonnesSansMenu;
    MarqueDblClick marque = MarqueDblClick::Aucune;
    // Windows unloaded, in order, before the pop-up menu opens.
    QStringList fermetureDblClick;
    // The pop-up menu also opens on a row without a record (number 0).
    bool menuSansFiche = false;
    // Run with the row's number just before the pop-up menu opens (to keep the number, or to enable
    // the items that need a record).
    void (*avantMenu)(FenetreRegistre&, int numero) = nullptr;
};

// The date range strip: " Du" `MaskEdBoxDate(2)` and " au" `MaskEdBoxDate(3)` with their calendar
// buttons `CommandDate(2)` and `CommandDate(3)`, and "Consulter" (`CommandConsulter`), which
// reloads the grids over the range when it is in order.
struct ConfigPeriode {
    bool presente = false;
    int gauche = 0, haut = 0;  // twips
    int joursAvant = 364;      // the range at load: the working date less this, to the working date
    // The title of "Dates non concordantes" when the range is out of order.
    QString titreDates = QStringLiteral("Consultations - Dates Début et Fin");
    // "Consulter" with an empty end box only beeps.
    bool finVideBip = false;
    // A range out of order empties the start box.
    bool refusVideDebut = false;
    QString nomConsulter = QStringLiteral("CommandConsulter");
    // The names of the " Du" and " au" labels.
    std::array<QString, 2> nomsLegendes{QStringLiteral("LabelPériode(0)"), QStringLiteral("LabelPériode(1)")};
    // Without "Consulter", the range applies at the next reload.
    bool consulter = true;
    // The index of the start box and its calendar button (the end box takes the next one).
    int premierIndex = 2;
    // Leaving a box that leaves the start after the end: "Dates non concordantes" and the box left
    // emptied (a box left empty asks nothing).
    bool controleSortie = false;
    // The ground of the white bold " Du" and " au" (none: the window's colour).
    QColor fondLegende;
};

// The herd filter strip (`Option1(0..2)` and `Check1` "Sortis") and what its clicks do.
enum class FiltreRegistre {
    Recharge,    // a click reloads the grids (identification)
    Etat,        // a click only sets the working state, for the windows that read it (growth, health)
    SortisSeul,  // the same, the three options hidden: "Sortis" alone shows (reproduction)
    Aucun,       // no strip (lot movements)
};

// When the grids reload, besides "Consulter", and what each reload also closes.
enum class RechargeRegistre {
    Activation,            // each time the window becomes active (identification, health)
    ActivationRecherches,  // the same, each reload hiding the search frames (growth)
    ActivationFenetres,    // the same, each reload unloading the windows of `fermeture` (reproduction)
    Ouverture,             // only when the window opens (lot movements)
};

struct ConfigRegistre {
    QString legende;         // designed caption (the farm identity is appended at load)
    QString legendeHorloge;  // the caption the clock writes before the day name
    QColor fond = QColor(5, 40, 80);
    int largeurClient = 15405, hauteurClient = 10860;  // twips
    // The herd filter strip, where the register has one.
    FiltreRegistre filtre = FiltreRegistre::Recharge;
    int gaucheFiltre = 8280, hautFiltre = 0, largeurFiltre = 5775;  // "Sortis" at its right end
    QStringList optionsFiltre = {QStringLiteral("Ensemble"), QStringLiteral("Reproducteurs"), QStringLiteral("Engraissement")};
    // The strip's ground (none: the window's colour) and the colour of its texts.
    QColor fondFiltre;
    QColor texteFiltre = QColor(Qt::white);
    // The indicator `Label0` and "Détails" of the first grid's column settings.
    bool details = true;
    int gaucheDetails = 14160, hautDetails = 0;
    std::vector<ConfigGrille> grilles;  // at least one
    ConfigPeriode periode;
    // Where the calendar frame of the date boxes opens.
    int gaucheCalendrier = 5760, hautCalendrier = 5520;
    // Where its search frames differ from the registers'.
    VarianteCadres cadres;
    ConfigImpression impression;  // the print of the first grid
    std::vector<ElementMenuRegistre> menus;  // the menu bar after "MENU GENERAL"
    QStringList fermeture;  // windows unloaded, in order, when the register closes
    RechargeRegistre recharge = RechargeRegistre::Activation;
    // Opened to be shown, the register starts its first grid's read on a worker thread as it loads
    // (a register of one grid, without a date range, whose reader touches nothing of the windows).
    bool lectureAnticipee = false;
    // When not empty: a reload whose first grid lists nothing shows a carriage return and this text,
    // and the date range goes back to its default. A reload by a return to the window does not.
    QString rienEnPeriode;
    // The counted record files its grids read. A reload that reports (as above) says "Fichier
    // illisible : " and the file for each one that cannot be read: a folder, a file that does not
    // open, a file missing or empty while its counter counts records. Its grids then list nothing.
    std::vector<FichierCompte> fichiers;
};

// The strip over a register's lower grid: its title `Label3` in bold italic (white on `fondTitre`
// where it has one) and "Elevage" in black, at their designed places (twips).
struct ConfigBandeElevage {
    QString titre;
    QColor fondTitre;    // invalid: the label keeps its colours
    qreal taille = 0;    // the title's point size (0: the default)
    QRect placeTitre = QRect(0, 7200, 4695, 375);
    QString nomElevage = QStringLiteral("Command0");
    QRect placeElevage = QRect(5040, 7200, 1350, 350);
};
// Builds the strip on `surface`; returns "Elevage" for its window to connect.
QPushButton* ConstruitBandeElevage(QWidget* surface, const ConfigBandeElevage& c);

class FenetreRegistre : public Fenetre, public ReglagesAppliques {
    Q_OBJECT

public:
    // Reloads every grid (herd filter, presence rule, date range, column settings); `signaleVide`:
    // the message of an empty first grid, where the register has one.
    void Recharge(bool signaleVide = true);
    // The three-letter name of the day of the working date computed at load.
    QString JourSemaine() const;
    // Rewrites the caption with the day name of the working date, the clock's date and time and
    // the farm identity (every second while the window is loaded).
    void HorlogeTitre();

    // The pop-up items that every register shares; they act on the grid last double-clicked.
    void TrieCroissant();
    void TrieDecroissant();
    void OuvreRecherche();
    void EnsembleTroupeau();
    // "Impression": the first grid printed as it shows.
    void Impression();
    // "Détails": the full layout or the layout of the column settings.
    void Details();
    // The column settings just saved into that file lay its grid out again (see GrilleTroupeau).
    void appliqueReglages(const QString& fichier, const std::vector<int>& valeurs) override;
    void appliqueReglages(const std::vector<int>& valeurs) { appliqueReglages(config_.grilles.front().troupeau.fichierReglages, valeurs); }

    // An entry card's row for record n in the first grid (see GrilleTroupeau::ecritLigne); nothing
    // when the register is not loaded.
    void ecritLigne(int n, bool nouvelle);

    // "Consulter": the range in order reloads the grids; otherwise "Dates non concordantes".
    void Consulter();
    // The date range's texts ("dd/mm/yyyy"), empty without one.
    QString debutPeriode();
    QString finPeriode();

    // The double-click on grid i: the record of the row becomes the current one (for animals
    // `NumFicheAnimal`, `NumIdentCourant`, `BandeAnimal`) and the grid's pop-up menu opens; a row
    // without a record opens nothing.
    void DblClick(int i);
    void Grid1_DblClick() { DblClick(0); }

    // The grid and column of the last double-click.
    int GrilleChoisie() const { return grilleChoisie_; }
    int ColonneChoisie() const { return colonneChoisie_; }

    Grille* grille(int i);
    GrilleTroupeau* troupeau(int i = 0);
    QMenu* menuFlot(int i);
    Grille* Grid1() { return grille(0); }
    Grille* Grid1bis();
    QLabel* Label0();
    QMenu* MenuFlot() { return menuFlot(0); }
    CadresRecherche* cadres() {
        charger();
        return cadres_;
    }
    const ConfigRegistre& configRegistre() const { return config_; }

protected:
    FenetreRegistre(const QString& nom, const ConfigRegistre& config);
    ~FenetreRegistre() override;

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    void construitFiltre(QWidget* s);
    void construitPeriode(QWidget* s);
    void construitMenus();
    void Option1_Click(int index);
    void Check1_Click();
    void appliquePeriode();
    void marqueCellule(int i, int ligne, int colonne);
    void ControleSortiePeriode(ChampDateMasque* quitte);

    const ConfigRegistre& config_;
    std::vector<std::unique_ptr<GrilleTroupeau>> troupeaux_;
    std::vector<QMenu*> menus_;
    CadresRecherche* cadres_ = nullptr;
    CadreCalendrier* calendrier_ = nullptr;
    ChampDateMasque* debut_ = nullptr;
    ChampDateMasque* fin_ = nullptr;
    QTimer* timer1_ = nullptr;
    QRadioButton* options_[3] = {};
    QCheckBox* sortis_ = nullptr;
    int grilleChoisie_ = 0;
    int colonneChoisie_ = 0;
    bool premiereActivation_ = false;
    std::vector<std::pair<int, int>> marques_;  // per grid, the cell the last double-click painted
    int numJour_ = 0;
    QString nomJour_;
};
