/*
 * Builds the farm window as a CoquilleListes from one table: its caption, an empty colour, three
 * menu items that each show one window, and two lists of the same three window names.
 */
#include "contacts/PropExpl.h"

namespace {
// The three window names, used in the menu items and in both lists.
const QString Fiche = QStringLiteral("PropExplAdmin");
const QString Animaux = QStringLiteral("PropExplAnim");
const QString Batiments = QStringLiteral("PropExplBat");

CoquilleListes::Modele tableCoquille() {
    return {QStringLiteral("Tramivo - KESTRRANE -  Exploitation"),
            QColor(),
            {{QStringLiteral("MenuFiche"), QStringLiteral("Fiche d'exploitation"), Fiche},
             {QStringLiteral("MenuAnimaux"), QStringLiteral("Animaux présents"), Animaux},
             // "&&" shows the ampersand itself rather than underlining the blank after it.
             {QStringLiteral("MenuBat"), QStringLiteral("Sites && Bâtiments d'élevage"), Batiments}},
            {Fiche, Animaux, Batiments},
            {Fiche, Animaux, Batiments}};
}
}  // namespace

PropExpl::PropExpl() : CoquilleListes(nom(), tableCoquille()) {}

DECLARE_FENETRE(PropExpl)
