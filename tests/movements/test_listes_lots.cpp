// The two lists of the animals of a lot, opened from the lot register: which list opens, their
// captions, rows and "Bande" per list, default columns, header colours, the third request's
// message, the entry card from the pop-up menu, a sort, and the flags when they close.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>
#include <QGroupBox>
#include <QRadioButton>

#include "BancLots.h"
#include "movements/ListeAnimaux.h"
#include "movements/Mouvements_Lot.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ModeleGrille.h"
#include "support/Lisibilite.h"

namespace {
class ListesLots : public BancLots {
protected:
    void SetUp() override {
        BancLots::SetUp();
        lots({{1, 1, 1, u"Un"_qs}, {2, 2, 2, u"Deux"_qs}});
        animaux({{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Un"_qs},
                 {2, u"LOT5"_qs, 12, u" "_qs, u"25"_qs, u"Porcs à l'engrais"_qs, u"0001 Un"_qs},
                 {3, u"FR3"_qs, 0, u"V"_qs, u""_qs, u"Truies"_qs, u"0001 Un"_qs},
                 {4, u"@@@"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Un"_qs},
                 {5, u"FR5"_qs, 0, u" "_qs, u"01"_qs, u"Verrats"_qs, u"0002 Deux"_qs}});
    }

    // Gives animal n a name ("Ordre").
    void nomme(int n, const QByteArray& nom) {
        QByteArray id = lit(u"\\Identite\\Identites.fic"_qs);
        id.replace((n - 1) * 1288 + 26, 40, membre(nom, 40));
        ecrit(u"\\Identite\\Identites.fic"_qs, id);
    }

    // "Recherche" from a column of a list: a double-click on row 1, then the menu item.
    void rechercheSur(FenetreTroupeau& l, int colonne) {
        Grille* g = l.Grid1();
        g->setRow(1);
        g->setCol(colonne);
        l.Grid1_DblClick();
        l.MenuFlot()->hide();
        ASSERT_TRUE(declenche(&l, u"MenuTitresRecherche"_qs));
    }
};

TEST_F(ListesLots, OuvertureDesDeuxListes) {
    nomme(1, "Rosette");
    nomme(2, "Porcelets");
    Mouvements& m = ouvreMouvements();
    ASSERT_EQ(colonne(m.Grid1(), 2), QStringList({u"Deux"_qs, u"Un"_qs}));
    // The first request opens the second list, on the lot of the row double-clicked.
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    auto& seconde = Fenetres::get<Mouvements_Lot0>();
    ASSERT_TRUE(seconde.isVisible());
    EXPECT_EQ(Module1.ListeLot0Ouverte, 1);
    EXPECT_EQ(Module1.ListeLotOuverte, 0);
    EXPECT_EQ(seconde.Caption(), u"0001 Un"_qs);
    // The clock keeps the lot at the head of the caption.
    EXPECT_TRUE(seconde.findChild<QTimer*>(u"Timer1"_qs)->isActive());
    seconde.HorlogeTitre();
    EXPECT_TRUE(QRegularExpression(u"^0001 Un -  Samedi   14/03/2026 10:\\d\\d:\\d\\d$"_qs).match(seconde.Caption()).hasMatch())
        << seconde.Caption().toStdString();
    Grille* g = seconde.Grid1();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"1"_qs}));
    EXPECT_EQ(colonne(g, 1), QStringList({u"LOT5"_qs, u"FR1"_qs}));
    EXPECT_EQ(colonne(g, 2), QStringList({u"012"_qs, u"000"_qs}));
    EXPECT_EQ(colonne(g, 3), QStringList({u"Porcelets"_qs, u"Rosette"_qs}));
    EXPECT_EQ(colonne(g, 16), QStringList({u"0001 Un"_qs, u"0001 Un"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 14), u"Repro"_qs);
    EXPECT_EQ(g->CellBackColor(1, 1), QColor(255, 255, 225));
    EXPECT_EQ(g->CellBackColor(0, 1), QColor(18, 114, 23));
    EXPECT_EQ(g->CellForeColor(0, 1), QColor(255, 255, 255));
    // The default settings show these columns.
    QStringList visibles;
    for (int c = 0; c < g->Cols(); ++c)
        if (g->ColWidth(c) > 0) visibles << g->TextMatrix(0, c);
    EXPECT_EQ(visibles, QStringList({u"N° Identification"_qs, u"Bande"_qs, u"Sexe"_qs, u"Race"_qs, u"Catégorie"_qs, u"Destination"_qs,
                                     u"Repro/Engr"_qs, u"Nb"_qs, u"Lot"_qs, u"Site - Bâtiment"_qs, u"Age"_qs, u"*"_qs}));
    EXPECT_TRUE(Lisibilite::entetesEntieres(g));
    for (int c = 0; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c) == u"Age"_qs) {
            EXPECT_TRUE(Lisibilite::agesEntiers(g, c));
        }
    EXPECT_TRUE(Lisibilite::entetesEntieres(m.Grid1()));

    // The second request opens the first list, which writes "Bande" as plain digits.
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);
    auto& premiere = Fenetres::get<Mouvements_Lot>();
    ASSERT_TRUE(premiere.isVisible());
    EXPECT_EQ(premiere.Caption(), u"0002 Deux"_qs);
    EXPECT_EQ(colonne(premiere.Grid1(), 1), QStringList({u"FR5"_qs}));
    EXPECT_EQ(colonne(premiere.Grid1(), 2), QStringList({u"0"_qs}));
    EXPECT_EQ(colonne(premiere.Grid1(), 3), QStringList({QString()}));
    EXPECT_EQ(premiere.Grid1()->CellBackColor(0, 1), QColor(0, 255, 0));
    // A third: the message only.
    repondOK();
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Veuillez fermer une des listes avant d'appeler une nouvelle recherche"_qs);

    // The second list closed, the next request opens it again; closing the register closes both.
    ASSERT_TRUE(seconde.decharger());
    EXPECT_EQ(Module1.ListeLot0Ouverte, 0);
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    EXPECT_TRUE(seconde.isVisible());
    ASSERT_TRUE(m.decharger());
    EXPECT_FALSE(seconde.estChargee());
    EXPECT_FALSE(premiere.estChargee());
    EXPECT_EQ(Module1.ListeLot0Ouverte, 0);
    EXPECT_EQ(Module1.ListeLotOuverte, 0);
}

TEST_F(ListesLots, FicheDEntreeEtTri) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    auto& l = Fenetres::get<Mouvements_Lot0>();
    Grille* g = l.Grid1();
    // A double-click on FR1's row: the current animal and the menu.
    g->setRow(2);
    g->setCol(1);
    l.Grid1_DblClick();
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    QMenu* menu = l.MenuFlot();
    ASSERT_TRUE(menu->isVisible());
    QStringList elements;
    for (QAction* a : menu->actions()) elements << (a->isSeparator() ? u"-"_qs : a->text());
    EXPECT_EQ(elements, QStringList({u"Voir la Fiche d'Entrée"_qs, u"Voir la Fiche de Sortie"_qs, u"-"_qs, u"Tri croissant"_qs,
                                     u"Tri décroissant"_qs, u"-"_qs, u"Recherche"_qs}));
    EXPECT_FALSE(menu->findChild<QAction*>(u"MenuFlotConsSortie"_qs)->isEnabled());
    menu->hide();
    // Sorted by identification, ascending: FR1 first; "Bande" on three digits.
    ASSERT_TRUE(declenche(&l, u"MenuTitresTriPlus"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR1"_qs, u"LOT5"_qs}));
    EXPECT_EQ(colonne(g, 2), QStringList({u"000"_qs, u"012"_qs}));
    // The entry card on the current animal.
    g->setRow(1);
    l.Grid1_DblClick();
    l.MenuFlot()->hide();
    ASSERT_TRUE(declenche(&l, u"MenuFlotConsEntrée"_qs));
    Fenetre* carte = Fenetres::trouve(u"Ident_Entrées_Cons"_qs);
    ASSERT_TRUE(carte && carte->isVisible());
    // Closing the list closes the card and forgets the animal.
    ASSERT_TRUE(l.decharger());
    EXPECT_FALSE(carte->estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
}
}  // namespace

namespace {
// A lot list lists the animals of its lot by the number that heads their lot text, whatever name
// follows it (a former name, none), and none of a lot whose number merely begins the same way.
TEST_F(ListesLots, ListeDUnLotParSonNumero) {
    // Animal n (FRn) in lot text lots[n - 1]; FR7 has left.
    const QString lots[] = {u"0002 Deux"_qs, u"0002 Ancien nom"_qs, u"0001 Un"_qs, u"0002 Deux"_qs, u"0020 Vingt"_qs, u"2"_qs, u"0002 Deux"_qs};
    QList<Animal> a;
    for (int n = 1; n <= 7; ++n) a.push_back({n, u"FR%1"_qs.arg(n), 0, n == 7 ? u"V"_qs : u" "_qs, u"01"_qs, u"Truies"_qs, lots[n - 1]});
    animaux(a);
    Mouvements& m = ouvreMouvements();
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);  // lot 2
    Grille* g = Fenetres::get<Mouvements_Lot0>().Grid1();
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR6"_qs, u"FR4"_qs, u"FR2"_qs, u"FR1"_qs}));
    EXPECT_EQ(colonne(g, 16), QStringList({u"2"_qs, u"0002 Deux"_qs, u"0002 Ancien nom"_qs, u"0002 Deux"_qs}));
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);  // lot 1
    EXPECT_EQ(colonne(Fenetres::get<Mouvements_Lot>().Grid1(), 1), QStringList({u"FR3"_qs}));
}

TEST_F(ListesLots, ChangementDeLot) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);  // lot 1 in the second list
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);  // lot 2 in the first list
    auto& seconde = Fenetres::get<Mouvements_Lot0>();
    auto& premiere = Fenetres::get<Mouvements_Lot>();
    const QByteArray avant = lit(u"\\Identite\\Identites.fic"_qs);

    // The register's own lot of the animal: refused.
    m.Grid1()->setRow(2);
    seconde.Grid1()->setRow(2);
    auto clicDroit = [](ListeLot& l) {
        Grille* g = l.Grid1();
        QTest::mousePress(g->viewport(), Qt::RightButton, Qt::NoModifier, g->visualRect(g->modele()->index(1, 1)).center());
        QTest::mouseRelease(g->viewport(), Qt::RightButton, Qt::NoModifier, g->visualRect(g->modele()->index(1, 1)).center());
    };
    clicDroit(seconde);
    ASSERT_TRUE(seconde.Frame1()->isVisible());
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    EXPECT_EQ(seconde.TextF1(0)->text(), u"FR1"_qs);
    EXPECT_EQ(seconde.TextF1(1)->text(), u"000"_qs);
    EXPECT_EQ(seconde.TextF1(3)->text(), u"0001 Un"_qs);
    repondOK();
    clique(seconde.Frame1()->findChild<QPushButton*>(u"Command1"_qs));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"L'animal est déjà dans ce lot"_qs);
    EXPECT_EQ(lit(u"\\Identite\\Identites.fic"_qs), avant);

    // Lot 2 selected in the register: FR1 moves into the first list.
    m.Grid1()->setRow(1);
    clicDroit(seconde);
    EXPECT_EQ(seconde.TextF1(3)->text(), u"0002 Deux"_qs);
    clique(seconde.Frame1()->findChild<QPushButton*>(u"Command1"_qs));
    EXPECT_FALSE(seconde.Frame1()->isVisible());
    Animal fr1{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0002 Deux"_qs, u""_qs, u""_qs, u"14/03/2026"_qs};
    EXPECT_EQ(animalLu(1), ficheAnimal(fr1));
    EXPECT_EQ(lit(u"\\Identite\\AnimLots.fic"_qs), QByteArray(Octets(215)
                                                                  .entier(0, 1)
                                                                  .texte(2, u"FR1"_qs, 30)
                                                                  .texte(32, u"0002 Deux"_qs, 40)
                                                                  .texte(72, u"E"_qs, 1)
                                                                  .texte(73, u"14/03/2026"_qs, 10)
                                                                  .entier(163, 1)));
    EXPECT_EQ(lit(u"\\Identite\\CourAnimLots.fic"_qs), "1\r\n");
    EXPECT_EQ(colonne(seconde.Grid1(), 1), QStringList({u"LOT5"_qs}));
    EXPECT_EQ(colonne(premiere.Grid1(), 1), QStringList({u"FR5"_qs, u"FR1"_qs}));
    EXPECT_EQ(premiere.Grid1()->TextMatrix(2, 16), u"0002 Deux"_qs);
    EXPECT_EQ(premiere.Grid1()->CellBackColor(1, 1), QColor(255, 255, 225));

    // With the other list closed the right button does nothing.
    ASSERT_TRUE(premiere.decharger());
    seconde.Frame1()->hide();
    clicDroit(seconde);
    EXPECT_FALSE(seconde.Frame1()->isVisible());
}
}  // namespace

namespace {
TEST_F(ListesLots, RechercheSurToutLeTroupeau) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    auto& l = Fenetres::get<Mouvements_Lot0>();
    Grille* g = l.Grid1();
    g->setRow(1);
    g->setCol(16);
    l.Grid1_DblClick();
    l.MenuFlot()->hide();
    ASSERT_TRUE(declenche(&l, u"MenuTitresRecherche"_qs));
    auto* cadre = l.findChild<QGroupBox*>(u"FrameRecherche(10)"_qs);
    ASSERT_TRUE(cadre && cadre->isVisible());
    // The lot search lists the lots; lot 2's animal, not shown in this list, is found.
    Grille* lots = l.findChild<Grille*>(u"Grid10"_qs);
    ASSERT_NE(lots, nullptr);
    int ligneDeux = -1;
    for (int r = 1; r < lots->Rows(); ++r)
        if (lots->TextMatrix(r, 1) == u"0002") ligneDeux = r;
    ASSERT_GT(ligneDeux, 0);
    lots->setRow(ligneDeux);
    clique(l.findChild<QPushButton*>(u"CommandChercher(10)"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR5"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 2), u"000"_qs);
    // An animal recorded under the lot's former name is found by the lot number.
    ASSERT_TRUE(l.decharger());
    QList<Animal> a{{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0001 Un"_qs},
                    {2, u"FR2"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0002 Ancien nom"_qs},
                    {3, u"FR3"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0020 Vingt"_qs}};
    animaux(a);
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    g = l.Grid1();
    g->setRow(1);
    g->setCol(16);
    l.Grid1_DblClick();
    l.MenuFlot()->hide();
    ASSERT_TRUE(declenche(&l, u"MenuTitresRecherche"_qs));
    lots = l.findChild<Grille*>(u"Grid10"_qs);
    lots->setRow(ligneDeux);
    clique(l.findChild<QPushButton*>(u"CommandChercher(10)"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR2"_qs}));
}
}  // namespace

namespace {
TEST_F(ListesLots, ColonnesDesReglagesEtTriDecroissant) {
    // "N° Mère" ticked in the lot settings shows at the next opening; an empty item hides its column.
    ecrit(u"\\Propos\\Paramètres\\MvtsParamètres.fic"_qs, "1,1,1,1,1,1,1,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,,0,0,0,0,0,0,1\r\n");
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    auto& l = Fenetres::get<Mouvements_Lot0>();
    Grille* g = l.Grid1();
    EXPECT_EQ(g->ColWidth(7), 1300);
    EXPECT_EQ(g->ColWidth(27), 0);
    EXPECT_EQ(g->ColWidth(3), 0);
    // Sorted down by identification.
    g->setRow(1);
    g->setCol(1);
    l.Grid1_DblClick();
    l.MenuFlot()->hide();
    ASSERT_TRUE(declenche(&l, u"MenuTitresTriMoins"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"LOT5"_qs, u"FR1"_qs}));
}
}  // namespace

namespace {
TEST_F(ListesLots, ListeDeLElevage) {
    nomme(1, "Rosette");
    nomme(3, "Hector");
    Fenetre* f = ouvre(u"Mouvements_Troupeau"_qs);
    ASSERT_NE(f, nullptr);
    auto& t = *static_cast<ListeAnimaux*>(f);
    EXPECT_EQ(t.Caption(), u"Tramivo - KESTRANE - Liste de l'élevage - Ferme du Val"_qs);
    t.HorlogeTitre();
    EXPECT_TRUE(QRegularExpression(u"^Tramivo - KESTRANE - Liste de l'élevage -  Samedi   14/03/2026 10:\\d\\d:\\d\\d - Ferme du Val$"_qs)
                    .match(t.Caption())
                    .hasMatch())
        << t.Caption().toStdString();
    Grille* g = t.Grid1();
    // Every record not deleted, gone or not, whatever its lot, in record order.
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs, u"2"_qs, u"3"_qs, u"5"_qs}));
    EXPECT_EQ(colonne(g, 2), QStringList({u"000"_qs, u"012"_qs, u"000"_qs, u"000"_qs}));
    EXPECT_EQ(colonne(g, 3), QStringList({u"Rosette"_qs, QString(), u"Hector"_qs, QString()}));
    EXPECT_EQ(g->ColWidth(18), 2600);
    EXPECT_EQ(g->CellBackColor(1, 1), QColor(255, 255, 225));
    EXPECT_NE(g->CellBackColor(2, 1), QColor(255, 255, 225));
    EXPECT_EQ(g->CellBackColor(3, 1), QColor(255, 255, 225));
    // A double-click makes the animal current and opens the menu.
    g->setRow(2);
    g->setCol(1);
    t.Grid1_DblClick();
    EXPECT_EQ(Module1.NumFicheAnimal, 2);
    EXPECT_TRUE(t.MenuFlot()->isVisible());
    EXPECT_FALSE(t.MenuFlot()->findChild<QAction*>(u"MenuFlotConsSortie"_qs)->isEnabled());
    t.MenuFlot()->hide();

    // Back to the list after the animal changed: its row is written again; a deleted one leaves.
    Mouvements& m = ouvreMouvements();
    QByteArray id = lit(u"\\Identite\\Identites.fic"_qs);
    id.replace(1288 + 914, 40, membre("0002 Deux", 40));
    id.replace(1288 + 26, 40, membre("Lot des porcelets", 40));
    id.replace(4, 20, membre("@@@", 20));
    ecrit(u"\\Identite\\Identites.fic"_qs, id);
    Module1.NumFicheAnimal = 2;  // the register's opening forgot it
    t.activer();
    laisseFiler();
    EXPECT_EQ(g->TextMatrix(2, 16), u"0002 Deux"_qs);
    EXPECT_EQ(g->TextMatrix(2, 3), u"Lot des porcelets"_qs);
    EXPECT_EQ(g->TextMatrix(2, 2), u"012"_qs);
    EXPECT_NE(g->CellBackColor(2, 1), QColor(255, 255, 225));
    m.activer();
    laisseFiler();
    Module1.NumFicheAnimal = 1;
    t.activer();
    laisseFiler();
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"3"_qs, u"5"_qs}));
    // The register closes it.
    ASSERT_TRUE(m.decharger());
    EXPECT_FALSE(t.estChargee());
}
}  // namespace

namespace {
// Where the two lot lists' search frames differ: the lot grid's widths and the message of a refused
// band; what they share with the whole-herd list: every frame inside the window, the sex codes, the
// herd-kind frame, names of 40 characters, Enter through each frame to its "Chercher".
TEST_F(ListesLots, CadresDeRechercheDesListes) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);
    struct Cas {
        ListeLot* liste;
        int largeurLocalisation, largeurSite;
        QString messageBande;
    };
    const Cas cas[] = {{&Fenetres::get<Mouvements_Lot>(), 0, 2600, u"Année - Nombre incorrect"_qs},
                       {&Fenetres::get<Mouvements_Lot0>(), 2000, 2000, u"ANNEE - Nombre incorrect"_qs}};
    for (const Cas& c : cas) {
        ListeLot& l = *c.liste;
        SCOPED_TRACE(l.objectName().toStdString());
        rechercheSur(l, 16);
        Grille* lots = l.findChild<Grille*>(u"Grid10"_qs);
        EXPECT_EQ(lots->ColWidth(3), c.largeurLocalisation);
        EXPECT_EQ(lots->ColWidth(4), c.largeurSite);
        EXPECT_EQ(lots->ColWidth(2), 2000);
        EXPECT_EQ(colonne(lots, 1), QStringList({u"0001"_qs, u"0002"_qs}));
        rechercheSur(l, 2);
        // A band of no digit is refused.
        l.findChild<QLineEdit*>(u"TextNb(2)"_qs)->clear();
        repondOK();
        clique(l.findChild<QPushButton*>(u"CommandChercher(2)"_qs));
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte, c.messageBande);
        repondeur.boites.clear();
        // Every frame shown lies inside the window, over the grid.
        for (int colonne : {1, 8, 4, 5, 13, 14, 23, 27}) rechercheSur(l, colonne);
        for (int k = 1; k <= 10; ++k) {
            auto* f = l.findChild<QGroupBox*>(u"FrameRecherche(%1)"_qs.arg(k));
            ASSERT_TRUE(f && f->isVisible()) << k;
            EXPECT_TRUE(l.Grid1()->geometry().contains(f->geometry())) << k;
            for (QWidget* w : f->findChildren<QWidget*>()) {
                EXPECT_TRUE(!w->isVisible() || f->rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
        clique(l.findChild<QPushButton*>(u"CommandFermer(0)"_qs));
    }
}

TEST_F(ListesLots, SexeTroupeauEtSaisieDesCadres) {
    // FR1 "MM" and a fattening herd kind, LOT5 "MF".
    QByteArray id = lit(u"\\Identite\\Identites.fic"_qs);
    id.replace(507, 3, "MM ");
    id.replace(108, 2, QByteArray("\x01\x00", 2));
    id.replace(1288 + 507, 3, "MF ");
    ecrit(u"\\Identite\\Identites.fic"_qs, id);
    Fenetre* f = ouvre(u"Mouvements_Troupeau"_qs);
    ASSERT_NE(f, nullptr);
    auto& t = *static_cast<ListeAnimaux*>(f);
    Grille* g = t.Grid1();

    // Enter runs from the country code to the number, then to "Chercher"; from a name to "Chercher".
    t.cadres()->OuvreRecherche(1);
    auto* pays = t.findChild<QLineEdit*>(u"Text(1)"_qs);
    ASSERT_TRUE(attends([pays] { return pays->hasFocus(); }));
    touche(pays, Qt::Key_Return);
    auto* numero = t.findChild<QLineEdit*>(u"TextNb(1)"_qs);
    ASSERT_TRUE(attends([numero] { return numero->hasFocus(); }));
    touche(numero, Qt::Key_Return);
    auto* chercher = t.findChild<QPushButton*>(u"CommandChercher(1)"_qs);
    EXPECT_TRUE(attends([chercher] { return chercher->hasFocus(); }));
    t.cadres()->OuvreRecherche(8);
    auto* nom = t.findChild<QLineEdit*>(u"Text(3)"_qs);
    EXPECT_EQ(nom->maxLength(), 40);
    ASSERT_TRUE(attends([nom] { return nom->hasFocus(); }));
    touche(nom, Qt::Key_Return);
    auto* chercherNom = t.findChild<QPushButton*>(u"CommandChercher(3)"_qs);
    EXPECT_TRUE(attends([chercherNom] { return chercherNom->hasFocus(); }));

    rechercheSur(t, 4);
    QStringList sexes;
    for (int i = 0; i < 8; ++i) sexes << t.findChild<QRadioButton*>(u"Option4(%1)"_qs.arg(i))->text();
    EXPECT_EQ(sexes, QStringList({u"M"_qs, u"F"_qs, u"MM"_qs, u"FF"_qs, u"MF"_qs, u"FM"_qs, u"AM"_qs, u"AF"_qs}));
    t.findChild<QRadioButton*>(u"Option4(2)"_qs)->setChecked(true);
    clique(t.findChild<QPushButton*>(u"CommandChercher(4)"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR1"_qs}));

    // The herd kind: "Laitier" finds the second destination 0, "Allaitant" the others.
    rechercheSur(t, 14);
    auto* cadre = t.findChild<QGroupBox*>(u"FrameRecherche(7)"_qs);
    EXPECT_EQ(cadre->title(), u"Troupeau"_qs);
    EXPECT_EQ(t.findChild<QRadioButton*>(u"Option7(0)"_qs)->text(), u"Laitier"_qs);
    t.findChild<QRadioButton*>(u"Option7(1)"_qs)->setChecked(true);
    clique(t.findChild<QPushButton*>(u"CommandChercher(7)"_qs));
    EXPECT_EQ(colonne(g, 1), QStringList({u"FR1"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 14), u"Engraissement"_qs);

    // The whole herd's lot grid: the newest lot first, the deleted one left out.
    lots({{1, 1, 1, u"Un"_qs}, {2, 2, 2, u"@@@Deux"_qs}, {3, 3, 3, u"Trois"_qs}});
    rechercheSur(t, 18);
    Grille* lots = t.findChild<Grille*>(u"Grid10"_qs);
    EXPECT_EQ(colonne(lots, 1), QStringList({u"0003"_qs, u"0001"_qs}));
    EXPECT_EQ(lots->ColWidth(3), 0);
    EXPECT_EQ(lots->ColWidth(4), 2600);

    // The picture buttons beside the search dates do nothing here.
    rechercheSur(t, 23);
    for (int i = 0; i < 2; ++i) {
        clique(t.findChild<QPushButton*>(u"CommandDate8(%1)"_qs.arg(i)));
        for (CadreCalendrier* c : t.findChildren<CadreCalendrier*>()) EXPECT_FALSE(c->isVisible()) << i;
    }
    EXPECT_EQ(t.findChild<ChampDateMasque*>(u"MaskEdBoxDate(0)"_qs)->text(), u"__/__/____"_qs);
}

// One calendar frame a list: its button beside the date of the move fills that date, the date
// search's buttons their own boxes.
TEST_F(ListesLots, UnCalendrierParListe) {
    Mouvements& m = ouvreMouvements();
    menuLot(m, 2, u"MenuFlotAnimLot"_qs);
    auto& l = Fenetres::get<Mouvements_Lot0>();
    const auto calendriers = l.findChildren<CadreCalendrier*>();
    ASSERT_EQ(calendriers.size(), 1);
    CadreCalendrier* c = calendriers.front();
    EXPECT_TRUE(l.Grid1()->geometry().contains(c->geometry()));
    clique(l.Frame1()->findChild<QPushButton*>(u"CommandDate(0)"_qs));
    ASSERT_TRUE(c->isVisible());
    c->ChoisitDateCalendrier(QDate(2026, 3, 2));
    EXPECT_EQ(l.MaskEdBoxDate(2)->text(), u"02/03/2026"_qs);
    EXPECT_FALSE(c->isVisible());
    rechercheSur(l, 23);
    clique(l.findChild<QPushButton*>(u"CommandDate8(0)"_qs));
    c->ChoisitDateCalendrier(QDate(2025, 1, 5));
    EXPECT_EQ(l.findChild<ChampDateMasque*>(u"MaskEdBoxDate(0)"_qs)->text(), u"05/01/2025"_qs);
    EXPECT_EQ(l.MaskEdBoxDate(2)->text(), u"02/03/2026"_qs);
}
}  // namespace
