#include "lists/PropAnimCateg.h"

#include <QLineEdit>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"

namespace {
// The items are the labels alone; the coefficient is the code, a decimal with a point. The delete
// keys act on any selected category, after the two-line warning.
const Liste::ModeleListe Modele{
    .nom = PropAnimCateg::nom(),
    .titre = QStringLiteral("Catégories porcines"),
    .fichier = FichiersListes::Categories,
    .fenetre = {6060, 1035, 2910, 4290},
    .legendeCode = QStringLiteral(" PPE-PTE"),
    .etiquetteCode = {120, 3840, 855, 255},
    .champCode = {1020, 3840, 495, 285},
    .longueurCode = 4,
    .prefixeCode = false,
    .filtreCode = ConventionsSaisie::Filtre::Decimal,
    .suppression = Liste::Suppression::Avertissement,
    .reaffichees = Liste::listesReaffichees({PropAnimCateg::nom()}),
};
}  // namespace

PropAnimCateg::PropAnimCateg() : FenetreListe(Modele) {}

void PropAnimCateg::construire() {
    FenetreListe::construire();
    Text1()->setEnabled(false);
}

// Saves a changed coefficient; with no category being changed, closes the window when a "+" button
// opened it. A coefficient is above 0 and at most 9.99, as "0.00" holds it.
void PropAnimCateg::Command1_Click() {
    EditeurListe& e = editeur();
    QLineEdit* coefficient = Text2();
    const double valeur = Conversions::Val(coefficient->text());
    if (valeur <= 0 || valeur > 9.99) {
        Messages::bip();
        Messages::boite(QStringLiteral("Veuillez renseigner le coefficient UGB"), Messages::BoutonOK | Messages::IconeCritique,
                        QStringLiteral("Enregistrement"));
        coefficient->setFocus();
        return;
    }
    if (e.edition()) {
        e.modifie(Text1()->text(), coefficient->text());
        return;
    }
    if (Module1.ListeAppelee == nom()) fermeApresEnregistrement();
}

DECLARE_FENETRE(PropAnimCateg)
