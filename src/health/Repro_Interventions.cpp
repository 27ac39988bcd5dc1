#include "health/Repro_Interventions.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
const QString Registre = QStringLiteral("Repro");
const QString SaisieEvenement = QStringLiteral("Repro_Saisie");

const ConfigSaisieIntervention& config() {
    static const ConfigSaisieIntervention c = ConfigSaisieIntervention::pourReproduction(
        QStringLiteral("Tramivo - KESTRANE - Reproduction_Interventions"), QStringLiteral("Repro_Prescriptions"));
    return c;
}

// A window of the program when it is loaded (never loaded for the asking).
Fenetre* chargee(const QString& nom) {
    Fenetre* f = Fenetres::trouve(nom);
    return f && f->estChargee() ? f : nullptr;
}

int nombre(const QString& t) { return Conversions::Sature<int>(Conversions::Val(t)); }
}  // namespace

Repro_Interventions::Repro_Interventions() : SaisieIntervention(nom(), config()) {}

std::vector<EnregistrementSanitaire::Animal> Repro_Interventions::animaux() {
    Fenetre* r = chargee(Registre);
    Grille* g = r ? r->controle<Grille>(QStringLiteral("Grid2")) : nullptr;
    if (!g || g->Rows() < 2 || nombre(g->TextMatrix(1, 0)) <= 0) return {};
    return {{nombre(g->TextMatrix(1, 0)), g->TextMatrix(1, 2), nombre(g->TextMatrix(1, 3)), g->TextMatrix(1, 4), g->TextMatrix(1, 5)}};
}

Grille* Repro_Interventions::bandeAnimaux(int& derniere) {
    Fenetre* r = chargee(Registre);
    derniere = 1;
    return r ? r->controle<Grille>(QStringLiteral("Grid2")) : nullptr;
}

int Repro_Interventions::evenementLie() { return Module1.SuiteIntervention == -1 ? Module1.NumFicheRepro : 0; }

void Repro_Interventions::Form_Load() {
    SaisieIntervention::Form_Load();
    // The object follows the type of the event just saved.
    if (Fenetre* s = chargee(SaisieEvenement)) {
        const struct {
            int option;
            const char16_t* objet;
        } presets[] = {{7, u"Avortement"}, {8, u"Sevrage"}, {9, u"Mise bas avec intervention"}};
        for (const auto& p : presets) {
            QRadioButton* o = s->controle<QRadioButton>(QStringLiteral("Option1(%1)").arg(p.option));
            if (o && o->isChecked()) Combo1(1)->setEditText(QString::fromUtf16(p.objet));
        }
    }
    fermeSaisie_ = true;
}

void Repro_Interventions::Form_Activate() {
    SaisieIntervention::Form_Activate();
    if (!fermeSaisie_) return;
    fermeSaisie_ = false;
    // The event window closes once this one is the active window, so that no other window (the
    // register, whose activation reloads and closes the entry windows) comes up in between; later
    // than the click of the event window that opened this one.
    QTimer::singleShot(0, this, [] { FermetureFenetresLiees({SaisieEvenement}); });
}

void Repro_Interventions::Form_Unload(bool& annule) {
    SaisieIntervention::Form_Unload(annule);
    // Saved or not, no later act links itself to that event.
    Module1.SuiteIntervention = 0;
    fermeSaisie_ = false;
}

DECLARE_FENETRE(Repro_Interventions)
