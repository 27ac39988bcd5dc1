#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/Agenda.h"
#include "platform/Programme.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
const QString Titre = QStringLiteral("Tramivo - KESTRANE - Agenda  -  Version 1.02");

class Planning : public Banc {
protected:
    void rappel(const QString& date, const QString& domaine, const QString& objet) {
        FicheAgenda f{};
        f.DateAgenda = date;
        f.Domaine = domaine;
        f.Objet = objet;
        ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, f).ok());
    }
    static QString bleu(Agenda& a, int mois) { return QString::number(Twips::gauche(a.Grid1(mois - 1))); }
};
}  // namespace

TEST_F(Planning, PremierDemarrageEtTitre) {
    installation();
    Agenda& a = demarre();
    ASSERT_FALSE(a.demarrageEchoue());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(QStringLiteral("\\Init.fic")), QByteArray("1\r\n"));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));
    // An empty farm sheet leaves the fixed pieces of the identity text.
    EXPECT_EQ(a.windowTitle(), Titre + QStringLiteral(" -  -   - EDE : "));
    EXPECT_EQ(Module1.DateJour.texte(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(a.controle<QLineEdit>(QStringLiteral("Année"))->text(), QStringLiteral("2026"));
    EXPECT_EQ(a.controle<QLabel>(QStringLiteral("Label2"))->text().left(24), QStringLiteral("Samedi  14/03/2026    10"));
}

TEST_F(Planning, NomsDesMois) {
    installation();
    Agenda& a = demarre();
    const QStringList mois = {QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"),
                              QStringLiteral("Avril"),   QStringLiteral("Mai"),     QStringLiteral("Juin"),
                              QStringLiteral("Juillet"), QStringLiteral("Août"),    QStringLiteral("Septembre"),
                              QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a.controle<QLabel>(QStringLiteral("Label1(%1)").arg(i))->text(), mois[i]);
}

TEST_F(Planning, JoursRappelsEtNotes) {
    premierDemarrage();
    rappel(QStringLiteral("16/03/2026"), QStringLiteral("Identification"), QStringLiteral("Entrée"));
    rappel(QStringLiteral("20/03/2026"), QStringLiteral("Repro"), QStringLiteral("Mise bas"));
    rappel(QStringLiteral("20/03/2026"), QStringLiteral("Repro"), QStringLiteral("Autre chose"));
    rappel(QStringLiteral("21/03/2026"), QStringLiteral("PSG"), QStringLiteral("12 Vermifuge"));
    rappel(QStringLiteral("21/03/2026"), QStringLiteral("PSP"), QStringLiteral("03 Fer Dextran"));
    rappel(QStringLiteral("22/03/2026"), QStringLiteral("Sanitaire"), QStringLiteral("Traitement"));
    rappel(QStringLiteral("22/03/2026"), QStringLiteral("Sanitaire"), QStringLiteral("Rémanence"));
    rappel(QStringLiteral("1/3/2026"), QStringLiteral("Divers"), QStringLiteral("sans zéros"));
    rappel(QStringLiteral("31/04/2026"), QStringLiteral("Divers"), QStringLiteral("jour absent"));
    rappel(QStringLiteral("23/03/2026"), QStringLiteral("REPRO"), QStringLiteral("Chaleurs"));
    rappel(QStringLiteral("24/03/2026"), QStringLiteral("Divers"), QStringLiteral("supprimé"));
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Agendas::Rappels.fichier, 11, &FicheAgenda::Domaine));
    ecrit(QStringLiteral("\\Agendas\\20260314.rtf"),
          "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Vermifuger les truies\\par}");

    Agenda& a = demarre();
    Grille* mars = a.Grid1(2);
    EXPECT_EQ(mars->TextMatrix(13, 0), QStringLiteral("14/03/2026 7"));
    EXPECT_EQ(mars->TextMatrix(13, 1), QStringLiteral("14 Sam"));
    EXPECT_EQ(mars->CellForeColor(13, 1), QColor(255, 0, 0));  // today
    EXPECT_EQ(mars->CellForeColor(14, 1), QColor(0, 0, 0));
    EXPECT_EQ(mars->CellBackColor(12, 1), QColor(255, 255, 225));  // day 13: odd days are tinted
    EXPECT_EQ(a.Grid2(2)->TextMatrix(13, 0), QStringLiteral("Vermifuger les "));
    EXPECT_EQ(a.Grid2(2)->TextMatrix(14, 0), QString());

    EXPECT_EQ(mars->CellBackColor(15, 2), QColor(0, 255, 255));
    EXPECT_EQ(mars->CellBackColor(19, 6), QColor(0, 255, 0));
    EXPECT_EQ(mars->CellBackColor(20, 11), QColor(255, 255, 150));
    EXPECT_EQ(mars->TextMatrix(20, 11), QStringLiteral("g"));  // the earlier record's letter
    EXPECT_EQ(mars->CellBackColor(21, 9), QColor(0, 200, 255));  // the later record's shade
    for (int c = 2; c < 14; ++c) {
        EXPECT_EQ(mars->CellBackColor(0, c), QColor(255, 255, 255)) << c;   // "1/3/2026" matches nothing
        EXPECT_EQ(mars->CellBackColor(22, c), QColor(255, 255, 255)) << c;  // "REPRO" is no kind
        EXPECT_EQ(mars->CellBackColor(23, c), QColor(255, 255, 255)) << c;  // deleted
    }
    EXPECT_EQ(a.Grid1(3)->TextMatrix(30, 0), QString());  // no 31 April
    EXPECT_EQ(a.Grid1(3)->CellBackColor(30, 13), QColor(255, 255, 255));

    // March stands in the middle of the three places.
    EXPECT_EQ(bleu(a, 3), QStringLiteral("5100"));
    EXPECT_EQ(bleu(a, 2), QStringLiteral("0"));
    EXPECT_FALSE(a.Grid1(12)->isVisible());
    EXPECT_FALSE(a.Grid1(13)->isVisible());
}

TEST_F(Planning, MoisHorsDeVueConstruitsApresLAffichage) {
    premierDemarrage();
    rappel(QStringLiteral("05/10/2026"), QStringLiteral("Divers"), QStringLiteral("Vaccins"));
    rappel(QStringLiteral("16/03/2026"), QStringLiteral("Identification"), QStringLiteral("Entrée"));
    ecrit(QStringLiteral("\\Agendas\\20261006.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Commander l'aliment\\par}");
    Agenda& a = demarre();
    // October, far from March, comes once the planner has shown, with its days, reminders and notes.
    auto octobre = [&] { return a.findChild<Grille*>(QStringLiteral("Grid1(9)")); };
    ASSERT_TRUE(attends([&] { return octobre() != nullptr && a.findChild<Grille*>(QStringLiteral("Grid1(11)")) != nullptr; }));
    laisseFiler();
    EXPECT_EQ(octobre()->TextMatrix(4, 0), QStringLiteral("05/10/2026 2"));
    EXPECT_EQ(octobre()->CellBackColor(4, 13), QColor(0, 180, 0));
    EXPECT_EQ(a.findChild<Grille*>(QStringLiteral("Grid2(9)"))->TextMatrix(5, 0), QStringLiteral("Commander l'ali"));
    EXPECT_EQ(a.Grid1(2)->CellBackColor(15, 2), QColor(0, 255, 255));
    // Scrolled to, it stands where the bar puts it.
    a.controle<QScrollBar>(QStringLiteral("HScroll1"))->setValue(4590);
    EXPECT_EQ(bleu(a, 10), QStringLiteral("0"));
    EXPECT_TRUE(octobre()->isVisible());
}

// A reminder written after the load, while the planner stays active (another window's save), is in
// the month built afterwards: what the load read is not used once a file changed.
TEST_F(Planning, MoisHorsDeVueLusApresUneEcriture) {
    premierDemarrage();
    Agenda& a = demarre();
    auto octobre = [&] { return a.findChild<Grille*>(QStringLiteral("Grid1(9)")); };
    ASSERT_EQ(octobre(), nullptr);
    rappel(QStringLiteral("05/10/2026"), QStringLiteral("Divers"), QStringLiteral("Vaccins"));
    ASSERT_TRUE(attends([&] { return octobre() != nullptr && a.findChild<Grille*>(QStringLiteral("Grid1(11)")) != nullptr; }));
    laisseFiler();
    EXPECT_EQ(octobre()->CellBackColor(4, 13), QColor(0, 180, 0));
}

TEST_F(Planning, ChangementDAnnee) {
    premierDemarrage();
    rappel(QStringLiteral("14/03/2027"), QStringLiteral("Divers"), QStringLiteral("Rendez-vous"));
    Agenda& a = demarre();
    EXPECT_EQ(a.Grid1(1)->TextMatrix(28, 1), QString());  // 2026: no 29 February
    EXPECT_EQ(a.Grid1(2)->CellBackColor(13, 13), QColor(255, 255, 255));

    clique(a.controle<Image>(QStringLiteral("Image3")));
    EXPECT_EQ(a.anneeAffichee(), 2027);
    EXPECT_EQ(a.controle<QLineEdit>(QStringLiteral("Année"))->text(), QStringLiteral("2027"));
    EXPECT_EQ(a.Grid1(2)->CellBackColor(13, 13), QColor(0, 180, 0));
    // The label of today's day and month is no longer today.
    EXPECT_EQ(a.Grid1(2)->CellForeColor(13, 1), QColor(0, 0, 0));
    EXPECT_EQ(a.controle<QScrollBar>(QStringLiteral("HScroll1"))->value(), 0);

    QLineEdit* annee = a.controle<QLineEdit>(QStringLiteral("Année"));
    annee->setFocus();
    annee->clear();
    tape(annee, QStringLiteral("2028"));
    touche(annee, Qt::Key_Return);
    EXPECT_EQ(a.anneeAffichee(), 2028);
    EXPECT_EQ(a.Grid1(1)->TextMatrix(28, 1), QStringLiteral("29 Mar"));
    EXPECT_EQ(a.Grid1(2)->CellBackColor(13, 13), QColor(255, 255, 255));

    // Out of range with Enter: the year on screen comes back.
    annee->clear();
    tape(annee, QStringLiteral("1850"));
    touche(annee, Qt::Key_Return);
    EXPECT_EQ(annee->text(), QStringLiteral("2028"));
    EXPECT_EQ(a.anneeAffichee(), 2028);
    // A letter empties the box.
    tape(annee, QStringLiteral("x"));
    EXPECT_EQ(annee->text(), QString());

    annee->setText(QStringLiteral("2099"));
    touche(annee, Qt::Key_Return);
    clique(a.controle<Image>(QStringLiteral("Image3")));
    EXPECT_EQ(a.anneeAffichee(), 2099);  // the arrows stop at the last year drawn
    annee->setText(QStringLiteral("2009"));
    touche(annee, Qt::Key_Return);
    EXPECT_EQ(a.Grid1(1)->TextMatrix(28, 0), QString());
}

TEST_F(Planning, DemarrageEnJanvierEtEnDecembre) {
    premierDemarrage();
    horloge(QDateTime(QDate(2026, 1, 10), QTime(8, 0)));
    Agenda& a = demarre();
    EXPECT_TRUE(a.Grid1(12)->isVisible());
    EXPECT_EQ(a.controle<QLabel>(QStringLiteral("Label1(12)"))->text(), QStringLiteral("Décembre 2025"));
    EXPECT_EQ(a.Grid1(12)->TextMatrix(30, 0), QStringLiteral("31/12/2025 4"));
    EXPECT_EQ(bleu(a, 1), QStringLiteral("5100"));
    // The first scroll hides the strip and places the months by the scroll bar alone.
    a.controle<QScrollBar>(QStringLiteral("HScroll1"))->setValue(510);
    EXPECT_FALSE(a.Grid1(12)->isVisible());
    EXPECT_EQ(bleu(a, 1), QStringLiteral("0"));
    Fenetres::detruireTout();

    horloge(QDateTime(QDate(2008, 12, 31), QTime(8, 0)));
    Agenda& d = demarre();
    EXPECT_TRUE(d.Grid1(13)->isVisible());
    EXPECT_EQ(d.controle<QLabel>(QStringLiteral("Label1(13)"))->text(), QStringLiteral("Janvier 2009"));
    EXPECT_EQ(bleu(d, 12), QStringLiteral("5100"));
}

TEST_F(Planning, FlecheApresUnDemarrageEnDecembre) {
    premierDemarrage();
    horloge(QDateTime(QDate(2008, 12, 31), QTime(8, 0)));
    Agenda& a = demarre();
    QScrollBar* defilement = a.controle<QScrollBar>(QStringLiteral("HScroll1"));
    clique(a.controle<Image>(QStringLiteral("Image3")));
    EXPECT_EQ(a.anneeAffichee(), 2009);
    // January to March in view, the scroll bar at 0, the strip of the start-up gone.
    EXPECT_EQ(defilement->value(), 0);
    EXPECT_EQ(bleu(a, 1), QStringLiteral("0"));
    EXPECT_EQ(bleu(a, 3), QStringLiteral("10200"));
    EXPECT_FALSE(a.Grid1(13)->isVisible());
    Fenetres::detruireTout();

    // The previous-year arrow after a start in June: January to March as well.
    horloge(QDateTime(QDate(2026, 6, 10), QTime(8, 0)));
    Agenda& j = demarre();
    clique(j.controle<Image>(QStringLiteral("Image2")));
    EXPECT_EQ(j.anneeAffichee(), 2025);
    EXPECT_EQ(bleu(j, 1), QStringLiteral("0"));
}

TEST_F(Planning, BoiteAnneeSansChangementNeBougeRien) {
    premierDemarrage();
    for (const QDate& jour : {QDate(2008, 12, 31), QDate(2026, 1, 10), QDate(2026, 6, 10)}) {
        horloge(QDateTime(jour, QTime(8, 0)));
        Agenda& a = demarre();
        QScrollBar* defilement = a.controle<QScrollBar>(QStringLiteral("HScroll1"));
        const QString avant = bleu(a, 1);
        const bool decembre = a.Grid1(13)->isVisible(), janvier = a.Grid1(12)->isVisible();
        QLineEdit* annee = a.controle<QLineEdit>(QStringLiteral("Année"));
        annee->setFocus();
        quitteChamp(annee);
        EXPECT_EQ(bleu(a, 1), avant) << jour.toString().toStdString();
        EXPECT_EQ(defilement->value(), 0);
        EXPECT_EQ(a.Grid1(13)->isVisible(), decembre);
        EXPECT_EQ(a.Grid1(12)->isVisible(), janvier);
        EXPECT_EQ(a.anneeAffichee(), jour.year());
        Fenetres::detruireTout();
    }
    // A new year typed while the strip is in view: the strip follows it, the months stay.
    horloge(QDateTime(QDate(2008, 12, 31), QTime(8, 0)));
    Agenda& a = demarre();
    QLineEdit* annee = a.controle<QLineEdit>(QStringLiteral("Année"));
    annee->setFocus();
    annee->clear();
    tape(annee, QStringLiteral("2010"));
    touche(annee, Qt::Key_Return);
    EXPECT_EQ(a.anneeAffichee(), 2010);
    EXPECT_EQ(bleu(a, 12), QStringLiteral("5100"));
    EXPECT_EQ(a.controle<QLabel>(QStringLiteral("Label1(13)"))->text(), QStringLiteral("Janvier 2011"));
    EXPECT_EQ(a.Grid1(13)->TextMatrix(0, 0), QStringLiteral("01/01/2011 7"));
}

TEST_F(Planning, ToucheSansCaractereNeVidePasLaBoiteAnnee) {
    premierDemarrage();
    Agenda& a = demarre();
    QLineEdit* annee = a.controle<QLineEdit>(QStringLiteral("Année"));
    annee->setFocus();
    touche(annee, Qt::Key_Escape);
    EXPECT_EQ(annee->text(), QStringLiteral("2026"));
    touche(annee, Qt::Key_Home);
    touche(annee, Qt::Key_Delete);
    EXPECT_EQ(annee->text(), QStringLiteral("026"));
    // Backspace is an other key: it empties the box.
    touche(annee, Qt::Key_Backspace);
    EXPECT_EQ(annee->text(), QString());
}

TEST_F(Planning, BoutonsRendezVousEnHautADroite) {
    premierDemarrage();
    Agenda& a = demarre();
    a.setWindowState(Qt::WindowNoState);
    for (int largeur : {800, 1280, 1920}) {
        a.resize(largeur, 700);
        laisseFiler();
        const int droite = a.surface()->width();
        const int indices[5] = {0, 1, 2, 4, 5};
        for (int rang = 0; rang < 5; ++rang) {
            auto* b = a.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(indices[rang]));
            EXPECT_EQ(b->y(), 0);
            EXPECT_EQ(b->width(), 80);  // 1200 twips
            EXPECT_EQ(b->x(), droite - 80 * (5 - rang)) << largeur << " " << rang;
        }
    }
}

TEST_F(Planning, FichiersDeDemarrage) {
    // No first-run flag: the program ends, and nothing is written, not even a lock.
    repondOK();
    Agenda& a = demarre();
    EXPECT_TRUE(a.demarrageEchoue());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_TRUE(repondeur.boites[0].texte.startsWith(QStringLiteral("Dossier de travail non initialisé : Init.fic introuvable")));
    EXPECT_TRUE(QDir(dossier()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A second program started on a folder that a running one uses says so and ends before reading or
// writing anything there: the first one's waiting save (its journal), its journal being written and
// its temporary files stay for it.
TEST_F(Planning, DeuxiemeProgrammeSurLeMemeDossier) {
    premierDemarrage();
    // The first program's lock: on the folder itself, through its own descriptor.
    const int premier = ::open(QFile::encodeName(dossier()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(premier, 0);
    ASSERT_EQ(::flock(premier, LOCK_EX | LOCK_NB), 0);
    // The first program's save, committed and still to be made in the files; the second program
    // knows nothing of the folder yet.
    const QByteArray journal = Journal::encode({{QStringLiteral("\\Agendas\\CourAgenda.fic"), -1, "7\r\n"}});
    ecrit(QStringLiteral("\\Tramivo.journal"), journal);
    Journal::revoit();
    ecrit(QStringLiteral("\\Tramivo.journal.part"), "en cours");
    ecrit(QStringLiteral("\\Identite\\Lots.fic.Ab12Cd"), "en cours");
    repondOK();
    Agenda& a = demarre();
    EXPECT_TRUE(a.demarrageEchoue());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Le programme est déjà ouvert sur ce dossier de travail :\r") +
                                             QDir::toNativeSeparators(dossier()));
    EXPECT_EQ(lit(QStringLiteral("\\Tramivo.journal")), journal);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));
    EXPECT_TRUE(existe(QStringLiteral("\\Tramivo.journal.part")));
    EXPECT_TRUE(existe(QStringLiteral("\\Identite\\Lots.fic.Ab12Cd")));
    // The first program ended (killed or not): the next start goes on and makes the waiting save.
    ::close(premier);
    Fenetres::detruireTout();
    repondeur.boites.clear();
    Agenda& b = demarre();
    EXPECT_FALSE(b.demarrageEchoue());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(existe(QStringLiteral("\\Tramivo.journal")));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("7\r\n"));
}

TEST_F(Planning, InitFicVideOuIllisible) {
    // Empty, blank, or a folder in its place: the program ends as without the file, writing nothing.
    for (int cas = 0; cas < 3; ++cas) {
        QDir(dossier()).removeRecursively();
        QDir().mkpath(dossier());
        if (cas == 0) ecrit(QStringLiteral("\\Init.fic"), QByteArray());
        if (cas == 1) ecrit(QStringLiteral("\\Init.fic"), "  \r\n");
        if (cas == 2) QDir(dossier()).mkdir(QStringLiteral("Init.fic"));
        repondOK();
        Agenda& a = demarre();
        EXPECT_TRUE(a.demarrageEchoue()) << cas;
        ASSERT_EQ(repondeur.boites.size(), 1) << cas;
        EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Dossier de travail non initialisé : Init.fic illisible\r") +
                                                 QDir::toNativeSeparators(dossier()));
        EXPECT_EQ(repondeur.boites[0].style, Messages::IconeCritique);
        EXPECT_FALSE(existe(QStringLiteral("\\Agendas"))) << cas;
        if (cas < 2) {
            EXPECT_EQ(lit(QStringLiteral("\\Init.fic")), cas == 0 ? QByteArray() : QByteArray("  \r\n"));
        }
        repondeur.boites.clear();
        Fenetres::detruireTout();
    }
    // A value that is not a number still initialises a folder that holds nothing.
    QDir(dossier()).removeRecursively();
    QDir().mkpath(dossier());
    ecrit(QStringLiteral("\\Init.fic"), "abc\r\n");
    EXPECT_FALSE(demarre().demarrageEchoue());
    EXPECT_EQ(lit(QStringLiteral("\\Init.fic")), QByteArray("1\r\n"));
}

TEST_F(Planning, ReinitialisationDemandeeQuandIlYADesDonnees) {
    premierDemarrage();
    rappel(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("garder"));
    ecrit(QStringLiteral("\\Init.fic"), "0\r\n");
    repondNon();
    Agenda& a = demarre();
    EXPECT_TRUE(a.demarrageEchoue());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Les fichiers de l'exploitation vont être réinitialisés.\rCONFIRMATION DE LA REINITIALISATION ?"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme);
    EXPECT_EQ(lit(QStringLiteral("\\Init.fic")), QByteArray("0\r\n"));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("1\r\n"));
}

TEST_F(Planning, FicheExploitation) {
    premierDemarrage();
    ecrit(QStringLiteral("\\ExplAdmin.fic"),
          "\"  EARL du Bois, Nord \",\"\",\"\",\"\",\" 59000\",\"Lille \",\"\",\"\",\"\",\"\",\"\",\"FR 59 123\",,,,,,,\r\n");
    EXPECT_EQ(demarre().windowTitle(), Titre + QStringLiteral(" - EARL du Bois, Nord - 59000 Lille - EDE : FR 59 123"));
    Fenetres::detruireTout();

    // A farm sheet of 18 values: said, then the missing one taken as empty.
    ecrit(QStringLiteral("\\ExplAdmin.fic"), "\"Ferme\",,,,\"22000\",\"Dinan\",,,,,,\"EDE1\",,,,,,\r\n");
    repondOK();
    Agenda& a = demarre();
    EXPECT_FALSE(a.demarrageEchoue());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Fiche de l'exploitation illisible : ExplAdmin.fic"));
    EXPECT_EQ(a.windowTitle(), Titre + QStringLiteral(" - Ferme - 22000 Dinan - EDE : EDE1"));
}

namespace {
struct ProgrammeEssai : Programme::Services {
    int fin = -1;
    QStringList documents;
    bool trouve = true;
    void termine(int code) override { fin = code; }
    bool ouvreDocument(const QString& chemin) override {
        documents << chemin;
        return trouve;
    }
};
}  // namespace

TEST_F(Planning, MenusBoutonsEtSortie) {
    premierDemarrage();
    ProgrammeEssai programme;
    Programme::installe(&programme);
    Agenda& a = demarre();
    const QStringList attendus = {"MenusPropos", "MenuProposExploitation", "MenuProposAdresses", "MenuProposAnimaux",
                                  "MenuProposSanitaire", "MenuIdentification", "MenuMouvements", "MenuRepro",
                                  "MenuSanitaire", "MenuViande", "MenuOutils", "MenuInitialisation", "MenuInitFic",
                                  "MenuInitProp", "MenuParamètres", "MenuEcran", "MenuSauve", "MenuManuel"};
    for (const QString& nom : attendus) EXPECT_NE(a.findChild<QAction*>(nom), nullptr) << nom.toStdString();
    EXPECT_EQ(a.findChild<QAction*>(QStringLiteral("MenuViande"))->text(), QStringLiteral("[Production]"));
    EXPECT_EQ(a.findChild<QAction*>(QStringLiteral("MenuParamètres"))->text(),
              QStringLiteral("Paramètres d'affichage et d'utilisation du logiciel"));
    for (int i : {0, 1, 2, 4, 5}) EXPECT_NE(a.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(i)), nullptr) << i;
    EXPECT_EQ(a.controle<QPushButton>(QStringLiteral("Command1(3)")), nullptr);
    EXPECT_EQ(a.controle<QPushButton>(QStringLiteral("Command1(4)"))->text(), QStringLiteral("Rendez-vous Production"));

    // An item whose window the program does not have does nothing, not even close the reminder
    // entry windows; the manual opens from the working folder.
    Fenetre* saisie = OuvreFenetre(QStringLiteral("Divers_Agenda"));
    ASSERT_NE(saisie, nullptr);
    a.activer();
    // The first module item whose window the program does not have yet.
    QString sansFenetre;
    for (const char* item : {"MenuMouvements", "MenuSanitaire", "MenuViande"}) {
        const QString cible = item == QByteArray("MenuMouvements") ? QStringLiteral("Mouvements")
                              : item == QByteArray("MenuSanitaire") ? QStringLiteral("Sanitaire")
                                                                    : QStringLiteral("Viande");
        if (sansFenetre.isEmpty() && !Fenetres::parNom(cible)) sansFenetre = QString::fromLatin1(item);
    }
    if (!sansFenetre.isEmpty()) {
        a.findChild<QAction*>(sansFenetre)->trigger();
        EXPECT_EQ(Fenetres::active(), &a);
        EXPECT_TRUE(saisie->estChargee());
    }
    a.findChild<QAction*>(QStringLiteral("MenuManuel"))->trigger();
    ASSERT_EQ(programme.documents.size(), 1);
    EXPECT_TRUE(programme.documents[0].endsWith(QStringLiteral("/Aide_générale.pdf")));

    // A click on the note cell of 14 March picks that day; a row past the end of a month nothing.
    Grille* notesAvril = a.Grid2(3);
    notesAvril->setRow(30);
    emit notesAvril->Click();
    EXPECT_EQ(Module1.DateChoisie.texte(), QString());
    Grille* notesMars = a.Grid2(2);
    notesMars->setRow(13);
    emit notesMars->Click();
    EXPECT_EQ(Module1.DateChoisie.texte(), QStringLiteral("14/03/2026"));

    clique(a.controle<QLabel>(QStringLiteral("Label3")));
    EXPECT_EQ(programme.fin, 0);
    Programme::installe(nullptr);
}

TEST_F(Planning, ManuelIntrouvable) {
    premierDemarrage();
    ProgrammeEssai programme;
    programme.trouve = false;
    Programme::installe(&programme);
    Agenda& a = demarre();
    repondOK();
    a.findChild<QAction*>(QStringLiteral("MenuManuel"))->trigger();
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Manuel d'utilisation introuvable : ") +
                                             QDir::toNativeSeparators(dossier() + QStringLiteral("/Aide_générale.pdf")));
    EXPECT_EQ(repondeur.boites[0].style, Messages::IconeCritique);
    // The same from a window's "Aide".
    Fenetre* animaux = ouvre(QStringLiteral("PropAnim"));
    ASSERT_NE(animaux, nullptr);
    repondOK();
    EXPECT_TRUE(declenche(animaux, QStringLiteral("MenuAide")));
    EXPECT_EQ(repondeur.boites.size(), 2);
    Programme::installe(nullptr);
}

TEST_F(Planning, QuitterFermeChaqueFenetreParSaFermeture) {
    premierDemarrage();
    ProgrammeEssai programme;
    Programme::installe(&programme);
    Agenda& a = demarre();
    // A preset object list with an addition, and a day note being typed.
    Fenetre* liste = OuvreFenetre(QStringLiteral("PropAgendaIdent"));
    ASSERT_NE(liste, nullptr);
    liste->controle<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("Vaccin"));
    clique(liste->controle<QPushButton>(QStringLiteral("Command1")));
    a.activer();
    Grille* notesMars = a.Grid2(2);
    notesMars->setRow(13);
    emit notesMars->Click();
    Fenetre* notes = Fenetres::trouve(QStringLiteral("BlocNotes"));
    ASSERT_NE(notes, nullptr);
    tape(notes->controle<QWidget>(QStringLiteral("Texte")), QStringLiteral("Vermifuger"));

    // A note that cannot be written keeps the program running, and the window open.
    QDir().mkpath(dossier() + QStringLiteral("/Agendas/20260314.rtf"));
    repondOK();
    clique(a.controle<QLabel>(QStringLiteral("Label3")));
    EXPECT_EQ(programme.fin, -1);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Enregistrement impossible : \\Agendas\\20260314.rtf"));
    EXPECT_TRUE(notes->estChargee());

    // Once it can: the note and the list are written, every window closed, the program ended.
    QDir().rmdir(dossier() + QStringLiteral("/Agendas/20260314.rtf"));
    clique(a.controle<QLabel>(QStringLiteral("Label3")));
    EXPECT_EQ(programme.fin, 0);
    EXPECT_FALSE(notes->estChargee());
    EXPECT_FALSE(liste->estChargee());
    EXPECT_TRUE(lit(QStringLiteral("\\Agendas\\20260314.rtf")).contains("Vermifuger"));
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Agendas\\Ident.fic")).mid(3 * 88, 6), QByteArray("Vaccin"));
    Programme::installe(nullptr);
}

TEST_F(Planning, FermerLaFenetrePrincipaleFermeLesAutres) {
    premierDemarrage();
    ProgrammeEssai programme;
    Programme::installe(&programme);
    Agenda& a = demarre();
    Fenetre* liste = OuvreFenetre(QStringLiteral("PropAgendaDivers"));
    ASSERT_NE(liste, nullptr);
    liste->controle<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("Veto"));
    clique(liste->controle<QPushButton>(QStringLiteral("Command1")));
    a.activer();
    // The close of the main window goes the way of "QUITTER ": the list writes its file first.
    a.close();
    EXPECT_EQ(programme.fin, 0);
    EXPECT_FALSE(liste->estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Agendas\\Divers.fic")).mid(3 * 88, 4), QByteArray("Veto"));
    Programme::installe(nullptr);
}
