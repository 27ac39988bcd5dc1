// The lot register and the lot card: lots created and corrected on the card (bytes of the lot and
// movement files and of both counters), the card reached from an entry card's "+", the register's
// rows, period and lot menu.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "BancLots.h"
#include "movements/Mouvements_Lots_Cons.h"
#include "movements/PropAnimLots.h"
#include "store/FicheLot.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "support/Collages.h"
#include "ui/ChampDateMasque.h"

namespace {
class FenetresLots : public BancLots {
protected:
    void SetUp() override {
        BancLots::SetUp();
        batiments({{u"Nord"_qs, u"Bât 1"_qs}, {u"Sud"_qs, u"Bât 2"_qs}});
    }
    // A new lot typed and saved on the card.
    void creeLot(PropAnimLots& c, const QString& nom, int batiment, const QString& observation) {
        c.Text1()->setText(nom);
        choisit(c.Combo1(1), batiment);
        c.RichTextBox()->setPlainText(observation);
        clique(c.Command1());
    }
};

TEST_F(FenetresLots, DeuxLotsCreesSurLaFiche) {
    Mouvements& m = ouvreMouvements();
    // An empty register: its heading and one empty, tinted row; the lot menu opens there too,
    // without the move.
    EXPECT_EQ(m.Grid1()->Rows(), 2);
    EXPECT_EQ(m.Grid1()->CellBackColor(1, 2), QColor(255, 255, 225));
    m.Grid1()->setRow(1);
    m.Grid1_DblClick();
    EXPECT_TRUE(m.MenuFlot()->isVisible());
    EXPECT_FALSE(m.findChild<QAction*>(u"MenuFlotDeplacer"_qs)->isEnabled());
    EXPECT_EQ(Module1.NumFicheLot, 0);
    m.MenuFlot()->findChild<QAction*>(u"MenuFlotNouveauLot"_qs)->trigger();
    m.MenuFlot()->hide();

    auto& c = Fenetres::get<PropAnimLots>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.Caption(), u"Tramivo - KESTRANE - Lots d'animaux"_qs);
    EXPECT_EQ(c.Text2()->text(), u"0001"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), u"14/03/2026"_qs);
    EXPECT_EQ(c.Combo1(1)->count(), 2);
    EXPECT_EQ(c.Combo1(1)->itemText(1), u"Sud Bât 2"_qs);

    creeLot(c, u"Engrais A"_qs, 1, u"Arrivée"_qs);
    EXPECT_EQ(lit(u"\\Identite\\Lots.fic"_qs),
              ficheLot({1, 1, 1, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, u"Arrivée"_qs}));
    EXPECT_EQ(lit(u"\\Identite\\MvtLots.fic"_qs),
              ficheLot({1, 1, 1, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u""_qs, u"Arrivée"_qs}));
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "1\r\n");
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "1\r\n");
    EXPECT_EQ(c.List0()->count(), 1);
    EXPECT_EQ(c.List0()->item(0)->text(), u"0001 Engrais A"_qs);
    EXPECT_EQ(c.Text2()->text(), u"0002"_qs);
    EXPECT_TRUE(c.Text1()->text().isEmpty());

    c.MaskEdBoxDate(0)->setText(u"01/03/2026"_qs);
    creeLot(c, u"Post-sevrage"_qs, 0, u""_qs);
    EXPECT_EQ(lotLu(2), ficheLot({2, 2, 2, u"Post-sevrage"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs, u"__/__/____"_qs}));
    EXPECT_EQ(mouvementLu(2), ficheLot({2, 2, 2, u"Post-sevrage"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs, u""_qs}));
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "2\r\n");
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "2\r\n");
    EXPECT_TRUE(c.isVisible());

    // The register shows them after "Consulter", the highest number first, odd rows tinted.
    EXPECT_EQ(m.Grid1()->Rows(), 2);
    clique(m.findChild<QPushButton*>(u"Command0"_qs));
    ASSERT_EQ(m.Grid1()->Rows(), 3);
    EXPECT_EQ(ligne(m.Grid1(), 1), QStringList({u"2"_qs, u"0002"_qs, u"Post-sevrage"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs,
                                                u"__/__/____"_qs, u""_qs}));
    EXPECT_EQ(ligne(m.Grid1(), 2), QStringList({u"1"_qs, u"0001"_qs, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs,
                                                u"__/__/____"_qs, u"Arrivée"_qs}));
    EXPECT_EQ(m.Grid1()->CellBackColor(1, 4), QColor(255, 255, 225));
    EXPECT_NE(m.Grid1()->CellBackColor(2, 4), QColor(255, 255, 225));
    EXPECT_EQ(m.Grid1()->ColWidth(0), 0);
    EXPECT_EQ(m.Grid1()->ColWidth(3), 0);
    EXPECT_EQ(m.Grid1()->TextMatrix(0, 1), u"N°Lot"_qs);
    // Closing the register leaves the card open.
    m.decharger();
    EXPECT_TRUE(c.isVisible());
}

TEST_F(FenetresLots, RefusEtModificationSurLaFiche) {
    lots({{1, 2, 1, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"vu"_qs}});
    mouvements({{1, 1, 1, u"Engrais A"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/01/2026"_qs, u"31/01/2026"_qs},
                {2, 0, 1, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, u"vu"_qs}});
    auto& c = ouvre<PropAnimLots>();
    const QByteArray lotsAvant = lit(u"\\Identite\\Lots.fic"_qs), mvtsAvant = lit(u"\\Identite\\MvtLots.fic"_qs);
    // A name of blanks, then an empty first day: refused, nothing written.
    c.Text1()->setText(u"   "_qs);
    repondOK();
    clique(c.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Veuillez renseigner l'Intitulé"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Enregistrement"_qs);
    c.Text1()->setText(u"Engrais B"_qs);
    c.MaskEdBoxDate(0)->vide();
    repondOK();
    clique(c.Command1());
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, u"Veuillez renseigner la date"_qs);
    EXPECT_EQ(lit(u"\\Identite\\Lots.fic"_qs), lotsAvant);
    EXPECT_EQ(lit(u"\\Identite\\MvtLots.fic"_qs), mvtsAvant);

    // Lot 1 picked after a move: its current movement (2) is rewritten, linked to the lot again,
    // its stay kept open; movement 1 and both counters stay.
    presseElement(c.List0(), 0);
    EXPECT_EQ(c.Text1()->text(), u"Engrais A"_qs);
    EXPECT_EQ(c.Text2()->text(), u"0001"_qs);
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Sud Bât 2"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), u"01/02/2026"_qs);
    c.Text1()->setText(u"Engrais B"_qs);
    // Its observation replaced by a paste longer than its field: what fits.
    touche(c.RichTextBox(), Qt::Key_A, Qt::ControlModifier);
    Collages::tous().front().colle(c.RichTextBox(), QString(250, u'r'));
    clique(c.Command1());
    EXPECT_EQ(lotLu(1), ficheLot({1, 2, 1, u"Engrais B"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, QString(200, u'r')}));
    EXPECT_EQ(mouvementLu(2), ficheLot({2, 1, 1, u"Engrais B"_qs, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs, QString(200, u'r')}));
    EXPECT_EQ(mouvementLu(1), mvtsAvant.left(398));
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "1\r\n");
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "2\r\n");
    // Back to a new lot: the next save creates lot 2.
    EXPECT_EQ(c.Text2()->text(), u"0002"_qs);
    c.Text1()->setText(u"Verrats"_qs);
    clique(c.Command1());
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "2\r\n");
    EXPECT_EQ(Lots::liste().back().libelle, u"0002 Verrats"_qs);
}

// A lot name of the forty characters the lot keeps shows whole on the card, and a save that changed
// nothing writes it back whole; typed, the name stops at forty.
TEST_F(FenetresLots, NomDeQuaranteCaracteresRenduEntier) {
    const QString nom = u"Engraissement - Bâtiment Nord, case n°12"_qs;
    ASSERT_EQ(nom.size(), 40);
    lots({{1, 1, 1, nom, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs}});
    mouvements({{1, 1, 1, nom, u""_qs, u"Sud Bât 2"_qs, u"01/02/2026"_qs, u"__/__/____"_qs}});
    const QByteArray lotAvant = lotLu(1), mvtAvant = mouvementLu(1);
    auto& c = ouvre<PropAnimLots>();
    presseElement(c.List0(), 0);
    EXPECT_EQ(c.Text1()->text(), nom);
    clique(c.Command1());
    EXPECT_EQ(lotLu(1), lotAvant);
    EXPECT_EQ(mouvementLu(1), mvtAvant);
    EXPECT_EQ(lotAvant.mid(6, 40), QByteArray("Engraissement - B\xE2timent Nord, case n\xB0" "12"));

    c.Text1()->clear();
    tape(c.Text1(), nom + u"34"_qs);
    EXPECT_EQ(c.Text1()->text(), nom);
}

TEST_F(FenetresLots, LaFicheDepuisLePlusDUneCarteDEntree) {
    Fenetre* carte = ouvre(u"Ident_Entrées"_qs);
    ASSERT_NE(carte, nullptr);
    auto* plus = carte->findChild<QPushButton*>(u"CommandPlus(7)"_qs);
    ASSERT_NE(plus, nullptr);
    clique(plus);
    auto& c = Fenetres::get<PropAnimLots>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(Module1.ListeAppelee, u"PropAnimLots"_qs);
    c.Text1()->setText(u"Quarantaine"_qs);
    clique(c.Command1());
    EXPECT_TRUE(c.isVisible());
    c.decharger();
    carte->activer();
    laisseFiler();
    auto* lots = carte->findChild<QComboBox*>(u"Combo1(7)"_qs);
    ASSERT_NE(lots, nullptr);
    EXPECT_GE(lots->findText(u"0001 Quarantaine"_qs), 0);
}

// A folder where the lot file should be: said when the register opens, which lists nothing.
TEST_F(FenetresLots, FichierDesLotsIllisible) {
    ASSERT_TRUE(Fichiers::creeDossier(u"\\Identite\\Lots.fic"_qs));
    repondOK();
    Mouvements& m = ouvreMouvements();
    derniereBoite(u"Fichier illisible : \\Identite\\Lots.fic"_qs, Messages::BoutonOK | Messages::IconeCritique, QString());
    EXPECT_EQ(colonne(m.Grid1(), 0), QStringList(QString()));
}

// A save left waiting that cannot be completed (the file it writes is a folder): the lot card's save
// is refused, names that file rather than its own, and writes nothing; once the file can be written
// the waiting save is completed and the card saves.
TEST_F(FenetresLots, SaveRefuseeParUneSaveEnAttente) {
    ASSERT_TRUE(Fichiers::creeDossier(u"\\Identite\\Attente.fic"_qs));
    ecrit(Journal::Fichier, Journal::encode({{u"\\Identite\\Attente.fic"_qs, -1, "x"}}));
    Journal::revoit();
    auto& c = ouvre<PropAnimLots>();
    c.Text1()->setText(u"Engrais B"_qs);
    repondOK();
    clique(c.Command1());
    derniereBoite(u"Un enregistrement précédent n'a pas pu être terminé : \\Identite\\Attente.fic ; rien n'a été enregistré."_qs,
                  Messages::BoutonOK | Messages::IconeCritique, u"Enregistrement"_qs);
    EXPECT_FALSE(existe(u"\\Identite\\Lots.fic"_qs));

    ASSERT_TRUE(QDir(dossier() + u"/Identite/Attente.fic"_qs).removeRecursively());
    laisseFiler();
    clique(c.Command1());
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(u"\\Identite\\Attente.fic"_qs), QByteArray("x"));
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), QByteArray("1\r\n"));
}

TEST_F(FenetresLots, RegistrePeriodeEtLignes) {
    // Lots 1, 2 (deleted) and 3; lots 9 and 10 come out 10 first.
    lots({{1, 1, 1, u"Un"_qs}, {2, 2, 2, u"@@@Deux"_qs}, {3, 3, 3, u"Trois"_qs}});
    Mouvements& m = ouvreMouvements();
    EXPECT_EQ(colonne(m.Grid1(), 1), QStringList({u"0003"_qs, u"0001"_qs}));
    EXPECT_EQ(m.MaskEdBoxDate(0)->text(), u"15/03/2025"_qs);
    EXPECT_EQ(m.MaskEdBoxDate(1)->text(), u"14/03/2026"_qs);
    m.HorlogeTitre();
    EXPECT_TRUE(m.Caption().startsWith(u"Tramivo - KESTRANE - Mouvements -  Samedi   14/03/2026"_qs)) << m.Caption().toStdString();
    // "Consulter" with an empty end only beeps; a start after the end is refused and emptied.
    m.MaskEdBoxDate(1)->vide();
    clique(m.findChild<QPushButton*>(u"Command0"_qs));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(m.MaskEdBoxDate(0)->text(), u"15/03/2025"_qs);
    m.MaskEdBoxDate(0)->setText(u"01/02/2026"_qs);
    m.MaskEdBoxDate(1)->setText(u"01/01/2026"_qs);
    repondOK();
    clique(m.findChild<QPushButton*>(u"Command0"_qs));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Mouvements - Dates Début et Fin"_qs);
    EXPECT_TRUE(m.MaskEdBoxDate(0)->estVide());
    EXPECT_EQ(m.Grid1()->Rows(), 3);
    // Leaving the end box with a date before the start empties the end box.
    m.MaskEdBoxDate(0)->setText(u"01/02/2026"_qs);
    m.MaskEdBoxDate(1)->setFocus();
    m.MaskEdBoxDate(1)->setText(u"01/01/2026"_qs);
    repondOK();
    quitteChamp(m.MaskEdBoxDate(1));
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_TRUE(m.MaskEdBoxDate(1)->estVide());
    // A double-click keeps the lot and enables the move.
    m.Grid1()->setRow(2);
    m.Grid1_DblClick();
    EXPECT_EQ(Module1.NumFicheLot, 1);
    EXPECT_TRUE(m.findChild<QAction*>(u"MenuFlotDeplacer"_qs)->isEnabled());
    m.MenuFlot()->hide();
    // "Liste des Animaux du Lot" with both lists open: the message only.
    Module1.ListeLot0Ouverte = Module1.ListeLotOuverte = 1;
    repondOK();
    menuLot(m, 1, u"MenuFlotAnimLot"_qs);
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte, u"Veuillez fermer une des listes avant d'appeler une nouvelle recherche"_qs);
}

TEST_F(FenetresLots, GrandsNumerosEntiers) {
    // 9,999 lots: the next one is lot 10000, shown whole.
    QList<Lot> l;
    for (int i = 1; i <= 9999; ++i) l << Lot{i, i, i, u"L%1"_qs.arg(i)};
    lots(l);
    auto& c = ouvre<PropAnimLots>();
    EXPECT_EQ(c.Text2()->text(), u"10000"_qs);
    EXPECT_LE(c.Text2()->fontMetrics().horizontalAdvance(u"10000"_qs), c.Text2()->width());
    presseElement(c.List0(), 9998);
    EXPECT_EQ(c.Text2()->text(), u"9999"_qs);
}

TEST_F(FenetresLots, NeufEtDix) {
    QList<Lot> l;
    for (int i = 1; i <= 10; ++i) l << Lot{i, i, i, u"L%1"_qs.arg(i)};
    lots(l);
    Mouvements& m = ouvreMouvements();
    EXPECT_EQ(colonne(m.Grid1(), 1).mid(0, 2), QStringList({u"0010"_qs, u"0009"_qs}));
}
}  // namespace

namespace {
TEST_F(FenetresLots, RetourALaCoquilleDesListes) {
    Fenetre* coquille = ouvre(u"PropAnim"_qs);
    ASSERT_NE(coquille, nullptr);
    ASSERT_TRUE(declenche(coquille, u"MenuLots"_qs));
    auto& c = Fenetres::get<PropAnimLots>();
    ASSERT_TRUE(c.isVisible());
    Fenetre* categ = Fenetres::trouve(u"PropAnimCateg"_qs);
    ASSERT_TRUE(categ && !categ->isVisible());
    // Closing the card while the shell is open shows the shell's other lists again.
    ASSERT_TRUE(c.decharger());
    EXPECT_TRUE(categ->isVisible());
    EXPECT_TRUE(Fenetres::trouve(u"PropAnimViande"_qs)->isVisible());
    ASSERT_TRUE(coquille->decharger());
}
}  // namespace

namespace {
TEST_F(FenetresLots, ParametresDesListesDeLots) {
    Mouvements& m = ouvreMouvements();
    ASSERT_TRUE(declenche(&m, u"MenuAffichage"_qs));
    Fenetre* p = Fenetres::trouve(u"Mouvements_Paramètres"_qs);
    ASSERT_TRUE(p && p->isVisible());
    EXPECT_EQ(p->Caption(), u"Tramivo - KESTRANE - Paramètres d'affichage (Lots)"_qs);
    auto* mere = p->findChild<QCheckBox*>(u"Check(7)"_qs);
    ASSERT_NE(mere, nullptr);
    EXPECT_EQ(mere->text(), u"N° Mère"_qs);
    EXPECT_FALSE(mere->isChecked());
    EXPECT_TRUE(p->findChild<QCheckBox*>(u"Check(1)"_qs)->isChecked());
    EXPECT_FALSE(p->findChild<QCheckBox*>(u"Check(16)"_qs)->isEnabled());
    EXPECT_TRUE(p->findChild<QCheckBox*>(u"Check(34)"_qs)->isHidden());
    mere->click();
    clique(p->findChild<QPushButton*>(u"Command1"_qs));
    EXPECT_EQ(lit(u"\\Propos\\Paramètres\\MvtsParamètres.fic"_qs), "1,1,1,1,1,1,1,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n");
    EXPECT_FALSE(p->estChargee());
}
}  // namespace

namespace {
TEST_F(FenetresLots, PlusDeLaListeDesBatiments) {
    auto& c = ouvre<PropAnimLots>();
    ASSERT_EQ(c.Combo1(1)->count(), 2);
    clique(c.CommandPlus(1));
    EXPECT_EQ(Module1.ListeAppelee, u"PropExplBat"_qs);
    Fenetre* liste = Fenetres::trouve(u"PropExplBat"_qs);
    ASSERT_TRUE(liste && liste->isVisible());
    // A building added meanwhile: back on the card, the list holds it and it is chosen.
    batiments({{u"Nord"_qs, u"Bât 1"_qs}, {u"Sud"_qs, u"Bât 2"_qs}, {u"Est"_qs, u"Quarantaine"_qs}});
    ASSERT_TRUE(liste->decharger());
    c.activer();
    laisseFiler();
    EXPECT_EQ(c.Combo1(1)->count(), 3);
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Est Quarantaine"_qs);
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}
}  // namespace

namespace {
// Lot 1 stored with a first day that is not a whole date, as an older file may hold one, in its lot
// record and its current movement.
struct DateAncienne {
    const char* nom;
    const char* date;
};
void PrintTo(const DateAncienne& d, std::ostream* os) { *os << d.date; }
const DateAncienne DatesAnciennes[] = {
    {"JourHorsDuMois", "31/02/2024"},
    {"AnneeAvant1900", "01/02/1899"},
    {"Partielle", "1_/05/2024"},
};

class DateStockee : public FenetresLots, public ::testing::WithParamInterface<std::tuple<DateAncienne, bool>> {
protected:
    QString date() const { return QString::fromLatin1(std::get<0>(GetParam()).date); }
    bool surLaFiche() const { return std::get<1>(GetParam()); }
    Lot lot1(const QString& observation) const {
        return {1, 1, 1, u"Engrais A"_qs, u""_qs, u"Sud Bât 2"_qs, date(), u"__/__/____"_qs, observation};
    }
    // Lot 1 shown as the farmer reaches it: picked on the lot card, or its movement opened for
    // correction. The date box, the remark and "Enregistrer".
    struct Vue {
        ChampDateMasque* date;
        QTextEdit* remarque;
        QPushButton* enregistrer;
    };
    Vue ouvreLeLot1() {
        if (surLaFiche()) {
            auto& c = ouvre<PropAnimLots>();
            presseElement(c.List0(), 0);
            return {c.MaskEdBoxDate(0), c.RichTextBox(), c.Command1()};
        }
        Module1.NumFicheLot = 1;
        auto& c = ouvre<Mouvements_Lots_Cons>();
        return {c.MaskEdBoxDate(2), c.RichTextBox(1), c.Command1()};
    }
};

// The farmer corrects only the remark, passing through the date box: the save keeps the date as
// stored. The same date emptied by the farmer is refused.
TEST_P(DateStockee, UneRemarqueSEnregistreEtLaDateResteCommeStockee) {
    lots({lot1(u"vu"_qs)});
    mouvements({lot1(u"vu"_qs)});
    Vue v = ouvreLeLot1();
    ASSERT_EQ(v.date->text(), date());
    QTest::mouseClick(v.date, Qt::LeftButton);
    QTest::mouseClick(v.remarque->viewport(), Qt::LeftButton);
    ASSERT_TRUE(attends([&] { return v.remarque->hasFocus(); }));
    QTest::keyClick(v.remarque, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(v.remarque, u" revu"_qs);
    QTest::mouseClick(v.enregistrer, Qt::LeftButton);
    laisseFiler();
    EXPECT_TRUE(repondeur.boites.isEmpty()) << repondeur.boites.value(0).texte.toStdString();
    EXPECT_EQ(repondeur.bips, 0);
    EXPECT_EQ(lit(u"\\Identite\\Lots.fic"_qs), ficheLot(lot1(u"vu revu"_qs)));
    EXPECT_EQ(lit(u"\\Identite\\MvtLots.fic"_qs), ficheLot(lot1(u"vu revu"_qs)));

    const QByteArray lotsAvant = lit(u"\\Identite\\Lots.fic"_qs), mvtsAvant = lit(u"\\Identite\\MvtLots.fic"_qs);
    v = ouvreLeLot1();
    QTest::mouseClick(v.date, Qt::LeftButton);
    QTest::keyClick(v.date, Qt::Key_Backspace);
    EXPECT_EQ(v.date->text(), u"__/__/____"_qs);
    repondOK();
    QTest::mouseClick(v.enregistrer, Qt::LeftButton);
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Veuillez renseigner la date"_qs);
    EXPECT_EQ(lit(u"\\Identite\\Lots.fic"_qs), lotsAvant);
    EXPECT_EQ(lit(u"\\Identite\\MvtLots.fic"_qs), mvtsAvant);
}

INSTANTIATE_TEST_SUITE_P(Fenetres, DateStockee, ::testing::Combine(::testing::ValuesIn(DatesAnciennes), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<DateStockee::ParamType>& info) {
                             return std::string(std::get<0>(info.param).nom) +
                                    (std::get<1>(info.param) ? "_FicheDuLot" : "_CorrectionDuMouvement");
                         });
}  // namespace
