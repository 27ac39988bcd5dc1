// The reproduction windows double-clicked on their save: the event entry (alone, and followed by
// its health act), the act entered after it, the birth sheet, the event consultation and a litter
// record's event.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <vector>

#include "Fermes.h"
#include "health/Repro_Interventions.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "reproduction/Repro_Saisie.h"
#include "store/FicheRepro.h"
#include "support/DoubleClic.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Animaux;
using CompteursDoubleClic::EvenementsPortees;
using CompteursDoubleClic::Evenements;
using CompteursDoubleClic::Actes;
using CompteursDoubleClic::Pesees;
using CompteursDoubleClic::Rappels;

// Bella's event entry with a heat chosen.
Fenetre* chaleurs(D& d) {
    Repro_Saisie& s = Fermes::saisieEvenement(d);
    D::clique(s.Option1(Repros::Chaleurs));
    return &s;
}

const std::vector<CasDoubleClic> Cas = {
    // The heat and its one reminder.
    {.nom = "SaisieEvenement_Chaleurs",
     .prepare = Fermes::truie,
     .ouvre = chaleurs,
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Saisie*>(f)->Command1(0); },
     .ajouts = {{Evenements, 1}, {Rappels, 1}}},
    // "Enregistrer avec Intervention sanitaire": the event saved, the act's window opened, the
    // entry closed by it.
    {.nom = "SaisieEvenement_AvecIntervention",
     .prepare = Fermes::truie,
     .ouvre = chaleurs,
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Saisie*>(f)->Command1(1); },
     .ajouts = {{Evenements, 1}, {Rappels, 1}}},
    {.nom = "InterventionApresEvenement",
     .prepare = Fermes::truie,
     .ouvre =
         [](D& d) -> Fenetre* {
             D::clique(static_cast<Repro_Saisie*>(chaleurs(d))->Command1(1));
             D::laisseFiler();
             auto& s = Fenetres::get<Repro_Interventions>();
             EXPECT_TRUE(s.isVisible());
             EXPECT_TRUE(D::choisit(s.Combo1(1), QStringLiteral("Blessure")));
             return &s;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Interventions*>(f)->Command1(); },
     .ajouts = {{Actes, 1}, {Evenements, 0}}},
    // The litter, the farrowing and the litter's birth weighing.
    {.nom = "FeuilleDeNaissance",
     .prepare = Fermes::truie,
     .ouvre = [](D& d) -> Fenetre* { return &Fermes::feuilleNaissance(d); },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Entrees*>(f)->Command1(); },
     .ajouts = {{Animaux, 1}, {Evenements, 1}, {Pesees, 1}}},
    // The insemination rewritten in place, its "Retour" and "Mise bas" reminders appended.
    {.nom = "ConsultationEvenement",
     .prepare = Fermes::truie,
     .ouvre =
         [](D& d) -> Fenetre* {
             Repro_Saisie_Cons& c = Fermes::consultationEvenement1(d);
             c.RichTextBox()->setPlainText(QStringLiteral("Echographie positive"));
             return &c;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Saisie_Cons*>(f)->Command1(0); },
     .ajouts = {{Evenements, 0}, {Rappels, 2}}},
    // A death of 1 male in the litter's log.
    {.nom = "FichePortee_Mort",
     .prepare = Fermes::portee,
     .ouvre =
         [](D& d) -> Fenetre* {
             Repro_Entrees_Cons& f = Fermes::fichePortee(d);
             D::clique(f.Option1(1));
             D::tape(f.TextNb(8), QStringLiteral("1"));
             return &f;
         },
     .bouton = [](Fenetre* f) -> QWidget* { return static_cast<Repro_Entrees_Cons*>(f)->Command1(); },
     .ajouts = {{EvenementsPortees, 1}}},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Reproduction, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
