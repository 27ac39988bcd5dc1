#pragma once
// The herd picker (`FenetreTroupeau`): a window of the farm's animals under the herd filter of the
// register that opens it (`OptionTroupeau`, `OptionSortis`, read from the working state at each
// load), one `GrilleTroupeau` with its search frames and a pop-up menu of its sorts, its search and
// its reload. A double-click on a row of an animal chooses the column and opens the menu; the right
// button hands the selected animals to the register, as each picker says. A picker is a
// configuration of it: caption, colours, places, the grid's table and the names of its menu.
#include <QColor>
#include <QString>
#include <memory>
#include <vector>

#include "ui/CadresRecherche.h"
#include "ui/Fenetre.h"
#include "ui/GrilleTroupeau.h"

class Grille;
class QMenu;

struct ConfigFenetreTroupeau {
    QString legende;  // designed caption (the farm identity is appended at load)
    QColor fond;
    int largeurClient = 0, hauteurClient = 0, gauche = 0, haut = 0;  // twips
    int largeurGrille = 0, hauteurGrille = 0;                          // twips, the grid at 0, 0
    ConfigTroupeau troupeau;
    // Where its search frames differ from the registers'.
    VarianteCadres cadres;
    // The pop-up menu: its name and the names and captions of its items.
    QString nomMenu = QStringLiteral("MenuFlot");
    QString nomTriPlus = QStringLiteral("MenuFlotTriPlus"), nomTriMoins = QStringLiteral("MenuFlotTriMoins");
    QString nomRecherche = QStringLiteral("MenuFlotRecherche");
    QString nomEnsemble = QStringLiteral("MenuFlotEnsemble"), texteEnsemble = QStringLiteral("Ensemble du Troupeau");
    // The columns whose double-click opens the menu; empty: every column.
    std::vector<int> colonnesMenu;
    // Whether the double-click makes the row's animal the current one (`NumFicheAnimal`).
    bool animalCourant = true;
};

class FenetreTroupeau : public Fenetre {
    Q_OBJECT

public:
    Grille* Grid1();
    GrilleTroupeau* troupeau();
    QMenu* MenuFlot();
    CadresRecherche* cadres();
    int ColonneChoisie() const { return colonneChoisie_; }

    // The list under the herd filter (the load and the menu's reload).
    void RemplitListeTroupeau();
    // Chooses the column; on a column that offers it and a row of an animal, the pop-up menu.
    void Grid1_DblClick();
    // The right button on the grid.
    virtual void SelectionTroupeau() = 0;

    void TriCroissant();
    void TriDecroissant();
    void Recherche();

protected:
    FenetreTroupeau(const QString& nom, const ConfigFenetreTroupeau& config);
    ~FenetreTroupeau() override;

    void construire() override;
    void Form_Load() override;
    void Form_Unload(bool& annule) override;

private:
    const ConfigFenetreTroupeau& config_;
    std::unique_ptr<GrilleTroupeau> troupeau_;
    CadresRecherche* cadres_ = nullptr;
    QMenu* menu_ = nullptr;
    int colonneChoisie_ = 0;
};
