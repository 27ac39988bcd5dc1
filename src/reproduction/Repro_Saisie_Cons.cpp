/*
 * Implements the consultation variant, which corrects one recorded event. `Form_Load` takes the
 * event number and its female from the register's selected `Grid1` row, or keeps them on a reload.
 * It reads the `FicheRepro`, closes on a missing or deleted record, fills the shared controls, and
 * keeps the record's bytes in `charges_`. `Command1_Click` lays the window's event onto a copy of
 * the record read and saves it through `EnregistrementRepro::corrige`. On success that copy
 * becomes the new baseline for the next save.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "reproduction/Repro.h"
#include "reproduction/Repro_Saisie.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"
#include "ui/SaisieEvenement.h"

namespace {
const QString InterventionsCons = QStringLiteral("Repro_Interventions_Cons");

int nombre(const QString& t) { return Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(t))); }

// The types a recorded event can neither take nor lose here: each opened or closed a lactation.
bool typeLactation(int type) { return type == Repros::Avortement || type == Repros::Sevrage || type == Repros::MiseBas; }
}  // namespace

Repro_Saisie_Cons::Repro_Saisie_Cons() : FenetreSaisieRepro(nom(), true) {}

void Repro_Saisie_Cons::Form_Load() {
    MetPremierPlan(this);
    setCaption(legende() + Module1.SuffixeTitre);
    FrameCalendrier()->afficheDateDuJour();
    MaskEdBoxDate(0)->setText(Module1.DateJour.texte());
    RemplitVeterinaires(Combo1());

    int n = 0, animal = 0;
    Fenetre* f = Fenetres::trouve(Repro::nom());
    // Loaded again after a refused save, the window keeps its event.
    if (rechargement()) {
        // On a reload after a refused save, the same event and female are kept whatever row the
        // register now selects.
        n = numero_;
        animal = animal_;
    } else if (f && f->estChargee()) {
        Grille* g = static_cast<Repro*>(f)->Grid1();
        const int l = g->RowSel();
        // The header row, or a selection out of range, leaves n at 0, which the check below
        // refuses as "Fiche introuvable".
        if (l >= 1 && l < g->Rows()) {
            g->setRow(l);
            g->setCol(1);
            n = nombre(g->TextMatrix(l, 0));
            animal = nombre(g->TextMatrix(l, 1));
        }
    }
    numero_ = n;
    animal_ = animal;
    Module1.NumFicheRepro = static_cast<int16_t>(n);
    Module1.NumFicheAnimal = static_cast<int16_t>(animal);
    lue_ = FicheRepro{};
    // Refuses a number beyond the readable count, a failed read, a deleted record, or a record
    // linked to no female.
    if (n < 1 || n > FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier) ||
        !Enregistrements::lit(Repros::Fichier.fichier, n, lue_) || lue_.NumIdentification.supprime() || lue_.NumFicheAnimal == 0) {
        Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        fermeAuRetour();
        return;
    }
    charges_ = EnregistrementRepro::femelleChargee(lue_.NumFicheAnimal);
    // Keeps the record as read, so `corrige` refuses when another window rewrote it since.
    charges_.retient(Repros::Fichier.fichier, n, lue_);
    const int type = lue_.TypeEvenement;
    // `Option1_Click` runs first and sets the defaults and computed dates; the stored values
    // written below then replace them, so the stored dates win.
    if (type >= 1 && type <= 10) Option1_Click(type);
    // An event that opened or closed a lactation keeps its type; another cannot become one.
    for (int i = 1; i <= 10; ++i)
        Option1(i)->setEnabled(typeLactation(type) ? i == type : !typeLactation(i));
    Text0(0)->setText(lue_.LibelleEvenement.trimmed());
    MaskEdBoxDate(0)->setText(lue_.DateEvenement.trimmed());
    MaskEdBoxDate(1)->setText(lue_.DateVoir.trimmed());
    MaskEdBoxDate(2)->setText(lue_.DateTerme.trimmed());
    Text0(1)->setText(lue_.Male.trimmed());
    Text0(2)->setText(lue_.ComplementMale.trimmed());
    Text0(3)->setText(lue_.RaceMale.trimmed());
    // Clearing the selection before setting the text lets a stored name that is not in the list
    // still show.
    Combo1()->setCurrentIndex(-1);
    Combo1()->setEditText(lue_.Intervenant.trimmed());
    Controles::fixeTexteEnregistre(RichTextBox(), lue_.Observation.texte());
    // The stored parity shows and is saved back as it stands.
    TextRg()->setText(QString::number(lue_.RangPortee));
    // A negative link counts as none; button 2 is enabled, and the health consultation opened,
    // only when a health record is linked.
    Module1.NumFicheMedic = lue_.NumFicheMedic > 0 ? lue_.NumFicheMedic : 0;
    Command1(1)->setEnabled(Module1.NumFicheMedic > 0);
    if (Module1.NumFicheMedic >= 1) OuvreFenetre(InterventionsCons);
}

void Repro_Saisie_Cons::Form_Unload(bool&) {
    FermetureFenetresLiees(
        {QStringLiteral("Repro_ListeTaureaux"), QStringLiteral("Repro_Interventions"), QStringLiteral("Repro_Prescriptions")});
}

void Repro_Saisie_Cons::Command1_Click(int index) {
    using Resultat = EnregistrementRepro::Resultat;
    Module1.SuiteIntervention = 0;
    if (Controles::refuseTropLong(this)) return;
    const int type = typeChoisi();
    if (type == 0) {
        Messages::boite(QStringLiteral("Veuillez choisir un Evénement"), Messages::BoutonOK | Messages::IconeCritique);
        return;
    }
    if (index == 1) Module1.SuiteIntervention = -1;
    FicheRepro f = lue_;
    EnregistrementRepro::poseEvenement(f, evenement());
    // The reserve fields are emptied on every correction.
    f.Reserve1 = f.Reserve2 = 0;
    f.ReserveDate1 = f.ReserveDate2 = QString();
    f.ReserveTexte1 = f.ReserveTexte2 = QString();
    Module1.NumFicheMedic = lue_.NumFicheMedic;
    const Resultat r = EnregistrementRepro::corrige(numero_, charges_, f);
    switch (r.etat) {
        case Resultat::DateAbsente:
            Messages::boite(QStringLiteral("Veuillez renseigner la date"), Messages::BoutonOK | Messages::IconeCritique);
            return;
        case Resultat::SansLactation:
        case Resultat::Echec:
            // A refusal whose write reported no error is shown as "Fiche introuvable"; otherwise
            // the write error itself is reported.
            if (r.ecriture.ok()) Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
            else SignaleErreurAjout(r.ecriture);
            // Nothing can be recorded any more for a female deleted since.
            if (r.ecriture.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
            return;
        case Resultat::Ok: break;
    }
    // After a save the copy becomes the baseline, so a later save from this window compares
    // against what it wrote.
    lue_ = f;
    charges_.retient(Repros::Fichier.fichier, numero_, lue_);
    // Unlike the entry, button 1 opens the health consultation without first checking that it is
    // registered.
    if (index == 1) {
        enregistrementFait();
        OuvreFenetre(InterventionsCons);
        return;
    }
    fermeApresEnregistrement();
}

DECLARE_FENETRE(Repro_Saisie_Cons)
