/*
 * Holds the helpers the event entry windows share. The follow-up dates are computed from the
 * reproduction parameters, which are read again on each call for a real date. The interveners list
 * is filled with the health third parties, reloaded after a quick add, and opened, all keyed on
 * the one tag `PropTiersSanit`.
 */
#include "ui/SaisieEvenement.h"

#include <QComboBox>
#include <QLineEdit>

#include "store/EnregistrementRepro.h"
#include "store/FicheRepro.h"
#include "store/FicheTiers.h"
#include "store/ParametresLogiciel.h"
#include "ui/AjoutRapide.h"
#include "ui/ConventionsSaisie.h"
#include "ui/ListesChoix.h"

namespace {
const QString PropTiersSanit = QStringLiteral("PropTiersSanit");
}

DatesRepro CalculeDatesRepro(int type, const QString& date) {
    // Both dates start as `SansDate`. An unreal date, or a type outside both ranges, therefore
    // returns them empty.
    DatesRepro d{EnregistrementRepro::dateReelle(date), Repros::SansDate, Repros::SansDate};
    if (!d.valide) return d;
    const ParametresReproduction p = ParametresReproduction::lit();
    // The two ranges are tested separately. A type inside both ranges gets both dates.
    if (type >= Repros::Chaleurs && type <= Repros::Retour) d.voir = EnregistrementRepro::datePlusJours(date, p.RetourChaleurs);
    if (type >= Repros::Insemination && type <= Repros::Transplantation)
        d.terme = EnregistrementRepro::datePlusJours(date, p.DureeGestation);
    return d;
}

void RemplitVeterinaires(QComboBox* c) {
    ListesChoix::remplitTiers(c, Tiers::Sanitaires);
}

void RechargeVeterinaires(QComboBox* c) {
    AjoutRapide::rechargeApresAjout({{PropTiersSanit, [c] { return c; }, [c] { RemplitVeterinaires(c); }}});
}

void OuvreListeVeterinaires() {
    AjoutRapide::ouvre(PropTiersSanit);
}

void FiltreRang(QLineEdit* rang) {
    using namespace ConventionsSaisie;
    installe(rang, {.couleurs = Couleurs::TexteFocus, .filtre = Filtre::CodeNumerique});
}
