// The planner's windows double-clicked on their save: reminder entries (one for an animal) and the
// day notes.
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <vector>

#include "Fermes.h"
#include "agenda/BlocNotes.h"
#include "agenda/SaisieRappel.h"
#include "app/Agenda.h"
#include "support/DoubleClic.h"
#include "ui/Grille.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Rappels;

// The planner started, a "Rendez-vous" button pressed, the note typed; null when no entry opened.
SaisieRappel* rendezVous(D& d, int bouton, const QString& fenetre) {
    Agenda& a = d.demarre();
    D::clique(a.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(bouton)));
    auto* w = qobject_cast<SaisieRappel*>(Fenetres::trouve(fenetre));
    if (!w || !w->isVisible()) return nullptr;
    D::tape(w->RichTextBox1(), QStringLiteral("Prévoir le camion"));
    return w;
}

QWidget* enregistrer(Fenetre* f) {
    return f->controle<QPushButton>(QStringLiteral("Command1"));
}

const std::vector<CasDoubleClic> Cas = {
    {.nom = "RendezVousDivers",
     .ouvre = [](D& d) -> Fenetre* { return rendezVous(d, 5, QStringLiteral("Divers_Agenda")); },
     .bouton = enregistrer,
     .ajouts = {{Rappels, 1}}},
    {.nom = "RendezVousDUnAnimal",
     .prepare = Fermes::truie,
     .ouvre =
         [](D& d) -> Fenetre* {
             SaisieRappel* w = rendezVous(d, 0, QStringLiteral("Ident_Agenda"));
             if (w) D::choisit(w->Combo1(1), 0);
             return w;
         },
     .bouton = enregistrer,
     .ajouts = {{Rappels, 1}}},
    // The note of 14 March, from its cell of the planner.
    {.nom = "BlocNotes",
     .ouvre =
         [](D& d) -> Fenetre* {
             Grille* notes = d.demarre().Grid2(2);
             notes->setRow(13);
             emit notes->Click();
             auto* b = qobject_cast<BlocNotes*>(Fenetres::trouve(BlocNotes::nom()));
             if (!b || !b->isVisible()) return nullptr;
             D::tape(b->Texte(), QStringLiteral("Vermifuger les truies"));
             return b;
         },
     .bouton = enregistrer,
     .ecrit = [](D& d) { EXPECT_TRUE(d.existe(QStringLiteral("\\Agendas\\20260314.rtf"))); }},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Agenda, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
