/*
 * Builds the edit card of a breeding animal's entry from the same CarteEntree design, with the
 * Consultation genre and a table of its own. Saving the pedigree of the animal being edited closes
 * it by its name "Ident_Entrées_Cons". Compared with the purchase card, its window is 90 wider and
 * 15 shorter, its caption names the entry while its frame title is only "Fiche d'identification",
 * and its calendar offsets are -720 and 720 instead of 720 and 120.
 */
#include "identification/Ident_Entrees_Cons.h"

namespace {
const CarteEntree::ModeleCarte Modele{
    .genre = CarteEntree::Genre::Consultation,
    .legende = QStringLiteral("Tramivo - KESTRANE - Entrée d'un animal Reproducteur"),
    .titreCadre = QStringLiteral("Fiche d'identification"),
    .fenetre = {3045, 1335, 9750, 6675},
    .cadre = {120, 120, 9495, 6495},
    .cadreLot = {5040, 2160, 4335, 4215},
    .calendrierGauche = -720,
    .calendrierHaut = 720,
    .ordreTab = {QStringLiteral("MaskEdBoxIdent"),
                  QStringLiteral("Option2(1)"),
                  QStringLiteral("Option2(0)"),
                  QStringLiteral("CommandDate(3)"),
                  QStringLiteral("CommandPlus(2)"),
                  QStringLiteral("Combo1(2)"),
                  QStringLiteral("Command1(1)"),
                  QStringLiteral("Command1(0)"),
                  QStringLiteral("CommandPlus(7)"),
                  QStringLiteral("Combo1(7)"),
                  QStringLiteral("Combo1(6)"),
                  QStringLiteral("CommandPlus(6)"),
                  QStringLiteral("CommandDate(4)"),
                  QStringLiteral("MaskEdBoxDate(4)"),
                  QStringLiteral("RichTextBox(2)"),
                  QStringLiteral("TextNb(5)"),
                  QStringLiteral("Text(3)"),
                  QStringLiteral("CommandPlus(4)"),
                  QStringLiteral("TextNb(7)"),
                  QStringLiteral("CommandPlus(5)"),
                  QStringLiteral("Text(2)"),
                  QStringLiteral("Combo1(4)"),
                  QStringLiteral("Combo1(5)"),
                  QStringLiteral("RichTextBox(1)"),
                  QStringLiteral("CommandPlus(1)"),
                  QStringLiteral("Combo1(1)"),
                  QStringLiteral("CommandDate(0)"),
                  QStringLiteral("MaskEdBoxDate(0)"),
                  QStringLiteral("MaskEdBoxHeure(0)"),
                  QStringLiteral("MaskEdBoxDate(3)"),
                  QStringLiteral("Command2")},
};
}  // namespace

Ident_Entrees_Cons::Ident_Entrees_Cons() : CarteEntree(nom(), Modele) {}

DECLARE_FENETRE(Ident_Entrees_Cons)
