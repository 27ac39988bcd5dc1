#include "growth/FeuillePesee.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "growth/FeuillePeseeInterne.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "ui/ChampDateMasque.h"

using namespace FeuillePeseeInterne;

namespace {
using Conversions::Val;

// A deviation: "+" in front when above 0.
QString ecart(double v) { return v > 0 ? QStringLiteral("+") + nombre(v) : nombre(v); }
}  // namespace

// --- Growth type -------------------------------------------------------------------------------------

int FeuillePesee::entreeChoisie() {
    QComboBox* c = Combo1(0);
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

void FeuillePesee::AfficheCroissanceType() {
    const int k = entreeChoisie();
    // No reference without an entry, nor at an entry of age 0 (the deviations divide by it).
    if (k < 0 || k >= nombreTypes_ || Val(Combo1(0)->currentText()) == 0) {
        TextGris1(0)->clear();
        TextGris1(1)->clear();
        return;
    }
    TextGris1(0)->setText(poidsTypes_[size_t(k)].trimmed());
    TextGris1(1)->setText(QString::number(gmqTypes_[size_t(k)]));
}

void FeuillePesee::choisitEntree(int age) {
    QComboBox* c = Combo1(0);
    const int n = c->count();
    int choisie = n - 1;
    for (int k = n - 1; k >= 1; --k) {
        if (Val(c->itemText(k)) - age <= age - Val(c->itemText(k - 1))) break;
        choisie = k - 1;
    }
    c->setCurrentIndex(choisie);
    AfficheCroissanceType();
}

// --- Figures -----------------------------------------------------------------------------------------

void FeuillePesee::CalculeCroissance(int i) {
    // The number of animals as the box shows it (a litter's weaned count may have been written
    // there); the age at least 1.
    nombreAnimaux_ = std::max<int16_t>(0, sature16(Val(TextGris0(1)->text())));
    if (ageCourant_ < 1) ageCourant_ = 1;
    if (i == 0) {
        calculePesee();
    } else if (i == 1) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid() && dateDe(MaskEdBoxDate(1)->text()).isValid() && Val(TextNb(1)->text()) != 0)
            estimePoids();
    } else if (i == 2) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid() && Val(TextNb(2)->text()) != 0) estimeDate();
    }
}

void FeuillePesee::calculePesee() {
    const double total = Val(TextNb(0)->text());
    if (!(total > 0)) return;
    // No animal that day: nothing to share the weight among.
    if (nombreAnimaux_ < 1) {
        for (int k = 2; k <= 6; ++k) TextGris0(k)->clear();
        poidsIndividuel_ = 0;
        gmqPesee_ = 0;
        return;
    }
    const long long individuel = Conversions::Arrondi(total / nombreAnimaux_);
    if (individuel > 32767) {
        Messages::boite(ValeurIncorrecte, Messages::IconeCritique);
        return;
    }
    poidsIndividuel_ = int16_t(individuel);
    TextGris0(2)->setText(QString::number(poidsIndividuel_));
    const float gain = float(poidsIndividuel_) - poidsNaissanceMoyen_;
    TextGris0(5)->setText(nombreSimple(gain));
    // Before the birth there is no age, hence no daily gain to estimate with nor deviation from
    // the curve.
    if (avantNaissance()) {
        for (int k : {3, 4, 6}) TextGris0(k)->clear();
        TextNb(1)->clear();
        gmqPesee_ = 0;
        return;
    }
    // In single precision, as the gain: 1.8 kg in a day is 1800 g, not 1799.
    const float gmq = gain / float(ageCourant_) * 1000.0f;
    gmqPesee_ = Conversions::Sature<int32_t>(std::floor(double(gmq)));
    TextGris0(3)->setText(QString::number(gmqPesee_));

    if (TextGris1(1)->text().isEmpty()) {
        TextGris0(4)->clear();
        TextGris0(6)->clear();
    } else {
        TextGris0(4)->setText(ecart(Val(TextGris0(3)->text()) - Val(TextGris1(1)->text())));
        const double p = Val(TextGris0(2)->text());
        const double pt = Val(TextGris1(0)->text());
        const double at = Val(Combo1(0)->currentText());
        const double a = Val(TextGris0(0)->text());
        // The reference weight carried to the animal's age along a line through 40 kg at age 0.
        TextGris0(6)->setText(ecart(double(Conversions::Arrondi((p - 40) - (pt - 40) / at * a))));
    }
    TextNb(1)->setText(TextGris0(3)->text());
}

void FeuillePesee::estimePoids() {
    const QDate d0 = dateDe(MaskEdBoxDate(0)->text());
    const QDate d1 = dateDe(MaskEdBoxDate(1)->text());
    if (!d0.isValid() || !d1.isValid()) return;
    if (d0 > d1) {
        TextGris2(0)->clear();
        Messages::boite(DatesNonConcordantes, Messages::IconeCritique, TitreEstimations);
        return;
    }
    const double jours = double(d0.daysTo(d1));
    const double g = Val(TextNb(1)->text());
    const double p = Val(TextGris0(2)->text());
    TextGris2(0)->setText(nombre(double(Conversions::Arrondi(p + jours * g / 1000))));
}

void FeuillePesee::estimeDate() {
    const QDate d0 = dateDe(MaskEdBoxDate(0)->text());
    const double po = Val(TextNb(2)->text());
    const double p = Val(TextGris0(2)->text());
    const double g = Val(TextNb(1)->text());
    ChampDateMasque* estimee = MaskEdBoxDate(2);
    // No gain, no date.
    if (!d0.isValid() || g == 0) {
        estimee->vide();
        return;
    }
    const double jours = std::floor((po - p) / (g / 1000));
    const QDate d = std::fabs(jours) < 4e6 ? d0.addDays(qint64(jours)) : QDate();
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) estimee->setText(Conversions::TexteDate(d));
    else estimee->vide();
}

void FeuillePesee::ControleDatePesee(int i) {
    if (chargement_ && i == 0) return;
    const QString texte = MaskEdBoxDate(i)->text();
    const QDate d = dateDe(texte);
    if (!d.isValid()) return;
    if (i == 0) {
        const QDate avant = dateDe(dateAgeCourant_);
        if (!avant.isValid()) {
            dateAgeCourant_ = texte;
            return;
        }
        const qint64 ecartJours = avant.daysTo(d);
        if (ecartJours == 0) return;
        // From the birth date the animal's record gives, else the age shown (the one kept while it
        // is not shown) moved by the days between the two dates.
        const QString montre = TextGris0(0)->text();
        const double age = naissance_ ? double(naissance_->daysTo(d))
                                      : (montre.isEmpty() ? double(ageJours_) : Val(montre)) + double(ecartJours);
        if (age < -32768 || age > 32767) {
            Messages::boite(ValeurIncorrecte, Messages::IconeCritique);
            // Back to the date the age refers to.
            MaskEdBoxDate(0)->setText(dateAgeCourant_);
            return;
        }
        dateAgeCourant_ = texte;
        poseAge(int(age));
        choisitEntree(ageCourant_);
        if (const auto id = animalPese()) poseNombre(*id, d);
        // The figures already worked out follow the new age and number, and so do the estimates shown.
        if (Val(TextNb(0)->text()) > 0) {
            const bool poidsEstime = !TextGris2(0)->text().isEmpty(), dateEstimee = dateDe(MaskEdBoxDate(2)->text()).isValid();
            CalculeCroissance(0);
            if (poidsEstime) CalculeCroissance(1);
            if (dateEstimee) CalculeCroissance(2);
        }
    } else if (i == 1) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid()) estimePoids();
    }
}
