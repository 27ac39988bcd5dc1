// Working with recorded acts in the health register: deletion with the reminders and the animal's
// state, sorts, searches, the printed register and the column settings.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "BancSanitaire.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Carnet.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"

namespace {
const QString Actes = QStringLiteral("\\Sanitaire\\Medic.fic");
const QString Rappels = QStringLiteral("\\Agendas\\Agenda.fic");
const QString Etats = QStringLiteral("\\Identite\\Etat.fic");

QByteArray rappel(int n, const QString& jour, const QString& domaine, int source, const QString& objet) {
    return Octets(274).entier(0, n).texte(2, jour, 10).texte(12, domaine, 20).entier(32, source).texte(34, objet, 40);
}
QByteArray etat(int n, const QString& affection, const QString& date, const QString& fin) {
    return Octets(246).entier(0, n).entier(22, 0).entier(64, 0).entier(66, 0).entier(68, 0).entier(70, 0).texte(82, affection, 40)
        .texte(122, date, 10).texte(132, fin, 10).entier(142, 0).entier(144, 0);
}
// A stored line of a prescription: its number, its end of treatment and milk withdrawal.
QByteArray ligneStockee(int n, const QString& ordonnance, const QString& fin, const QString& lait) {
    return Octets(746).entier(0, n).texte(2, ordonnance, 20).entier(232, 0).texte(244, lait, 10).entier(274, 1).texte(626, fin, 10);
}

class ActesSanitaires : public TroupeauSoins {
protected:
    void SetUp() override {
        TroupeauSoins::SetUp();
        QByteArray f;
        f += ficheActe(1, {.animal = 1, .ident = u"FR12345"_qs, .nom = u"rosette"_qs, .lot = u"0001 Maternité"_qs, .date = u"05/03/2025"_qs,
                           .objet = u"Diarrhée"_qs, .debut = u"05/03/2025"_qs, .fin = u"05/03/2025"_qs});
        f += ficheActe(2, {.animal = 2, .ident = u"LOT2026"_qs, .bande = 10, .nom = u"Lot"_qs, .lot = u"0002 Post-sevrage"_qs,
                           .date = u"12/01/2026"_qs, .objet = u"Pneumonie"_qs, .ordonnance = u"A1"_qs, .debut = u"12/01/2026"_qs,
                           .fin = u"10/02/2026"_qs, .lait = u"2"_qs});
        f += ficheActe(3, {.animal = 2, .ident = u"LOT2026"_qs, .bande = 9, .nom = u"Rosette"_qs, .date = u"12/01/2026"_qs,
                           .objet = u"Vaccination"_qs});
        f += ficheActe(4, {.animal = 1, .ident = u"FR12345"_qs, .bande = 2, .nom = u"Rosette"_qs, .date = u"01/02/2026"_qs,
                           .objet = u"Diarrhée"_qs});
        ecrit(Actes, f);
        ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "4\r\n");
    }

    Sanitaire& registre() {
        Sanitaire& r = ouvre<Sanitaire>();
        r.activer();
        return r;
    }
    // The pop-up menu of a cell, then one of its items.
    static void menu(Sanitaire& r, int l, int c, const QString& element) {
        doubleClique(r.Grid1(), l, c);
        ASSERT_TRUE(r.MenuFlot()->isVisible());
        QAction* a = r.MenuFlot()->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    static int ligneDe(Grille* g, int acte) { return colonne(g, 0).indexOf(QString::number(acte)) + 1; }
};
}  // namespace

TEST_F(ActesSanitaires, SuppressionAvecRappelsEtEtat) {
    // Act 2's line ends on 10/02/2026 with 2 days of milk withdrawal: the save gave 12/02/2026.
    ecrit(u"\\Sanitaire\\OrdoMedic.fic"_qs, ligneStockee(1, u"A1"_qs, u"10/02/2026"_qs, u"2"_qs));
    ecrit(u"\\Sanitaire\\CourOrdo.fic"_qs, "1\r\n");
    const QByteArray agenda = rappel(1, u"20/02/2026"_qs, u"Sanitaire"_qs, 2, u"Rappel"_qs) +
                              rappel(2, u"21/02/2026"_qs, u"Sanitaire"_qs, 2, u"Rappel"_qs) +
                              rappel(3, u"11/02/2026"_qs, u"Repro"_qs, 2, u"Chaleurs"_qs) +
                              rappel(4, u"11/02/2026"_qs, u"Sanitaire"_qs, 2, u"Rémanence"_qs) +
                              rappel(5, u"11/02/2026"_qs, u"Sanitaire"_qs, 3, u"Rappel"_qs);
    ecrit(Rappels, agenda);
    ecrit(u"\\Agendas\\CourAgenda.fic"_qs, "5\r\n");
    const QByteArray etats = etat(1, u"Diarrhée"_qs, u"01/02/2026"_qs, u"09/02/2026"_qs) +
                             etat(2, u"Pneumonie"_qs, u"12/01/2026"_qs, u"12/02/2026"_qs);
    ecrit(Etats, etats);
    const QByteArray actes = lit(Actes);
    Sanitaire& r = registre();
    Grille* g = r.Grid1();

    // No: nothing changes.
    repondNon();
    menu(r, ligneDe(g, 2), 7, u"MenuFlotEffacer"_qs);
    EXPECT_EQ(repondeur.boites.last().texte, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(repondeur.boites.last().titre, u"Suppression d'un enregistrement sanitaire"_qs);
    EXPECT_EQ(repondeur.boites.last().style, Question);
    EXPECT_EQ(lit(Actes), actes);
    EXPECT_EQ(lit(Rappels), agenda);

    // Yes: the act blanked, its three health reminders marked, the state that names it cleared.
    repondOui();
    menu(r, ligneDe(g, 2), 7, u"MenuFlotEffacer"_qs);
    EXPECT_EQ(lit(Actes).mid(788, 788), QByteArray(Octets(788, '\0').texte(4, u"@@@"_qs, 20)));
    EXPECT_EQ(lit(Actes).left(788), actes.left(788));
    EXPECT_EQ(lit(Actes).mid(2 * 788), actes.mid(2 * 788));
    const QByteArray marque = membre("@@@", 20);
    QByteArray attendu = agenda;
    for (int k : {0, 1, 3}) attendu.replace(k * 274 + 12, 20, marque);
    EXPECT_EQ(lit(Rappels), attendu);
    EXPECT_EQ(lit(Etats), etat(1, u"Diarrhée"_qs, u"01/02/2026"_qs, u"09/02/2026"_qs) + etat(2, QString(), QString(), QString()));
    EXPECT_EQ(colonne(g, 0), QStringList({u"4"_qs, u"3"_qs}));
    EXPECT_EQ(lit(u"\\Sanitaire\\OrdoMedic.fic"_qs).size(), 746);

    // A state that names the act with another end stays; "00/00/0000" is cleared.
    repondOui();
    menu(r, ligneDe(g, 4), 2, u"MenuFlotEffacer"_qs);
    EXPECT_EQ(lit(Etats).left(246), etat(1, u"Diarrhée"_qs, u"01/02/2026"_qs, u"09/02/2026"_qs));
    ecrit(Etats, etat(1, u"Diarrhée"_qs, u"05/03/2025"_qs, u"00/00/0000"_qs));
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->setText(u"01/01/2025"_qs);
    r.Recharge();
    repondOui();
    menu(r, ligneDe(g, 1), 2, u"MenuFlotEffacer"_qs);
    EXPECT_EQ(lit(Etats), etat(1, QString(), QString(), QString()));
    EXPECT_EQ(colonne(g, 0), QStringList({u"3"_qs}));
    EXPECT_EQ(lit(u"\\Sanitaire\\CourMedic.fic"_qs).trimmed(), "4");
}

TEST_F(ActesSanitaires, TrisDansLesDeuxSens) {
    Sanitaire& r = registre();
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->setText(u"01/01/2025"_qs);
    r.Recharge();
    Grille* g = r.Grid1();
    // Dates by year, month and day; equal dates in record order.
    menu(r, 1, 6, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(g->TextMatrix(0, 17), QString());
    EXPECT_EQ(g->TextMatrix(1, 17), QString());
    EXPECT_EQ(g->TextMatrix(1, 3), u"0"_qs);
    EXPECT_EQ(g->CellBackColor(1, 2), QColor(255, 255, 225));
    menu(r, 1, 6, u"MenuFlotTriMoins"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"4"_qs, u"2"_qs, u"3"_qs, u"1"_qs}));
    // The rank as a number; names without regard to case.
    menu(r, 1, 3, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 3), QStringList({u"0"_qs, u"2"_qs, u"9"_qs, u"10"_qs}));
    // The name column shown by "Détails" (twice: the settings' layout, then every column).
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    menu(r, 1, 4, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 4), QStringList({u"Lot"_qs, u"rosette"_qs, u"Rosette"_qs, u"Rosette"_qs}));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"1"_qs, u"3"_qs, u"4"_qs}));
    // A column without key keeps every row in its order.
    const QStringList avant = colonne(g, 0);
    menu(r, 1, 10, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(colonne(g, 0), avant);
}

TEST_F(ActesSanitaires, RecherchesQuiSeResserrent) {
    Sanitaire& r = registre();
    Grille* g = r.Grid1();
    // Flag of "Lait" aside, the search's layout shows the columns at their search widths.
    menu(r, 1, 7, u"MenuFlotRecherche"_qs);
    QGroupBox* objets = r.cadres()->FrameRecherche(5);
    ASSERT_NE(objets, nullptr);
    ASSERT_TRUE(objets->isVisible());
    auto* liste = objets->findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 34);
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text().trimmed() == u"Pneumonie" || liste->item(i)->text().trimmed() == u"Diarrhée") liste->item(i)->setSelected(true);
    clique(objets->findChild<QPushButton*>(u"CommandChercher(5)"_qs));
    // The acts found in record order.
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"4"_qs}));
    EXPECT_EQ(g->TextMatrix(0, 17), QString());
    EXPECT_EQ(g->ColWidth(5), 1700);

    // A search among the acts found keeps them in record order.
    menu(r, 1, 6, u"MenuFlotRecherche"_qs);
    QGroupBox* periode = r.cadres()->FrameRecherche(8);
    ASSERT_NE(periode, nullptr);
    periode->findChild<ChampDateMasque*>(u"MaskEdBoxDate(0)"_qs)->setText(u"01/01/2026"_qs);
    periode->findChild<ChampDateMasque*>(u"MaskEdBoxDate(1)"_qs)->setText(u"01/02/2026"_qs);
    clique(periode->findChild<QPushButton*>(u"CommandChercher(8)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"4"_qs}));
    clique(periode->findChild<QPushButton*>(u"CommandChercher(8)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"4"_qs}));

    // A further search narrows them: the rank 10 among them.
    menu(r, 1, 3, u"MenuFlotRecherche"_qs);
    QGroupBox* bande = r.cadres()->FrameRecherche(2);
    ASSERT_NE(bande, nullptr);
    auto* texte = bande->findChild<QLineEdit*>(u"TextNb(2)"_qs);
    tape(texte, u"0010"_qs);
    clique(bande->findChild<QPushButton*>(u"CommandChercher(2)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs}));

    // Nothing found: the message, the rows and the listing stay.
    menu(r, 1, 3, u"MenuFlotRecherche"_qs);
    texte->clear();
    tape(texte, u"0009"_qs);
    repondOK();
    clique(bande->findChild<QPushButton*>(u"CommandChercher(2)"_qs));
    EXPECT_EQ(repondeur.boites.last().texte, u"0009\r Rien en fichier"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs}));

    // A date range over the whole register, then the name.
    r.MenuFlot()->findChild<QAction*>(u"MenuFlotEnsemble"_qs)->trigger();
    EXPECT_EQ(colonne(g, 0), QStringList({u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
    menu(r, 1, 6, u"MenuFlotRecherche"_qs);
    QGroupBox* dates = r.cadres()->FrameRecherche(8);
    ASSERT_NE(dates, nullptr);
    dates->findChild<ChampDateMasque*>(u"MaskEdBoxDate(0)"_qs)->setText(u"12/01/2026"_qs);
    dates->findChild<ChampDateMasque*>(u"MaskEdBoxDate(1)"_qs)->setText(u"01/02/2026"_qs);
    clique(dates->findChild<QPushButton*>(u"CommandChercher(8)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"3"_qs, u"4"_qs}));
    // The name column, hidden, shown by "Détails" (twice: the settings' layout, then every column).
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    menu(r, 1, 4, u"MenuFlotRecherche"_qs);
    QGroupBox* noms = r.cadres()->FrameRecherche(3);
    ASSERT_NE(noms, nullptr);
    tape(noms->findChild<QLineEdit*>(u"Text(3)"_qs), u"Rosette"_qs);
    clique(noms->findChild<QPushButton*>(u"CommandChercher(3)"_qs));
    QStringList trouves = colonne(g, 0);
    trouves.sort();
    EXPECT_EQ(trouves, QStringList({u"3"_qs, u"4"_qs}));
}

TEST_F(ActesSanitaires, RegistreImprimeEtReglages) {
    ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    QByteArray f;
    for (int i = 1; i <= 50; ++i)
        f += ficheActe(i, {.animal = 1, .ident = u"FR%1"_qs.arg(i, 5, 10, QLatin1Char('0')), .date = u"01/03/2026"_qs,
                           .intervenant = u"Dr Vétérinaire Martin-Dupont Senior"_qs,
                           .objet = u"Objet de quarante caractères tout juste!"_qs});
    ecrit(Actes, f);
    ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "50\r\n");
    Sanitaire& r = registre();
    imprimante.choisit();
    ASSERT_TRUE(declenche(&r, u"MenuImpression"_qs));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList t = d.pages[0].contenu();
    EXPECT_EQ(t[0], u"Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"_qs);
    EXPECT_EQ(t[1], u"Registre Sanitaire     - 14/03/2026"_qs);
    EXPECT_EQ(t[2], u"Page  1"_qs);
    EXPECT_EQ(t.mid(3, 3), QStringList({u"  N° IDENTIFICATION"_qs, u" "_qs, u"           LOT"_qs}));
    // The newest act first: the object cut to 30, the intervening party to 20.
    EXPECT_EQ(t[3 + 13], u" FR00050"_qs);
    EXPECT_EQ(t[3 + 13 + 4], u" Objet de quarante caractères t"_qs);
    EXPECT_EQ(t[3 + 13 + 12], u" Dr Vétérinaire Marti"_qs);
    const QStringList t2 = d.pages[1].contenu();
    EXPECT_EQ(t2[2], u"Page  2"_qs);
    EXPECT_EQ(t2[3 + 13], u" FR00001"_qs);
    for (const TraitImprime& l : d.pages[0].traits)
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.x2, 16000);
        }

    // A cancelled dialog prints nothing and says nothing.
    imprimante.annule();
    const int documents = int(imprimante.documents.size());
    ASSERT_TRUE(declenche(&r, u"MenuImpression"_qs));
    EXPECT_EQ(int(imprimante.documents.size()), documents);
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // "Affichage": "Rappel" unticked, the line written byte for byte, the register laid out again.
    ASSERT_TRUE(declenche(&r, u"MenuAffichage"_qs));
    auto& p = Fenetres::get<Sanitaire_Parametres>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.Caption(), u"Paramètres d'affichage - Sanitaire"_qs);
    // Value k in the box `Check(k + 1)`: "N° national" (1) fixed, "Nom" (3) hidden, "Rappel" (12).
    for (int i = 2; i <= 17; ++i) ASSERT_NE(p.findChild<QCheckBox*>(u"Check(%1)"_qs.arg(i)), nullptr) << i;
    EXPECT_EQ(p.Check(2)->text(), u"N° national"_qs);
    EXPECT_FALSE(p.Check(2)->isEnabled());
    EXPECT_EQ(p.Check(4)->text(), u"Nom"_qs);
    EXPECT_FALSE(p.Check(4)->isVisible());
    EXPECT_EQ(p.Check(17)->text(), u"Intervenant"_qs);
    EXPECT_EQ(p.Check(13)->text(), u"Rappel"_qs);
    EXPECT_TRUE(p.Check(13)->isChecked());
    p.Check(13)->setChecked(false);
    clique(p.controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(lit(u"\\Propos\\Paramètres\\SanitaireParamètres.fic"_qs), "1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1\r\n");
    EXPECT_EQ(r.Grid1()->ColWidth(13), 0);
    EXPECT_EQ(r.Grid1()->ColWidth(12), 1000);
    EXPECT_EQ(r.Label0()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(p.estChargee());
    // A missing file shows every column.
    ecrit(u"\\Propos\\Paramètres\\SanitaireParamètres.fic"_qs, "");
    r.Recharge();
    EXPECT_EQ(r.Grid1()->ColWidth(13), 500);
}

namespace {
// A stored line with its product, dates, quantity and meat withdrawal.
QByteArray ligneCarnet(int n, const QString& ordonnance, const QString& produit, const QString& debut, const QString& fin,
                       const QString& viande) {
    return Octets(746).entier(0, n).texte(2, ordonnance, 20).texte(22, produit, 40).texte(182, u"2"_qs, 10).texte(192, u"ml"_qs, 10)
        .texte(202, u"kg"_qs, 20).texte(222, u"1"_qs, 10).entier(232, 0).texte(234, u"5"_qs, 10).texte(254, viande, 10).entier(274, 1)
        .texte(616, debut, 10).texte(626, fin, 10);
}
}  // namespace

TEST_F(ActesSanitaires, CarnetSanitaireEtSonImpression) {
    const QByteArray amoxival = ligneCarnet(1, u"A1"_qs, u"Amoxival"_qs, u"05/03/2024"_qs, u"10/03/2024"_qs, u"28"_qs);
    QByteArray copie = amoxival;
    copie.replace(0, 2, entier16(2));
    ecrit(u"\\Sanitaire\\OrdoMedic.fic"_qs, amoxival + copie + ligneCarnet(3, u"A1"_qs, u"Vermifuge"_qs, QString(), QString(), QString()) +
                                                ligneCarnet(4, QString(), u"Sans numéro"_qs, QString(), QString(), u"3"_qs));
    ecrit(u"\\Sanitaire\\CourOrdo.fic"_qs, "4\r\n");
    ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    Sanitaire& r = registre();
    ASSERT_TRUE(declenche(&r, u"MenuCarnetSanitaire"_qs));
    auto& c = Fenetres::get<Sanitaire_Carnet>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.Caption(), u"Tramivo - KESTRANE - Carnet sanitaire - Ferme du Val"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), u"15/03/2025"_qs);
    Grille* g = c.Grid1();
    // Nothing before "Consulter".
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 2), QString());

    c.MaskEdBoxDate(0)->setText(u"01/01/2025"_qs);
    clique(c.Command0());
    // Newest act first; the act of prescription A1 with its two lines, the copies folded, the newest
    // line first; the act without prescription number without lines.
    EXPECT_EQ(colonne(g, 5), QStringList({u"FR12345"_qs, u"LOT2026"_qs, u"LOT2026"_qs, QString(), u"FR12345"_qs}));
    EXPECT_EQ(ligne(g, 3), QStringList({QString(), QString(), u"12/01/2026"_qs, u"          "_qs, u"A1"_qs, u"LOT2026"_qs,
                                        u"Vermifuge"_qs, u"2 ml /kg 1 fois/jr pdt  5 jrs"_qs, u"Pneumonie"_qs, QString(),
                                        u"13/01/2026"_qs, u"13/01/2026"_qs}));
    // A 28-day meat withdrawal ending on 10/03/2024: for sale on 08/04/2024.
    EXPECT_EQ(ligne(g, 4), QStringList({QString(), QString(), QString(), u"10/03/2024"_qs, QString(), QString(), u"Amoxival"_qs,
                                        u"2 ml /kg 1 fois/jr pdt  5 jrs"_qs, QString(), QString(), u"11/03/2024"_qs, u"08/04/2024"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 6), QString());
    EXPECT_EQ(g->CellBackColor(3, 5), QColor(255, 255, 225));
    EXPECT_NE(g->CellBackColor(4, 5), QColor(255, 255, 225));
    EXPECT_EQ(g->ColWidth(10), 0);

    // Printed: the period in the title, the hidden columns left out.
    imprimante.choisit();
    ASSERT_TRUE(declenche(&c, u"MenuImpr"_qs));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 1);
    const QStringList t = d.pages[0].contenu();
    EXPECT_EQ(t[1], u"Carnet Sanitaire     -  Du  01/01/2025  au  14/03/2026"_qs);
    EXPECT_EQ(t[3], u"   Date Inter"_qs);
    EXPECT_EQ(t.mid(3 + 9 * 4, 9), QStringList({u" "_qs, u" 10/03/2024"_qs, u" "_qs, u" "_qs, u" Amoxival"_qs,
                                                u" 2 ml /kg 1 fois/jr pdt  5 jrs"_qs, u" "_qs, u" "_qs, u" 08/04/2024"_qs}));
    // Every text in Arial 8 points.
    for (const TexteImprime& x : d.pages[0].textes) {
        EXPECT_EQ(x.police, u"Arial"_qs) << x.texte.toStdString();
        EXPECT_EQ(x.taille, 8) << x.texte.toStdString();
    }

    // A start after the end: the message, the start emptied, the log unchanged.
    c.MaskEdBoxDate(0)->setText(u"01/04/2026"_qs);
    repondOK();
    clique(c.Command0());
    EXPECT_EQ(repondeur.boites.last().texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(repondeur.boites.last().titre, u"Carnet sanitaire - Dates Début et Fin"_qs);
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), u"__/__/____"_qs);
    EXPECT_EQ(g->Rows(), 6);
    // The log stays open when the register closes.
    r.decharger();
    EXPECT_TRUE(c.estChargee());
}

// Texts off the plain forms: a date without leading zeros, decimal and signed withdrawals, a unit
// past ASCII, an act date that is no date for a line without dates.
TEST_F(ActesSanitaires, CarnetTextesHorsFormeSimple) {
    QByteArray odd = ligneCarnet(1, u"B7"_qs, u"Pénicilline"_qs, QString(), u"5/3/2024"_qs, u" 1.9"_qs);
    odd.replace(192, 10, QByteArray("\xB5g        ", 10));
    odd.replace(244, 10, QByteArray("+3        ", 10));
    ecrit(u"\\Sanitaire\\OrdoMedic.fic"_qs, odd + ligneCarnet(2, u"C2"_qs, u"Sérum"_qs, QString(), QString(), u"2"_qs));
    ecrit(u"\\Sanitaire\\CourOrdo.fic"_qs, "2\r\n");
    ecrit(Actes, ficheActe(1, {.animal = 1, .ident = u"FR1"_qs, .date = u"01/03/2026"_qs, .ordonnance = u"B7"_qs}) +
                     ficheActe(2, {.animal = 1, .ident = u"FR2"_qs, .date = u"02/13/2026"_qs, .ordonnance = u"C2"_qs}) +
                     ficheActe(3, {.animal = 1, .ident = u"FR3"_qs, .date = u"03/03/2026"_qs, .ordonnance = u"C2"_qs}));
    ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "3\r\n");
    auto& c = ouvre<Sanitaire_Carnet>();
    c.MaskEdBoxDate(0)->setText(u"01/01/2025"_qs);
    c.MaskEdBoxDate(1)->setText(u"31/12/2027"_qs);
    clique(c.Command0());
    Grille* g = c.Grid1();
    EXPECT_EQ(colonne(g, 5), QStringList({u"FR3"_qs, u"FR2"_qs, u"FR1"_qs}));
    // "2" days of meat withdrawal from the act of 03/03/2026: for sale on 06/03/2026.
    EXPECT_EQ(g->TextMatrix(1, 11), u"06/03/2026"_qs);
    // "02/13/2026" rolls over to 02/01/2027.
    EXPECT_EQ(g->TextMatrix(2, 11), u"05/01/2027"_qs);
    // From the end "5/3/2024": milk "+3" gives 09/03/2024, meat " 1.9" gives 07/03/2024.
    EXPECT_EQ(ligne(g, 3).mid(3), QStringList({u"5/3/2024  "_qs, u"B7"_qs, u"FR1"_qs, u"Pénicilline"_qs,
                                               u"2 µg /kg 1 fois/jr pdt  5 jrs"_qs, QString(), QString(), u"09/03/2024"_qs,
                                               u"07/03/2024"_qs}));
}

TEST_F(ActesSanitaires, CarnetImprimeSurDeuxPages) {
    QByteArray f;
    for (int i = 1; i <= 50; ++i)
        f += ficheActe(i, {.animal = 1, .ident = u"FR%1"_qs.arg(i, 5, 10, QLatin1Char('0')), .date = u"01/03/2026"_qs, .objet = u"Vaccin"_qs});
    ecrit(Actes, f);
    ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "50\r\n");
    auto& c = ouvre<Sanitaire_Carnet>();
    clique(c.Command0());
    ASSERT_EQ(c.Grid1()->Rows(), 51);
    imprimante.choisit();
    ASSERT_TRUE(declenche(&c, u"MenuImpr"_qs));
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.pages[1].contenu()[2], u"Page  2"_qs);
    // Page 2: the headings again, then the 50th row, the oldest act.
    EXPECT_EQ(d.pages[1].contenu()[3 + 9 + 3], u" FR00001"_qs);
}

TEST_F(ActesSanitaires, RechercheParIdentification) {
    QByteArray f = lit(Actes);
    f += ficheActe(5, {.animal = 1, .ident = u"FR12345_2025_00007"_qs, .date = u"02/02/2026"_qs, .objet = u"Plaie"_qs});
    ecrit(Actes, f);
    ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "5\r\n");
    Sanitaire& r = registre();
    Grille* g = r.Grid1();
    menu(r, 1, 2, u"MenuFlotRecherche"_qs);
    QGroupBox* cadre = r.cadres()->FrameRecherche(1);
    ASSERT_NE(cadre, nullptr);
    ASSERT_TRUE(cadre->isVisible());
    EXPECT_EQ(cadre->findChild<QLineEdit*>(u"Text(1)"_qs)->text(), u"FR"_qs);
    // The number is padded to its 16 characters with "_" before the comparison.
    tape(cadre->findChild<QLineEdit*>(u"TextNb(1)"_qs), u"12345_2025_00007"_qs);
    clique(cadre->findChild<QPushButton*>(u"CommandChercher(1)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"5"_qs}));
}

// The register read while a save left waiting could not be completed, then read again once the disk
// works (the farmer comes back to it): its first deletion is made, not refused as made from an old
// read.
TEST_F(ActesSanitaires, EffacementApresUneRelecture) {
    const QString attente = u"\\Identite\\Attente.fic"_qs;
    ASSERT_TRUE(Fichiers::creeDossier(attente));
    ecrit(Journal::Fichier, Journal::encode({{attente, -1, "x"}}));
    Journal::revoit();
    Sanitaire& r = registre();
    // The program idle a moment: its event loop waits for the farmer.
    QEventLoop repos;
    QTimer::singleShot(30, &repos, &QEventLoop::quit);
    repos.exec();
    ASSERT_TRUE(QDir(dossier() + u"/Identite/Attente.fic"_qs).removeRecursively());
    r.Recharge(false);
    EXPECT_EQ(lit(attente), QByteArray("x"));

    repondOui();
    menu(r, ligneDe(r.Grid1(), 2), 7, u"MenuFlotEffacer"_qs);
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_TRUE(lit(Actes).mid(788, 788).contains("@@@"));
}
