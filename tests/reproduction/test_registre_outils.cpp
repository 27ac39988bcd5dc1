// The reproduction register's searches on both grids, its sorts, its column settings with
// "Détails" and its printed register.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "store/FichierCompte.h"
#include "test_registre_banc.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"

namespace {

class OutilsRepro : public RegistreReproduction {
protected:
    void creeLots() {
        for (const char16_t* nom : {u"Maternité", u"Gestantes"}) {
            FicheLot l{};
            l.NomLot = QString::fromUtf16(nom);
            l.Localisation = QString();
            l.SiteBatiment = QString();
            l.DateDebut = QStringLiteral("01/01/2026");
            l.DateFin = QStringLiteral("__/__/____");
            l.Observation = QString();
            const ResultatAjout r = FichierCompteOps::ajoute(Lots::Fichier, l);
            ASSERT_TRUE(r.ok());
            // The lot's number is its record number.
            l.NumFiche = int16_t(r.premier);
            l.NumLot = int16_t(r.premier);
            Enregistrements::ecrit(Lots::Fichier.fichier, r.premier, l);
        }
    }
    void chercher(Repro& f, int k) { clique(f.controle<QPushButton>(QStringLiteral("CommandChercher(%1)").arg(k))); }
    static QColor fond(Repro& f) { return f.Label0()->palette().color(QPalette::Window); }
};

TEST_F(OutilsRepro, RecherchesDesEvenements) {
    creeLots();
    Repro& f = ouvre<Repro>();
    Grille* g1 = f.Grid1();
    CadresRecherche* cadres = f.cadres();
    const QColor teinte(255, 255, 225);

    // Identification: the animal's events in the order of the rows, then reversed by a second search.
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotRecherche"));
    EXPECT_TRUE(cadres->FrameRecherche(1)->isVisible());
    EXPECT_EQ(cadres->FrameRecherche(1)->title(), QStringLiteral("N° Identification"));
    f.controle<QLineEdit>(QStringLiteral("TextNb(1)"))->setText(QStringLiteral("12345_2011_00007"));
    chercher(f, 1);
    EXPECT_EQ(colonne(g1, 0), nums({10, 7, 5, 4, 3}));
    // A search's own layout: the name shows, rows striped from row 1.
    EXPECT_EQ(g1->ColWidth(4), 700);
    EXPECT_EQ(g1->ColWidth(2), 1000);
    EXPECT_EQ(g1->TextMatrix(1, 4), QStringLiteral("Rosa"));
    EXPECT_EQ(g1->CellBackColor(1, 2), teinte);
    EXPECT_EQ(g1->CellForeColor(5, 14), QColor(255, 0, 0));
    chercher(f, 1);
    EXPECT_EQ(colonne(g1, 0), nums({3, 4, 5, 7, 10}));

    // Nothing found: the value and the message, an empty row, and the next search still on the
    // rows found before.
    f.controle<QLineEdit>(QStringLiteral("TextNb(1)"))->setText(QStringLiteral("99"));
    repondOK();
    chercher(f, 1);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("FR99______________\r Rien en fichier pour cette période"));
    EXPECT_EQ(repondeur.boites.last().style, Messages::IconeCritique);
    EXPECT_EQ(g1->Rows(), 2);
    EXPECT_EQ(g1->TextMatrix(1, 0), QString());
    f.controle<QLineEdit>(QStringLiteral("TextNb(1)"))->setText(QStringLiteral("12345_2011_00007"));
    chercher(f, 1);
    EXPECT_EQ(colonne(g1, 0), nums({10, 7, 5, 4, 3}));

    // "Ensemble du Troupeau" lists the whole period again; the frame stays open.
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotEnsemble"));
    EXPECT_EQ(g1->Rows(), 11);
    EXPECT_TRUE(cadres->FrameRecherche(1)->isVisible());

    // Dates of a type's column only; an empty " Du" sets no lower bound.
    menu(f, 0, 8, 9, QStringLiteral("MenuFlotRecherche"));
    EXPECT_EQ(cadres->FrameRecherche(8)->title(), QStringLiteral("I-S-T"));
    auto* du = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(0)"));
    auto* au = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(1)"));
    EXPECT_EQ(au->text(), QStringLiteral("14/03/2026"));
    au->setText(QStringLiteral("31/01/2026"));
    chercher(f, 8);
    EXPECT_EQ(colonne(g1, 0), nums({4, 3}));
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotEnsemble"));
    menu(f, 0, 9, 8, QStringLiteral("MenuFlotRecherche"));
    EXPECT_EQ(cadres->FrameRecherche(8)->title(), QStringLiteral("Voir le"));
    du->setText(QStringLiteral("15/02/2026"));
    au->setText(QStringLiteral("15/03/2026"));
    chercher(f, 8);
    EXPECT_EQ(colonne(g1, 0), nums({5, 2, 1}));

    // Category: the event's category as recorded, among those ticked.
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotEnsemble"));
    menu(f, 0, 1, 6, QStringLiteral("MenuFlotRecherche"));
    auto* liste = f.controle<QListWidget>(QStringLiteral("ListeRecherches"));
    ASSERT_EQ(liste->count(), 6);
    menu(f, 0, 1, 6, QStringLiteral("MenuFlotRecherche"));
    EXPECT_EQ(liste->count(), 6);
    liste->item(3)->setSelected(true);  // "Truies"
    chercher(f, 5);
    EXPECT_EQ(colonne(g1, 0), nums({9, 8, 6, 2, 1}));

    // Lot: the newest lot first, and preselected.
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotEnsemble"));
    menu(f, 0, 1, 5, QStringLiteral("MenuFlotRecherche"));
    Grille* lots = f.controle<Grille>(QStringLiteral("Grid10"));
    ASSERT_EQ(lots->Rows(), 3);
    EXPECT_EQ(lots->TextMatrix(1, 1), QStringLiteral("0002"));
    EXPECT_EQ(lots->TextMatrix(2, 2), QStringLiteral("Maternité"));
    chercher(f, 10);
    EXPECT_EQ(colonne(g1, 0), nums({10, 7, 5, 4, 3}));

    // The rank: one to four digits compared as numbers; an empty box refused.
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotEnsemble"));
    menu(f, 0, 1, 3, QStringLiteral("MenuFlotRecherche"));
    EXPECT_EQ(cadres->FrameRecherche(2)->title(), QStringLiteral("Bande"));
    repondOK();
    chercher(f, 2);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("ANNEE - Nombre incorrect"));
    f.controle<QLineEdit>(QStringLiteral("TextNb(2)"))->setText(QStringLiteral("0"));
    chercher(f, 2);
    EXPECT_EQ(g1->Rows(), 11);

    // The name, in the column without heading, among the rows the rank search left (reversed).
    menu(f, 0, 1, 4, QStringLiteral("MenuFlotRecherche"));
    EXPECT_EQ(cadres->FrameRecherche(3)->title(), QString());
    f.controle<QLineEdit>(QStringLiteral("Text(3)"))->setText(QStringLiteral("Bella"));
    chercher(f, 3);
    EXPECT_EQ(colonne(g1, 0), nums({1, 2, 6, 8, 9}));
}

TEST_F(OutilsRepro, RecherchesDesFemelles) {
    creeLots();
    Repro& f = ouvre<Repro>();
    Grille* g2 = f.Grid2();
    // Lot: the female's own lot; another row of the lots chosen.
    menu(f, 1, 1, 5, QStringLiteral("MenuFlotRecherche2"));
    chercher(f, 10);
    EXPECT_EQ(colonne(g2, 0), nums({3}));
    clique(bouton(f, QStringLiteral("Command0")));
    f.controle<Grille>(QStringLiteral("Grid10"))->setRow(2);
    chercher(f, 10);
    EXPECT_EQ(colonne(g2, 0), nums({1}));
    clique(bouton(f, QStringLiteral("Command0")));

    // Category: the first search in record order, the second reversed.
    menu(f, 1, 1, 6, QStringLiteral("MenuFlotRecherche2"));
    auto* liste = f.controle<QListWidget>(QStringLiteral("ListeRecherches"));
    liste->item(3)->setSelected(true);  // "Truies"
    chercher(f, 5);
    EXPECT_EQ(colonne(g2, 0), nums({1, 5}));
    chercher(f, 5);
    EXPECT_EQ(colonne(g2, 0), nums({5, 1}));
    EXPECT_EQ(g2->TextMatrix(1, 7), QString());
    EXPECT_EQ(g2->TextMatrix(2, 10), QStringLiteral("Mise bas"));

    // Identification.
    clique(bouton(f, QStringLiteral("Command0")));
    menu(f, 1, 1, 2, QStringLiteral("MenuFlotRecherche2"));
    f.controle<QLineEdit>(QStringLiteral("TextNb(1)"))->setText(QStringLiteral("12345_2011_00007"));
    chercher(f, 1);
    EXPECT_EQ(colonne(g2, 0), nums({3}));

    // The date of the latest event: a female without one is never found; no lower bound here.
    clique(bouton(f, QStringLiteral("Command0")));
    menu(f, 1, 1, 9, QStringLiteral("MenuFlotRecherche2"));
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(1)"))->setText(QStringLiteral("31/12/2025"));
    chercher(f, 8);
    EXPECT_EQ(colonne(g2, 0), nums({1, 3}));
    repondOK();
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(1)"))->setText(QStringLiteral("31/12/2024"));
    chercher(f, 8);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("\r Rien en fichier pour cette période"));
    EXPECT_EQ(g2->Rows(), 2);

    // A frame opened for Grid1 and left open searches Grid1 after a return to the register.
    clique(bouton(f, QStringLiteral("Command0")));
    menu(f, 0, 1, 2, QStringLiteral("MenuFlotRecherche"));
    f.activer();
    f.controle<QLineEdit>(QStringLiteral("TextNb(1)"))->setText(QStringLiteral("12345_2009_00012"));
    chercher(f, 1);
    EXPECT_EQ(colonne(f.Grid1(), 0), nums({9, 8, 6, 2, 1}));
    EXPECT_EQ(g2->Rows(), 4);
    // Any "X" hides every frame.
    clique(f.controle<QPushButton>(QStringLiteral("CommandFermer(1)")));
    EXPECT_FALSE(f.cadres()->FrameRecherche(1)->isVisible());
    EXPECT_FALSE(f.cadres()->FrameRecherche(8)->isVisible());
}

TEST_F(OutilsRepro, Tris) {
    Repro& f = ouvre<Repro>();
    Grille* g1 = f.Grid1();
    Grille* g2 = f.Grid2();
    // Every row kept: those without a date first ascending, last descending.
    menu(f, 0, 1, 9, QStringLiteral("MenuFlotTriPlus"));
    EXPECT_EQ(colonne(g1, 0), nums({10, 9, 8, 7, 6, 5, 1, 3, 4, 2}));
    EXPECT_EQ(g1->CellBackColor(1, 2), QColor(255, 255, 225));
    menu(f, 0, 1, 9, QStringLiteral("MenuFlotTriMoins"));
    EXPECT_EQ(colonne(g1, 0), nums({2, 4, 3, 10, 9, 8, 7, 6, 5, 1}));

    // Ages by their days: no birth date first; 164 jours before 21 mois.
    menu(f, 1, 1, 7, QStringLiteral("MenuFlotTriPlus2"));
    EXPECT_EQ(colonne(g2, 0), nums({5, 3, 1}));
    menu(f, 1, 1, 7, QStringLiteral("MenuFlotTriMoins2"));
    EXPECT_EQ(colonne(g2, 0), nums({1, 3, 5}));
    // The latest event's date: a female without one first ascending.
    menu(f, 1, 1, 9, QStringLiteral("MenuFlotTriPlus2"));
    EXPECT_EQ(colonne(g2, 0), nums({5, 3, 1}));
    // The parity as a number.
    menu(f, 1, 1, 8, QStringLiteral("MenuFlotTriMoins2"));
    EXPECT_EQ(colonne(g2, 0), nums({1, 3, 5}));
}

TEST_F(OutilsRepro, ReglagesEtDetails) {
    Repro& f = ouvre<Repro>();
    Grille* g1 = f.Grid1();
    const QColor vert(0, 255, 0), rouge(255, 0, 0);
    // With every flag set, "Détails" turns the indicator red and hides nothing; a second one shows
    // every column at its full width.
    clique(bouton(f, QStringLiteral("CommandDétails")));
    EXPECT_EQ(fond(f), rouge);
    EXPECT_EQ(g1->ColWidth(16), 2000);
    clique(bouton(f, QStringLiteral("CommandDétails")));
    EXPECT_EQ(fond(f), vert);
    EXPECT_EQ(g1->ColWidth(3), 500);
    EXPECT_EQ(g1->ColWidth(4), 1800);
    EXPECT_EQ(g1->ColWidth(2), 1800);

    // "Observation" unticked: the line begins with a comma; the column goes at once.
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuAffichage")));
    ReproParametres& p = Fenetres::get<ReproParametres>();
    ASSERT_TRUE(p.estChargee());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Paramètres d'affichage - Repro"));
    EXPECT_FALSE(p.Check(1)->isVisible());
    EXPECT_TRUE(p.Check(16)->isChecked());
    clique(p.Check(16));
    clique(p.controle<QPushButton>(QStringLiteral("Command1")));
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Paramètres\\ReproParamètres.fic")), QByteArray(",1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1\r\n"));
    EXPECT_FALSE(p.estChargee());
    EXPECT_EQ(g1->ColWidth(16), 0);
    EXPECT_EQ(fond(f), rouge);
    // The next reload still hides it; "Détails" shows it, then hides it again.
    f.Recharge();
    EXPECT_EQ(g1->ColWidth(16), 0);
    clique(bouton(f, QStringLiteral("CommandDétails")));
    EXPECT_EQ(fond(f), vert);
    EXPECT_EQ(g1->ColWidth(16), 2000);
    clique(bouton(f, QStringLiteral("CommandDétails")));
    EXPECT_EQ(g1->ColWidth(16), 0);
    // A sort and a search lay their widths out again under the settings.
    menu(f, 0, 1, 7, QStringLiteral("MenuFlotTriPlus"));
    EXPECT_EQ(g1->ColWidth(16), 0);
    EXPECT_EQ(g1->ColWidth(4), 0);

    // The window's reload closes the settings window without saving.
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuAffichage")));
    EXPECT_TRUE(p.estChargee());
    clique(p.Check(2));
    f.Recharge();
    EXPECT_FALSE(p.estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Paramètres\\ReproParamètres.fic")), QByteArray(",1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1\r\n"));
}

TEST_F(OutilsRepro, RegistreImprime) {
    // 45 more heats of Bella: 55 rows, two pages.
    for (int i = 0; i < 45; ++i) evenement(1, 1, QStringLiteral("01/03/2026"), QStringLiteral("22/03/2026"));
    Repro& f = ouvre<Repro>();
    ASSERT_EQ(f.Grid1()->Rows(), 56);
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImpression")));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.pages[0].orientation, int(Imprimante::Paysage));
    const QStringList p1 = d.pages[0].contenu();
    EXPECT_TRUE(p1.contains(QStringLiteral("Registre Reproduction     - 14/03/2026")));
    for (const char16_t* titre : {u" N° IDENTIFICATION", u" Bande", u"   VOIR LE", u"          OBSERVATION", u" ORDO"})
        EXPECT_TRUE(p1.contains(QString::fromUtf16(titre))) << QString::fromUtf16(titre).toStdString();
    // Dates keep their ten characters; the identification its 18.
    EXPECT_TRUE(p1.contains(QStringLiteral(" 22/03/2026")));
    EXPECT_TRUE(p1.contains(QStringLiteral(" FR12345_2009_00012")));
    EXPECT_TRUE(p1.contains(QStringLiteral(" 000")));
    // Page 2: its number, the headings again, rows 50 to 55.
    const QStringList p2 = d.pages[1].contenu();
    EXPECT_TRUE(p2.contains(QStringLiteral(" N° IDENTIFICATION")));
    EXPECT_TRUE(p2.contains(QStringLiteral(" 01/02/2026")));  // the oldest event, last row
    // The rules end at 15480.
    bool regle = false;
    for (const TraitImprime& t : d.pages[0].traits) regle = regle || (t.y1 == t.y2 && t.x2 == 15480);
    EXPECT_TRUE(regle);
}

}  // namespace
