// The growth register: opening, the weighings of the range, the date range, the herd filter, the
// clock caption, the double-click and the strip of animals to weigh.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>

#include "BancViande.h"
#include "app/Agenda.h"
#include "growth/Viande_Pesee.h"
#include "ui/ChampDateMasque.h"
#include "support/Lisibilite.h"

namespace {
class RegistreViande : public BancViande {};

const QColor Teinte(255, 255, 225);
const QColor Blanc(255, 255, 255);
}  // namespace

TEST_F(RegistreViande, ListeLesPeseesDeLaPeriodeLaPlusRecenteEnHaut) {
    Viande& f = ouvreViande();
    EXPECT_EQ(f.Caption(), u"Tramivo - KESTRANE - Croissance - Engraissement - Ferme du Val"_qs);
    EXPECT_EQ(f.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->text(), u"15/03/2025"_qs);
    EXPECT_EQ(f.controle<ChampDateMasque>(u"MaskEdBoxDate(3)"_qs)->text(), u"14/03/2026"_qs);

    // Newest record first; the creation record, the deleted one, the blank weight and the two
    // dates beyond the range are left out; both ends of the range are in.
    Grille* g = f.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"8"_qs, u"5"_qs, u"2"_qs}));
    EXPECT_EQ(ligne(g, 0), QStringList({QString(), u"N° Identification"_qs, u"Bande"_qs, u"Ordre"_qs, u"Catégorie"_qs, u"Date"_qs,
                                        u"Nb"_qs, u"Lot"_qs, u"Pds Naiss"_qs, u"Age"_qs, u"Poids"_qs, u"Ecart"_qs, u"GMQ"_qs,
                                        u"Ecart"_qs, u"Aptitude"_qs, u"Niv."_qs, u"Observation"_qs, u"Date Prév"_qs, u"Pds Prév"_qs,
                                        QString()}));
    EXPECT_TRUE(Lisibilite::entetesEntieres(g));
    EXPECT_TRUE(Lisibilite::agesEntiers(g, 9));
    EXPECT_EQ(ligne(g, 3), QStringList({u"2"_qs, u"FR12345_2025_00001"_qs, u"0"_qs, u"Rosette"_qs, u"Porcs à l'engrais"_qs,
                                        u"14/03/2026"_qs, u"1"_qs, u"0003 Engrais A"_qs, u"1.5"_qs, u"179 jours"_qs, u"95.2"_qs,
                                        u"-3.4"_qs, u"520"_qs, u"+12"_qs, u"Bonne"_qs, u"2"_qs, u"Boite un peu"_qs, u"20/05/2026"_qs,
                                        u"115"_qs, QString()}));
    // Ages at 366 and 180 days; the group's rank and number of animals.
    EXPECT_EQ(colonne(g, 9), QStringList({u"12 mois"_qs, u"5 mois"_qs, u"179 jours"_qs}));
    EXPECT_EQ(ligne(g, 2).mid(1, 7), QStringList({u"LOT2025001"_qs, u"12"_qs, QString(), u"Porcelets <8 kg"_qs, u"15/03/2025"_qs,
                                                  u"25"_qs, u"0004 Post-sevrage"_qs}));

    // Rows 1 and 3 tinted; the register's widths, "Ordre" hidden.
    for (int c : {0, 5, 19}) {
        EXPECT_EQ(g->CellBackColor(1, c), Teinte) << c;
        EXPECT_EQ(g->CellBackColor(2, c), Blanc) << c;
        EXPECT_EQ(g->CellBackColor(3, c), Teinte) << c;
    }
    EXPECT_EQ(largeurs(g), std::vector<int>({0, 2000, 600, 0, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000,
                                              1000, 700, 0}));
    // Every cell of a row centred vertically, left or centred across.
    EXPECT_EQ(g->ColAlignment(1), int(Grille::GaucheCentre));
    EXPECT_EQ(g->ColAlignment(10), int(Grille::CentreCentre));
    for (Grille* grille : {g, f.Grid2()})
        for (int c = 0; c < grille->Cols(); ++c) {
            const int a = grille->ColAlignment(c);
            EXPECT_TRUE(a == Grille::GaucheCentre || a == Grille::CentreCentre) << c;
        }
    // The strip: its headings and one empty row.
    Grille* bande = f.Grid2();
    EXPECT_EQ(bande->Rows(), 2);
    EXPECT_EQ(bande->TextMatrix(0, 1), u"N° Identification"_qs);
    EXPECT_EQ(ligne(bande, 1), QStringList(20, QString()));
    EXPECT_EQ(largeurs(bande), largeurs(g));
    EXPECT_EQ(f.Label0()->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(RegistreViande, SansPeseeUneLigneVideTeintee) {
    ecrit(u"\\Production\\CourViande.fic"_qs, "0\r\n");
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(ligne(g, 1), QStringList(20, QString()));
    EXPECT_EQ(g->CellBackColor(1, 3), Teinte);
    // A double-click on the empty row chooses nothing and opens no menu.
    doubleClique(f, 1, 4);
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
    EXPECT_FALSE(f.MenuFlot()->isVisible());
}

TEST_F(RegistreViande, FichiersAbsentsOuCourts) {
    // A counter beyond the file: the records it lacks count as deleted.
    ecrit(u"\\Production\\CourViande.fic"_qs, "40\r\n");
    Viande& f = ouvreViande();
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"8"_qs, u"5"_qs, u"2"_qs}));
    f.decharger();
    // No growth file, no counter, no settings: an empty register with every column of the layout.
    QFile::remove(dossier() + u"/Production/Viande.fic"_qs);
    QFile::remove(dossier() + u"/Production/CourViande.fic"_qs);
    QFile::remove(dossier() + u"/Propos/Paramètres/ViandeParamètres.fic"_qs);
    Viande& g = ouvreViande();
    EXPECT_EQ(g.Grid1()->Rows(), 2);
    EXPECT_EQ(g.Grid1()->ColWidth(5), 1000);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    g.decharger();
    // A folder where the growth file should be: said, and an empty register.
    ASSERT_TRUE(QDir().mkdir(dossier() + u"/Production/Viande.fic"_qs));
    repondOK();
    Viande& h = ouvreViande();
    derniereBoite(u"Fichier illisible : \\Production\\Viande.fic"_qs, Messages::BoutonOK | Messages::IconeCritique, QString());
    EXPECT_EQ(h.Grid1()->Rows(), 2);
    EXPECT_EQ(colonne(h.Grid1(), 0), QStringList(QString()));
}

TEST_F(RegistreViande, ConsulterVerifieLaPeriode) {
    Viande& f = ouvreViande();
    auto* du = f.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs);
    auto* au = f.controle<ChampDateMasque>(u"MaskEdBoxDate(3)"_qs);
    auto* consulter = f.controle<QPushButton>(u"Command1"_qs);
    // A weighing added meanwhile shows only when the register loads again.
    ajoute({.ident = u"FR12345_2025_00009"_qs, .date = u"01/02/2026"_qs, .poids = u"80"_qs, .pn = u"1.2"_qs, .age = 150});

    // An empty end box: a beep, nothing else.
    au->vide();
    clique(consulter);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(f.Grid1()->Rows(), 4);

    // Out of order: the message, the start box emptied, the rows left in place (closing the box
    // is no activation).
    au->setText(u"14/03/2026"_qs);
    du->setText(u"15/03/2026"_qs);
    repondOK();
    clique(consulter);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Production de Viande - Dates Début et Fin"_qs);
    EXPECT_EQ(du->text(), u"__/__/____"_qs);
    EXPECT_EQ(f.Grid1()->Rows(), 4);
    // The empty start box comes after every date: refused too.
    repondOK();
    clique(consulter);
    EXPECT_EQ(repondeur.boites.size(), 2);

    // One day: the register loads with the weighing of that day.
    du->setText(u"01/02/2026"_qs);
    au->setText(u"01/02/2026"_qs);
    clique(consulter);
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"9"_qs}));
    // An empty end box in the range itself leaves no upper limit.
    EXPECT_EQ(repondeur.bips, 1);
}

TEST_F(RegistreViande, LeFiltreDuTroupeauNeFaitQuePoserLEtatDeTravail) {
    Module1.OptionTroupeau = 2;
    Module1.OptionSortis = 1;
    Viande& f = ouvreViande();
    EXPECT_TRUE(f.controle<QRadioButton>(u"Option1(2)"_qs)->isChecked());
    EXPECT_TRUE(f.controle<QCheckBox>(u"Check1"_qs)->isChecked());
    ajoute({.ident = u"FR12345_2025_00009"_qs, .date = u"01/02/2026"_qs, .poids = u"80"_qs, .pn = u"1.2"_qs, .age = 150});
    clique(f.controle<QRadioButton>(u"Option1(1)"_qs));
    clique(f.controle<QCheckBox>(u"Check1"_qs));
    EXPECT_EQ(Module1.OptionTroupeau, 1);
    EXPECT_EQ(Module1.OptionSortis, 0);
    EXPECT_EQ(f.Grid1()->Rows(), 4);
    // "Ensemble du Troupeau" loads the register again.
    menu(f, 1, 1, u"MenuFlotEnsemble"_qs);
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"9"_qs, u"8"_qs, u"5"_qs, u"2"_qs}));
}

TEST_F(RegistreViande, LHorlogeDuTitreGardeLeJourDeLOuverture) {
    horloge(QDateTime(QDate(2026, 3, 15), QTime(0, 0, 5)));
    Viande& f = ouvreViande();
    f.HorlogeTitre();
    EXPECT_EQ(f.Caption(), u"Tramivo - KESTRANE - Production Viande -  Samedi   15/03/2026 00:00:05 - Ferme du Val"_qs);
}

TEST_F(RegistreViande, LesMenusDesModulesOuvrentEtFermentLeRegistre) {
    Agenda& a = demarre();
    ASSERT_TRUE(declenche(&a, u"MenuViande"_qs));
    Fenetre* f = Fenetres::trouve(u"Viande"_qs);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // Its own module item closes it; the identification register's opens it again.
    ASSERT_TRUE(declenche(f, u"MenuViande"_qs));
    EXPECT_TRUE(attends([f] { return !f->estChargee(); }));
    Fenetre* identification = ouvre(u"Identification"_qs);
    ASSERT_TRUE(declenche(identification, u"MenuViande"_qs));
    EXPECT_TRUE(attends([f, identification] { return f->isVisible() && !identification->estChargee(); }));
}

TEST_F(RegistreViande, LeDoubleClicChoisitUneCelluleEtLaFicheRemplitLaBande) {
    Viande& f = ouvreViande();
    Grille* g = f.Grid1();
    doubleClique(f, 2, 11);
    EXPECT_EQ(Module1.NumFicheAnimal, 5);
    EXPECT_EQ(f.ColonneChoisie(), 11);
    EXPECT_TRUE(f.MenuFlot()->isVisible());
    f.MenuFlot()->hide();
    // One cell alone in dark blue, the stripes kept.
    EXPECT_EQ(g->CellBackColor(2, 11), QColor(0, 0, 100));
    EXPECT_EQ(g->CellForeColor(2, 11), Blanc);
    EXPECT_EQ(g->CellBackColor(2, 10), Blanc);
    EXPECT_EQ(g->CellBackColor(1, 11), Teinte);
    // The next double-click moves it.
    doubleClique(f, 3, 1);
    f.MenuFlot()->hide();
    EXPECT_EQ(g->CellBackColor(2, 11), Blanc);
    EXPECT_EQ(g->CellForeColor(2, 11), QColor(0, 0, 0));
    EXPECT_EQ(g->CellBackColor(3, 1), QColor(0, 0, 100));
    EXPECT_EQ(g->CellBackColor(3, 2), Teinte);

    // "Voir la Fiche complète": the row into the strip, hidden columns included.
    menu(f, 2, 4, u"MenuFlotFiche"_qs);
    EXPECT_EQ(ligne(f.Grid2(), 1), ligne(g, 2));
    EXPECT_EQ(f.bande()->origine(), BandePesee::Origine::Registre);
    // Another row replaces it: the strip never holds two.
    menu(f, 3, 1, u"MenuFlotFiche"_qs);
    EXPECT_EQ(f.Grid2()->Rows(), 2);
    EXPECT_EQ(f.Grid2()->TextMatrix(1, 3), u"Rosette"_qs);
    EXPECT_FALSE(f.bande()->estVide());
    // A reload leaves the strip alone.
    f.Recharge();
    EXPECT_EQ(f.Grid2()->TextMatrix(1, 0), u"2"_qs);

    // "Elevage" empties it.
    clique(f.controle<QPushButton>(u"Command0(0)"_qs));
    EXPECT_TRUE(f.bande()->estVide());
    EXPECT_EQ(ligne(f.Grid2(), 1), QStringList(20, QString()));
    EXPECT_EQ(f.bande()->origine(), BandePesee::Origine::Aucune);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(RegistreViande, LaFeuilleDePeseeSuitLaBande) {
    Viande& f = ouvreViande();
    auto& feuille = Fenetres::get<Viande_Pesee>();
    // "Voir la Fiche complète" opens the sheet on the strip's animal.
    menu(f, 3, 1, u"MenuFlotFiche"_qs);
    ASSERT_TRUE(feuille.isVisible());
    EXPECT_EQ(feuille.LabelTitre(1)->text(), u"FR12345_2025_00001"_qs);
    // Another row while a weight is being typed: the sheet reloads for the new animal.
    feuille.TextNb(0)->setText(u"95"_qs);
    menu(f, 1, 1, u"MenuFlotFiche"_qs);
    EXPECT_EQ(f.Grid2()->TextMatrix(1, 1), u"FR12345_2025_00004"_qs);
    EXPECT_TRUE(feuille.isVisible());
    EXPECT_EQ(feuille.LabelTitre(1)->text(), u"FR12345_2025_00004"_qs);
    EXPECT_TRUE(feuille.TextNb(0)->text().isEmpty());
    // A right-click on the strip, the sheet closed, opens it again for the same animal; a left one
    // does nothing.
    feuille.decharger();
    QTest::mousePress(f.Grid2()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(feuille.estChargee());
    QTest::mousePress(f.Grid2()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(feuille.isVisible());
    EXPECT_EQ(feuille.LabelTitre(1)->text(), u"FR12345_2025_00004"_qs);
    // "Elevage" closes the sheet and empties the strip; a right-click then opens nothing.
    clique(f.controle<QPushButton>(u"Command0(0)"_qs));
    EXPECT_FALSE(feuille.estChargee());
    QTest::mousePress(f.Grid2()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(feuille.estChargee());
    // Closing the register closes the sheet.
    menu(f, 2, 1, u"MenuFlotFiche"_qs);
    EXPECT_TRUE(feuille.estChargee());
    f.decharger();
    EXPECT_FALSE(feuille.estChargee());
}
