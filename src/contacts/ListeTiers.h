#pragma once
// The address list window: a grid of the entries of one address file, sorted by label without
// regard to case, above the entry fields and "Enregistrer". A click chooses a row and starts a new
// entry; a double-click opens the row's entry for change, after which a delete key deletes it
// (after confirmation). A save appends a new record through the counter or rewrites the opened
// one; under a quick add naming the window, the window then closes itself. The seven address lists
// and the list of sites and buildings are instances of this class, each configured by a table.
#include <QString>
#include <vector>

#include "store/FicheTiers.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Fenetre.h"

class Grille;
class QLineEdit;
class QPushButton;
class QTextEdit;

// A field of the entry: Text(index) edits member `index` of the record (0 the label).
struct ChampTiers {
    int index = 0;
    QString legende;
    Controles::Rect etiquette;
    Controles::Rect champ;
    int longueur = 40;
    ConventionsSaisie::Filtre filtre = ConventionsSaisie::Filtre::Aucun;
    bool droite = false;   // right-aligned text
    bool visible = true;   // a hidden field is never reached, and is saved as the entry loaded it
};

// A column of the grid: the member it shows (-1: the record number), its header and width.
struct ColonneTiers {
    int membre = -1;
    QString titre;
    int largeur = 0;
    bool centre = true;  // header centred
};

struct ModeleTiers {
    QString nom;    // window name, also the quick-add tag it closes under
    QString titre;  // designed caption
    QString cadre;  // caption of Frame1
    FichierCompte fichier;
    Controles::Rect fenetre;  // designed place and client size
    std::vector<ChampTiers> champs;
    std::vector<ColonneTiers> colonnes;
    int indexEtiquetteObs = 11;
    Controles::Rect etiquetteObs, champObs, bouton;
    // The refusal of "Enregistrer" and whether the reference is required too.
    QString refus = QStringLiteral("Veuillez renseigner l'Intitulé");
    bool referenceRequise = false;
    QString prerempli;  // shown in Text(0) once the window has loaded
    bool plan = false;  // the "Plan" button and its marker, which do nothing
};

class ListeTiers : public Fenetre {
    Q_OBJECT

public:
    explicit ListeTiers(const ModeleTiers& modele);

    // The table of an address list: the fields, columns and places shared by the seven lists.
    static ModeleTiers adresses(const QString& nom, const QString& titre, const QString& cadre, const FichierCompte& fichier,
                                int gauche, int haut, bool referenceRequise = false);

    const ModeleTiers& modele() const { return m_; }
    Grille* Grid1();
    QLineEdit* Text(int i);
    QTextEdit* RichText();
    QPushButton* Command1();

    // Window state.
    int CompteurTiers = 0;      // the last record number used
    int NumFicheChoisie = 0;    // the record of the chosen row
    bool ModeModification = false;

protected:
    void construire() override;
    void Form_Load() override;

private:
    void RechargeListeTiers();
    void SelectionneTiers();
    void OuvreTiers();
    void EnregistreTiers();
    void SupprimeTiers(int code);
    bool eventFilter(QObject* objet, QEvent* e) override;

    void videChamps();
    void peintLigne(int ligne, bool choisie);
    int numeroLigne(int ligne) const;
    void fermeApres();

    const ModeleTiers& m_;
    int ligneChoisie_ = 0;  // the row painted as chosen, 0 when none
};
