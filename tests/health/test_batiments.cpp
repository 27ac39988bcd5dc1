// Health interventions on buildings: the entry window and the register.
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "BancSanitaire.h"
#include "health/Sanitaire_Bat_Enr.h"
#include "health/Sanitaire_Batiments.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
// Records of the interventions, 352 bytes each: the entry window appends them and the register
// deletes them in place.
const QString Interventions = QStringLiteral("\\Sanitaire\\Batiments.fic");
// Record counter kept beside Interventions, a decimal number followed by CRLF. The tests below
// show it at 1 after the first save and at 3 after the deletion.
const QString TotBat = QStringLiteral("\\Sanitaire\\TotBat.fic");
// Shade the register gives its first data row but not its second. The test checks it both before
// and after a sort.
const QColor Teinte(255, 255, 225);

// An address record of the sites and buildings: the site, the building, the rest blank.
QByteArray site(int n, const QString& libelle, const QString& nom) {
    // A two-byte number at 0, the site label at 2 and the building name at 52, each 40 bytes. The
    // entry window joins label and name, so "S1" and "B2" are listed as "S1B2".
    return Octets(568).entier(0, n).texte(2, libelle, 40).texte(52, nom, 40);
}

// Expected bytes of one intervention: building at 0..39, object at 40..79, date at 80..89, cost at
// 90..99, observation at 100..299, and a zero number at 300.
QByteArray intervention(const QString& batiment, const QString& objet, const QString& date, const QString& cout,
                        const QString& observation) {
    return Octets(352).texte(0, batiment, 40).texte(40, objet, 40).texte(80, date, 10).texte(90, cout, 10).texte(100, observation, 200).entier(300, 0);
}

class Batiments : public BancSanitaire {
protected:
    void SetUp() override {
        BancSanitaire::SetUp();
        // Four sites are written. Site 2 carries the deleted mark "@@@" and site 4 lies past the
        // count of 3 written next, so only sites 1 and 3 reach the entry window's list.
        ecrit(QStringLiteral("\\Propos\\Admin\\PropBat.fic"),
              site(1, QStringLiteral("S1"), QStringLiteral("B2")) + site(2, QStringLiteral("@@@Ouest"), QStringLiteral("B1")) +
                  site(3, QStringLiteral("Nord"), QStringLiteral("Maternité")) + site(4, QStringLiteral("Sud"), QStringLiteral("B9")));
        ecrit(QStringLiteral("\\Propos\\Admin\\PropExplBat.fic"), "3\r\n");
        // The " fin" entry at position 3 ends the intervention list, so "Vide sanitaire" after it
        // is never offered.
        ecrit(QStringLiteral("\\Propos\\Sanitaire\\Batiments.fic"),
              proposition("D\xE9sinfection", "", 1) + proposition("D\xE9ratisation", "", 2) + proposition(" fin", "", 3) +
                  proposition("Vide sanitaire", "", 4));
    }

    // The entry window opened from the register, filled and saved.
    void saisit(Sanitaire_Batiments& r, int batiment, int objet, const QString& date, const QString& cout) {
        ASSERT_TRUE(declenche(&r, QStringLiteral("MenuEnr")));
        Sanitaire_Bat_Enr& e = Fenetres::get<Sanitaire_Bat_Enr>();
        ASSERT_TRUE(e.isVisible());
        // Rows index the sorted lists. Building 0 is "NordMaternité" and 1 is "S1B2"; object 0 is
        // "Désinfection" and 1 is "Dératisation".
        doubleCliqueElement(e.List1(), batiment);
        doubleCliqueElement(e.List2(), objet);
        e.MaskEdBoxDate(0)->setText(date);
        tape(e.TextNb(0), cout);
        clique(e.Command3());
        // Command3 saves and unloads the window. Waiting for the unload lets the register reload
        // before the next entry starts.
        ASSERT_TRUE(attends([&] { return !e.estChargee(); }));
    }

};
}  // namespace

TEST_F(Batiments, SaisiesSupprimeesEtTriees) {
    Sanitaire_Batiments& r = ouvre<Sanitaire_Batiments>();
    Grille* g = r.Grid1();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Interventions sanitaires sur les bâtiments"));
    // With no record the grid still keeps one blank row under its header.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(0, 4), QStringLiteral("Cout"));
    // No record: a double-click shows no menu.
    doubleClique(g, 1, 1);
    EXPECT_FALSE(r.MenuFlot()->isVisible());

    // The entry window: sites and buildings joined, sorted, the deleted and those past the count
    // left out; the interventions up to the end of their list.
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuEnr")));
    Sanitaire_Bat_Enr& e = Fenetres::get<Sanitaire_Bat_Enr>();
    EXPECT_EQ(libelles(e.List1()), QStringList({QStringLiteral("NordMaternité"), QStringLiteral("S1B2")}));
    EXPECT_EQ(libelles(e.List2()), QStringList({QStringLiteral("Désinfection"), QStringLiteral("Dératisation")}));
    EXPECT_EQ(e.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    doubleCliqueElement(e.List1(), 1);
    doubleCliqueElement(e.List2(), 0);
    EXPECT_EQ(e.TextGris(0)->text(), QStringLiteral("S1B2"));
    EXPECT_FALSE(e.TextGris(0)->isEnabled());
    // A cost that is not a number leaves the field empty.
    tape(e.TextNb(0), QStringLiteral("1,5a"));
    EXPECT_TRUE(e.TextNb(0)->text().isEmpty());
    tape(e.TextNb(0), QStringLiteral("100"));
    // The newline typed here is stored, and later shown, as CRLF.
    e.RichTextBox()->setPlainText(QStringLiteral("Murs\net sols"));
    clique(e.Command3());
    ASSERT_TRUE(attends([&] { return !e.estChargee(); }));
    EXPECT_EQ(lit(Interventions), intervention("S1B2", QStringLiteral("Désinfection"), "14/03/2026", "100", "Murs\r\net sols"));
    EXPECT_EQ(lit(TotBat), QByteArray("1\r\n"));
    // The register, active again, lists it.
    ASSERT_TRUE(attends([&] { return g->TextMatrix(1, 0) == QStringLiteral("1"); }));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("S1B2"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("Murs\r\net sols"));

    saisit(r, 0, 1, QStringLiteral("02/03/2024"), QStringLiteral("20"));
    saisit(r, 1, 0, QStringLiteral("15/01/2023"), QStringLiteral("5"));
    ASSERT_TRUE(attends([&] { return g->Rows() == 4; }));
    // Before any sort the rows follow record order.
    EXPECT_EQ(colonne(g, 4), QStringList({QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("5")}));
    EXPECT_EQ(g->CellBackColor(1, 2), Teinte);
    EXPECT_NE(g->CellBackColor(2, 2), Teinte);

    // Costs as numbers, dates by year, month and day.
    doubleClique(g, 2, 4);
    EXPECT_TRUE(r.MenuFlot()->isVisible());
    EXPECT_EQ(g->CellBackColor(2, 4), QColor(0, 0, 100));
    EXPECT_EQ(r.ColonneTri(), 4);
    // Sorting ascending by number gives 5, 20, 100, where a text sort would give 100, 20, 5.
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuFlotTriPlus")));
    EXPECT_EQ(colonne(g, 4), QStringList({QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("100")}));
    EXPECT_EQ(g->CellBackColor(1, 1), Teinte);
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuFlotTriMoins")));
    EXPECT_EQ(colonne(g, 4), QStringList({QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("5")}));
    doubleClique(g, 1, 1);
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuFlotTriPlus")));
    // Dates sort by year, month and day. A text sort would put 02/03/2024 first and 15/01/2023
    // last.
    EXPECT_EQ(colonne(g, 1), QStringList({QStringLiteral("15/01/2023"), QStringLiteral("02/03/2024"), QStringLiteral("14/03/2026")}));

    // Deletion of the 20: No changes nothing; Yes overwrites its record and reloads in record order.
    doubleClique(g, 2, 4);
    // After the date sort, row 2 holds record 2, the one costing 20.
    ASSERT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
    repondNon();
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuFlotEffacer")));
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Question,
                  QStringLiteral("Suppression d'un enregistrement sanitaire (Bâtiments)"));
    // Answering No leaves both the rows and the file as they were.
    EXPECT_EQ(g->Rows(), 4);
    const QByteArray avant = lit(Interventions);
    doubleClique(g, 2, 4);
    repondOui();
    ASSERT_TRUE(declenche(&r, QStringLiteral("MenuFlotEffacer")));
    QByteArray supprime = Octets(352, '\0').texte(0, QStringLiteral("@@@"), 40);
    // Only bytes 352..703, record 2, change: they become zeros with "@@@" padded into the building
    // field.
    EXPECT_EQ(lit(Interventions), avant.left(352) + supprime + avant.mid(704));
    EXPECT_EQ(colonne(g, 0), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    // The counter stays at 3, because a deleted record keeps its place in the file.
    EXPECT_EQ(lit(TotBat), QByteArray("3\r\n"));
}

TEST_F(Batiments, CompteurIllisibleArreteLEnregistrement) {
    ecrit(Interventions, intervention("S1B2", "Vide sanitaire", "01/02/2026", "", ""));
    // A counter that is not a number stops the save before the record file is touched.
    ecrit(TotBat, "un\r\n");
    Sanitaire_Bat_Enr& e = ouvre<Sanitaire_Bat_Enr>();
    // Queues the OK that answers the refusal box.
    repondOK();
    clique(e.Command3());
    derniereBoite(QStringLiteral("Erreur d'enregistrement : \\Sanitaire\\TotBat.fic"), Refus, QStringLiteral("Enregistrement"));
    EXPECT_TRUE(e.estChargee());
    EXPECT_EQ(lit(Interventions), intervention("S1B2", "Vide sanitaire", "01/02/2026", "", ""));

    // An empty counter beside a file that holds records is damaged too: nothing is written.
    ecrit(TotBat, "");
    repondOK();
    clique(e.Command3());
    derniereBoite(QStringLiteral("Compteur illisible : \\Sanitaire\\TotBat.fic"), Refus, QStringLiteral("Enregistrement"));
    EXPECT_TRUE(e.estChargee());
    EXPECT_EQ(lit(Interventions), intervention("S1B2", "Vide sanitaire", "01/02/2026", "", ""));
    // The refused save leaves the empty counter as it was.
    EXPECT_EQ(lit(TotBat), QByteArray());
}
