/*
 * Builds the purchased breeding animal's entry card from the shared CarteEntree design, giving it
 * only its table: the Reproducteur genre, captions, window and frame rectangles, calendar offsets
 * and Tab order. After a pedigree is saved for the animal created last, the pedigree window closes
 * this card by its name "Ident_Entrées".
 */
#include "identification/Ident_Entrees.h"

namespace {
const CarteEntree::ModeleCarte Modele{
    .genre = CarteEntree::Genre::Reproducteur,
    .legende = QStringLiteral("Tramivo - KESTRANE - "),
    .titreCadre = QStringLiteral("Fiche d'identification - Entrée Reproducteur"),
    .fenetre = {3045, 1335, 9660, 6690},
    .cadre = {120, 120, 9495, 6495},
    .cadreLot = {5040, 2160, 4335, 4215},
    .calendrierGauche = 720,
    .calendrierHaut = 120,
    .ordreTab = {QStringLiteral("MaskEdBoxIdent"),
                  QStringLiteral("MaskEdBoxDate(0)"),
                  QStringLiteral("MaskEdBoxHeure(0)"),
                  QStringLiteral("MaskEdBoxDate(3)"),
                  QStringLiteral("Combo1(1)"),
                  QStringLiteral("Combo1(2)"),
                  QStringLiteral("Combo1(4)"),
                  QStringLiteral("Combo1(5)"),
                  QStringLiteral("Text(2)"),
                  QStringLiteral("Text(3)"),
                  QStringLiteral("TextNb(4)"),
                  QStringLiteral("TextNb(5)"),
                  QStringLiteral("TextNb(7)"),
                  QStringLiteral("RichTextBox(1)"),
                  QStringLiteral("Combo1(6)"),
                  QStringLiteral("Combo1(7)"),
                  QStringLiteral("MaskEdBoxDate(4)"),
                  QStringLiteral("RichTextBox(2)"),
                  QStringLiteral("Command1(1)")},
};
}  // namespace

Ident_Entrees::Ident_Entrees() : CarteEntree(nom(), Modele) {}

DECLARE_FENETRE(Ident_Entrees)
