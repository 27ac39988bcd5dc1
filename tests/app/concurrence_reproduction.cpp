// The reproduction windows left open while another window saves the records they rewrite: the
// litter record (a new death, a death corrected, a death deleted) while the litter's lot is moved,
// and the consultation of an event while a heat of the same sow closes the event's term.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "movements/Mouvements_Lots.h"
#include "reproduction/Repro.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "reproduction/Repro_Saisie.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "support/Concurrence.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace {
using T = FenetresConcurrentes;

const QString Truie = QStringLiteral("FR12345_2009_00012");

// The sow Bella (animal 1) in the lot "0001 Maternité" at "Site A - Bât. M", inseminated on
// 22/11/2025 (event 1, its term open), on 14/03/2026.
void truie(T& t) {
    t.horloge(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    Module1.DateJour = QStringLiteral("14/03/2026");
    ASSERT_TRUE(Lots::creeLot(QStringLiteral("Maternité"), {QStringLiteral("Salle 2"), QStringLiteral("Site A - Bât. M"),
                                                           QStringLiteral("01/03/2026"), QString(), QStringLiteral("Mises bas")})
                    .ok());
    FicheIdentite i = EnregistrementAnimal::identiteVierge();
    i.CodePays = QStringLiteral("FR");
    i.NumIdentification = Truie;
    i.Nom = QStringLiteral("Bella");
    i.Race = QStringLiteral("11 Large White");
    i.Sexe = QStringLiteral("F");
    i.DateNaissance = QStringLiteral("01/06/2024");
    i.Lot = QStringLiteral("0001 Maternité");
    i.Categorie = QStringLiteral("Truies");
    FicheGenea g = EnregistrementAnimal::geneaVierge();
    g.NumIdentification = Truie;
    FicheSortie s{};
    s.NumIdentification = Truie;
    FicheEtat e{};
    e.NumIdentification = Truie;
    e.Nom = QStringLiteral("Bella");
    e.Rang = 2;
    ASSERT_TRUE(Animaux::cree(i, e, g, s).ok());
    FicheRepro r = Repros::vierge();
    r.NumFicheAnimal = 1;
    r.NumIdentification = Truie;
    r.Nom = QStringLiteral("Bella");
    r.Lot = QStringLiteral("0001 Maternité");
    r.TypeEvenement = Repros::Insemination;
    r.LibelleEvenement = QStringLiteral("Insémination");
    r.DateEvenement = QStringLiteral("22/11/2025");
    r.DateVoir = QStringLiteral("13/12/2025");
    r.DateTerme = QStringLiteral("16/03/2026");
    ASSERT_TRUE(Repros::ajoute(r).ok());
}

// Bella's litter of 6 males and 5 females born on 10/03/2026 (animal 2, bande 3), recorded on its
// birth sheet.
void portee(T& t) {
    truie(t);
    Repro_Entrees::MiseBas m;
    m.femelle = {1, Truie, 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité"), QStringLiteral("Truies")};
    m.race = QStringLiteral("11 Large White");
    m.evenement.type = Repros::MiseBas;
    m.evenement.libelle = QStringLiteral("Mise bas");
    m.evenement.rang = 3;
    m.evenement.date = QStringLiteral("10/03/2026");
    m.evenement.voir = m.evenement.terme = ChampDateMasque::Vide;
    Repro_Entrees& f = Repro_Entrees::ouvre(m);
    for (const auto& [i, n] : {std::pair{2, "6"}, std::pair{3, "5"}, std::pair{6, "16.5"}}) {
        T::tape(f.TextNb(i), QString::fromLatin1(n));
        T::quitteChamp(f.TextNb(i));
    }
    T::clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    ASSERT_EQ(Module1.NumFicheAnimal, 2);
}

// The same litter with a death of 1 male on 12/03/2026 in its log (event 1).
void porteeAvecMort(T& t) {
    portee(t);
    Module1.NumFicheAnimal = 2;
    auto& f = T::ouvreFenetre<Repro_Entrees_Cons>();
    T::clique(f.Option1(1));
    f.MaskEdBoxDate(2)->setText(QStringLiteral("12/03/2026"));
    T::tape(f.TextNb(8), QStringLiteral("1"));
    T::clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
}

Repro_Entrees_Cons& fichePortee() {
    Module1.NumFicheAnimal = 2;
    return T::ouvreFenetre<Repro_Entrees_Cons>();
}

// The log's double-click on its first event.
void choisitEvenement(Repro_Entrees_Cons& f) {
    f.Grid1()->setRow(1);
    f.Grid1()->setCol(1);
    f.Grid1_DblClick();
}

// The lot register's move of lot 1, saved with its defaults: the litter's place, first day and
// remarks follow the lot.
void deplaceLot(T& t) {
    Module1.NumFicheLot = 1;
    auto& d = T::ouvreFenetre<Mouvements_Lots>();
    T::clique(d.Command1());
    t.laisseFiler();
    ASSERT_FALSE(d.estChargee());
}

// The litter as it stands after the move, nothing typed.
void porteeDeplacee(T&, Fenetre* f) {
    auto& p = *static_cast<Repro_Entrees_Cons*>(f);
    ASSERT_TRUE(p.estChargee());
    EXPECT_EQ(p.TextNb(0)->text(), QStringLiteral("003"));
    EXPECT_EQ(p.MaskEdBoxDate(1)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(p.TextNb(8)->text(), QString());
    EXPECT_FALSE(p.Command2()->isVisible());
}

// The row of event n in the register's event grid.
int ligneEvenement(Repro& r, int n) {
    Grille* g = r.Grid1();
    for (int l = 1; l < g->Rows(); ++l)
        if (g->TextMatrix(l, 0).trimmed() == QString::number(n)) return l;
    return 0;
}

const std::vector<CasConcurrent> Cas = {
    {"FichePortee_NouvelleMort_LotDeplace", portee,
     [](T&) -> Fenetre* {
         auto& f = fichePortee();
         T::clique(f.Option1(1));
         T::tape(f.TextNb(8), QStringLiteral("1"));
         return &f;
     },
     deplaceLot, [](T&, Fenetre* f) { T::clique(static_cast<Repro_Entrees_Cons*>(f)->Command1()); }, porteeDeplacee},
    {"FichePortee_MortCorrigee_LotDeplace", porteeAvecMort,
     [](T&) -> Fenetre* {
         auto& f = fichePortee();
         choisitEvenement(f);
         f.TextNb(8)->setText(QStringLiteral("2"));
         return &f;
     },
     deplaceLot, [](T&, Fenetre* f) { T::clique(static_cast<Repro_Entrees_Cons*>(f)->Command2()); }, porteeDeplacee},
    {"FichePortee_MortSupprimee_LotDeplace", porteeAvecMort,
     [](T&) -> Fenetre* {
         auto& f = fichePortee();
         choisitEvenement(f);
         return &f;
     },
     deplaceLot,
     [](T& t, Fenetre* f) {
         t.repondeur.reponses.push_front(Messages::Oui);
         T::clique(static_cast<Repro_Entrees_Cons*>(f)->Command3());
     },
     porteeDeplacee},
    {"ConsultationEvenement_TermeFermeParDesChaleurs", truie,
     [](T&) -> Fenetre* {
         auto& r = T::ouvreFenetre<Repro>();
         const int l = ligneEvenement(r, 1);
         r.Grid1()->setRow(l);
         r.Grid1()->setRowSel(l);
         auto& c = T::ouvreFenetre<Repro_Saisie_Cons>();
         c.RichTextBox()->setPlainText(QStringLiteral("Echographie positive"));
         return &c;
     },
     [](T& t) {
         // A heat of Bella entered from the register closes her insemination's term.
         auto& r = Fenetres::get<Repro>();
         r.Grid2()->setRow(1);
         r.Grid2_MouseDown(Qt::RightButton);
         auto& s = Fenetres::get<Repro_Saisie>();
         T::clique(s.Option1(Repros::Chaleurs));
         T::clique(s.Command1(0));
         t.laisseFiler();
         ASSERT_FALSE(s.estChargee());
     },
     [](T&, Fenetre* f) { T::clique(static_cast<Repro_Saisie_Cons*>(f)->Command1(0)); },
     [](T&, Fenetre* f) {
         auto& c = *static_cast<Repro_Saisie_Cons*>(f);
         ASSERT_TRUE(c.estChargee());
         EXPECT_TRUE(c.Option1(Repros::Insemination)->isChecked());
         EXPECT_EQ(c.MaskEdBoxDate(0)->text(), QStringLiteral("22/11/2025"));
         EXPECT_EQ(c.MaskEdBoxDate(2)->text(), ChampDateMasque::Vide);
         EXPECT_EQ(c.RichTextBox()->toPlainText(), QString());
     }},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Reproduction, FenetresConcurrentes, ::testing::ValuesIn(Cas), nomDuCas);
