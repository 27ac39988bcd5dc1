// The reproduction windows that save for a sow or a litter, left open while it is deleted from the
// identification register: the event entry, the consultation of an event, the birth sheet and the
// litter record.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "Fermes.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "reproduction/Repro_Saisie.h"
#include "store/FicheRepro.h"
#include "support/AnimalSupprime.h"

namespace {
using A = FenetresAnimalSupprime;

const std::vector<CasAnimalSupprime> Cas = {
    {.nom = "SaisieEvenement_Chaleurs",
     .prepare = Fermes::truie,
     .ouvre = [](A& a) -> Fenetre* {
         Repro_Saisie& s = Fermes::saisieEvenement(a);
         A::clique(s.Option1(Repros::Chaleurs));
         return &s;
     },
     .animal = 1,
     .sauve = [](A&, Fenetre* f) { A::clique(static_cast<Repro_Saisie*>(f)->Command1(0)); },
     .fermee = {}},
    {.nom = "ConsultationEvenement",
     .prepare = Fermes::truie,
     .ouvre = [](A& a) -> Fenetre* {
         Repro_Saisie_Cons& c = Fermes::consultationEvenement1(a);
         c.RichTextBox()->setPlainText(QStringLiteral("Echographie positive"));
         return &c;
     },
     .animal = 1,
     .sauve = [](A&, Fenetre* f) { A::clique(static_cast<Repro_Saisie_Cons*>(f)->Command1(0)); },
     .fermee = {}},
    // The sheet shown by the entry's "Mise bas", as the farmer reaches it.
    {.nom = "FeuilleNaissance",
     .prepare = Fermes::truie,
     .ouvre = [](A& a) -> Fenetre* {
         Repro_Saisie& s = Fermes::saisieEvenement(a);
         A::clique(s.Option1(Repros::MiseBas));
         A::clique(s.Command1(0));
         auto& f = Fenetres::get<Repro_Entrees>();
         for (const auto& [k, n] : {std::pair{2, "6"}, std::pair{3, "5"}, std::pair{6, "16.5"}}) {
             A::tape(f.TextNb(k), QString::fromLatin1(n));
             A::quitteChamp(f.TextNb(k));
         }
         return &f;
     },
     .animal = 1,
     .sauve = [](A&, Fenetre* f) { A::clique(static_cast<Repro_Entrees*>(f)->Command1()); },
     .fermee = {}},
    {.nom = "FichePortee_Mort",
     .prepare = Fermes::portee,
     .ouvre = [](A& a) -> Fenetre* {
         Repro_Entrees_Cons& f = Fermes::fichePortee(a);
         A::clique(f.Option1(1));
         A::tape(f.TextNb(8), QStringLiteral("1"));
         return &f;
     },
     .animal = 2,
     .sauve = [](A&, Fenetre* f) { A::clique(static_cast<Repro_Entrees_Cons*>(f)->Command1()); },
     .fermee = {}},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Reproduction, FenetresAnimalSupprime, ::testing::ValuesIn(Cas), nomDuCasSupprime);
