// The litter record: what it shows of a litter born on the farm, its events recorded, corrected
// and deleted, and its printed plan.
#include "test_portee_banc.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include "growth/Ident_Pesee.h"
#include "identification/Identification.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "ui/Navigation.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "support/Lisibilite.h"

#include <QImage>
#include <QStyleOptionGroupBox>
#include <QTextEdit>

class FichePortee_ : public PorteeBanc {
protected:
    static inline const QString Cle = QStringLiteral("FR12345_2009_00012 003");

    void SetUp() override {
        PorteeBanc::SetUp();
        porteeDeBella();
    }

    Repro_Entrees_Cons& fiche() {
        Module1.NumFicheAnimal = 2;
        return ouvre<Repro_Entrees_Cons>();
    }
    QByteArray identite() const { return PorteeBanc::fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288, 1278); }
    QByteArray evenement(int n) const { return PorteeBanc::fiche(QStringLiteral("\\Identite\\Portées.fic"), n, 529, 529); }
    static void doubleClique(Repro_Entrees_Cons& f, int ligne) {
        f.Grid1()->setRow(ligne);
        f.Grid1()->setCol(1);
        f.Grid1_DblClick();
    }
    static void remplaceDate(ChampDateMasque* d, const QString& chiffres) {
        d->vide();
        tape(d, chiffres);
        quitteChamp(d);
    }
    // An event record of the litter (animal 2) as the log stores it, the counts after it.
    static QByteArray evenementAttendu(int n, const QString& effectifs, int age, const QString& nom, const QString& date, float m, float f) {
        Octets o(529);
        o.entier(0, n).texte(2, Truie, 20).entier(22, 3);
        for (int k = 0; k < 12; ++k) o.entier(24 + 2 * k, effectifs.mid(3 * k, 3).toInt());
        o.entier(48, age).texte(50, nom, 20).texte(70, date, 10).reel(80, m).reel(84, f).reel(88, 0).reel(92, 0).reel(96, 0);
        o.entier(425, 2).entier(427, 0);  // the litter's number
        return o.b;
    }
};

TEST_F(FichePortee_, ChargementDUnePorteeNeeALElevage) {
    // Opened from the identification register: the litter's row, "Fiche".
    Module1.NumFicheAnimal = 0;
    auto& registre = static_cast<Identification&>(*OuvreFenetre(Identification::nom()));
    Grille* g = registre.Grid1();
    int ligne = 0;
    for (int l = 1; l < g->Rows(); ++l)
        if (g->TextMatrix(l, 0) == QStringLiteral("2")) ligne = l;
    ASSERT_GT(ligne, 0);
    g->setRow(ligne);
    g->setCol(1);
    registre.Grid1_DblClick();
    QAction* carte = registre.MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotConsEntrée"));
    ASSERT_NE(carte, nullptr);
    carte->trigger();
    Repro_Entrees_Cons& f = Fenetres::get<Repro_Entrees_Cons>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.Caption(), Repro_Entrees_Cons::Legende);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("FR12345_2009_00012  "));
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("003"));
    QStringList naissance;
    for (int k = 1; k <= 7; ++k) naissance << f.TextNb(k)->text();
    EXPECT_EQ(naissance, QStringList({"011", "006", "005", "001", "000", "000016.50", "1.5"}));
    QStringList etat;
    for (int k = 0; k <= 12; ++k) etat << f.TextNbGr(k)->text();
    EXPECT_EQ(etat, QStringList({"011", "006", "005", "000", "000", "000", "000", "011", "000", "000", "006", "005", "4"}));
    EXPECT_EQ(f.controle<QGroupBox>(QStringLiteral("Frame3"))->title(), QStringLiteral("Etat au 14/03/2026"));
    EXPECT_EQ(f.MaskEdBoxDate(0)->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.Combo1(5)->currentText().trimmed(), QStringLiteral("0001 Maternité"));
    EXPECT_FALSE(f.controle<QGroupBox>(QStringLiteral("MvtFrame"))->isVisible());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f.Frame(i)->isEnabled()) << i;
    EXPECT_TRUE(f.Command1()->isVisible());
    EXPECT_FALSE(f.Command2()->isVisible());
    EXPECT_FALSE(f.Command3()->isVisible());
    // No event yet: the heading row and one empty row.
    EXPECT_EQ(f.Grid1()->Rows(), 2);
    EXPECT_EQ(f.Grid1()->TextMatrix(0, 2), QStringLiteral("Evénement"));
    // The plan: the litter's eight plan reminders in date order (the sow's weaning is hers).
    Grille* plan = f.Grid2();
    ASSERT_EQ(plan->Rows(), 9);
    EXPECT_EQ(plan->TextMatrix(1, 1), QStringLiteral("11/03/2026"));
    EXPECT_EQ(plan->TextMatrix(1, 2), QStringLiteral("PSP"));
    EXPECT_EQ(plan->TextMatrix(1, 3), QStringLiteral("01 Cordon ombilical"));
    EXPECT_EQ(plan->TextMatrix(8, 1), QStringLiteral("06/09/2026"));
    EXPECT_EQ(plan->TextMatrix(8, 2), QStringLiteral("Viande"));
    // The pedigree, read-only, hidden until "Généa".
    QGroupBox* genealogie = f.controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"));
    EXPECT_FALSE(genealogie->isVisible());
    clique(f.Option1(6));
    EXPECT_TRUE(genealogie->isVisible());
    EXPECT_EQ(f.controle<QGroupBox>(QStringLiteral("GFrame(2)"))->title(), QStringLiteral("Père  Duroc"));
    EXPECT_EQ(f.controle<QComboBox>(QStringLiteral("Combo(2)"))->currentText(), Verrat);
    EXPECT_FALSE(f.controle<QComboBox>(QStringLiteral("Combo(2)"))->isEnabled());
    EXPECT_EQ(f.Text(4)->text(), QStringLiteral("2"));
    clique(f.controle<QPushButton>(QStringLiteral("CommandGénéa")));
    EXPECT_FALSE(genealogie->isVisible());
    EXPECT_FALSE(f.Option1(6)->isChecked());
}

// A working date before the litter's birth (set back in the planner): the litter has no age yet.
TEST_F(FichePortee_, NeeApresLaDateDeTravailSansAge) {
    Module1.DateJour = QStringLiteral("01/03/2026");
    EXPECT_EQ(fiche().TextNbGr(12)->text(), QStringLiteral("0"));
}

TEST_F(FichePortee_, CadresGrisEtValeursLisibles) {
    auto& f = fiche();
    // The disabled frames' captions read on their grey ground: the darkest pixel of each caption
    // is well darker than the ground.
    for (int i : {1, 3, 4, 5}) {
        QGroupBox* c = f.Frame(i);
        ASSERT_FALSE(c->isEnabled());
        QStyleOptionGroupBox o;
        o.initFrom(c);
        o.text = c->title();
        o.subControls = QStyle::SC_GroupBoxLabel;
        const QRect legende = c->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, c);
        const QImage image = c->grab().toImage();
        int sombre = 255;
        for (int y = legende.top(); y <= legende.bottom(); ++y)
            for (int x = legende.left(); x <= legende.right(); ++x) sombre = std::min(sombre, qGray(image.pixel(x, y)));
        EXPECT_LT(sombre, 150) << c->title().toStdString();
    }

    // " Obs" of "Adoption - Retrait" and its box inside the frame, the box a line high.
    QGroupBox* adoption = f.Frame(4);
    QLabel* obs = f.controle<QLabel>(QStringLiteral("MvtLabel1(3)"));
    QTextEdit* remarque = f.RichTextBox(3);
    EXPECT_TRUE(adoption->rect().contains(obs->geometry())) << obs->geometry().bottom() << " " << adoption->height();
    EXPECT_TRUE(adoption->rect().contains(remarque->geometry()));
    EXPECT_GE(remarque->viewport()->height() - 2 * remarque->document()->documentMargin(), remarque->fontMetrics().height());

    // The total weight whole.
    EXPECT_EQ(f.TextNb(6)->text(), QStringLiteral("000016.50"));
    EXPECT_TRUE(Lisibilite::montreEnEntier(f.TextNb(6)));
    EXPECT_TRUE(Lisibilite::policeParDefaut(f.TextNb(6)));
}

TEST_F(FichePortee_, GenealogieAChaqueAffichageEtChaqueChargement) {
    // Shown twice in a load, and again after the record was unloaded and loaded afresh: one tree,
    // with the litter's ancestors and rank each time.
    for (int chargement = 0; chargement < 2; ++chargement) {
        Repro_Entrees_Cons& f = fiche();
        for (int fois = 0; fois < 2; ++fois) {
            clique(f.Option1(6));
            EXPECT_TRUE(f.controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->isVisible());
            ASSERT_EQ(f.findChildren<QComboBox*>(QStringLiteral("Combo(2)")).size(), 1);
            EXPECT_EQ(f.controle<QComboBox>(QStringLiteral("Combo(2)"))->currentText(), Verrat);
            EXPECT_EQ(f.Text(4)->text(), QStringLiteral("2"));
            clique(f.controle<QPushButton>(QStringLiteral("CommandGénéa")));
        }
        ASSERT_TRUE(f.decharger());
    }
}

TEST_F(FichePortee_, MortEtSevrageCorrectionEtSuppression) {
    Repro_Entrees_Cons& f = fiche();
    // A death of 1 male and 2 females the day after the birth, and a weaning of 5, in one save.
    clique(f.Option1(1));
    EXPECT_TRUE(f.Frame(3)->isEnabled());
    EXPECT_EQ(f.MaskEdBoxDate(2)->text(), QStringLiteral("14/03/2026"));
    remplaceDate(f.MaskEdBoxDate(2), QStringLiteral("11032026"));
    tape(f.TextNb(8), QStringLiteral("1"));
    tape(f.TextNb(9), QStringLiteral("2"));
    clique(f.Option1(4));
    EXPECT_TRUE(f.controle<QGroupBox>(QStringLiteral("Frame(6)"))->isVisible());
    tape(f.TextNb(12), QStringLiteral("3"));
    tape(f.TextNb(13), QStringLiteral("2"));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(f.estChargee());
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourPortees.fic")), QStringLiteral("2"));
    EXPECT_EQ(evenement(1), evenementAttendu(1, QStringLiteral("008005003003003000000008000000005003"), 4, QStringLiteral("Mort"),
                                             QStringLiteral("11/03/2026"), 1, 2));
    EXPECT_EQ(evenement(2), evenementAttendu(2, QStringLiteral("008005003003003000005003000000005003"), 4, QStringLiteral("Sevrage"),
                                             QStringLiteral("14/03/2026"), 3, 2));
    EXPECT_EQ(identite().mid(1198, 40), membre("008005003003003000005003000000005003", 40));
    EXPECT_EQ(identite().mid(622, 10), membre("008", 10));
    EXPECT_EQ(QString::fromLatin1(lit(QStringLiteral("\\Identite\\CourAnimal.fic"))).toStdString(),
              QStringLiteral("\"2\",\"FR12345_2009_00012\",\"003\",\"011/006/005/001/000/000016.50\",\"0001 Maternité\"\r\n").toStdString());

    // The death corrected to 2 males and 2 females: its old effect taken out, the new put in.
    Repro_Entrees_Cons& g = fiche();
    ASSERT_EQ(g.Grid1()->Rows(), 3);
    EXPECT_EQ(g.Grid1()->TextMatrix(1, 2).trimmed(), QStringLiteral("Mort"));
    EXPECT_EQ(g.Grid1()->TextMatrix(1, 3), QStringLiteral("1"));
    doubleClique(g, 1);
    EXPECT_EQ(Module1.NumFichePortee, 1);
    EXPECT_EQ(g.EvenementChoisi, 4);
    EXPECT_TRUE(g.Frame(3)->isEnabled());
    EXPECT_EQ(g.TextNb(8)->text(), QStringLiteral("001"));
    EXPECT_FALSE(g.Command1()->isVisible());
    EXPECT_TRUE(g.Command2()->isVisible());
    g.TextNb(8)->setText(QStringLiteral("2"));
    clique(g.Command2());
    EXPECT_FALSE(g.estChargee());
    EXPECT_EQ(evenement(1), evenementAttendu(1, QStringLiteral("007004003004004000005002000000004003"), 4, QStringLiteral("Mort"),
                                             QStringLiteral("11/03/2026"), 2, 2));
    EXPECT_EQ(identite().mid(1198, 36), QByteArray("007004003004004000005002000000004003"));
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourPortees.fic")), QStringLiteral("2"));

    // An option click after a double-click empties the frame: nothing is recorded twice.
    Repro_Entrees_Cons& h = fiche();
    doubleClique(h, 2);
    EXPECT_EQ(h.TextNb(12)->text(), QStringLiteral("003"));
    clique(h.Option1(4));
    EXPECT_EQ(h.TextNb(12)->text(), QString());
    EXPECT_TRUE(h.Command1()->isVisible());
    EXPECT_FALSE(h.Command3()->isVisible());

    // The weaning deleted: No keeps it, Yes erases it and gives its 5 piglets back to wean.
    doubleClique(h, 2);
    EXPECT_TRUE(h.Command3()->isVisible());
    repondNon();
    clique(h.Command3());
    EXPECT_TRUE(h.estChargee());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(repondeur.boites[0].titre, QStringLiteral("Suppression d'un enregistrement"));
    EXPECT_EQ(repondeur.bips, 1);
    repondOui();
    clique(h.Command3());
    EXPECT_FALSE(h.estChargee());
    EXPECT_EQ(evenement(2), QByteArray(529, '\0'));
    EXPECT_EQ(identite().mid(1198, 36), QByteArray("007004003004004000000007000000004003"));
    EXPECT_EQ(fiche().Grid1()->Rows(), 2);
}

TEST_F(FichePortee_, RefusHorsLimitesEtCodeDeSortieGarde) {
    // The litter has left ("V" written by its exit card).
    QByteArray id = lit(QStringLiteral("\\Identite\\Identites.fic"));
    id[1288 + 150] = 'V';
    ecrit(QStringLiteral("\\Identite\\Identites.fic"), id);
    Repro_Entrees_Cons& f = fiche();
    // More deaths than living piglets: refused, nothing written.
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("20"));
    repondOK();
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Effectifs incorrects : enregistrement impossible"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_TRUE(f.estChargee());
    EXPECT_EQ(f.TextNbGr(0)->text(), QStringLiteral("011"));
    EXPECT_FALSE(existe(QStringLiteral("\\Identite\\Portées.fic")) && !lit(QStringLiteral("\\Identite\\Portées.fic")).isEmpty());
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Identites.fic")), id);
    // A full event log refuses the save whole.
    const QByteArray courant = lit(QStringLiteral("\\Identite\\CourAnimal.fic"));
    ecrit(QStringLiteral("\\Identite\\CourPortees.fic"), "32767\r\n");
    f.TextNb(8)->setText(QStringLiteral("1"));
    repondOK();
    clique(f.Command1());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Fichier complet : enregistrement impossible"));
    EXPECT_TRUE(f.estChargee());
    EXPECT_EQ(f.TextNbGr(0)->text(), QStringLiteral("011"));
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Identites.fic")), id);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourAnimal.fic")), courant);

    // A change of the birth counts moves the living, the piglets to wean and that sex's counts;
    // the litter's number and bande cannot be typed over.
    clique(f.Option1(0));
    tape(f.TextNb(0), QStringLiteral("9"));
    touche(f.Text(0), Qt::Key_Backspace);
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("003"));
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("FR12345_2009_00012  "));
    f.TextNb(8)->clear();
    tape(f.TextNb(2), QStringLiteral("\b7"));
    f.TextNb(2)->setText(QStringLiteral("7"));
    quitteChamp(f.TextNb(2));
    EXPECT_EQ(f.TextNb(1)->text(), QStringLiteral("012"));
    EXPECT_EQ(f.TextNbGr(0)->text(), QStringLiteral("012"));
    EXPECT_EQ(f.TextNbGr(1)->text(), QStringLiteral("007"));
    EXPECT_EQ(f.TextNbGr(7)->text(), QStringLiteral("012"));
    EXPECT_EQ(f.TextNbGr(10)->text(), QStringLiteral("007"));
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    const QByteArray apres = identite();
    EXPECT_EQ(apres.mid(150, 1), QByteArray("V"));
    EXPECT_EQ(apres.mid(26, 29), QByteArray("012/007/005/001/000/000016.50"));
    EXPECT_EQ(apres.mid(1198, 36), QByteArray("012007005000000000000012000000007005"));
}

TEST_F(FichePortee_, PlanImprimeSurDeuxPages) {
    ecrit(QStringLiteral("\\ExplAdmin.fic"), "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    for (int k = 0; k < 42; ++k) rappel(QStringLiteral("01/10/2026"), QStringLiteral("Divers"), QStringLiteral("Rappel %1").arg(k), Cle);
    Repro_Entrees_Cons& f = fiche();
    ASSERT_EQ(f.Grid2()->Rows(), 51);
    // The print control is a printer picture; the record's calendar is not built until shown.
    auto* image = f.controle<Image>(QStringLiteral("Image1"));
    EXPECT_TRUE(image->text().isEmpty());
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(f.findChild<QCalendarWidget*>(), nullptr);
    imprimante.choisit();
    emit f.controle<Image>(QStringLiteral("Image1"))->Click();
    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.pages[0].orientation, int(Imprimante::Paysage));
    const QStringList p1 = d.pages[0].contenu();
    EXPECT_EQ(p1[0], QStringLiteral("Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"));
    EXPECT_EQ(p1[1], QStringLiteral("Plan d'interventions     - 14/03/2026       FR12345_2009_00012  003"));
    EXPECT_EQ(p1[2], QStringLiteral("Page  1"));
    EXPECT_EQ(p1.mid(3, 5), QStringList({" Date", " Acte", " Objet", " Lot", " Observation"}));
    EXPECT_EQ(p1.mid(8, 5), QStringList({" 11/03/2026", " PSP", " 01 Cordon ombilical", " 0001 Maternité", " "}));
    // The empty column 0 of width 0 takes no boundary: the dates start on the first rule, and the
    // rules of the heading row stand at the printed columns' boundaries (a page 16838 wide).
    const PageImprimee& page1 = d.pages[0];
    const double x[7] = {200, 1251, 3452, 5653, 8347, 15480, 16638};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(page1.textes[3 + c].x, x[c]) << c;
    EXPECT_EQ(page1.textes[8].x, 200);
    ASSERT_GE(page1.traits.size(), 9);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(page1.traits[2 + k].x1, x[k]) << k;
    EXPECT_EQ(page1.traits[9].y1, page1.traits[9].y2);  // then the next row's bottom rule
    const QStringList p2 = d.pages[1].contenu();
    EXPECT_EQ(p2[2], QStringLiteral("Page  2"));
    EXPECT_EQ(p2.mid(3, 5), QStringList({" Date", " Acte", " Objet", " Lot", " Observation"}));
    EXPECT_EQ(p2.size(), 3 + 5 * 2);
    EXPECT_EQ(p2[8], QStringLiteral(" 01/10/2026"));

    // The same plan on the system's printer, its dialog choosing a PDF file: two pages.
    QTemporaryDir dossierPdf;
    const QString chemin = dossierPdf.filePath(QStringLiteral("plan.pdf"));
    Imprimante::installeSortie(nullptr);
    Imprimante::installeDialogue([&](QPrinter& sortie) {
        sortie.setOutputFormat(QPrinter::PdfFormat);
        sortie.setOutputFileName(chemin);
        return int(QDialog::Accepted);
    });
    emit f.controle<Image>(QStringLiteral("Image1"))->Click();
    Imprimante::installeDialogue({});
    Imprimante::installeSortie(&imprimante);
    QFile pdf(chemin);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(contenu.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(contenu.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))), 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(FichePortee_, PeseeAuSevrage) {
    Repro_Entrees_Cons& f = fiche();
    clique(f.Option1(4));
    tape(f.TextNb(12), QStringLiteral("3"));
    tape(f.TextNb(13), QStringLiteral("4"));
    choisit(f.Combo1(15), QStringLiteral("0001 Maternité"));
    // The lot's start date and remarks come with it.
    EXPECT_EQ(f.MaskEdBoxDate(4)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(f.Text(12)->text(), QStringLiteral("Site A - Bât. M"));
    clique(f.controle<QPushButton>(QStringLiteral("Command4")));
    auto& pesee = Fenetres::get<Ident_Pesee>();
    ASSERT_TRUE(pesee.isVisible());
    EXPECT_EQ(pesee.TextGris0(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(pesee.TextGris0(0)->text(), QStringLiteral("4"));
    EXPECT_EQ(pesee.LabelTitre(0)->text(), QStringLiteral("0001 Maternité"));
    EXPECT_EQ(pesee.LabelTitre(1)->text(), QStringLiteral("FR12345_2009_00012  "));
    EXPECT_EQ(pesee.LabelTitre(2)->text(), QStringLiteral("003"));
}

TEST_F(FichePortee_, SortieDAnimauxEtSaCorrection) {
    Repro_Entrees_Cons& f = fiche();
    clique(f.Option1(7));
    Fenetre* sortie = Fenetres::trouve(QStringLiteral("Ident_Sorties_Engr"));
    ASSERT_NE(sortie, nullptr);
    ASSERT_TRUE(sortie->isVisible());
    EXPECT_EQ(sortie->controle<QLineEdit>(QStringLiteral("TextGris(0)"))->text(), Truie);
    sortie->decharger();
    // A logged exit is corrected in its own window: no modify or delete button here.
    FichePortee e = Portees::vierge();
    e.NumIdentification = Truie;
    e.Bande = 3;
    e.Evenement = QStringLiteral("Sortie");
    e.DateEvenement = QStringLiteral("13/03/2026");
    e.NbMales = 1;
    e.Reserve1 = 2;  // the litter's, as its exit card writes it
    ASSERT_TRUE(Portees::ajoute(e).ok());
    f.decharger();
    Repro_Entrees_Cons& g = fiche();
    ASSERT_EQ(g.Grid1()->Rows(), 2);
    doubleClique(g, 1);
    EXPECT_EQ(Module1.NumFichePortee, 1);
    EXPECT_EQ(g.EvenementChoisi, 6);
    EXPECT_FALSE(g.Command2()->isVisible());
    EXPECT_FALSE(g.Command3()->isVisible());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(g.Frame(i)->isEnabled()) << i;
    Fenetre* correction = Fenetres::trouve(QStringLiteral("Ident_Sorties_Engr_Cons"));
    ASSERT_NE(correction, nullptr);
    EXPECT_TRUE(correction->isVisible());
}

// A death shown by a double-click, then a logged exit opened from the log: the death leaves the
// frames and "Enregistrement" records nothing twice. The exit correction keeps the exit it loaded
// while other rows are chosen; the log opening another exit loads that one.
TEST_F(FichePortee_, UnEvenementMontreNEstPasEnregistreDeuxFois) {
    Repro_Entrees_Cons& f = fiche();
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("1"));
    clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    for (float males : {1.0f, 2.0f}) {
        FichePortee e = Portees::vierge();
        e.NumIdentification = Truie;
        e.Bande = 3;
        e.Evenement = QStringLiteral("Sortie");
        e.DateEvenement = QStringLiteral("13/03/2026");
        e.NbMales = males;
        e.Reserve1 = 2;  // the litter's, as its exit card writes it
        ASSERT_TRUE(Portees::ajoute(e).ok());
    }
    const QByteArray effectifs = identite().mid(1198, 36);

    Repro_Entrees_Cons& g = fiche();
    ASSERT_EQ(g.Grid1()->Rows(), 4);
    doubleClique(g, 1);
    EXPECT_EQ(g.TextNb(8)->text(), QStringLiteral("001"));
    doubleClique(g, 2);
    Fenetre* correction = Fenetres::trouve(QStringLiteral("Ident_Sorties_Engr_Cons"));
    ASSERT_TRUE(correction && correction->isVisible());
    EXPECT_EQ(g.TextNb(8)->text(), QString());
    EXPECT_EQ(g.MaskEdBoxDate(2)->text(), QStringLiteral("__/__/____"));
    auto texte = [&](const char* nom) { return correction->controle<QLineEdit>(QString::fromLatin1(nom))->text(); };
    EXPECT_EQ(texte("TextNb(10)"), QStringLiteral("001"));
    tape(correction->controle<QLineEdit>(QStringLiteral("Text(3)")), QStringLiteral("N1"));

    g.activer();
    doubleClique(g, 1);
    ASSERT_EQ(Module1.NumFichePortee, 1);
    correction->activer();
    laisseFiler();
    ASSERT_TRUE(correction->estChargee());
    EXPECT_EQ(texte("TextNb(10)"), QStringLiteral("001"));
    EXPECT_EQ(texte("Text(3)"), QStringLiteral("N1"));
    g.activer();
    doubleClique(g, 2);
    laisseFiler();
    EXPECT_EQ(texte("Text(3)"), QStringLiteral("N1"));
    doubleClique(g, 3);
    laisseFiler();
    EXPECT_EQ(texte("TextNb(10)"), QStringLiteral("002"));
    EXPECT_EQ(texte("Text(3)"), QString());

    correction->decharger();
    g.activer();
    ASSERT_TRUE(g.Command1()->isVisible());
    clique(g.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourPortees.fic")), QStringLiteral("3"));
    EXPECT_EQ(identite().mid(1198, 36), effectifs);
}

// The record keeps the litter it loaded: a double-click on the sow's row of the identification
// register and a click back on the record leave the litter and the death typed, which
// "Enregistrement" records for the litter without touching the sow. "Fiche" shows it again: for
// the same litter as it was left, for another litter loaded afresh.
TEST_F(FichePortee_, UneActivationGardeLaPortee) {
    // Bella's next litter: animal 3, bande 4.
    Repro_Entrees::MiseBas m = miseBas();
    m.evenement.rang = 4;
    // Her category as her first farrowing left it, as the register now shows her.
    m.femelle.categorie = QStringLiteral("Reproduction");
    Repro_Entrees& naissance = Repro_Entrees::ouvre(m);
    tape(naissance.TextNb(2), QStringLiteral("4"));
    quitteChamp(naissance.TextNb(2));
    tape(naissance.TextNb(6), QStringLiteral("6"));
    quitteChamp(naissance.TextNb(6));
    clique(naissance.Command1());
    ASSERT_EQ(Module1.NumFicheAnimal, 3);

    Module1.NumFicheAnimal = 0;
    auto& registre = static_cast<Identification&>(*OuvreFenetre(Identification::nom()));
    // A double-click on the row of an animal (its pop-up menu left unused), then "Fiche" or not.
    auto choisitAnimal = [&](int animal, bool carte) {
        Grille* g = registre.Grid1();
        for (int l = 1; l < g->Rows(); ++l)
            if (g->TextMatrix(l, 0) == QString::number(animal)) {
                g->setRow(l);
                g->setCol(1);
            }
        ASSERT_EQ(g->TextMatrix(g->Row(), 0), QString::number(animal));
        registre.Grid1_DblClick();
        if (carte) registre.MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotConsEntrée"))->trigger();
        registre.MenuFlot()->hide();
    };
    choisitAnimal(2, true);
    Repro_Entrees_Cons& f = Fenetres::get<Repro_Entrees_Cons>();
    ASSERT_TRUE(f.isVisible());
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("1"));

    const QByteArray truie = PorteeBanc::fiche(QStringLiteral("\\Identite\\Identites.fic"), 1, 1288);
    registre.activer();
    choisitAnimal(1, false);
    ASSERT_EQ(Module1.NumFicheAnimal, 1);
    f.activer();
    laisseFiler();
    ASSERT_TRUE(f.estChargee());
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("003"));
    EXPECT_EQ(f.TextNb(8)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.property("numeroFiche").toInt(), 2);

    // "Fiche" on the same litter: the record as it was left.
    registre.activer();
    choisitAnimal(2, true);
    EXPECT_EQ(f.TextNb(8)->text(), QStringLiteral("1"));

    registre.activer();
    choisitAnimal(1, false);
    f.activer();
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(f.estChargee());
    EXPECT_EQ(PorteeBanc::fiche(QStringLiteral("\\Identite\\Identites.fic"), 1, 1288), truie);
    EXPECT_EQ(evenement(1).mid(2, 22), Octets(22).texte(0, Truie, 20).entier(20, 3).b);
    EXPECT_EQ(identite().mid(1198, 36), QByteArray("010005005001000000000010000000005005"));

    // "Fiche" on the other litter while the record shows this one: the other one, loaded afresh.
    registre.activer();
    choisitAnimal(2, true);
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("2"));
    registre.activer();
    choisitAnimal(3, true);
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("004"));
    EXPECT_EQ(f.TextNb(8)->text(), QString());
    EXPECT_EQ(f.property("numeroFiche").toInt(), 3);
}

// A frame holding animals whose date was emptied (an impossible date is emptied when the box is
// left) refuses the save: the date message, nothing written, the window open with what was typed.
TEST_F(FichePortee_, CadreSansDateRefuse) {
    const struct {
        int option, date, males;
    } cadres[] = {{1, 2, 8}, {4, 4, 12}, {2, 3, 10}};
    const QStringList fichiers = {QStringLiteral("\\Identite\\Identites.fic"), QStringLiteral("\\Identite\\Portées.fic"),
                                  QStringLiteral("\\Identite\\CourPortees.fic"), QStringLiteral("\\Identite\\CourAnimal.fic")};
    QByteArrayList avant;
    for (const QString& n : fichiers) avant << lit(n);
    for (const auto& c : cadres) {
        SCOPED_TRACE(c.option);
        Repro_Entrees_Cons& f = fiche();
        clique(f.Option1(c.option));
        tape(f.TextNb(c.males), QStringLiteral("2"));
        remplaceDate(f.MaskEdBoxDate(c.date), QStringLiteral("31022026"));
        ASSERT_EQ(f.MaskEdBoxDate(c.date)->text(), QStringLiteral("__/__/____"));
        repondOK();
        clique(f.Command1());
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Date Sortie - Veuillez renseigner la date"));
        EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_TRUE(f.estChargee());
        EXPECT_EQ(f.TextNb(c.males)->text(), QStringLiteral("2"));
        for (int k = 0; k < fichiers.size(); ++k) EXPECT_EQ(lit(fichiers[k]), avant[k]) << fichiers[k].toStdString();
        ASSERT_TRUE(f.decharger());
        repondeur.boites.clear();
    }
}

// An event shown by the log's double-click, rewritten by another save before its correction or
// deletion is saved: nothing is written, the farmer is told, and the record shows the litter as
// it now stands.
TEST_F(FichePortee_, EvenementModifieAilleursRienNEstEcrit) {
    Repro_Entrees_Cons& f = fiche();
    clique(f.Option1(1));
    tape(f.TextNb(8), QStringLiteral("1"));
    clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    for (bool suppression : {false, true}) {
        SCOPED_TRACE(suppression);
        auRepos();
        Repro_Entrees_Cons& g = fiche();
        doubleClique(g, 1);
        g.TextNb(8)->setText(QStringLiteral("2"));
        FichePortee autre{};
        ASSERT_TRUE(Enregistrements::lit(Portees::Fichier.fichier, 1, autre));
        autre.Observation = suppression ? QStringLiteral("Vu par le vétérinaire") : QStringLiteral("Ecrasé");
        ASSERT_TRUE(Enregistrements::ecrit(Portees::Fichier.fichier, 1, autre));
        const QByteArray identiteAvant = lit(QStringLiteral("\\Identite\\Identites.fic"));
        const QByteArray evenementsAvant = lit(QStringLiteral("\\Identite\\Portées.fic"));
        if (suppression) repondOui();
        repondOK();
        appuie(suppression ? g.Command3() : g.Command2());
        laisseFiler();
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.last().texte,
                  QStringLiteral("Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.\r"
                                 "Elle est affichée telle qu'elle est maintenant."));
        EXPECT_EQ(lit(QStringLiteral("\\Identite\\Identites.fic")), identiteAvant);
        EXPECT_EQ(lit(QStringLiteral("\\Identite\\Portées.fic")), evenementsAvant);
        ASSERT_TRUE(g.estChargee());
        EXPECT_FALSE(g.Command2()->isVisible());
        EXPECT_EQ(g.Grid1()->TextMatrix(1, 6).trimmed(), autre.Observation.trimmed());
        EXPECT_EQ(g.TextNbGr(0)->text(), QStringLiteral("010"));
        ASSERT_TRUE(g.decharger());
        repondeur.boites.clear();
    }
}

TEST_F(FichePortee_, ValeursGriseesLisibles) {
    // The litter's attendant and birth remark, stored padded in its identity record (record 2).
    const QString identites = QStringLiteral("\\Identite\\Identites.fic");
    QByteArray b = lit(identites);
    b.replace(1288 + 225, 40, QByteArray("Dr Morel").leftJustified(40));
    b.replace(1288 + 265, 200, QByteArray("Deux porcelets faibles").leftJustified(200));
    ecrit(identites, b);
    auto& f = fiche();
    ASSERT_EQ(f.Combo1(3)->currentText().trimmed(), QStringLiteral("Dr Morel"));
    ASSERT_EQ(f.RichTextBox(0)->toPlainText().trimmed(), QStringLiteral("Deux porcelets faibles"));

    // The closed frames: identification, breed and counts; birth date, attendant, remark and
    // weights; type, category, lot, its place, start and remark. Then the head counts on the
    // working date and their caption, greyed on the navy ground.
    std::vector<QWidget*> grises{f.Text(0), f.TextNb(0), f.Combo1(1), f.MaskEdBoxDate(0), f.Combo1(3), f.RichTextBox(0),
                                 f.Combo1(2), f.Combo1(4), f.Combo1(5), f.Text(1), f.Text(2), f.MaskEdBoxDate(1), f.RichTextBox(1),
                                 f.controle<QGroupBox>(QStringLiteral("Frame3"))};
    for (int k = 1; k <= 7; ++k) grises.push_back(f.TextNb(k));
    for (int k = 0; k <= 12; ++k) grises.push_back(f.TextNbGr(k));
    for (QWidget* w : grises) EXPECT_TRUE(Lisibilite::griseLisible(w));
}
