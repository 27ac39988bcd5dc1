/*
 * Builds the stay frame's controls inside a given widget and returns their pointers together,
 * fills its place and building lists, and reads the stay back as the frame shows it. FenetreSejour
 * finds the same controls again by the object names given at construction, and holds the frame in
 * `sejour_`. The calendar must be built first, because each date box is tied to it when the frame
 * is built; `construitSejour` then raises it over the frames. `dateDonnee` checks a first day
 * before a stay is saved.
 */
#include "movements/CadreSejour.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "movements/LignesLots.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"

using Controles::indexe;

CadreSejour CadreSejour::construit(QWidget* cadre, CadreCalendrier* calendrier) {
    const Controles::Apparence legende{Controles::police(8.25, true)};
    CadreSejour c;
    // The place label, list and "+" are created but hidden; the building list takes the same
    // rectangle, so it shows where the place list would be.
    Controles::etiquette(cadre, QString(), QStringLiteral(" Localisation   1"), {120, 240, 1935, 255}, legende)->hide();
    c.lieux = Controles::liste(cadre, indexe(QStringLiteral("Combo1"), 0), {120, 480, 3735, 315}, false);
    c.lieux->hide();
    QPushButton* plus0 = Controles::plus(cadre, indexe(QStringLiteral("CommandPlus"), 0), {3960, 450, 375, 375});
    plus0->hide();
    Controles::etiquette(cadre, QString(), QStringLiteral(" Site - Bâtiment"), {120, 240, 1935, 255}, legende);
    c.batiments = Controles::liste(cadre, indexe(QStringLiteral("Combo1"), 1), {120, 480, 3735, 315}, false);
    // Printable keys are swallowed, so a building can only be picked from the list.
    Lieux::RefuseFrappe(c.batiments);
    QPushButton* plus1 = Controles::plus(cadre, indexe(QStringLiteral("CommandPlus"), 1), {3960, 450, 375, 375});
    // The hidden place "+" only names the plots list; the building "+" opens the quick add for
    // buildings.
    QObject::connect(plus0, &QPushButton::clicked, cadre, [] { Lieux::OuvreListeLieux(0); });
    QObject::connect(plus1, &QPushButton::clicked, cadre, [] { Lieux::OuvreListeLieux(1); });

    Controles::etiquette(cadre, QString(), QStringLiteral(" Du"), {120, 960, 615, 255}, legende);
    // Index 2 and 3 name the boxes MaskEdBoxDate(2) and (3); each calendar button sits just right
    // of its box.
    c.du = Controles::champDate(cadre, 2, {120, 1200, 1095, 285}, {1320, 1170, 375, 345}, calendrier).champ;
    Controles::etiquette(cadre, QString(), QStringLiteral(" au"), {2040, 960, 615, 255}, legende);
    c.au = Controles::champDate(cadre, 3, {2040, 1200, 1095, 285}, {3240, 1170, 375, 345}, calendrier).champ;
    Controles::etiquette(cadre, QString(), QStringLiteral(" Observation"), {120, 1680, 1335, 255}, legende);
    // Its size limit is derived from the record's Observation member.
    c.observation = Controles::boiteTexte(cadre, indexe(QStringLiteral("RichTextBox"), 1), {120, 1920, 4215, 1095},
                                          Controles::largeur(&FicheLot::Observation));
    c.enregistrer = Controles::bouton(cadre, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {2760, 3120, 1575, 375});
    return c;
}

// With no plots, the place list keeps whatever it held; the building list is always cleared and
// refilled.
void CadreSejour::remplitListes() const {
    const std::vector<Lots::Lieu> parcelles = Lots::Parcelles();
    if (!parcelles.empty()) {
        lieux->clear();
        for (const Lots::Lieu& l : parcelles) lieux->addItem(l.texte, l.numero);
        lieux->setCurrentIndex(0);
    }
    Lieux::RemplitBatiments(batiments);
}

Lots::Sejour CadreSejour::sejour() const {
    // The remark is read through `texteEnregistre`, not the raw widget text.
    return {lieux->currentText(), batiments->currentText(), du->text(), au->text(), Controles::texteEnregistre(observation)};
}

// Each accessor searches by the name `construit` gave, so renaming a control there breaks these
// lookups.
ChampDateMasque* FenetreSejour::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QTextEdit* FenetreSejour::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QComboBox* FenetreSejour::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* FenetreSejour::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
QPushButton* FenetreSejour::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* FenetreSejour::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

// Created on the surface before the frames, so frames built later cover it until `construitSejour`
// raises it.
CadreCalendrier* FenetreSejour::construitCalendrier() {
    auto* calendrier = new CadreCalendrier(surface());
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(120, 120);
    return calendrier;
}

void FenetreSejour::construitSejour(QWidget* cadre, CadreCalendrier* calendrier, int largeur) {
    sejour_ = CadreSejour::construit(cadre, calendrier);
    // The click goes through the virtual `Command1_Click`, which each derived window implements.
    connect(sejour_.enregistrer, &QPushButton::clicked, this, [this] { Command1_Click(); });
    calendrier->raise();
    // Only the width varies between windows; the height is fixed at 3855 twips.
    tailleClient(largeur, 3855);
    setFixedSize(size());
}

void FenetreSejour::chargeSejour() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    FrameCalendrier()->afficheDateDuJour();
}

// Each activation, the building list is reloaded if a quick add of buildings happened meanwhile.
void FenetreSejour::Form_Activate() {
    Lieux::RechargeApresAjout(Combo1(1));
}

// True when the box holds a complete date, or when `stockee` is set and nothing was typed. For
// example, a stored partial date left untouched passes, while the same text typed by hand is
// refused.
bool dateDonnee(ChampDateMasque* champ, bool stockee) {
    if ((stockee && !champ->saisi()) || ChampDateMasque::dateComplete(champ->text())) return true;
    Messages::boite(QStringLiteral("Veuillez renseigner la date"), Messages::BoutonOK | Messages::IconeCritique, Echecs::Titre);
    champ->setFocus();
    return false;
}
