/*
 * Shared helpers of the animal cards: the accessors find a control by its design name plus an
 * index (through `indexe`), the look builders pass one fixed appearance to the `Controles`
 * builders, and the remaining helpers fill masked boxes, install the number-box rules and open the
 * list window behind a "+" button.
 */
#include "identification/CarteAnimal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/AjoutRapide.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/ConventionsSaisie.h"
#include "ui/ListesChoix.h"

namespace {
using Controles::indexe;
// Background of the frames; the labels and options use the lighter `FondEtiquette`.
const QColor Fond(5, 40, 80);
const QColor FondEtiquette(0, 130, 190);
}  // namespace

// Each indexed accessor asks for the control named by design name and index, so `i` must match an
// index the design created.
ChampDateMasque* CarteAnimal::MaskEdBoxDate(int i) {
    return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i));
}
ChampHeureMasque* CarteAnimal::MaskEdBoxHeure(int i) {
    return controle<ChampHeureMasque>(indexe(QStringLiteral("MaskEdBoxHeure"), i));
}
QComboBox* CarteAnimal::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QLineEdit* CarteAnimal::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QLineEdit* CarteAnimal::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QCheckBox* CarteAnimal::Check1(int i) { return controle<QCheckBox>(indexe(QStringLiteral("Check1"), i)); }
QPushButton* CarteAnimal::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
CadreCalendrier* CarteAnimal::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

// One appearance shared by the labels and the option buttons: 8.25-point bold, white on
// `FondEtiquette`.
Controles::Apparence CarteAnimal::apparenceEtiquette() {
    return {Controles::police(8.25, true), FondEtiquette, Qt::white};
}

QGroupBox* CarteAnimal::cadreCarte(QWidget* parent, const QString& nom, const QString& titre, const Rect& r) {
    return Controles::cadre(parent, nom, titre, r, {Controles::police(9.75, true, true), Fond, Qt::white});
}

QLabel* CarteAnimal::etiquetteCarte(QWidget* parent, const QString& nom, const QString& texte, const Rect& r) {
    return Controles::etiquette(parent, nom, texte, r, apparenceEtiquette());
}

QPushButton* CarteAnimal::plus(QWidget* parent, int i, const Rect& r) {
    return Controles::plus(parent, indexe(QStringLiteral("CommandPlus"), i), r);
}

QComboBox* CarteAnimal::liste(QWidget* parent, int i, const Rect& r, bool saisissable, int longueur) {
    return Controles::liste(parent, indexe(QStringLiteral("Combo1"), i), r, saisissable, longueur);
}

void CarteAnimal::chargeMasque(ChampMasque* m, const QString& stocke) {
    const QString t = stocke.trimmed();
    // A blank stored text, or one the box's mask refuses (`fixeTexte` returns false), leaves the
    // box empty rather than half-filled.
    if (t.isEmpty() || !m->fixeTexte(t)) m->vide();
}

void CarteAnimal::installeNombre(QLineEdit* t, const std::function<void()>& sortie, bool chiffresSeuls) {
    using namespace ConventionsSaisie;
    Regles r;
    r.couleurs = Couleurs::ChampActif;
    r.toucheBas = ToucheBas::EntreePasseChamp;
    // Whole-number boxes filter to a numeric code and allow no point; the others take decimals
    // with a single point.
    r.filtre = chiffresSeuls ? Filtre::CodeNumerique : Filtre::Decimal;
    r.unPoint = !chiffresSeuls;
    r.sortie = sortie;
    installe(t, r);
}

void CarteAnimal::ouvreListe(const QStringList& listes, int index) {
    // An index outside `listes`, or one whose name is empty, opens nothing.
    if (index < 0 || index >= listes.size() || listes[index].isEmpty()) return;
    AjoutRapide::ouvre(listes[index]);
}
