#pragma once
// What the three printed registers of the lot module share: a window holding one grid in a frame,
// built once when the window loads, its menu "Impression" (`MenuImpr`) printing the grid through
// the register print (the columns the grid shows, in their proportions; a hidden column is not
// printed), and the period of the lot register they read.
#include <QColor>
#include <QString>

#include "ui/Fenetre.h"

class Grille;
class QGroupBox;

class RegistreLots : public Fenetre {
    Q_OBJECT

public:
    Grille* Grid1();
    QGroupBox* Frame1();
    // "Impression".
    void MenuImpr_Click();

protected:
    struct Modele {
        QString legende;     // designed caption (the farm identity follows)
        int largeur = 0;     // client area, twips
        int hauteur = 0;
        QColor fondCadre;
        int largeurGrille = 0;  // the width the printed columns share
        int hautGrille = 240;
        int finRegle = 15480;   // where the printed horizontal rules end
    };
    RegistreLots(const QString& nom, const Modele& m);

    void construire() override;
    void Form_Load() override;
    // Builds the grid.
    virtual void Remplit() = 0;
    // Readies the grid for the print (its padded or blanked cells) and gives the title.
    virtual QString PreparePrint() = 0;
    // Whether the working date follows the title.
    virtual bool dateAuTitre() const { return false; }

    // The lot register's period as its two date boxes show it ("__/__/____" when it is closed).
    static QString debutPeriode();
    static QString finPeriode();
    // Every data and heading cell of column c padded to ten characters with blanks in front.
    static void complete(Grille& g, int c);

private:
    Modele m_;
};

// A count as the counts show it: its digits, an empty text for zero.
QString TexteCompte(long long n);
