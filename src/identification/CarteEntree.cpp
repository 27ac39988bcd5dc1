#include "identification/CarteEntree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "store/ParametresLogiciel.h"
#include "store/ReglesAnimaux.h"
#include "ui/AjoutRapide.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Controles.h"
#include "ui/ListesChoix.h"

// The card's controls, its life cycle, its load and its choice lists. The design is in
// CarteEntreeDessin.cpp, the field rules in CarteEntreeRegles.cpp, the saves in
// CarteEntreeEnregistrement.cpp.

namespace {
using Controles::indexe;
using namespace ListesChoix;

// The list window that each "+" opens, by index; its name is also the quick-add tag.
const QStringList ListesPlus = {
    QStringLiteral("PropAnimEntrées"),    QStringLiteral("PropAnimRaces"),      QStringLiteral("PropAnimTypes"),
    QStringLiteral("PropTiersFournAnim"), QStringLiteral("PropTiersFournAnim"), QStringLiteral("PropTiersFournDiv"),
    QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimLots"),
};

// Unchecks every button of an exclusive set.
void decoche(const QList<QRadioButton*>& options) {
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}
}  // namespace

CarteEntree::CarteEntree(const QString& nom, const ModeleCarte& modele) : CarteAnimal(nom), m_(modele) {}

// --- Controls ----------------------------------------------------------------------------------------

ChampMasque* CarteEntree::MaskEdBoxIdent() { return controle<ChampMasque>(QStringLiteral("MaskEdBoxIdent")); }
QLineEdit* CarteEntree::TextNbGr(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNbGr"), i)); }
QTextEdit* CarteEntree::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QRadioButton* CarteEntree::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
QRadioButton* CarteEntree::Option2(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option2"), i)); }
QRadioButton* CarteEntree::Option3(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option3"), i)); }

QPushButton* CarteEntree::Command1(int i) { return controle<QPushButton>(indexe(QStringLiteral("Command1"), i)); }

// --- Life cycle --------------------------------------------------------------------------------------

void CarteEntree::Form_Load() {
    MetPremierPlan(this);
    ChargeFicheEntree();
    if (m_.genre == Genre::Consultation) {
        // Loaded again after a refused save, the card keeps its animal.
        if (!rechargement()) numFiche_ = Module1.NumFicheAnimal;
        chargeAnimal();
    }
    MaskEdBoxIdent()->setFocus();
}

void CarteEntree::Form_Activate() {
    RechargeApresAjout();
}

// VideNomAppelant.
void CarteEntree::Form_Unload(bool& /*annule*/) {
    Module1.ListeAppelee.clear();
}

void CarteEntree::ChargeFicheEntree() {
    const bool consultation = m_.genre == Genre::Consultation;
    for (int i = 0; i < 5; ++i)
        if (consultation || i == 0 || i == 4) MaskEdBoxDate(i)->fixeTexte(Module1.DateJour.texte());
    setCaption(m_.legende + Module1.SuffixeTitre);

    const ParametresAffichage affichage = ParametresAffichage::lit();
    // A fattening group is always stored with the fattening destination.
    const bool engraissement = m_.genre == Genre::Groupe || affichage.DestinationDefaut() != 0;
    Option1(engraissement ? 1 : 0)->setChecked(true);

    if (consultation) {
        remplitReference(Combo1(0), FichiersListes::Entrees, false, true);
        if (Combo1(0)->count() > 0) Combo1(0)->setCurrentIndex(0);
    }
    remplitRaces(false);
    remplitReference(Combo1(2), FichiersListes::Types, false);
    if (m_.genre != Genre::Reproducteur) {
        // The type list is preselected on the default breed's code as well.
        for (int i = 0; i < Combo1(2)->count(); ++i)
            if (Conversions::Val(Combo1(2)->itemData(i, RoleCode).toString()) == affichage.RaceDefaut())
                Combo1(2)->setCurrentIndex(i);
    }
    Combo1(3)->clear();
    if (consultation) remplitTiers(Combo1(3), Tiers::FournisseursAnimaux, true);
    remplitTiers(Combo1(4), Tiers::FournisseursAnimaux, true);
    remplitTiers(Combo1(5), Tiers::FournisseursDivers);
    remplitReference(Combo1(6), FichiersListes::Categories, true);
    remplitLots(Combo1(7));
}

void CarteEntree::chargeAnimal() {
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, numFiche_, id)) return;
    charge_ = id;

    Text(0)->setText(id.CodePays.trimmed());
    ChampMasque* ident = MaskEdBoxIdent();
    const QString numero = id.NumIdentification.trimmed();
    if (!ident->fixeTexte(numero)) {
        // An identification typed under the looser mask keeps that mask.
        ident->setMasque(MasqueLibre);
        if (!ident->fixeTexte(numero)) ident->fixeTexte(numero.leftJustified(18, ChampMasque::Invite, true));
    }
    TextNb(1)->setText(QString::number(id.Bande));
    TextNb(2)->setText(id.Nom.trimmed());
    fixeTexte(Combo1(1), id.Race.trimmed());
    Option1(id.Destination != 0 ? 1 : 0)->setChecked(true);
    fixeTexte(Combo1(2), id.TypeEntree.trimmed());
    chargeMasque(MaskEdBoxDate(0), id.DateEntree.texte());
    chargeMasque(MaskEdBoxHeure(0), id.HeureEntree.texte());
    TextNb(0)->setText(id.PoidsTotal.trimmed());
    Check1(0)->setChecked(id.Notification != 0);
    chargeMasque(MaskEdBoxDate(1), id.DateNotification.texte());
    Check1(1)->setChecked(id.Passeport != 0);
    chargeMasque(MaskEdBoxDate(2), id.DatePasseport.texte());
    chargeMasque(MaskEdBoxDate(3), id.DateNaissance.texte());
    chargeMasque(MaskEdBoxHeure(1), id.HeureNaissance.texte());
    TextNb(3)->setText(id.PoidsNaissance.trimmed());
    Controles::fixeTexteEnregistre(RichTextBox(0), id.ObservationNaissance.texte());
    fixeTexte(Combo1(3), id.Origine.trimmed());
    decoche({Option2(0), Option2(1), Option2(2)});
    const QString sexe = id.Sexe.trimmed();
    for (int i = 0; i < 3; ++i)
        if (Option2(i)->text().trimmed() == sexe) Option2(i)->setChecked(true);
    if (id.AideNaissance >= 0 && id.AideNaissance <= 4) Option3(id.AideNaissance)->setChecked(true);
    fixeTexte(Combo1(4), id.OrigineAchat.trimmed());
    fixeTexte(Combo1(5), id.Transporteur.trimmed());
    Text(2)->setText(id.Vehicule.trimmed());
    Text(3)->setText(id.Facture.trimmed());
    TextNb(4)->setText(id.NbAnimaux.trimmed());
    TextNb(5)->setText(id.Poids.trimmed());
    TextNb(6)->setText(id.PoidsUnitaire.trimmed());
    TextNb(7)->setText(id.Prix.trimmed());
    TextNb(8)->setText(id.PrixUnitaire.trimmed());
    Controles::fixeTexteEnregistre(RichTextBox(1), id.ObservationEntree.texte());
    fixeTexte(Combo1(6), id.Categorie.trimmed());
    fixeTexte(Combo1(7), id.Lot.trimmed());
    Text(4)->setText(id.Localisation.trimmed());
    Text(5)->setText(id.SiteBatiment.trimmed());
    chargeMasque(MaskEdBoxDate(4), id.DateDebutLot.texte());
    Controles::fixeTexteEnregistre(RichTextBox(2), id.ObservationLot.texte());
    montre_ = ficheCarte(charge_);
}

// --- Choice lists ------------------------------------------------------------------------------------

// The breeds, the default breed chosen (the last one carrying its code).
void CarteEntree::remplitRaces(bool commeStockes) {
    QComboBox* c = Combo1(1);
    remplitReference(c, FichiersListes::Races, commeStockes);
    const double defaut = ParametresAffichage::lit().RaceDefaut();
    int choisi = -1;
    for (int i = 0; i < c->count(); ++i)
        if (Conversions::Val(c->itemData(i, RoleCode).toString()) == defaut) choisi = i;
    c->setCurrentIndex(choisi);
}

// The quick adds of the card: each tag reloads its combos. The list of entries is only reloaded
// by the edit card, which shows it; the supplier list of the edit card's purchase is reloaded, the
// others' emptied; a lot still chosen after the reload (the one chosen before, or the one just
// created) shows its boxes.
void CarteEntree::RechargeApresAjout() {
    const bool consultation = m_.genre == Genre::Consultation;
    std::vector<AjoutRapide::Entree> table;
    if (consultation)
        table.push_back({ListesPlus[0], [this] { return Combo1(0); },
                         [this] { remplitReference(Combo1(0), FichiersListes::Entrees, true, true); }});
    table.push_back({ListesPlus[1], [this] { return Combo1(1); }, [this] { remplitRaces(true); }});
    table.push_back({ListesPlus[2], [this] { return Combo1(2); }, [this] { remplitReference(Combo1(2), FichiersListes::Types, true); }});
    table.push_back({ListesPlus[3], [this] { return Combo1(3); },
                     consultation ? std::function<void()>([this] { remplitTiers(Combo1(3), Tiers::FournisseursAnimaux); }) : nullptr});
    table.push_back({ListesPlus[4], [this] { return Combo1(4); }, [this] { remplitTiers(Combo1(4), Tiers::FournisseursAnimaux); }});
    table.push_back({ListesPlus[5], [this] { return Combo1(5); }, [this] { remplitTiers(Combo1(5), Tiers::FournisseursDivers); }});
    table.push_back({ListesPlus[6], [this] { return Combo1(6); },
                     [this] { remplitReference(Combo1(6), FichiersListes::Categories, true); }});
    table.push_back({ListesPlus[7], [this] { return Combo1(7); }, [this] { remplitLots(Combo1(7)); },
                     [this] { AfficheLotEntree(7); }});
    AjoutRapide::rechargeApresAjout(table);
}

void CarteEntree::OuvreListeEntree(int index) {
    ouvreListe(ListesPlus, index);
}

void CarteEntree::AfficheLotEntree(int index) {
    if (index != 7) return;
    const auto lot = lotChoisi(Combo1(7));
    if (!lot) return;
    Text(4)->setText(lot->Localisation.trimmed());
    Text(5)->setText(lot->SiteBatiment.trimmed());
    chargeMasque(MaskEdBoxDate(4), lot->DateDebut.texte());
    // The lot keeps its remarks whole; the card's lot box holds what fits its field.
    Controles::fixeTexteCopie(RichTextBox(2), lot->Observation.texte());
}
