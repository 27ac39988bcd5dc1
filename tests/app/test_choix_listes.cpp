// The lists whose choice fills other fields (the lot boxes of the cards, the pedigree's ancestors,
// the weighing sheet's growth types), each loaded showing the text of one of its items: leaving the
// list by Tab, by a click elsewhere or by program, or Enter in it, or the wheel over it while another
// field has the focus, changes no field of the window; a real pick of another item with the mouse
// fills the fields as the window does.
#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "Fermes.h"
#include "growth/Viande_Pesee.h"
#include "identification/CarteSortie.h"
#include "identification/Genealogie.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Engr.h"
#include "identification/Ident_Sorties_Engr_Cons.h"
#include "movements/PropAnimLots.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/Fichiers.h"
#include "store/FichePortee.h"
#include "store/FicheReproducteur.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "ui/ArbreGenealogique.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace {

struct CasChoix {
    std::string nom;  // the case's name in the test's output
    std::function<void(FenetresOuvertes&)> prepare;
    // The window opened as the farmer opens it, nothing typed.
    std::function<Fenetre*(FenetresOuvertes&)> ouvre;
    std::function<QComboBox*(Fenetre*)> liste;
    // The item the farmer then picks, and what the window shows after that pick (EXPECTs).
    int autre = 1;
    std::function<void(Fenetre*)> apresChoix;
};

class ChoixListes : public FenetresOuvertes, public ::testing::WithParamInterface<CasChoix> {};

std::string nomDuChoix(const ::testing::TestParamInfo<CasChoix>& info) {
    return info.param.nom;
}
void PrintTo(const CasChoix& cas, std::ostream* os) { *os << cas.nom; }

// Lot "Engrais" in Case 9 of Bât 5 since 05/03/2026.
void lotEngrais() {
    ASSERT_TRUE(Lots::creeLot(QStringLiteral("Engrais"), {QStringLiteral("Case 9"), QStringLiteral("Bât 5 - Case 1"),
                                                         QStringLiteral("05/03/2026"), QString(), QStringLiteral("Engraissement")})
                    .ok());
}

// A card opened on animal 1 (and on the litter's first event, for the correction of its exit).
template <class T>
Fenetre* carteDeLAnimal1(FenetresOuvertes&) {
    Module1.NumFicheAnimal = 1;
    return &ChoixListes::ouvreFenetre<T>();
}
Fenetre* correctionDeLaSortie1(FenetresOuvertes& t) {
    Module1.NumFichePortee = 1;
    return carteDeLAnimal1<Ident_Sorties_Engr_Cons>(t);
}

// Lot 1 "Verraterie" in Case 4 of Bât 3 since 01/01/2026, lot 2 "Engrais" in Case 9 of Bât 5 since
// 05/03/2026.
void deuxLots(FenetresOuvertes&) {
    ASSERT_TRUE(Lots::creeLot(QStringLiteral("Verraterie"), {QStringLiteral("Case 4"), QStringLiteral("Bât 3 - Case 2"),
                                                            QStringLiteral("01/01/2026"), QString(), QStringLiteral("Verraterie A")})
                    .ok());
    lotEngrais();
}

// Animal 1 (a sow, or a litter) in lot 1 since her own first day 01/02/2026, no place of her own.
void animalEnLot(FenetresOuvertes& t, bool portee) {
    deuxLots(t);
    Fermes::animal(portee);
}

// The exit place shown for lot 2 once picked.
void lieuDuLot2(Fenetre* f) {
    auto* c = static_cast<CarteSortie*>(f);
    EXPECT_EQ(c->TextGris(5)->text(), QStringLiteral("Case 9"));
    EXPECT_EQ(c->TextGris(6)->text(), QStringLiteral("Bât 5 - Case 1"));
}

QComboBox* lotDeSortie(Fenetre* f) { return static_cast<CarteSortie*>(f)->Combo1(3); }

// The sow Bella of the reproduction farm and her litter (animal 2), a second lot beside her lot 1.
void porteeEtLot2(FenetresOuvertes& t) {
    Fermes::portee(t);
    lotEngrais();
}

// The weaning of 6 males and 5 females of Bella's litter on 12/03/2026 in lot 1 (event 1), carrying
// the litter's number as the litter record writes it.
void porteeSevree(FenetresOuvertes& t) {
    porteeEtLot2(t);
    FichePortee e = Portees::vierge();
    e.NumIdentification = QStringLiteral("FR12345_2009_00012");
    e.Bande = 3;
    e.Reserve1 = 2;
    e.Evenement = QStringLiteral("Sevrage");
    e.DateEvenement = QStringLiteral("12/03/2026");
    e.NbMales = 6;
    e.NbFemelles = 5;
    e.Lot = QStringLiteral("0001 Maternité");
    e.SiteBatiment = QStringLiteral("Bât 3 - Case 2");
    ASSERT_TRUE(Portees::ajoute(e).ok());
}

// The litter record with that weaning loaded for correction (double-click on its row).
Fenetre* sevrageCharge(FenetresOuvertes& t) {
    auto& p = Fermes::fichePortee(t);
    p.Grid1()->setRow(1);
    p.Grid1()->setCol(1);
    p.Grid1_DblClick();
    EXPECT_EQ(p.MaskEdBoxDate(4)->text(), QStringLiteral("12/03/2026"));
    return &p;
}

// Animal 1 whose mother is the sow card FR 123 (TRUIE001), stored with other grandparents than
// the card's; a second card FR 321 (TRUIE002).
void pedigree(FenetresOuvertes&) {
    Module1.DateJour = QStringLiteral("14/03/2026");
    auto carte = [](const QString& ident, const QString& numero, const QString& grandMere) {
        FicheReproducteur c{};
        c.NumIdentification = ident;
        c.CodePays = QStringLiteral("FR");
        c.NumeroNational = numero;
        c.Mere.NumIdentification = grandMere;
        c.Mere.Nom = QStringLiteral("Grand-mère de ") + ident;
        ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Femelles, c).ok());
    };
    carte(QStringLiteral("TRUIE001"), QStringLiteral("123"), QStringLiteral("FR 777"));
    carte(QStringLiteral("TRUIE002"), QStringLiteral("321"), QStringLiteral("FR 778"));
    FicheIdentite i = EnregistrementAnimal::identiteVierge();
    i.NumIdentification = QStringLiteral("FR12345_2009_00012");
    i.Nom = QStringLiteral("Bella");
    i.CodeSortie = QStringLiteral(" ");
    FicheGenea g = EnregistrementAnimal::geneaVierge();
    g.NumIdentification = i.NumIdentification;
    g.Mere.NumIdentification = QStringLiteral("FR 123");
    g.Mere.Nom = QStringLiteral("TRUIE001");
    g.Ancetres[0].NumIdentification = QStringLiteral("FR 900");
    g.Ancetres[0].Nom = QStringLiteral("Mamie");
    FicheEtat e{};
    FicheSortie s{};
    ASSERT_TRUE(Animaux::cree(i, e, g, s).ok());
    // The current-animal file as her edit card leaves it.
    ASSERT_TRUE((FicheCourAnimal{QStringLiteral("1"), i.NumIdentification.trimmed(), QStringLiteral("0"), QStringLiteral("Bella"), QString()}.ecrit()));
}

// The growth types of the weighing sheet: ages 50 to 200 days.
void porteePeseeEtTypes(FenetresOuvertes& t) {
    Fermes::porteePesee(t);
    QByteArray types;
    const struct {
        const char *age, *poids;
        int gmq;
    } lignes[] = {{"050", "15.8", 360}, {"100", "60", 600}, {"150", "100", 540}};
    int n = 0;
    for (const auto& l : lignes)
        types += Octets(88).texte(0, QString::fromLatin1(l.age), 40).texte(40, QString::fromLatin1(l.poids), 4).entier(44, ++n).entier(86, l.gmq);
    t.ecrit(QStringLiteral("\\Propos\\Animaux\\CroissViande.fic"), types);
}

const std::vector<CasChoix> Cas = {
    {"FicheDeModification_Lot", [](FenetresOuvertes& t) { animalEnLot(t, false); },
     carteDeLAnimal1<Ident_Entrees_Cons>,
     [](Fenetre* f) { return static_cast<Ident_Entrees_Cons*>(f)->Combo1(7); }, 1,
     [](Fenetre* f) {
         auto* c = static_cast<Ident_Entrees_Cons*>(f);
         EXPECT_EQ(c->Text(4)->text(), QStringLiteral("Case 9"));
         EXPECT_EQ(c->Text(5)->text(), QStringLiteral("Bât 5 - Case 1"));
         EXPECT_EQ(c->MaskEdBoxDate(4)->text(), QStringLiteral("05/03/2026"));
     }},
    {"SortieDUnReproducteur_Lot", [](FenetresOuvertes& t) { animalEnLot(t, false); },
     carteDeLAnimal1<Ident_Sorties>,
     lotDeSortie, 1, lieuDuLot2},
    {"SortieDePortee_Lot", [](FenetresOuvertes& t) { animalEnLot(t, true); },
     carteDeLAnimal1<Ident_Sorties_Engr>,
     lotDeSortie, 1, lieuDuLot2},
    {"CorrectionDUneSortieDePortee_Lot",
     [](FenetresOuvertes& t) {
         animalEnLot(t, true);
         CarteSortie& c = Fermes::carteSortie(true, QStringLiteral("1 Porcelets 8 kg"), QStringLiteral("N1"));
         ChoixListes::clique(c.Command1());
         ASSERT_FALSE(c.estChargee());
     },
     correctionDeLaSortie1,
     lotDeSortie, 1, lieuDuLot2},
    {"FeuilleDeNaissance_Lot",
     [](FenetresOuvertes& t) {
         Fermes::truie(t);
         lotEngrais();
     },
     [](FenetresOuvertes& t) -> Fenetre* { return &Fermes::feuilleNaissance(t); },
     [](Fenetre* f) { return static_cast<Repro_Entrees*>(f)->Combo1(5); }, 1,
     [](Fenetre* f) {
         auto* p = static_cast<Repro_Entrees*>(f);
         EXPECT_EQ(p->Text(1)->text(), QStringLiteral("Case 9"));
         EXPECT_EQ(p->Text(2)->text(), QStringLiteral("Bât 5 - Case 1"));
         EXPECT_EQ(p->MaskEdBoxDate(1)->text(), QStringLiteral("05/03/2026"));
     }},
    {"FicheDePortee_LotDuSevrage", porteeSevree, sevrageCharge,
     [](Fenetre* f) { return static_cast<Repro_Entrees_Cons*>(f)->Combo1(15); }, 1,
     [](Fenetre* f) {
         auto* p = static_cast<Repro_Entrees_Cons*>(f);
         EXPECT_EQ(p->Text(12)->text(), QStringLiteral("Bât 5 - Case 1"));
         EXPECT_EQ(p->MaskEdBoxDate(4)->text(), QStringLiteral("05/03/2026"));
     }},
    {"Genealogie_Mere", pedigree,
     carteDeLAnimal1<IdentGenealogieCons>,
     [](Fenetre* f) { return static_cast<FenetreGenealogie*>(f)->arbre()->numero(0); }, 1,
     [](Fenetre* f) {
         ArbreGenealogique* a = static_cast<FenetreGenealogie*>(f)->arbre();
         EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("TRUIE002"));
         EXPECT_EQ(a->numero(2)->currentText(), QStringLiteral("FR 778"));
     }},
    {"FeuilleDePesee_TypeDeCroissance", porteePeseeEtTypes, [](FenetresOuvertes& t) -> Fenetre* { return &Fermes::feuilleDuRegistre(t); },
     [](Fenetre* f) { return static_cast<Viande_Pesee*>(f)->Combo1(0); }, 1,
     [](Fenetre* f) {
         auto* p = static_cast<Viande_Pesee*>(f);
         EXPECT_EQ(p->TextGris1(0)->text(), QStringLiteral("60"));
         EXPECT_EQ(p->TextGris1(1)->text(), QStringLiteral("600"));
     }},
};

// What every field of the window shows: texts, choices, ticks and frame captions, by control.
QStringList etat(QWidget* w) {
    QStringList r;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QString n = c->objectName() + QLatin1Char('=');
        if (auto* l = qobject_cast<QComboBox*>(c)) r << n + l->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(c); e && !qobject_cast<QComboBox*>(e->parentWidget())) r << n + e->text();
        else if (auto* t = qobject_cast<QTextEdit*>(c)) r << n + t->toPlainText();
        else if (auto* g = qobject_cast<QGroupBox*>(c)) r << n + g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) r << n + (b->isChecked() ? u'1' : u'0');
    }
    return r;
}

// A field of the window other than the list that takes the focus by a click.
QWidget* autreChamp(QWidget* w, QComboBox* liste) {
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
            (e->focusPolicy() & Qt::ClickFocus) && e != liste->lineEdit())
            return e;
    return nullptr;
}

TEST_P(ChoixListes, LaListeNeRemplitQueSurUnChoix) {
    const CasChoix& cas = GetParam();
    premierDemarrage();
    cas.prepare(*this);
    if (HasFatalFailure()) return;
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    QComboBox* liste = cas.liste(f);
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->count(), cas.autre);
    // The list shows the text of one of its items, no item chosen.
    ASSERT_GE(liste->findText(liste->currentText()), 0) << liste->currentText().toStdString();
    QWidget* autre = autreChamp(f, liste);
    ASSERT_NE(autre, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QStringList avant = etat(f);

    for (const Sortie& s : sortiesDeListe(liste, autre)) {
        SCOPED_TRACE(s.nom);
        liste->setFocus();
        ASSERT_TRUE(attends([&] { return liste->hasFocus(); }));
        s.quitte();
        laisseFiler();
        EXPECT_EQ(etat(f), avant);
    }
    {
        SCOPED_TRACE("molette sur la liste sans le focus");
        QTest::mouseClick(autre, Qt::LeftButton);
        ASSERT_TRUE(attends([&] { return autre->hasFocus(); }));
        molette(liste);
        laisseFiler();
        EXPECT_EQ(etat(f), avant);
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());

    choisitALaSouris(liste, cas.autre);
    laisseFiler();
    cas.apresChoix(f);
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ChoixListes, ::testing::ValuesIn(Cas), nomDuChoix);

// A card opened on stored records, the focus walked through all its fields with Tab, then what the
// farmer does besides that chooses nothing (a quick add opened and closed unused, the wheel over a
// list he is not in), one field typed, saved: on disk only the typed field differs from what was
// loaded.
struct CasTabulation {
    std::string nom;
    std::function<void(FenetresOuvertes&)> prepare;
    std::function<Fenetre*(FenetresOuvertes&)> ouvre;
    // The record the save rewrites or adds: its file, number and length.
    QString fichier;
    int numero = 1;
    int longueur = 0;
    // The farmer's one change, then the save.
    std::function<void(Fenetre*)> tapeEtEnregistre;
    // The record expected from the one it was before the save (none for a new record), from its
    // byte `debut` (what comes before it the save works out afresh).
    std::function<QByteArray(QByteArray)> attendu;
    int debut = 0;
};

class TabulationPuisEnregistrement : public FenetresOuvertes, public ::testing::WithParamInterface<CasTabulation> {};

// Every field of the window in its tab order, from the first, with the Tab key; the walk stops when
// the focus comes back to a field it left.
void parcourtAuTab(Fenetre* f) {
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QSet<QWidget*> vus;
    for (int k = 0; k < 200; ++k) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (vus.contains(w)) return;
        vus.insert(w);
        QTest::keyClick(w, Qt::Key_Tab);
        FenetresOuvertes::laisseFiler();
    }
    ADD_FAILURE() << "the focus never came back";
}

// A number box as the farmer corrects it: emptied with Backspace, then typed.
void corrige(QLineEdit* t, const QString& texte) {
    t->setFocus();
    t->selectAll();
    QTest::keyClick(t, Qt::Key_Delete);
    QTest::keyClicks(t, texte);
}

// A window closed as the farmer closes it, and the window it leaves active again.
void fermeEtRevientA(Fenetre& fermee, Fenetre* active) {
    ASSERT_TRUE(fermee.isVisible());
    fermee.close();
    ASSERT_TRUE(FenetresOuvertes::attends([&] { return Fenetres::active() == active && active->isActiveWindow(); }));
}

// The lot card opened by a lot "+" of `carte` and closed without saving.
void plusDuLotFerme(QPushButton* plus, Fenetre* carte) {
    QTest::mouseClick(plus, Qt::LeftButton);
    FenetresOuvertes::laisseFiler();
    fermeEtRevientA(Fenetres::get<PropAnimLots>(), carte);
}

// The edit card's invoice typed, then "Enregistrement".
void factureEnregistree(Fenetre* f) {
    auto* c = static_cast<Ident_Entrees_Cons*>(f);
    ChoixListes::tape(c->Text(3), QStringLiteral("F-123"));
    ChoixListes::clique(c->Command1(1));
}
QByteArray factureF123(QByteArray r) {
    return r.replace(607, 15, QByteArray("F-123").leftJustified(15));
}

// The sow NINA in lot 1, her birth date stored partial as an older file holds it.
void ninaEnLot(FenetresOuvertes& t) {
    deuxLots(t);
    Module1.DateJour = QStringLiteral("14/03/2026");
    EnregistrementAnimal::NouvelAnimal a;
    FicheIdentite& id = a.identite;
    id.CodePays = QStringLiteral("FR");
    id.NumIdentification = QStringLiteral("FR12ABC_1234_12345");
    id.Nom = QStringLiteral("NINA");
    id.Race = QStringLiteral("14 Large White/Piétrain");
    id.TypeEntree = QStringLiteral("4 Reproducteurs");
    id.CodeSortie = QStringLiteral(" ");
    id.DateEntree = QStringLiteral("10/01/2026");
    id.HeureEntree = QStringLiteral("__:__");
    id.DateNaissance = QStringLiteral("1_/06/2023");
    id.NbAnimaux = QStringLiteral("01");
    id.Categorie = QStringLiteral("Truies");
    id.Lot = QStringLiteral("0001 Verraterie");
    id.DateDebutLot = QStringLiteral("01/02/2026");
    ASSERT_TRUE(EnregistrementAnimal::cree(a).ok());
}

// A litter exit saved with lot 1 picked (its place then Case 4 of Bât 3), then lot 1 moved to Case
// 7 of Bât 6.
void sortieDePorteePuisLotDeplace(FenetresOuvertes& t) {
    animalEnLot(t, true);
    CarteSortie& c = Fermes::carteSortie(true, QStringLiteral("1 Porcelets 8 kg"), QStringLiteral("N1"));
    ChoixListes::choisit(c.Combo1(3), 0);
    corrige(c.TextNb(7), QStringLiteral("1.35"));
    ChoixListes::clique(c.Command1());
    ASSERT_FALSE(c.estChargee());
    FicheLot lot{};
    ASSERT_TRUE(Enregistrements::lit(Lots::Fichier.fichier, 1, lot));
    lot.Localisation = QStringLiteral("Case 7");
    lot.SiteBatiment = QStringLiteral("Bât 6 - Case 1");
    ASSERT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, 1, lot));
}

const QString Identites = QStringLiteral("\\Identite\\Identites.fic");
const QString Genealogies = QStringLiteral("\\Identite\\Généa.fic");
const QString EvenementsPortees = QStringLiteral("\\Identite\\Portées.fic");

const std::vector<CasTabulation> Tabulations = {
    {"FicheDeModification_DateDeNaissancePartielle", ninaEnLot,
     carteDeLAnimal1<Ident_Entrees_Cons>,
     Identites, 1, 1288,
     [](Fenetre* f) {
         auto* c = static_cast<Ident_Entrees_Cons*>(f);
         EXPECT_EQ(c->MaskEdBoxDate(3)->text(), QStringLiteral("1_/06/2023"));
         factureEnregistree(f);
     },
     factureF123},
    // The lot box left shows the lot's text: the toolkit has chosen that item, the farmer has not.
    {"FicheDeModification_PlusDuLotFerme", ninaEnLot,
     carteDeLAnimal1<Ident_Entrees_Cons>,
     Identites, 1, 1288,
     [](Fenetre* f) {
         plusDuLotFerme(static_cast<Ident_Entrees_Cons*>(f)->CommandPlus(7), f);
         factureEnregistree(f);
     },
     factureF123},
    {"FicheDeModification_PlusDuLotDeLaSortieFerme", ninaEnLot,
     carteDeLAnimal1<Ident_Entrees_Cons>,
     Identites, 1, 1288,
     [](Fenetre* f) {
         QTest::mouseClick(static_cast<Ident_Entrees_Cons*>(f)->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
         FenetresOuvertes::laisseFiler();
         auto& sortie = Fenetres::get<Ident_Sorties>();
         ASSERT_TRUE(sortie.isVisible());
         plusDuLotFerme(sortie.CommandPlus(3), &sortie);
         fermeEtRevientA(sortie, f);
         factureEnregistree(f);
     },
     factureF123},
    // The stored mother kept, with the ancestors stored with her.
    {"Genealogie_MoletteSurLaMere", pedigree,
     carteDeLAnimal1<IdentGenealogieCons>,
     Genealogies, 1, 1804,
     [](Fenetre* f) {
         auto* g = static_cast<FenetreGenealogie*>(f);
         QTest::mouseClick(g->RichTextBox()->viewport(), Qt::LeftButton);
         ASSERT_TRUE(FenetresOuvertes::attends([&] { return g->RichTextBox()->hasFocus(); }));
         ChoixListes::molette(g->arbre()->numero(0));
         QTest::keyClicks(g->RichTextBox(), QStringLiteral("Vue"));
         ChoixListes::clique(g->Command1());
     },
     // The key block stays the animal's.
     [](QByteArray r) { return r.replace(1496, 200, QByteArray("Vue").leftJustified(200)); }, 64},
    {"NouvelleSortieDePortee", [](FenetresOuvertes& t) { animalEnLot(t, true); },
     carteDeLAnimal1<Ident_Sorties_Engr>,
     EvenementsPortees, 1, 529,
     [](Fenetre* f) {
         auto* c = static_cast<CarteSortie*>(f);
         corrige(c->TextNb(7), QStringLiteral("1.35"));
         ChoixListes::clique(c->Command1());
     },
     nullptr},
    {"CorrectionDUneSortieDePortee_LotDeplace", sortieDePorteePuisLotDeplace,
     correctionDeLaSortie1,
     EvenementsPortees, 1, 529,
     [](Fenetre* f) {
         auto* c = static_cast<CarteSortie*>(f);
         corrige(c->TextNb(7), QStringLiteral("2.1"));
         ChoixListes::clique(c->Command1());
     },
     [](QByteArray r) { return r.replace(88, 4, Octets(4).reel(0, 2.1f).b); }},
    {"FicheDePortee_Sevrage", porteeSevree, sevrageCharge,
     EvenementsPortees, 1, 529,
     [](Fenetre* f) {
         auto* p = static_cast<Repro_Entrees_Cons*>(f);
         p->RichTextBox(4)->setFocus();
         QTest::keyClicks(p->RichTextBox(4), QStringLiteral("Pesee"));
         ChoixListes::clique(p->Command2());
     },
     // The counts are those of the litter, worked out by the save.
     [](QByteArray r) { return r.replace(225, 200, QByteArray("Pesee").leftJustified(200)); }, 50},
};

std::string nomDeTabulation(const ::testing::TestParamInfo<CasTabulation>& info) {
    return info.param.nom;
}
void PrintTo(const CasTabulation& cas, std::ostream* os) { *os << cas.nom; }

TEST_P(TabulationPuisEnregistrement, SeulLeChampTapeChange) {
    const CasTabulation& cas = GetParam();
    premierDemarrage();
    cas.prepare(*this);
    if (HasFatalFailure()) return;
    const QByteArray avant = fiche(cas.fichier, cas.numero, cas.longueur);
    Fenetre* f = cas.ouvre(*this);
    ASSERT_NE(f, nullptr);
    parcourtAuTab(f);
    if (HasFatalFailure()) return;
    cas.tapeEtEnregistre(f);
    laisseFiler();
    EXPECT_TRUE(repondeur.boites.isEmpty()) << repondeur.boites.value(0).texte.toStdString();
    EXPECT_FALSE(f->estChargee());
    const QByteArray apres = fiche(cas.fichier, cas.numero, cas.longueur);
    if (cas.attendu) {
        const QByteArray attendu = cas.attendu(avant);
        ASSERT_EQ(apres.size(), attendu.size());
        for (qsizetype i = cas.debut; i < apres.size(); ++i)
            if (apres[i] != attendu[i]) ADD_FAILURE() << "byte " << i << ": " << int(uchar(apres[i])) << " for " << int(uchar(attendu[i]));
    } else {
        // A new exit of a litter: the lot shown, no place of its own (none was picked).
        EXPECT_EQ(apres.mid(100, 25), QByteArray("0001 Verraterie").leftJustified(25));
        EXPECT_EQ(apres.mid(125, 25), QByteArray(25, ' '));
        EXPECT_EQ(apres.mid(200, 25), QByteArray(25, ' '));
        EXPECT_EQ(apres.mid(88, 4), Octets(4).reel(0, 1.35f).b);
    }
}

INSTANTIATE_TEST_SUITE_P(Cartes, TabulationPuisEnregistrement, ::testing::ValuesIn(Tabulations), nomDeTabulation);
}  // namespace
