#include "identification/Ident_Sorties_Engr.h"

namespace {
const CarteSortie::ModeleSortie Modele{
    .genre = CarteSortie::Genre::Portee,
    .legende = QStringLiteral("Tramivo - KESTRANE - Sortie d'animaux"),
    .etiquetteBande = QStringLiteral(" Bande"),
    .calendrierGauche = 1200,
    .calendrierHaut = 1440,
    .listesPlus = {QStringLiteral("PropAnimTypes"), QStringLiteral("PropTiersCliAnim"), QStringLiteral("PropTiersFournDiv"), QStringLiteral("PropAnimLots")},
    .ordreTab = {QStringLiteral("Combo1(3)"),
                  QStringLiteral("Combo1(0)"),
                  QStringLiteral("MaskEdBoxDate(0)"),
                  QStringLiteral("MaskEdBoxHeure(0)"),
                  QStringLiteral("TextNb(10)"),
                  QStringLiteral("TextNb(11)"),
                  QStringLiteral("Combo1(1)"),
                  QStringLiteral("Combo1(2)"),
                  QStringLiteral("TextNb(9)"),
                  QStringLiteral("Text(0)"),
                  QStringLiteral("Text(1)"),
                  QStringLiteral("TextNb(1)"),
                  QStringLiteral("TextNb(5)"),
                  QStringLiteral("TextNb(7)"),
                  QStringLiteral("TextNb(8)"),
                  QStringLiteral("Text(3)"),
                  QStringLiteral("Text(2)"),
                  QStringLiteral("TextNb(3)"),
                  QStringLiteral("TextNb(4)"),
                  QStringLiteral("Command1"),
                  QStringLiteral("RichTextBox"),
                  QStringLiteral("CommandPlus(0)"),
                  QStringLiteral("CommandPlus(3)"),
                  QStringLiteral("CommandPlus(1)"),
                  QStringLiteral("CommandPlus(2)"),
                  QStringLiteral("CommandDate(0)")},
};
}  // namespace

Ident_Sorties_Engr::Ident_Sorties_Engr() : CarteSortie(nom(), Modele) {}

DECLARE_FENETRE(Ident_Sorties_Engr)
