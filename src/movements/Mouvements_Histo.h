#pragma once
// The two histories of stays, newest first, filled by the lot register's menu from one fill:
// `Mouvements_Lots_Histo` the movements of the lot of the register's selected row (its frame
// captioned with the lot), whose rows open the movement correction, and `Mouvements_Troupeau_Histo`
// the movements of every lot, for looking only.
#include "ui/Fenetre.h"

class Grille;
class QGroupBox;

class FenetreHistorique : public Fenetre {
    Q_OBJECT

public:
    Grille* Grid1bis();
    QGroupBox* Frame1();

    // Fills the grid from the movement file: the movements of lot `numLot` ("0000"), or of every
    // lot when it is empty; newest first.
    void Remplit(const QString& numLot);

protected:
    FenetreHistorique(const QString& nom, const QString& legende, int largeur, bool unLot);
    void construire() override;
    void Form_Load() override;

private:
    QString legende_;
    int largeur_;
    bool unLot_;
};

class Mouvements_Lots_Histo : public FenetreHistorique {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lots_Histo"); }
    Mouvements_Lots_Histo();
    // "Suivi des Mouvements du Lot": shown and filled with the lot of the register's selected row.
    static void Affiche();
    // A click on a row: its movement becomes `NumFicheLot` and the correction opens (a row without
    // a movement opens nothing).
    void Grid1bis_Click();
    // The row of movement k written again from its record; nothing when no row lists it.
    void reecritMouvement(int k);

protected:
    void construire() override;
};

class Mouvements_Troupeau_Histo : public FenetreHistorique {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Troupeau_Histo"); }
    Mouvements_Troupeau_Histo();
    // "Suivi des Mouvements de l'élevage": shown and filled with every lot's movements.
    static void Affiche();
    void reecritMouvement(int k);
};
