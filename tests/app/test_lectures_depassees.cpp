// A window loaded while a save left waiting could not be completed, left open while the program is
// idle, then saved once the disk works again: the save completes the waiting one first and is
// refused, as made from a record changed since it was shown; saved again, it writes what the farmer
// typed, for the subject it was opened on.
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDir>
#include <QSpontaneKeyEvent>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "Fermes.h"
#include "identification/CarteSortie.h"
#include "identification/Genealogie.h"
#include "health/Sanitaire_Interventions_Cons.h"
#include "identification/Ident_Entrees_Cons.h"
#include "growth/Viande_Pesee.h"
#include <QLabel>
#include "store/EnregistrementAnimal.h"
#include "store/Module1.h"
#include "lists/PropAnimTypes.h"
#include "movements/PropAnimLots.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "store/OperationsLots.h"
#include "agenda/SaisieRappel.h"
#include "support/LimiteTaille.h"
#include "reproduction/Repro_Entrees.h"
#include "ui/ChampDateMasque.h"
#include "ui/ListeDeroulante.h"

namespace {
using F = FenetresOuvertes;

const QString Attente = QStringLiteral("\\Identite\\Attente.fic");

struct CasLecture {
    const char* nom;
    std::function<void()> prepare;
    // The window opened (`ouvre`); what the farmer types there (`remplit`), which returns its save
    // button and what was typed, as the window shows it.
    std::function<void()> ouvre;
    std::function<std::pair<QWidget*, QWidget*>()> remplit;
    // The file the save writes, and what it holds once saved.
    QString fichier;
    std::function<void(F&)> ecrit;
};

const std::vector<CasLecture> Cas = {
    {"GenealogieDeLAnimal",
     [] { Fermes::animal(false); },
     [] {
         Module1.NumFicheAnimal = 1;
         F::ouvreFenetre<IdentGenealogieCons>();
     },
     [] {
         auto& g = Fenetres::get<IdentGenealogieCons>();
         F::tape(g.RichTextBox(), QStringLiteral("Achetee"));
         return std::pair<QWidget*, QWidget*>{g.Command1(), g.RichTextBox()};
     },
     QStringLiteral("\\Identite\\Généa.fic"),
     [](F& t) {
         const QByteArray genea = t.lit(QStringLiteral("\\Identite\\Généa.fic"));
         EXPECT_TRUE(genea.contains("FR12ABC_1234_12345"));
         EXPECT_TRUE(genea.contains("Achetee"));
     }},
    {"FicheDeLot",
     [] {},
     [] { F::ouvreFenetre<PropAnimLots>(); },
     [] {
         auto& c = Fenetres::get<PropAnimLots>();
         F::tape(c.Text1(), QStringLiteral("Engrais B"));
         c.MaskEdBoxDate(0)->setText(QStringLiteral("01/03/2026"));
         return std::pair<QWidget*, QWidget*>{c.Command1(), c.Text1()};
     },
     QStringLiteral("\\Identite\\Lots.fic"),
     [](F& t) {
         EXPECT_EQ(t.lit(QStringLiteral("\\Identite\\CourLots.fic")), QByteArray("1\r\n"));
         EXPECT_TRUE(t.lit(QStringLiteral("\\Identite\\Lots.fic")).contains("Engrais B"));
     }},
};

class LecturesDepassees : public FenetresOuvertes, public ::testing::WithParamInterface<CasLecture> {};
class LecturesDepasseesDeFenetre : public FenetresOuvertes {
protected:
    // What the farmer types in a window left open, its save button, and the title of its refusal's box.
    struct Saisie {
        Fenetre* fenetre;
        std::function<void()> tape;
        std::function<QWidget*()> bouton;
        QString titre;
    };
    // Three windows opened: the lot card, animal 1's edit card and the "Divers" reminder entry.
    std::vector<Saisie> troisFenetres() {
        auto* lot = &F::ouvreFenetre<PropAnimLots>();
        Module1.NumFicheAnimal = 1;
        auto* carte = &F::ouvreFenetre<Ident_Entrees_Cons>();
        auto* rappel = qobject_cast<SaisieRappel*>(ouvre(QStringLiteral("Divers_Agenda")));
        EXPECT_NE(rappel, nullptr);
        if (!rappel) return {};
        return {
            {lot, [lot] { tape(lot->Text1(), QStringLiteral("Lot B")); }, [lot] { return lot->Command1(); }, QStringLiteral("Enregistrement")},
            {carte, [carte] { tape(carte->controle<QLineEdit>(QStringLiteral("Text(3)")), QStringLiteral("F-S8")); },
             [carte] { return carte->Command1(1); }, QString()},
            {rappel, [rappel] { tape(rappel->RichTextBox1(), QStringLiteral("Vaccins")); },
             [rappel] { return rappel->controle<QPushButton>(QStringLiteral("Command1")); }, QStringLiteral("Enregistrement")},
        };
    }
    // Lot A saved on the lot card while the disk is full: its save is left waiting, said so.
    void enregistreLotA(PropAnimLots& lot) {
        lot.activer();
        tape(lot.Text1(), QStringLiteral("Lot A"));
        repondOK();
        appuie(lot.Command1());
        laisseFiler();
        derniereBoite(QStringLiteral("Enregistrement à terminer au prochain démarrage : \\Identite\\MvtLots.fic"),
                      Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
        ASSERT_TRUE(existe(Journal::Fichier));
    }
    // Each window typed in again and saved through the input filter.
    void retapeEtEnregistre(const std::vector<Saisie>& saisies) {
        for (const Saisie& s : saisies) {
            s.tape();
            appuie(s.bouton());
            laisseFiler();
            auRepos();
        }
    }
};

std::string nomDeLecture(const ::testing::TestParamInfo<CasLecture>& info) { return info.param.nom; }
}  // namespace

TEST_P(LecturesDepassees, RefuseeUneFoisPuisEnregistree) {
    const CasLecture& cas = GetParam();
    premierDemarrage();
    cas.prepare();
    // A save left waiting that cannot be completed: the file it writes is a folder.
    ASSERT_TRUE(Fichiers::creeDossier(Attente));
    ecrit(Journal::Fichier, Journal::encode({{Attente, -1, "x"}}));
    Journal::revoit();
    cas.ouvre();
    auto [bouton, saisi] = cas.remplit();
    ASSERT_NE(bouton, nullptr);
    const QByteArray avant = lit(cas.fichier);
    // The program idle, then the disk freed.
    auRepos();
    ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Identite/Attente.fic")).removeRecursively());
    auRepos();

    repondOK();
    QTest::mouseClick(bouton, Qt::LeftButton);
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(Attente), QByteArray("x"));
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_EQ(lit(cas.fichier), avant);

    // The window is loaded again from the files, where it was, shown and active: what was typed
    // before is gone.
    auto* fenetre = qobject_cast<Fenetre*>(bouton->window());
    ASSERT_NE(fenetre, nullptr);
    const QPoint place = fenetre->pos();
    const QPointer<QWidget> ancien = saisi;
    EXPECT_TRUE(attends([&] { return !ancien; }));
    laisseFiler();
    EXPECT_TRUE(fenetre->estChargee());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(Fenetres::active(), fenetre);
    EXPECT_EQ(QApplication::activeWindow(), fenetre);
    EXPECT_EQ(fenetre->pos(), place);
    std::tie(bouton, saisi) = cas.remplit();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(bouton, Qt::LeftButton);
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 1);
    cas.ecrit(*this);
}

INSTANTIATE_TEST_SUITE_P(Fenetres, LecturesDepassees, ::testing::ValuesIn(Cas), nomDeLecture);

// A list closed by its title bar writes at its closing for itself, whatever window the farmer acted
// in last: it is not refused for the pedigree's stale reads, and it leaves the pedigree refused.
TEST_F(LecturesDepasseesDeFenetre, LaFermetureParLaBarreDeTitreAgitPourSaFenetre) {
    premierDemarrage();
    Fermes::animal(false);
    ASSERT_TRUE(Fichiers::creeDossier(Attente));
    ecrit(Journal::Fichier, Journal::encode({{Attente, -1, "x"}}));
    Journal::revoit();
    Module1.NumFicheAnimal = 1;
    auto& genealogie = F::ouvreFenetre<IdentGenealogieCons>();
    auRepos();
    ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Identite/Attente.fic")).removeRecursively());
    auRepos();

    auto& types = F::ouvreFenetre<PropAnimTypes>();
    tape(types.Text1(), QStringLiteral("Verrats"));
    tape(types.Text2(), QStringLiteral("07"));
    QTest::keyClick(types.Text2(), Qt::Key_Return);
    laisseFiler();
    // The farmer clicks in the pedigree, then closes the list by its title bar.
    QTest::mouseClick(genealogie.RichTextBox()->viewport(), Qt::LeftButton);
    QCloseEvent fermeture;
    QSpontaneKeyEvent::setSpontaneous(&fermeture);
    qApp->notify(&types, &fermeture);
    EXPECT_FALSE(types.estChargee());
    EXPECT_TRUE(lit(QStringLiteral("\\Propos\\Animaux\\Types.fic")).contains("Verrats"));
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // The pedigree, read before the completion, is refused at its first save all the same.
    const QByteArray genea = lit(QStringLiteral("\\Identite\\Généa.fic"));
    tape(genealogie.RichTextBox(), QStringLiteral("Achetee"));
    repondOK();
    QTest::mouseClick(genealogie.Command1(), Qt::LeftButton);
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Généa.fic")), genea);
}

// The exit card of the sow left open while her identification is corrected on her edit card, then
// another animal's card opened (the current animal now that one): "Enregistrer" on the exit card is
// refused as changed; the card, still on screen, shows the sow as she now stands, and saved again
// it records her exit under her new identification, the other animal untouched.
TEST_F(LecturesDepasseesDeFenetre, LaCarteDeSortieRechargeeGardeSonAnimal) {
    premierDemarrage();
    Fermes::animal(false);
    EnregistrementAnimal::NouvelAnimal autre;
    autre.identite.CodePays = QStringLiteral("FR");
    autre.identite.NumIdentification = QStringLiteral("FR12ABC_1234_00777");
    autre.identite.CodeSortie = QStringLiteral(" ");
    ASSERT_TRUE(EnregistrementAnimal::cree(autre).ok());
    CarteSortie& sortie = Fermes::carteSortie(false, QStringLiteral("5 Réformes"), QStringLiteral("N1"));

    Module1.NumFicheAnimal = 1;
    auto& carte = F::ouvreFenetre<Ident_Entrees_Cons>();
    ASSERT_TRUE(carte.MaskEdBoxIdent()->fixeTexte(QStringLiteral("FR12ABC_1234_99999")));
    F::choisit(carte.Combo1(2), 0);
    appuie(carte.Command1(1));
    laisseFiler();
    ASSERT_FALSE(carte.estChargee());
    Module1.NumFicheAnimal = 2;
    auto& carteAutre = F::ouvreFenetre<Ident_Entrees_Cons>();
    ASSERT_EQ(carteAutre.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_1234_00777"));
    const QByteArray sorties = lit(QStringLiteral("\\Identite\\Sorties.fic"));

    auRepos();
    sortie.activer();
    repondOK();
    appuie(sortie.Command1());
    laisseFiler();
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QString());
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Sorties.fic")), sorties);
    ASSERT_TRUE(sortie.estChargee());
    EXPECT_TRUE(sortie.isVisible());
    EXPECT_EQ(Fenetres::active(), &sortie);
    EXPECT_EQ(sortie.TextGris(0)->text(), QStringLiteral("FR12ABC_1234_99999"));

    auRepos();
    EXPECT_TRUE(F::choisit(sortie.Combo1(0), QStringLiteral("5 Réformes")));
    appuie(sortie.Command1());
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_FALSE(sortie.estChargee());
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Sorties.fic"), 1, 657).mid(2, 20), QByteArray("FR12ABC_1234_99999  "));
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Sorties.fic"), 2, 657), sorties.mid(657, 657));
}

// An act's animal corrected (her identification) before its consultation opens: the act corrected
// there names her as she now stands. Corrected again while the consultation is open: the
// correction is refused as changed, and the window, loaded again, saves under her new name.
TEST_F(LecturesDepasseesDeFenetre, LActeCorrigeNommeLAnimalTelQuElleEst) {
    premierDemarrage();
    Fermes::acteDeDeuxAnimaux(*this);
    // Her identification corrected by another window's save.
    auto corrige = [this](const QString& identification) {
        auRepos();
        FicheIdentite id{};
        ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
        id.NumIdentification = identification;
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));
    };
    auto identificationActe = [this] { return fiche(QStringLiteral("\\Sanitaire\\Medic.fic"), 1, 788).mid(4, 20); };
    corrige(QStringLiteral("FR12345_2009_00099"));
    auto& c = *static_cast<Sanitaire_Interventions_Cons*>(Fermes::acte<Sanitaire_Interventions_Cons>(*this));
    c.TextNb(1)->setText(QStringLiteral("30"));
    appuie(c.Command1());
    laisseFiler();
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(identificationActe(), QByteArray("FR12345_2009_00099  "));

    auRepos();
    auto& d = *static_cast<Sanitaire_Interventions_Cons*>(Fermes::acte<Sanitaire_Interventions_Cons>(*this));
    corrige(QStringLiteral("FR12345_2009_00098"));
    d.activer();
    const QByteArray actes = lit(QStringLiteral("\\Sanitaire\\Medic.fic"));
    repondOK();
    appuie(d.Command1());
    laisseFiler();
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Medic.fic")), actes);
    ASSERT_TRUE(d.estChargee());
    EXPECT_TRUE(d.isVisible());
    auRepos();
    appuie(d.Command1());
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(identificationActe(), QByteArray("FR12345_2009_00098  "));
}

// The growth register's weighing sheet on a litter, her identification corrected while the sheet is
// open (the register still showing the old one): the weighing is refused as changed; the sheet,
// still on screen, names her as she now stands, and saved again the weighing bears her new
// identification.
TEST_F(LecturesDepasseesDeFenetre, LaPeseeDuRegistreNommeLAnimalTelQuIlEst) {
    premierDemarrage();
    Fermes::porteePesee(*this);
    Viande_Pesee& p = Fermes::feuilleDuRegistre(*this);
    auto pese = [&p] {
        p.TextNb(0)->setText(QStringLiteral("80"));
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(p.TextNb(0), &sortie);
        appuie(p.Command1(0));
    };
    auRepos();
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    id.NumIdentification = QStringLiteral("FR12345_0043");
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));
    auRepos();
    const QByteArray pesees = lit(QStringLiteral("\\Production\\Viande.fic"));
    repondOK();
    pese();
    laisseFiler();
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(QStringLiteral("\\Production\\Viande.fic")), pesees);
    ASSERT_TRUE(p.estChargee());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.LabelTitre(1)->text(), QStringLiteral("FR12345_0043"));

    auRepos();
    pese();
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(fiche(QStringLiteral("\\Production\\Viande.fic"), 3, 824).mid(2, 20), QByteArray("FR12345_0043        "));
}

// Three windows read while a save left waiting could not be completed (the disk full): the lot card
// that made it, an animal's edit card with an invoice typed and a reminder entry with a note. Once
// the disk frees, each is refused at its first save (that of the lot card completes the waiting
// save) and loaded again, on screen and active; typed again and saved through the input filter, each
// writes what was typed, once.
TEST_F(LecturesDepasseesDeFenetre, TroisFenetresRefuseesParUneCompletionEnregistrentDeNouveau) {
    fermeDuJour();
    Fermes::animal(false);
    const QString lots = QStringLiteral("\\Identite\\Lots.fic");
    const QString identites = QStringLiteral("\\Identite\\Identites.fic");
    const QString agenda = QStringLiteral("\\Agendas\\Agenda.fic");
    const Lots::Sejour sejour{QString(), QString(), QStringLiteral("01/01/2026"), QString(), QString()};
    for (const QString& nom : {u"Verraterie"_qs, u"Maternité"_qs, u"Gestantes"_qs}) ASSERT_TRUE(Lots::creeLot(nom, sejour).ecriture.ok());
    ASSERT_EQ(lit(lots).size(), 3 * 398);
    ASSERT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("3\r\n"));
    const QByteArray identite = fiche(identites, 1, 1288);
    const QByteArray rappels = lit(agenda);

    const std::vector<Saisie> saisies = troisFenetres();
    ASSERT_EQ(saisies.size(), 3u);
    auto& lot = Fenetres::get<PropAnimLots>();
    {
        // The disk full: the lot files cannot grow, so lot A's save is left waiting and every
        // completion of it fails meanwhile.
        LimiteTaille plein(3 * 398);
        enregistreLotA(lot);
        if (HasFatalFailure()) return;
        // Each window reads and is typed in meanwhile.
        for (const Saisie& s : saisies) {
            s.fenetre->activer();
            s.tape();
        }
        auRepos();
        EXPECT_EQ(lit(lots).size(), 3 * 398);
    }
    auRepos();

    for (const Saisie& s : saisies) {
        repondOK();
        appuie(s.bouton());
        laisseFiler();
        derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, s.titre);
        EXPECT_TRUE(s.fenetre->isVisible()) << s.fenetre->objectName().toStdString();
        EXPECT_EQ(Fenetres::active(), s.fenetre) << s.fenetre->objectName().toStdString();
        auRepos();
    }
    EXPECT_EQ(repondeur.boites.size(), 4);
    EXPECT_FALSE(existe(Journal::Fichier));
    // Lot A, completed; nothing of what the three windows showed.
    EXPECT_EQ(lit(lots).size(), 4 * 398);
    EXPECT_EQ(fiche(lots, 4, 398, 46), QByteArray("\x04\0\x04\0\x04\0Lot A", 11) + QByteArray(35, ' '));
    EXPECT_EQ(fiche(identites, 1, 1288), identite);
    EXPECT_EQ(lit(agenda), rappels);

    retapeEtEnregistre(saisies);
    EXPECT_EQ(repondeur.boites.size(), 4);
    EXPECT_EQ(lit(lots).size(), 5 * 398);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\MvtLots.fic")).size(), 5 * 398);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourLots.fic")), QByteArray("5\r\n"));
    EXPECT_EQ(fiche(lots, 5, 398, 46), QByteArray("\x05\0\x05\0\x05\0Lot B", 11) + QByteArray(35, ' '));
    EXPECT_EQ(fiche(identites, 1, 1288).mid(607, 15), QByteArray("F-S8           "));
    EXPECT_EQ(fiche(identites, 1, 1288).left(161), identite.left(161));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("4\r\n"));
    EXPECT_EQ(lit(agenda).size(), 4 * 274);
    EXPECT_EQ(fiche(agenda, 4, 274).mid(154, 120), QByteArray("Vaccins") + QByteArray(113, ' '));
}

// The same three windows, read while a save left waiting could not be completed (the one file it
// writes could not be), the waiting save completed by a read (the reminder entry activated) once
// that file can be written. Each refusal's box is a real one, answered by a click while the refused
// save still runs beneath it (the click names the window the box belongs to, here the reminder
// entry, active before): the refused window alone is loaded again once the box has closed, on screen
// and active, and the reminder entry is refused in its turn. Typed again and saved, each writes what
// was typed, once.
TEST_F(LecturesDepasseesDeFenetre, TroisFenetresRefuseesAvecLeursBoitesEnregistrentDeNouveau) {
    fermeDuJour();
    Fermes::animal(false);
    const QString lots = QStringLiteral("\\Identite\\Lots.fic");
    const QString identites = QStringLiteral("\\Identite\\Identites.fic");
    const QString agenda = QStringLiteral("\\Agendas\\Agenda.fic");
    const QByteArray identite = fiche(identites, 1, 1288);
    ASSERT_TRUE(Fichiers::creeDossier(Attente));
    ecrit(Journal::Fichier, Journal::encode({{Attente, -1, "x"}}));
    Journal::revoit();

    const std::vector<Saisie> saisies = troisFenetres();
    ASSERT_EQ(saisies.size(), 3u);
    auto& lot = Fenetres::get<PropAnimLots>();
    Fenetre* rappel = saisies[2].fenetre;
    for (const Saisie& s : saisies) {
        s.fenetre->activer();
        s.tape();
    }
    auRepos();
    ASSERT_TRUE(existe(Journal::Fichier));
    ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Identite/Attente.fic")).removeRecursively());
    auRepos();
    // The reminder entry, activated again, reads its lists: the waiting save is completed there.
    lot.activer();
    rappel->activer();
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_EQ(lit(Attente), QByteArray("x"));
    const QByteArray lotsAvant = lit(lots);
    const QByteArray rappels = lit(agenda);

    for (const Saisie& s : saisies) {
        const QPointer<QWidget> bouton = s.bouton();
        // Pressed from the program's event loop, as the farmer's click comes: the box runs a loop of
        // its own inside it, and the program is idle only once the press has returned.
        const BoiteReelle boite = repondALaBoite([](QMessageBox* b) { QTest::mouseClick(b->buttons().value(0), Qt::LeftButton); }, [&] {
            QEventLoop boucle;
            QTimer::singleShot(0, &boucle, [&] {
                appuie(bouton);
                boucle.quit();
            });
            boucle.exec();
        });
        EXPECT_TRUE(boite.vue) << s.fenetre->objectName().toStdString();
        EXPECT_FALSE(boite.sansReponse);
        EXPECT_EQ(boite.texte, QString(MessageModifie).replace(u'\r', u'\n'));
        laisseFiler();
        EXPECT_FALSE(bouton) << s.fenetre->objectName().toStdString();
        EXPECT_TRUE(s.fenetre->isVisible()) << s.fenetre->objectName().toStdString();
        EXPECT_EQ(Fenetres::active(), s.fenetre) << s.fenetre->objectName().toStdString();
        auRepos();
    }
    EXPECT_EQ(lit(lots), lotsAvant);
    EXPECT_EQ(fiche(identites, 1, 1288), identite);
    EXPECT_EQ(lit(agenda), rappels);

    retapeEtEnregistre(saisies);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(lots).size(), lotsAvant.size() + 398);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourLots.fic")), QByteArray("1\r\n"));
    EXPECT_EQ(fiche(lots, 1, 398, 46), QByteArray("\x01\0\x01\0\x01\0Lot B", 11) + QByteArray(35, ' '));
    EXPECT_EQ(fiche(identites, 1, 1288).mid(607, 15), QByteArray("F-S8           "));
    EXPECT_EQ(fiche(identites, 1, 1288).left(161), identite.left(161));
    EXPECT_EQ(lit(agenda).size(), rappels.size() + 274);
    EXPECT_EQ(lit(agenda).right(274).mid(154, 120), QByteArray("Vaccins") + QByteArray(113, ' '));
}

// Bella's birth sheet opened and filled while lot A's save waited on a full disk; the disk frees and
// the lot card's save completes it. "Enregistrement" on the sheet is refused at once, with its word,
// nothing written; the sheet, loaded again, on screen and active, records the litter once filled again.
TEST_F(LecturesDepasseesDeFenetre, LaFeuilleDeNaissanceRefuseeParUneCompletionLeDit) {
    fermeDuJour();
    Fermes::truie(*this);
    const QString lots = QStringLiteral("\\Identite\\Lots.fic");
    const Lots::Sejour sejour{QString(), QString(), QStringLiteral("01/01/2026"), QString(), QString()};
    for (const QString& nom : {u"Verraterie"_qs, u"Gestantes"_qs}) ASSERT_TRUE(Lots::creeLot(nom, sejour).ecriture.ok());
    ASSERT_EQ(lit(lots).size(), 3 * 398);
    auto& lot = F::ouvreFenetre<PropAnimLots>();
    Repro_Entrees* feuille = nullptr;
    {
        LimiteTaille plein(3 * 398);
        enregistreLotA(lot);
        if (HasFatalFailure()) return;
        feuille = &Fermes::feuilleNaissance(*this);
        auRepos();
    }
    auRepos();
    // The lot card saves again: its save completes lot A's, and is refused.
    lot.activer();
    tape(lot.Text1(), QStringLiteral("Lot B"));
    repondOK();
    appuie(lot.Command1());
    laisseFiler();
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    auRepos();
    EXPECT_FALSE(existe(Journal::Fichier));
    const qsizetype boites = repondeur.boites.size();
    const auto avant = fichiers();

    feuille->activer();
    const QPointer<QWidget> saisi = feuille->TextNb(2);
    repondOK();
    appuie(feuille->Command1());
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), boites + 1);
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QString());
    EXPECT_EQ(fichiers(), avant);
    // Loaded again from the files: what was typed is gone.
    EXPECT_TRUE(attends([&] { return !saisi && feuille->estChargee() && feuille->isVisible() && Fenetres::active() == feuille; }));
    auRepos();
    for (const auto& [i, n] : {std::pair{2, "6"}, std::pair{3, "5"}, std::pair{6, "16.5"}}) {
        tape(feuille->TextNb(i), QString::fromLatin1(n));
        quitteChamp(feuille->TextNb(i));
    }
    appuie(feuille->Command1());
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), boites + 1);
    EXPECT_FALSE(feuille->estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourIdentites.fic")), QByteArray("2\r\n"));
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288).mid(4, 20), QByteArray("FR12345_2009_00012  "));
}

// Bella picked in the health reminder window; meanwhile her identification corrected on her edit
// card, then NOUVELLE entered under her new number. "Enregistrer" is refused as changed (not as
// another animal's), nothing written; the window, loaded again, on screen and active, lists Bella as
// she now stands, her item picked. Her reminder would now be read as NOUVELLE's: refused so, the
// window left open. NOUVELLE picked, the reminder is written under the new number.
TEST_F(LecturesDepasseesDeFenetre, LeRappelRechargeGardeSonAnimal) {
    premierDemarrage();
    Fermes::truie(*this);
    const QString agenda = QStringLiteral("\\Agendas\\Agenda.fic");
    const QString numero = QStringLiteral("FR12345_2009_00098");
    auto* r = qobject_cast<SaisieRappel*>(ouvre(QStringLiteral("Sanitaire_Agenda")));
    ASSERT_NE(r, nullptr);
    QComboBox* animaux = r->Combo1(1);
    ASSERT_TRUE(choisit(animaux, QStringLiteral("FR12345_2009_00012")));
    tape(r->RichTextBox1(), QStringLiteral("Vaccin"));

    Fermes::corrigeSurLaCarte(*this, 1, numero);
    EnregistrementAnimal::NouvelAnimal nouvelle;
    nouvelle.identite.NumIdentification = numero;
    nouvelle.identite.Nom = QStringLiteral("NOUVELLE");
    nouvelle.entreeLot.CleAnimal = numero;
    nouvelle.viande.NumIdentification = numero;
    ASSERT_TRUE(EnregistrementAnimal::cree(nouvelle).ok());
    const QByteArray rappels = lit(agenda);
    auRepos();
    r->activer();
    laisseFiler();
    // The box still shows her as the farmer picked her.
    EXPECT_EQ(animaux->currentText(), QStringLiteral("FR12345_2009_00012"));
    repondOK();
    appuie(r->controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(agenda), rappels);
    ASSERT_TRUE(attends([r] { return r->estChargee() && r->isVisible() && Fenetres::active() == r; }));
    EXPECT_EQ(r->RichTextBox1()->toPlainText(), QString());
    animaux = r->Combo1(1);
    EXPECT_EQ(animaux->currentText(), numero);
    EXPECT_EQ(animaux->itemData(ListeDeroulante::choixDe(animaux), Qt::UserRole).toInt(), 1);

    auRepos();
    repondOK();
    appuie(r->controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    derniereBoite(QStringLiteral("Ce numéro appartient maintenant à un autre animal : rien n'a été enregistré."),
                  Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(agenda), rappels);
    EXPECT_TRUE(r->isVisible());

    auRepos();
    ASSERT_GE(animaux->findData(2, Qt::UserRole), 0);
    choisit(animaux, animaux->findData(2, Qt::UserRole));
    tape(r->RichTextBox1(), QStringLiteral("Vaccin"));
    appuie(r->controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_FALSE(r->estChargee());
    ASSERT_EQ(lit(agenda).size(), rappels.size() + 274);
    const QByteArray ecrit = lit(agenda).right(274);
    EXPECT_EQ(ecrit.mid(12, 20), QByteArray("Sanitaire").leftJustified(20, ' '));
    EXPECT_EQ(ecrit.mid(74, 40), numero.toLatin1().leftJustified(40, ' '));
    EXPECT_EQ(ecrit.mid(154, 120), QByteArray("Vaccin").leftJustified(120, ' '));
}
