// The reproduction register window: its opening over the default period, both grids' cells and
// colours, "Consulter", "Sortis" and "Elevage", the double-clicks and the right press on a female.
#include <QCheckBox>
#include <QPushButton>

#include "test_registre_banc.h"
#include "ui/ChampDateMasque.h"
#include "support/Lisibilite.h"

namespace {

TEST_F(RegistreReproduction, OuvertureGrillesEtCouleurs) {
    Repro& f = ouvre<Repro>();
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Tramivo - KESTRANE - Reproduction")));
    auto* du = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"));
    auto* au = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(3)"));
    EXPECT_EQ(du->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(au->text(), QStringLiteral("14/03/2026"));
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // Events of the period, newest first: not the deleted one, the one before the period, the
    // exited sow's nor the boar's.
    Grille* g1 = f.Grid1();
    EXPECT_EQ(colonne(g1, 0), nums({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(g1->TextMatrix(0, 2), QStringLiteral("N° Identification"));
    EXPECT_EQ(g1->TextMatrix(0, 9), QStringLiteral("I-S-T"));
    EXPECT_EQ(g1->TextMatrix(0, 14), QStringLiteral("Mise bas"));
    const QColor rouge(255, 0, 0);
    struct Cellule {
        int ligne, colonne;
        const char16_t* texte;
        bool rouge;
    } cellules[] = {
        {10, 2, u"FR12345_2009_00012", false}, {10, 3, u"000", false},          {10, 5, u"0001 Maternité", false},
        {10, 6, u"Truies", false},             {10, 7, u"01/02/2026", false},   {10, 8, u"22/02/2026", true},
        {10, 14, u"", false},                  {9, 9, u"22/02/2026", false},    {9, 8, u"15/03/2026", true},
        {9, 14, u"16/06/2026", true},          {8, 9, u"10/01/2026", false},    {8, 17, u"Oui", false},
        {7, 9, u"12/01/2026", false},          {6, 7, u"31/01/2026", false},    {6, 8, u"21/02/2026", true},
        {5, 11, u"10/03/2026", false},         {5, 14, u"__/__/____", true},    {5, 8, u"", false},
        {4, 12, u"05/02/2026", false},         {3, 13, u"20/12/2025", false},   {2, 14, u"15/11/2025", false},
        {2, 16, u"12 nés", false},             {1, 15, u"01/03/2026", false},   {1, 16, u"Boiterie", false},
        {1, 17, u"Non", false},                {1, 18, u"Oui", false},          {1, 1, u"3", false},
        {1, 10, u"", false},
    };
    for (const Cellule& c : cellules) {
        EXPECT_EQ(g1->TextMatrix(c.ligne, c.colonne), QString::fromUtf16(c.texte)) << c.ligne << "," << c.colonne;
        EXPECT_EQ(g1->CellForeColor(c.ligne, c.colonne) == rouge, c.rouge) << c.ligne << "," << c.colonne;
    }
    EXPECT_EQ(g1->ColWidth(2), 2000);
    EXPECT_EQ(g1->ColWidth(3), 0);
    EXPECT_EQ(g1->ColWidth(10), 300);
    // Rows 2, 4, 6 … are striped after a reload.
    const QColor teinte(255, 255, 225);
    EXPECT_EQ(g1->CellBackColor(2, 5), teinte);
    EXPECT_NE(g1->CellBackColor(1, 5), teinte);

    // The females, by identification, with their age and latest recorded event (Rosa's is the one
    // before the period, her deleted one passed over).
    Grille* g2 = f.Grid2();
    EXPECT_EQ(colonne(g2, 0), nums({1, 3, 5}));
    EXPECT_EQ(colonne(g2, 7), QStringList({QStringLiteral("21 mois"), QStringLiteral("164 jours"), QString()}));
    EXPECT_EQ(colonne(g2, 8), QStringList({QStringLiteral("3"), QStringLiteral("1"), QString()}));
    EXPECT_EQ(colonne(g2, 9), QStringList({QStringLiteral("15/11/2025"), QStringLiteral("10/01/2025"), QString()}));
    EXPECT_EQ(colonne(g2, 10), QStringList({QStringLiteral("Mise bas"), QStringLiteral("Insémination"), QString()}));
    EXPECT_EQ(colonne(g2, 11), QStringList({QStringLiteral("12 nés"), QString(), QString()}));
    EXPECT_EQ(colonne(g2, 12), QStringList({QStringLiteral("Non"), QStringLiteral("Non"), QString()}));
    EXPECT_EQ(colonne(g2, 16), QStringList({QStringLiteral("11 Large White"), QStringLiteral("11 Large White"),
                                            QStringLiteral("11 Large White")}));
    EXPECT_EQ(g2->TextMatrix(0, 8), QStringLiteral("Bande"));
    EXPECT_EQ(g2->TextMatrix(0, 9), QStringLiteral("Dern. Even."));
    EXPECT_TRUE(Lisibilite::entetesEntieres(g1));
    EXPECT_TRUE(Lisibilite::entetesEntieres(g2));
    EXPECT_TRUE(Lisibilite::agesEntiers(g2, 7));
    EXPECT_EQ(g2->CellBackColor(2, 2), teinte);
    EXPECT_EQ(f.Label0()->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The herd options are hidden, "Sortis" shows.
    EXPECT_FALSE(f.controle<QWidget>(QStringLiteral("Option1(0)"))->isVisible());
    EXPECT_TRUE(f.controle<QCheckBox>(QStringLiteral("Check1"))->isVisible());
}

TEST_F(RegistreReproduction, ConsulterSortisEtElevage) {
    Repro& f = ouvre<Repro>();
    auto* du = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"));
    auto* au = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(3)"));
    QPushButton* consulter = bouton(f, QStringLiteral("Command1"));

    // A narrower period: an event stays listed until its check date, or its open term, is before
    // the start; events without either stay.
    du->setText(QStringLiteral("01/03/2026"));
    clique(consulter);
    EXPECT_EQ(colonne(f.Grid1(), 0), nums({10, 9, 8, 7, 6, 2}));

    // A reversed range: the message, the start emptied, the grids as they were.
    du->setText(QStringLiteral("01/01/2027"));
    repondOK();
    clique(consulter);
    const Messages::Boite b = repondeur.boites.last();
    EXPECT_EQ(b.texte, QStringLiteral("Dates non concordantes"));
    EXPECT_EQ(b.titre, QStringLiteral("Mouvements - Dates Début et Fin"));
    EXPECT_EQ(b.style, Messages::IconeCritique);
    EXPECT_EQ(du->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(au->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(f.Grid1()->Rows(), 7);
    // An empty end only beeps.
    au->vide();
    clique(consulter);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(f.Grid1()->Rows(), 7);

    // A period without events: the message once, the default period back, one empty row.
    du->setText(QStringLiteral("01/01/2020"));
    au->setText(QStringLiteral("31/12/2020"));
    repondOK();
    clique(consulter);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("\r Rien en fichier pour cette période"));
    EXPECT_EQ(f.Grid1()->Rows(), 2);
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 0), QString());
    EXPECT_EQ(du->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(au->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(f.Grid2()->Rows(), 4);

    // "Sortis" reloads nothing; "Elevage" lists the sow that has left and her event.
    clique(f.controle<QCheckBox>(QStringLiteral("Check1")));
    EXPECT_EQ(Module1.OptionSortis, 1);
    EXPECT_EQ(f.Grid2()->Rows(), 4);
    clique(bouton(f, QStringLiteral("Command0")));
    EXPECT_EQ(colonne(f.Grid1(), 0), nums({12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(colonne(f.Grid2(), 0), nums({4, 1, 3, 5}));
    clique(f.controle<QCheckBox>(QStringLiteral("Check1")));
    clique(bouton(f, QStringLiteral("Command0")));
    EXPECT_EQ(f.Grid2()->Rows(), 4);
}

TEST_F(RegistreReproduction, RechargeApresDeNouveauxEvenements) {
    // Events recorded while the register is open show at the next reload, in both grids: Zoe's
    // first one, and Bella's newer latest one.
    Repro& f = ouvre<Repro>();
    evenement(5, 1, QStringLiteral("05/03/2026"), QStringLiteral("26/03/2026"));
    evenement(1, 8, QStringLiteral("12/03/2026"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), 4);
    clique(bouton(f, QStringLiteral("Command0")));
    EXPECT_EQ(colonne(f.Grid1(), 0), nums({16, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(f.Grid1()->TextMatrix(2, 2), QStringLiteral("FR12345_2012_00001"));
    EXPECT_EQ(f.Grid1()->TextMatrix(2, 8), QStringLiteral("26/03/2026"));
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 13), QStringLiteral("12/03/2026"));
    Grille* g2 = f.Grid2();
    EXPECT_EQ(colonne(g2, 0), nums({1, 3, 5}));
    EXPECT_EQ(colonne(g2, 8), QStringList({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(colonne(g2, 9), QStringList({QStringLiteral("12/03/2026"), QStringLiteral("10/01/2025"), QStringLiteral("05/03/2026")}));
    EXPECT_EQ(g2->TextMatrix(1, 10), QStringLiteral("Sevrage"));
    EXPECT_EQ(g2->TextMatrix(1, 11), QString());
}

TEST_F(RegistreReproduction, DoubleClicsEtPressionDroite) {
    Repro& f = ouvre<Repro>();
    Grille* g1 = f.Grid1();
    Grille* g2 = f.Grid2();
    const QColor bleu(0, 0, 100), blanc(255, 255, 255), teinte(255, 255, 225);

    // The separator and the columns after "Autre" open nothing.
    for (int c : {10, 16, 17, 18}) {
        g1->setRow(1);
        g1->setCol(c);
        f.DblClick(0);
        EXPECT_FALSE(f.menuFlot(0)->isVisible()) << c;
        EXPECT_NE(g1->CellBackColor(1, c), bleu) << c;
    }
    // Two cells of Grid1 stay dark blue.
    for (int l : {1, 3}) {
        g1->setRow(l);
        g1->setCol(7);
        f.DblClick(0);
        EXPECT_TRUE(f.menuFlot(0)->isVisible());
        f.menuFlot(0)->hide();
    }
    EXPECT_EQ(g1->CellBackColor(1, 7), bleu);
    EXPECT_EQ(g1->CellForeColor(1, 7), blanc);
    EXPECT_EQ(g1->CellBackColor(3, 7), bleu);
    EXPECT_EQ(f.ColonneChoisie(), 7);

    // In Grid2 only the last one, the rows striped from row 1.
    for (int l : {1, 2}) {
        g2->setRow(l);
        g2->setCol(5);
        f.DblClick(1);
        EXPECT_TRUE(f.menuFlot(1)->isVisible());
        f.menuFlot(1)->hide();
    }
    EXPECT_EQ(g2->CellBackColor(2, 5), bleu);
    EXPECT_EQ(g2->CellBackColor(1, 5), teinte);
    EXPECT_EQ(g2->CellBackColor(2, 2), blanc);
    EXPECT_EQ(g2->CellBackColor(3, 2), teinte);
    g2->setCol(10);
    f.DblClick(1);
    EXPECT_FALSE(f.menuFlot(1)->isVisible());

    // A left press does nothing; the right press keeps the selected female alone in row 1.
    g2->setRow(2);
    f.Grid2_MouseDown(Qt::LeftButton);
    EXPECT_EQ(g2->Rows(), 4);
    f.Grid2_MouseDown(Qt::RightButton);
    ASSERT_EQ(g2->Rows(), 2);
    EXPECT_EQ(g2->TextMatrix(1, 0), QStringLiteral("3"));
    EXPECT_EQ(g2->TextMatrix(1, 2), QStringLiteral("FR12345_2011_00007"));
    EXPECT_EQ(g2->TextMatrix(1, 16), QStringLiteral("11 Large White"));
    EXPECT_EQ(g2->Row(), 1);
    EXPECT_EQ(Module1.LotChoisi, QStringLiteral("0002 Gestantes"));
    // On the heading row nothing happens.
    g2->setRow(0);
    f.Grid2_MouseDown(Qt::RightButton);
    EXPECT_EQ(g2->Rows(), 2);
    // The next reload lists every female again.
    clique(bouton(f, QStringLiteral("Command0")));
    EXPECT_EQ(g2->Rows(), 4);
}

TEST_F(RegistreReproduction, HorlogeEtMenuDeModules) {
    horloge(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 5)));
    Module1.DateJour = QStringLiteral("16/03/2026");
    Repro& f = ouvre<Repro>();
    f.HorlogeTitre();
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Tramivo - KESTRANE - Registre Reproduction -  Lundi   16/03/2026")))
        << f.windowTitle().toStdString();
    // "Reproduction" in its own module menu closes the register.
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuRepro")));
    EXPECT_TRUE(attends([&] { return !f.estChargee(); }));
}

}  // namespace
