// The reproduction windows left open while another window saves the records they rewrite: the
// litter record (a new death, a death corrected, a death deleted) while the litter's lot is moved,
// and the consultation of an event while a heat of the same sow closes the event's term.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "Fermes.h"
#include "identification/Ident_Entrees_Cons.h"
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
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace {
using T = FenetresConcurrentes;

const QString Truie = QStringLiteral("FR12345_2009_00012");
}  // namespace

namespace Fermes {
void truie(F& t) {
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

Repro_Saisie& saisieEvenement(F&) {
    // A register already shown stays as it is: its activation would close the windows opened from it.
    auto& r = Fenetres::get<Repro>();
    if (!r.isVisible()) r.afficher();
    r.Grid2()->setRow(1);
    r.Grid2_MouseDown(Qt::RightButton);
    return Fenetres::get<Repro_Saisie>();
}

Repro_Entrees& feuilleNaissance(F&) {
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
        F::tape(f.TextNb(i), QString::fromLatin1(n));
        F::quitteChamp(f.TextNb(i));
    }
    return f;
}

void portee(F& t) {
    truie(t);
    Repro_Entrees& f = feuilleNaissance(t);
    F::clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    ASSERT_EQ(Module1.NumFicheAnimal, 2);
}

Repro_Saisie_Cons& consultationEvenement1(F&) {
    auto& r = F::ouvreFenetre<Repro>();
    Grille* g = r.Grid1();
    int l = 1;
    while (l < g->Rows() && g->TextMatrix(l, 0).trimmed() != QStringLiteral("1")) ++l;
    EXPECT_LT(l, g->Rows()) << "event 1 is not in the register";
    g->setRow(l);
    g->setRowSel(l);
    return F::ouvreFenetre<Repro_Saisie_Cons>();
}

Repro_Entrees_Cons& fichePortee(F&) {
    Module1.NumFicheAnimal = 2;
    return F::ouvreFenetre<Repro_Entrees_Cons>();
}
}  // namespace Fermes

namespace {
using Fermes::consultationEvenement1;
using Fermes::fichePortee;
using Fermes::portee;
using Fermes::saisieEvenement;
using Fermes::truie;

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

const std::vector<CasConcurrent> Cas = {
    {"FichePortee_NouvelleMort_LotDeplace", portee,
     [](T& t) -> Fenetre* {
         auto& f = fichePortee(t);
         T::clique(f.Option1(1));
         T::tape(f.TextNb(8), QStringLiteral("1"));
         return &f;
     },
     deplaceLot, [](T&, Fenetre* f) { T::appuie(static_cast<Repro_Entrees_Cons*>(f)->Command1()); }, porteeDeplacee},
    {"FichePortee_MortCorrigee_LotDeplace", porteeAvecMort,
     [](T& t) -> Fenetre* {
         auto& f = fichePortee(t);
         choisitEvenement(f);
         f.TextNb(8)->setText(QStringLiteral("2"));
         return &f;
     },
     deplaceLot, [](T&, Fenetre* f) { T::appuie(static_cast<Repro_Entrees_Cons*>(f)->Command2()); }, porteeDeplacee},
    {"FichePortee_MortSupprimee_LotDeplace", porteeAvecMort,
     [](T& t) -> Fenetre* {
         auto& f = fichePortee(t);
         choisitEvenement(f);
         return &f;
     },
     deplaceLot,
     [](T& t, Fenetre* f) {
         t.repondeur.reponses.push_front(Messages::Oui);
         T::appuie(static_cast<Repro_Entrees_Cons*>(f)->Command3());
     },
     porteeDeplacee},
    {"ConsultationEvenement_TermeFermeParDesChaleurs", truie,
     [](T& t) -> Fenetre* {
         auto& c = consultationEvenement1(t);
         c.RichTextBox()->setPlainText(QStringLiteral("Echographie positive"));
         return &c;
     },
     [](T& t) {
         // A heat of Bella entered from the register closes her insemination's term.
         auto& s = saisieEvenement(t);
         T::clique(s.Option1(Repros::Chaleurs));
         T::clique(s.Command1(0));
         t.laisseFiler();
         ASSERT_FALSE(s.estChargee());
     },
     [](T&, Fenetre* f) { T::appuie(static_cast<Repro_Saisie_Cons*>(f)->Command1(0)); },
     [](T&, Fenetre* f) {
         auto& c = *static_cast<Repro_Saisie_Cons*>(f);
         ASSERT_TRUE(c.estChargee());
         EXPECT_TRUE(c.Option1(Repros::Insemination)->isChecked());
         EXPECT_EQ(c.MaskEdBoxDate(0)->text(), QStringLiteral("22/11/2025"));
         EXPECT_EQ(c.MaskEdBoxDate(2)->text(), ChampDateMasque::Vide);
         EXPECT_EQ(c.RichTextBox()->toPlainText(), QString());
     }},
    // Her identification corrected on her edit card: the entry made for the animal as it was shown
    // is refused as changed, not as deleted.
    {"SaisieEvenement_IdentificationCorrigee", truie,
     [](T& t) -> Fenetre* {
         auto& s = saisieEvenement(t);
         T::clique(s.Option1(Repros::Chaleurs));
         return &s;
     },
     [](T&) {
         Module1.NumFicheAnimal = 1;
         auto& carte = T::ouvreFenetre<Ident_Entrees_Cons>();
         ASSERT_TRUE(carte.MaskEdBoxIdent()->fixeTexte(QStringLiteral("FR12345_2009_00099")));
         T::choisit(carte.Combo1(2), 0);  // she had no entry type, which the card asks for
         T::clique(carte.Command1(1));
         T::laisseFiler();
         ASSERT_FALSE(carte.estChargee());
     },
     [](T&, Fenetre* f) { T::appuie(static_cast<Repro_Saisie*>(f)->Command1(0)); }, nullptr},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Reproduction, FenetresConcurrentes, ::testing::ValuesIn(Cas), nomDuCas);
