// The health windows and the lot lists saved for an animal deleted meanwhile: the intervention entry
// of the health register and of a reproduction event, their prescription lines, the consultations
// of an act and of a line on both sides, and the change of lot of an animal.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "Fermes.h"
#include "health/Repro_Interventions.h"
#include "health/Repro_Interventions_Cons.h"
#include "health/Repro_Prescriptions.h"
#include "health/Repro_Prescriptions_Cons.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Interventions.h"
#include "health/Sanitaire_Interventions_Cons.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "health/Sanitaire_Prescriptions.h"
#include "health/Sanitaire_Prescriptions_Cons.h"
#include "movements/Mouvements.h"
#include "movements/Mouvements_Lot.h"
#include "reproduction/Repro_Saisie.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FicheRepro.h"
#include "store/Journal.h"
#include "store/OperationsLots.h"
#include "support/AnimalSupprime.h"
#include "ui/Grille.h"

namespace {
using F = FenetresAnimalSupprime;

const QString Bella = QStringLiteral("FR12345_2009_00012");

// Bella (animal 1, lot 1, an insemination) with act 1 and its lines 1 and 2; Rosa (animal 2), the
// second animal of that act, in lot 2 "Gestantes" (Fermes::acteDeDeuxAnimaux); an earlier entry
// closed (its pending counters at 0).
void ferme(F& f) {
    Fermes::truie(f);
    Fermes::acteDeDeuxAnimaux(f);
    ASSERT_TRUE(Lots::creeLot(QStringLiteral("Gestantes"), {QStringLiteral("Salle 3"), QStringLiteral("Site A"), QStringLiteral("01/03/2026"),
                                                           QString(), QString()})
                    .ok());
    ASSERT_TRUE(Medic::videProvisoire().isEmpty());
}

// The health register's herd picker: the animals of those numbers picked into the register's list.
Sanitaire& choisit(const std::vector<int>& animaux) {
    auto& r = F::ouvreFenetre<Sanitaire>();
    F::clique(r.controle<QPushButton>(QStringLiteral("Command0")));
    auto& t = Fenetres::get<Sanitaire_ListeTroupeau>();
    for (int n : animaux) {
        const int ligne = int(F::colonne(t.Grid1(), 0).indexOf(QString::number(n))) + 1;
        EXPECT_GT(ligne, 0);
        t.Grid1()->setRow(ligne);
        t.Grid1()->setRowSel(ligne);
        t.SelectionTroupeau();
    }
    return r;
}

// The right button on the register's list: the intervention entry, its object typed.
Sanitaire_Interventions& saisie() {
    Fenetres::get<Sanitaire>().OuvreSaisieIntervention(Qt::RightButton);
    auto& s = Fenetres::get<Sanitaire_Interventions>();
    EXPECT_TRUE(s.isVisible());
    s.Combo1(1)->setEditText(QStringLiteral("Métrite"));
    return s;
}

Sanitaire_Interventions& saisie(const std::vector<int>& animaux) {
    choisit(animaux);
    return saisie();
}

// Bella's event "Autre" saved with "Enregistrer avec Intervention sanitaire": the intervention
// window for her, its object typed.
Repro_Interventions& saisieReproduction(F& f) {
    Repro_Saisie& e = Fermes::saisieEvenement(f);
    F::clique(e.Option1(Repros::Autre));
    F::clique(e.Command1(1));
    EXPECT_TRUE(F::attends([&] { return !e.estChargee(); }));
    auto& s = Fenetres::get<Repro_Interventions>();
    EXPECT_TRUE(s.isVisible());
    s.Combo1(1)->setEditText(QStringLiteral("Métrite"));
    return s;
}

// The prescription-line window of an entry, a quantity typed.
template <class Prescription>
Fenetre* ligneDe(SaisieIntervention& s) {
    F::clique(s.Command0());
    auto& p = Fenetres::get<Prescription>();
    EXPECT_TRUE(p.isVisible());
    p.TextNb(0)->setText(QStringLiteral("3"));
    return &p;
}

// Act 1 in the consultation of that kind, its cost typed.
template <class Consultation>
Consultation& acte1(F& f) {
    auto& c = *static_cast<Consultation*>(Fermes::acte<Consultation>(f));
    c.TextNb(1)->setText(QStringLiteral("35"));
    return c;
}

// Line 1 chosen in the act's consultation of that kind: its line window, a quantity typed.
template <class Consultation, class Ligne>
Fenetre* ligne1(F& f) {
    Consultation& c = acte1<Consultation>(f);
    c.Grid1()->setRow(1);
    c.ConsulteLignePrescription();
    auto& p = Fenetres::get<Ligne>();
    EXPECT_TRUE(p.isVisible());
    p.TextNb(0)->setText(QStringLiteral("3"));
    return &p;
}

template <class W>
void enregistre(F&, Fenetre* w) {
    F::clique(static_cast<W*>(w)->Command1());
}

// A row on the farm above, for Bella.
CasAnimalSupprime cas(const std::string& nom, const std::function<Fenetre*(F&)>& ouvre, const std::function<void(F&, Fenetre*)>& sauve) {
    CasAnimalSupprime c;
    c.nom = nom;
    c.prepare = ferme;
    c.ouvre = ouvre;
    c.animal = 1;
    c.sauve = sauve;
    return c;
}

// Bella picked into the health register's list; the entry is opened only once she is deleted.
CasAnimalSupprime listeeAvantSuppression() {
    CasAnimalSupprime c = cas(
        "InterventionOuverteApresLaSuppression", [](F&) -> Fenetre* { return &choisit({1}); },
        [](F& f, Fenetre*) { enregistre<Sanitaire_Interventions>(f, &saisie()); });
    c.fermee = [](F&) -> Fenetre* { return &Fenetres::get<Sanitaire_Interventions>(); };
    return c;
}

// Lot 1 in one list, lot 2 in the other and selected in the register: Bella's row right-clicked in
// the list of lot 1.
Fenetre* changementDeLot(F& f) {
    Fermes::menuLot(f, 1, QStringLiteral("MenuFlotAnimLot"));
    Mouvements& m = Fermes::menuLot(f, 2, QStringLiteral("MenuFlotAnimLot"));
    ListeLot* liste = &Fenetres::get<Mouvements_Lot>();
    if (liste->lot() != 1) liste = &Fenetres::get<Mouvements_Lot0>();
    m.Grid1()->setRow(int(F::colonne(m.Grid1(), 0).indexOf(QStringLiteral("2"))) + 1);
    const int ligne = int(F::colonne(liste->Grid1(), 0).indexOf(QStringLiteral("1"))) + 1;
    liste->Grid1()->setRow(ligne);
    liste->Grid1()->setRowSel(ligne);
    liste->SelectionTroupeau();
    EXPECT_TRUE(liste->Frame1()->isVisible());
    return liste;
}

const std::vector<CasAnimalSupprime> Cas = {
    cas("InterventionDuRegistreSanitaire", [](F&) -> Fenetre* { return &saisie({1}); }, enregistre<Sanitaire_Interventions>),
    cas("LigneDePrescriptionDuRegistreSanitaire", [](F&) { return ligneDe<Sanitaire_Prescriptions>(saisie({1})); },
        enregistre<Sanitaire_Prescriptions>),
    cas("InterventionDUnEvenement", [](F& f) -> Fenetre* { return &saisieReproduction(f); }, enregistre<Repro_Interventions>),
    cas("LigneDePrescriptionDUnEvenement", [](F& f) { return ligneDe<Repro_Prescriptions>(saisieReproduction(f)); },
        enregistre<Repro_Prescriptions>),
    cas("ConsultationDActe", [](F& f) -> Fenetre* { return &acte1<Sanitaire_Interventions_Cons>(f); },
        enregistre<Sanitaire_Interventions_Cons>),
    cas("ConsultationDActeDUnEvenement", [](F& f) -> Fenetre* { return &acte1<Repro_Interventions_Cons>(f); },
        enregistre<Repro_Interventions_Cons>),
    cas("ConsultationDeLigne", [](F& f) { return ligne1<Sanitaire_Interventions_Cons, Sanitaire_Prescriptions_Cons>(f); },
        enregistre<Sanitaire_Prescriptions_Cons>),
    cas("ConsultationDeLigneDUnEvenement", [](F& f) { return ligne1<Repro_Interventions_Cons, Repro_Prescriptions_Cons>(f); },
        enregistre<Repro_Prescriptions_Cons>),
    cas("ChangementDeLot", changementDeLot,
        [](F&, Fenetre* w) { F::clique(static_cast<ListeLot*>(w)->Frame1()->findChild<QPushButton*>(QStringLiteral("Command1"))); }),
    listeeAvantSuppression(),
};

class ActeDeDeuxAnimaux : public FenetresAnimalSupprime {};

// An act for Bella and Rosa, Bella deleted: nothing of the act is written for either, and the
// message names Bella.
TEST_F(ActeDeDeuxAnimaux, RienPourAucunEtLAnimalNomme) {
    premierDemarrage();
    ferme(*this);
    Sanitaire_Interventions& s = saisie({1, 2});
    supprimeAnimal(1);
    const auto avant = fichiers();
    repondOK();
    s.activer();
    clique(s.Command1());
    laisseFiler();
    ASSERT_FALSE(repondeur.boites.empty());
    EXPECT_EQ(repondeur.boites.back().texte, MessageSupprime + u'\r' + Bella);
    EXPECT_TRUE(fichiers() == avant);
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_TRUE(attends([&] { return !s.estChargee(); }));
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Sante, FenetresAnimalSupprime, ::testing::ValuesIn(Cas), nomDuCasSupprime);
