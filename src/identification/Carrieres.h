#pragma once
// The career files: `Carrières` shows the career of an individually identified animal,
// `CarrièresPortée` that of a group or litter. Both are one window class that differs by a small
// table: the layout composed, the grid's font, the title of the printed career and whether the
// window stays on top. Each shows, read-only, one line of text a row of `Grid1`, steps to the
// previous or next record of its kind, and prints the career shown or the careers of every animal.
#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "ui/Fenetre.h"

class Grille;
class QPushButton;

// One line of a career; a section title carries its colours (invalid: the grid's own).
struct LigneCarriere {
    QString texte;
    QColor fond{};
    QColor encre{};
};
using DossierCarriere = std::vector<LigneCarriere>;

// The career of animal n as the windows show it, composed from the animal files and the
// reproduction, health, growth and litter-event files, each read once. Groups and litters (rank
// above 0) take the litter layout, the others the animal layout. `dateJour` is the reference of the
// ages.
DossierCarriere ComposeCarriere(int n, const QString& dateJour);

class FenetreCarriere : public Fenetre {
    Q_OBJECT

public:
    struct Modele {
        QString nom;
        bool portee = false;       // groups and litters; else the individually identified animals
        QString titreImpression;   // before the working date on the printed career
        QFont police;              // of the grid
        bool premierPlan = false;  // kept above the other windows, maximised
    };

    Grille* Grid1();
    QPushButton* Command1(int i);

    // `AfficheCarriere`: the career of `NumFicheAnimal` in the grid; `NumIdentCourant` set.
    void AfficheCarriere();
    // `NavigueCarriere`: 0 the previous record of the window's kind, 1 the next; deleted records
    // and those of the other kind are stepped over. A beep when there is none.
    void NavigueCarriere(int index);
    // "Impression Dossier individuel": the rows of the grid as they stand.
    void MenuImprIndiv_Click();
    // "Impression Tous Dossiers": the career of every live record, each on pages of its own; the
    // window then shows again the record it showed.
    void MenuImprTout_Click();

protected:
    explicit FenetreCarriere(Modele modele);
    void construire() override;
    void Form_Load() override;

private:
    Modele modele_;
};

class Carrieres : public FenetreCarriere {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Carrières"); }
    Carrieres();
};

class CarrieresPortee : public FenetreCarriere {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("CarrièresPortée"); }
    CarrieresPortee();
};
