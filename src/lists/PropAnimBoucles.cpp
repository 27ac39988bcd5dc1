#include "lists/PropAnimBoucles.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"
#include "store/FichiersListes.h"
#include "store/ParametresLogiciel.h"

namespace {
// This list ends at the first label whose numeric value is below 1 (a blank label, zeros, a label
// that does not begin with a digit); a number that would end it is refused.
bool finParValeur(const QString& libelle) {
    return Conversions::Val(libelle) < 1;
}

// The stock, each number without its blanks.
QList<ElementListe> litStock(const QString& fichier) {
    QList<ElementListe> r;
    const QByteArray contenu = Fichiers::litTout(fichier);
    const int n = Enregistrements::nombre<FicheProposition>(contenu.size());
    for (int i = 1; i <= n; ++i) {
        const FicheProposition f = Enregistrements::depuis<FicheProposition>(contenu, i);
        const QString libelle = f.LibelleAnimal.trimmed();
        if (finParValeur(libelle)) break;
        r.append({libelle, f.CodeAnimal.texte(), f.NumAnimal, f.IntegerAnimal});
    }
    return r;
}

// Label only; every number can be modified and deleted; the code is left as zero bytes.
const Liste::ModeleListe Modele{
    .nom = PropAnimBoucles::nom(),
    .titre = QStringLiteral("Boucles d'identification"),
    .fichier = FichiersListes::Boucles,
    .saveur = Liste::Saveur::LibelleSeul,
    .fenetre = {3000, 3000, 2910, 4290},
    .legendeLibelle = QStringLiteral(" Numéro national"),
    .etiquetteLibelle = {120, 3120, 1695, 255},
    .champLibelle = {495, 3360, 2265, 285},
    .messageLibelleVide = QStringLiteral("Veuillez renseigner le numéro d'identification"),
    .protegeOfficiels = false,
    .suppression = Liste::Suppression::Confirmation,
    .codeEcrit = Liste::CodeEcrit::Zeros,
    .etiquetteAjoutRapide = PropAnimBoucles::nom(),
    .reaffichees = Liste::listesReaffichees(),
    .lecture = &litStock,
    .finDeListe = &finParValeur,
};
}  // namespace

PropAnimBoucles::PropAnimBoucles() : FenetreListe(Modele) {}

QString PropAnimBoucles::suivant(const QString& numero) {
    QString chiffres;
    for (const QChar c : numero.trimmed()) {
        if (!c.isDigit() || c.unicode() > '9') break;
        chiffres += c;
    }
    int i = chiffres.size() - 1;
    for (; i >= 0; --i) {
        if (chiffres[i] != u'9') {
            chiffres[i] = QChar(chiffres[i].unicode() + 1);
            break;
        }
        chiffres[i] = u'0';
    }
    return i < 0 ? QStringLiteral("1") + chiffres : chiffres;
}

void PropAnimBoucles::construire() {
    FenetreListe::construire();
    QLabel* fr = etiquette(QStringLiteral("Label2"), QStringLiteral(" FR"), {120, 3360, 375, 285});
    fr->setEnabled(false);
}

ConventionsSaisie::Regles PropAnimBoucles::reglesLibelle() {
    using namespace ConventionsSaisie;
    return {.couleurs = Couleurs::Aucune,
            .toucheBas = ToucheBas::EntreePasseChamp,
            .filtre = Filtre::CodeNumerique,
            .entree = [this] { ColoreTexteFocus(Text1(), true); },
            .sortie = [this] { verifieLongueur(); },
            .toucheRelevee =
                [this] {
                    if (Text1()->text().size() == longueurNumNational_) Command1()->setFocus();
                }};
}

// Leaving the number field: black on white when the number has the national length, else a warning
// (the number can be saved all the same).
void PropAnimBoucles::verifieLongueur() {
    if (Text1()->text().size() == longueurNumNational_) {
        ColoreTexteFocus(Text1(), false);
        return;
    }
    Messages::boite(QStringLiteral("NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"),
                    Messages::BoutonOK | Messages::IconeCritique);
}

void PropAnimBoucles::Form_Load() {
    // The national-number length, 10 when the settings cannot be read.
    longueurNumNational_ = Conversions::Sature<int16_t>(ParametresAffichage::lit().LongueurNumNational());
    FenetreListe::Form_Load();
    QListWidget* stock = List1();
    if (stock->count() > 0) {
        const QString dernier = stock->item(stock->count() - 1)->text();
        if (Conversions::Val(dernier) > 0) Text1()->setText(suivant(dernier));
    }
}

DECLARE_FENETRE(PropAnimBoucles)
