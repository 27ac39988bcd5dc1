// The identification and weighing windows left open while their animal is deleted. Through the
// identification register: the two weighing sheets. The cards that the register's deletion closes
// (the edit card, the exit cards and their edit twins, the three pedigree windows) are left open
// while the animal's records are deleted as the register deletes them: their save must refuse.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "growth/Ident_Pesee.h"
#include "growth/Viande.h"
#include "growth/Viande_Pesee.h"
#include "identification/Genealogie.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Cons.h"
#include "identification/Ident_Sorties_Engr.h"
#include "identification/Ident_Sorties_Engr_Cons.h"
#include "store/DossierAnimal.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementSortie.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "support/AnimalSupprime.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

// Every row names the window it closes only when it is not the one it opened.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
using S = FenetresAnimalSupprime;

const QString Truie = QStringLiteral("FR12ABC_1234_12345");
const QString Portee = QStringLiteral("FR12ABC_2026______");

// On 14/03/2026: the sow ROSA (animal 1), weighed on 01/03/2026 (the weighing carrying her number),
// and a litter of rank 3 (animal 2) from which 1 male of 5 went out on 12/03/2026 (its exit event
// 1), both in lot "0001 Verraterie".
void ferme(S& t) {
    t.horloge(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    Module1.DateJour = QStringLiteral("14/03/2026");
    for (const bool portee : {false, true}) {
        EnregistrementAnimal::NouvelAnimal a;
        FicheIdentite& id = a.identite;
        id.CodePays = QStringLiteral("FR");
        id.NumIdentification = portee ? Portee : Truie;
        id.Bande = int16_t(portee ? 3 : 0);
        id.Nom = portee ? QString() : QStringLiteral("ROSA");
        id.Race = QStringLiteral("14 Large White/Piétrain");
        id.TypeEntree = QStringLiteral("4 Reproducteurs");
        id.CodeSortie = QStringLiteral(" ");
        id.DateEntree = QStringLiteral("10/01/2026");
        id.DateNaissance = QStringLiteral("01/01/2026");
        id.Categorie = QStringLiteral("Truies");
        id.Lot = QStringLiteral("0001 Verraterie");
        if (portee) id.Effectifs = QStringLiteral("010005005000000000000010000000005005");
        a.ordre = portee ? QStringLiteral("003") : QString();
        ASSERT_TRUE(EnregistrementAnimal::cree(a).ok());
    }
    std::vector<FicheViande> pesee(1, EnregistrementAnimal::viandeVierge());
    FicheViande& p = pesee.front();
    p.NumIdentification = Truie;
    p.Nom = QStringLiteral("ROSA");
    p.DatePesee = QStringLiteral("01/03/2026");
    p.AgeJours = 59;
    p.PoidsNaissance = QStringLiteral("1.5");
    p.Poids = QStringLiteral("30");
    p.NbAnimaux = 1;
    p.Reserve1 = 1;
    ASSERT_TRUE(Viandes::ajoute(pesee).ok());
    EnregistrementSortie::Sortie s;
    s.fiche.TypeSortie = s.type = QStringLiteral("1 Porcelets 8 kg");
    s.fiche.DateSortie = s.date = QStringLiteral("12/03/2026");
    s.males = 1;
    ASSERT_EQ(EnregistrementSortie::enregistrePortee(2, s).evenement, 1);
}

// The exit card of the animal, its type chosen (and for a litter one female leaving).
template <class C>
Fenetre* sortie(int animal, const QString& type) {
    Module1.NumFicheAnimal = int16_t(animal);
    C& c = S::ouvreFenetre<C>();
    EXPECT_TRUE(S::choisit(c.Combo1(0), type));
    if (animal == 2) c.TextNb(11)->setText(QStringLiteral("001"));
    return &c;
}

// A weight typed in a weighing sheet: 95 kg.
Fenetre* pese(FeuillePesee& f) {
    S::tape(f.TextNb(0), QStringLiteral("95"));
    S::quitteChamp(f.TextNb(0));
    return &f;
}

// A pedigree window of the animal, a remark typed.
template <class G>
Fenetre* genealogie(int animal) {
    Module1.NumFicheAnimal = int16_t(animal);
    G& g = S::ouvreFenetre<G>();
    g.RichTextBox()->setPlainText(QStringLiteral("Achetée"));
    return &g;
}

void enregistreSortie(S&, Fenetre* f) { S::clique(static_cast<CarteSortie*>(f)->Command1()); }
void enregistrePesee(S&, Fenetre* f) { S::clique(static_cast<FeuillePesee*>(f)->Command1(0)); }
void enregistreGenealogie(S&, Fenetre* f) { S::clique(static_cast<FenetreGenealogie*>(f)->Command1()); }

// "Voir la Fiche complète" on ROSA's weighing in the growth register.
Fenetre* peseeDuRegistre(S&) {
    auto* v = static_cast<Viande*>(S::ouvre(Viande::nom()));
    Grille* g = v->Grid1();
    const int l = int(S::colonne(g, 1).indexOf(Truie)) + 1;
    EXPECT_GT(l, 0);
    g->setRow(l);
    g->setCol(1);
    v->Grid1_DblClick();
    v->MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotFiche"))->trigger();
    return pese(Fenetres::get<Viande_Pesee>());
}

const std::vector<CasAnimalSupprime> Cas = {
    {"PeseeDuRegistreDeCroissance", ferme, peseeDuRegistre, 1, enregistrePesee},
    {"PeseeDeLaPortee", ferme,
     [](S&) -> Fenetre* {
         // The event option "Pesée" of the litter record.
         Module1.NumFicheAnimal = 2;
         S::clique(S::ouvreFenetre<Repro_Entrees_Cons>().Option1(5));
         return pese(Fenetres::get<Ident_Pesee>());
     },
     2, enregistrePesee},
};

// The cards: open, the animal's records deleted, saved.
const std::vector<CasAnimalSupprime> Cartes = {
    {"SortieDUnReproducteur", ferme, [](S&) { return sortie<Ident_Sorties>(1, QStringLiteral("5 Réformes")); }, 1,
     enregistreSortie},
    {"SortieDAnimauxDUnePortee", ferme, [](S&) { return sortie<Ident_Sorties_Engr>(2, QStringLiteral("1 Porcelets 8 kg")); }, 2,
     enregistreSortie},
    {"ModificationDeLaSortieDUnReproducteur", ferme,
     [](S&) -> Fenetre* {
         Module1.NumFicheAnimal = 1;
         auto& c = S::ouvreFenetre<Ident_Sorties_Cons>();
         S::choisit(c.Combo1(0), 0);
         c.MaskEdBoxDate(0)->setText(QStringLiteral("14/03/2026"));
         return &c;
     },
     1, enregistreSortie},
    {"ModificationDUneSortieDePortee", ferme,
     [](S&) -> Fenetre* {
         Module1.NumFicheAnimal = 2;
         Module1.NumFichePortee = 1;
         auto& c = S::ouvreFenetre<Ident_Sorties_Engr_Cons>();
         c.RichTextBox()->setPlainText(QStringLiteral("Corrigée"));
         return &c;
     },
     2, enregistreSortie},
    {"FicheDEntree", ferme,
     [](S&) -> Fenetre* {
         Module1.NumFicheAnimal = 1;
         auto& c = S::ouvreFenetre<Ident_Entrees_Cons>();
         c.TextNb(2)->setText(QStringLiteral("ROSETTE"));
         return &c;
     },
     1, [](S&, Fenetre* f) { S::clique(static_cast<Ident_Entrees_Cons*>(f)->Command1(1)); }},
    {"GenealogieDeLaFicheDEntree", ferme, [](S&) { return genealogie<IdentGenealogieCons>(1); }, 1, enregistreGenealogie},
    {"GenealogieDuDernierAnimal", ferme, [](S&) { return genealogie<IdentGenealogie>(2); }, 2, enregistreGenealogie},
    {"GenealogieDuCoteReproduction", ferme, [](S&) { return genealogie<ReproGenealogie>(2); }, 2, enregistreGenealogie},
    // Opened on an animal deleted already (the number a window left behind).
    {"GenealogieDUnAnimalDejaSupprime", ferme, [](S&) { return genealogie<IdentGenealogieCons>(1); }, 1, enregistreGenealogie, {},
     true},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Identification, FenetresAnimalSupprime, ::testing::ValuesIn(Cas), nomDuCasSupprime);

class CartesAnimalSupprime : public FenetresAnimalSupprime {};

TEST_P(CartesAnimalSupprime, RienNEstEnregistre) {
    const CasAnimalSupprime& cas = GetParam();
    premierDemarrage();
    cas.prepare(*this);
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(DossierAnimal::supprime(cas.animal).cle.isEmpty());
    const auto avant = fichiers();
    repondOK();
    cas.sauve(*this, f);
    laisseFiler();
    ASSERT_FALSE(repondeur.boites.isEmpty());
    EXPECT_EQ(repondeur.boites.back().texte, MessageSupprime);
    EXPECT_EQ(repondeur.boites.back().style, Messages::BoutonOK | Messages::IconeExclamation);
    EXPECT_TRUE(fichiers() == avant) << "files written";
    EXPECT_TRUE(attends([f] { return !f->estChargee(); })) << "the window stays open";
}

INSTANTIATE_TEST_SUITE_P(Identification, CartesAnimalSupprime, ::testing::ValuesIn(Cartes), nomDuCasSupprime);
