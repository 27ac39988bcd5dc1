/*
 * Registers the entry card for a purchased fattening group, built entirely from a constant
 * CarteEntree template; the class adds no behaviour of its own. The template gives the card's
 * caption and frame title, its geometry and the tab order of its controls. CarteEntree does the
 * reading, display and saving for the Groupe genre.
 */
#include "identification/Ident_Entrees_Engr.h"

namespace {
// Control names listed in tab order; the indexed names such as "TextNb(0)" must match the names
// CarteEntree gives its controls.
const CarteEntree::ModeleCarte Modele{
    .genre = CarteEntree::Genre::Groupe,
    .legende = QStringLiteral("Tramivo - KESTRANE - "),
    .titreCadre = QStringLiteral("Fiche d'identification - Entrée Engraissement"),
    .fenetre = {3045, 1335, 9825, 6525},
    .cadre = {0, 0, 9810, 6495},
    .cadreLot = {5145, 2160, 4335, 4215},
    .calendrierGauche = 600,
    .calendrierHaut = 420,
    .ordreTab = {QStringLiteral("MaskEdBoxIdent"),
                  QStringLiteral("TextNb(0)"),
                  QStringLiteral("TextNb(2)"),
                  QStringLiteral("TextNb(3)"),
                  QStringLiteral("MaskEdBoxDate(0)"),
                  QStringLiteral("MaskEdBoxHeure(0)"),
                  QStringLiteral("MaskEdBoxDate(3)"),
                  QStringLiteral("TextNb(10)"),
                  QStringLiteral("TextNb(11)"),
                  QStringLiteral("Combo1(1)"),
                  QStringLiteral("Combo1(2)"),
                  QStringLiteral("Combo1(4)"),
                  QStringLiteral("Combo1(5)"),
                  QStringLiteral("Text(2)"),
                  QStringLiteral("Text(3)"),
                  QStringLiteral("TextNb(6)"),
                  QStringLiteral("TextNb(8)"),
                  QStringLiteral("RichTextBox(1)"),
                  QStringLiteral("Combo1(6)"),
                  QStringLiteral("Combo1(7)"),
                  QStringLiteral("MaskEdBoxDate(4)"),
                  QStringLiteral("RichTextBox(2)"),
                  QStringLiteral("Command1(1)")},
};
}  // namespace

// The constructor only passes the window name and the template to CarteEntree.
Ident_Entrees_Engr::Ident_Entrees_Engr() : CarteEntree(nom(), Modele) {}

DECLARE_FENETRE(Ident_Entrees_Engr)
