/*
 * Builds the strip's title, its "Elevage" button and its grid on the register's surface, then
 * wires them. "Elevage" empties the strip and shows the herd list; a right click on the grid shows
 * the weighing sheet. Both copie and Elevage first call libere to close the weighing sheet, then
 * prepare, which resets the origin to Aucune.
 */
#include "growth/BandePesee.h"

#include <QLabel>
#include <QPushButton>

#include "growth/LigneCroissance.h"
#include "store/Conversions.h"
#include "ui/Couleurs.h"
#include "ui/Fenetre.h"
#include "ui/FenetreRegistre.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
// Window names; each must match the nom() of the window it opens or closes.
const QString Pesee = QStringLiteral("Viande_Pesée");
const QString Troupeau = QStringLiteral("Viande_ListeTroupeau");
}  // namespace

BandePesee::BandePesee(QWidget* surface) : QObject(surface) {
    ConfigBandeElevage bande;
    bande.titre = QStringLiteral("  Animaux concernés");
    bande.fondTitre = QColor(128, 0, 0);
    bande.taille = 9.75;
    bande.placeTitre = QRect(120, 9600, 2295, 375);
    bande.nomElevage = QStringLiteral("Command0(0)");
    bande.placeElevage = QRect(3120, 9600, 1095, 375);
    auto* elevage = ConstruitBandeElevage(surface, bande);
    connect(elevage, &QPushButton::clicked, this, &BandePesee::Elevage);

    grille_ = new Grille(surface);
    grille_->setObjectName(QStringLiteral("Grid2"));
    Twips::place(grille_, 0, 10080, 15345, 855);
    // Only the right button reacts; the other buttons, the modifiers and the cell coordinates are
    // ignored.
    connect(grille_, &Grille::MouseDown, this, [this](Qt::MouseButton bouton, Qt::KeyboardModifiers, int, int) {
        if (bouton == Qt::RightButton) ouvrePesee();
    });
}

bool BandePesee::estVide() const {
    // A row 1 whose column 0 reads as the number 0 counts as no animal.
    return Conversions::Val(grille_->TextMatrix(1, 0)) == 0;
}

void BandePesee::prepare() {
    PrepareGrilleViande(*grille_);
    origine_ = Origine::Aucune;
}

bool BandePesee::libere() {
    Fenetre* f = Fenetres::trouve(Pesee);
    // Short-circuit order: decharger runs only on a sheet that exists and is loaded, and its
    // refusal is what keeps the strip unchanged.
    return !f || !f->estChargee() || f->decharger();
}

bool BandePesee::copie(const Grille& source, int ligne, Origine origine) {
    if (!libere()) return false;
    prepare();
    // Cell by cell through Octets/setOctets, up to the narrower grid's column count, so hidden
    // columns are copied too.
    for (int c = 0; c < source.Cols() && c < grille_->Cols(); ++c) grille_->setOctets(1, c, source.Octets(ligne, c));
    grille_->setRow(1);
    // Set last, because prepare has just reset it to Aucune.
    origine_ = origine;
    return true;
}

void BandePesee::Elevage() {
    if (!libere()) return;
    prepare();
    // The strip stays empty until a row comes back from the herd list.
    OuvreFenetre(Troupeau);
}

void BandePesee::ouvrePesee() {
    if (estVide()) return;
    // The herd list closes before the sheet opens; an empty strip opens nothing.
    FermetureFenetresLiees({Troupeau});
    OuvreFenetre(Pesee);
}
