#pragma once
// The register window (`FenetreRegistre`): the pattern of every register. Around its herd grid
// `Grid1` it carries the module menu ("MENU GENERAL") and the register's own menu items, the herd
// filter strip (`Option1(0..2)` "Ensemble", "Reproducteurs", "Engraissement" and `Check1`
// "Sortis"), the layout indicator `Label0` with its "Détails" switch, the search frames, a caption
// that shows the day and the time (`HorlogeTitre`), and the grid's pop-up menu `MenuFlot`, opened
// by a double-click on an animal's row. It reloads its grid each time it becomes active.
//
// A register derives from it and gives its table: captions, the grid's columns and files, its
// menu items and pop-up items, its print and the windows its closing unloads.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/Fenetre.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ImpressionRegistre.h"

class CadresRecherche;
class Grille;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class FenetreRegistre;

// An item of the menu bar or of the pop-up menu: "-" as its caption makes a separator.
struct ElementMenuRegistre {
    const char16_t* nom;
    const char16_t* texte;
    void (*action)(FenetreRegistre&) = nullptr;
};

struct ConfigRegistre {
    QString legende;         // designed caption (the farm identity is appended at load)
    QString legendeHorloge;  // the caption the clock writes before the day name
    ConfigTroupeau troupeau;
    ConfigImpression impression;
    std::vector<ElementMenuRegistre> menus;     // the menu bar after "MENU GENERAL"
    std::vector<ElementMenuRegistre> menuFlot;  // the grid's pop-up menu
    QStringList fermeture;  // windows unloaded, in order, when the register closes
    // The column that becomes current when the pop-up menu opens.
    int colonneMenu = 0;
};

class FenetreRegistre : public Fenetre {
    Q_OBJECT

public:
    // Reloads the grid (herd filter, presence rule, column settings).
    void Recharge();
    // The three-letter name of the day of the working date computed at load.
    QString JourSemaine() const;
    // Rewrites the caption with the day name of the working date, the clock's date and time and
    // the farm identity (every second while the window is loaded).
    void HorlogeTitre();

    // The grid's pop-up items that every register shares.
    void TrieCroissant();
    void TrieDecroissant();
    void OuvreRecherche();
    void EnsembleTroupeau();
    // "Impression": the register printed as the grid shows it.
    void Impression();
    // "Détails": the full layout or the layout of the column settings.
    void Details();
    // The column settings just saved lay the grid out again (see GrilleTroupeau).
    void appliqueReglages(const std::vector<int>& valeurs);

    // The double-click on the grid: the animal of the row becomes the current animal
    // (`NumFicheAnimal`, `NumIdentCourant`, `BandeAnimal`) and the pop-up menu opens; a row
    // without an animal opens nothing.
    void Grid1_DblClick();

    // The grid column of the last double-click.
    int ColonneChoisie() const { return colonneChoisie_; }

    Grille* Grid1();
    Grille* Grid1bis();
    QLabel* Label0();
    QMenu* MenuFlot();
    GrilleTroupeau* troupeau() {
        charger();
        return troupeau_.get();
    }
    CadresRecherche* cadres() {
        charger();
        return cadres_;
    }

protected:
    FenetreRegistre(const QString& nom, const ConfigRegistre& config);
    ~FenetreRegistre() override;

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    void construitMenus();
    void Option1_Click(int index);
    void Check1_Click();

    const ConfigRegistre& config_;
    std::unique_ptr<GrilleTroupeau> troupeau_;
    CadresRecherche* cadres_ = nullptr;
    QMenu* menuFlot_ = nullptr;
    QTimer* timer1_ = nullptr;
    QRadioButton* options_[3] = {};
    QCheckBox* sortis_ = nullptr;
    int colonneChoisie_ = 0;
    int numJour_ = 0;
    QString nomJour_;
};
