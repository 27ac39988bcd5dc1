// The identification register: the herd grid and its filter, the layout settings, the caption
// clock and the module menu.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>

#include "app/Agenda.h"
#include "identification/Ident_Parametres.h"
#include "store/Chemins.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "support/Lisibilite.h"
#include "test_registre_troupeau.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ModeleGrille.h"

namespace {
const QColor Teinte(255, 255, 225);
const QColor Blanc(255, 255, 255);
const QColor Vert(0, 255, 0);
const QColor Rouge(255, 0, 0);
const QString Reglages = QStringLiteral("\\Propos\\Paramètres\\IdentParamètres.fic");

QStringList nums(std::initializer_list<int> l) {
    QStringList r;
    for (int n : l) r << QString::number(n);
    return r;
}
}  // namespace

TEST_F(Registre, GrilleDuTroupeauApresRecharge) {
    Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
    Identification& f = ouvre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE -  Registre d'Identification des animaux - Ferme du Val"));
    Grille* g = f.Grid1();
    // Newest first; the sow that left and the deleted animal are not listed; the group with an exit
    // code still counts 5 animals and stays.
    EXPECT_EQ(numeros(f), nums({7, 4, 3, 2, 1}));
    EXPECT_EQ(g->Cols(), 35);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 0);

    const QStringList entetes = {QString(), u"N° Identification"_qs, u"Bande"_qs, QString(), u"Sexe"_qs, u"Race"_qs,
                                 u"Catégorie"_qs, u"N° Mère"_qs, u"Nom Mère"_qs, u"Race Mère"_qs, u"N°Père"_qs, u"Nom Père"_qs,
                                 u"Race Père"_qs, u"Destination"_qs, u"Repro/Engr"_qs, u"Nb"_qs, u"Lot"_qs, u"Localisation 1"_qs,
                                 u"Site - Bâtiment"_qs, u"Entrée"_qs, u"Date Entrée"_qs, u"Origine"_qs, u"Observation"_qs,
                                 u"Naissance"_qs, u"Notification"_qs, u"Intervention"_qs, u"Observation"_qs, u"Age"_qs,
                                 u"Sortie"_qs, u"Date Sortie"_qs, u"Destination"_qs, u"Notification"_qs, u"Passeport"_qs,
                                 u"Observation"_qs, u"*"_qs};
    const int largeurs[35] = {0,    2000, 600, 0,    450, 2600, 1600, 2000, 0,   2600, 2000, 0,    2600, 1300, 0,    500,  1300, 0,
                              3000, 0,    1000, 1300, 1300, 1000, 0,   0,    0,   700,  0,    1300, 1300, 0,    0,    1300, 200};
    for (int c = 0; c < 35; ++c) {
        EXPECT_EQ(g->TextMatrix(0, c), entetes[c]) << c;
        EXPECT_EQ(g->ColWidth(c), largeurs[c]) << c;
        EXPECT_EQ(g->ColAlignment(c), Grille::GaucheCentre) << c;
    }

    // The sow, on the last row.
    const QStringList bella = {u"1"_qs, u"FR12345_2009_00012"_qs, QString(), QString(), u"F"_qs, u"11 Large White"_qs, u"Truies"_qs,
                               u"FR11111_2005_00001"_qs, u"Mama"_qs, u"33 Landrace Français"_qs, u"FR22222_2006_00002"_qs, u"Papa"_qs,
                               u"44 Piétrain"_qs, u"Repro"_qs, QString(), u"001"_qs, u"0001 Maternité"_qs, u"Ferme"_qs,
                               u"Site A - Bât 1"_qs, u"A  Entrée Achat"_qs, u"10/01/2025"_qs, u"Naisseur du Val"_qs,
                               u"Cochette achetée"_qs, u"01/06/2024"_qs, u"12/01/2025"_qs, QString(), QString(), u"21 mois"_qs,
                               QString(), QString(), QString(), QString(), QString(), QString(), u"*"_qs};
    for (int c = 0; c < 35; ++c) EXPECT_EQ(g->TextMatrix(5, c), bella[c]) << c;
    // The boar's notification date stays hidden while its flag is off; no photo, no star.
    EXPECT_EQ(g->TextMatrix(4, 24), QString());
    EXPECT_EQ(g->TextMatrix(4, 27), u"36 mois"_qs);
    EXPECT_EQ(g->TextMatrix(4, 34), QString());
    // The group: its rank, its destination, the empty birth date as stored, no age.
    EXPECT_EQ(g->TextMatrix(3, 2), u"001"_qs);
    EXPECT_EQ(g->TextMatrix(3, 3), QString());
    EXPECT_EQ(g->TextMatrix(3, 13), u"Engraissement"_qs);
    EXPECT_EQ(g->TextMatrix(3, 23), u"__/__/____"_qs);
    EXPECT_EQ(g->TextMatrix(3, 27), QString());
    EXPECT_EQ(g->TextMatrix(2, 2), u"002"_qs);
    EXPECT_EQ(g->TextMatrix(2, 27), u"13 jours"_qs);
    EXPECT_EQ(g->TextMatrix(1, 27), u"6 mois"_qs);

    // Even rows tinted, the others white; the current cell at row 1, column 1; the layout green.
    EXPECT_EQ(teintees(f), QList<int>({2, 4}));
    EXPECT_EQ(g->CellBackColor(1, 0), Blanc);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(couleurIndicateur(f), Vert);
    EXPECT_EQ(f.troupeau()->listeCourante(), std::vector<int>({1, 2, 3, 4, 7}));
}

TEST_F(Registre, FiltreDuTroupeauEtSortis) {
    Identification& f = ouvre();
    auto* reproducteurs = f.controle<QRadioButton>(u"Option1(1)"_qs);
    auto* engraissement = f.controle<QRadioButton>(u"Option1(2)"_qs);
    auto* sortis = f.controle<QCheckBox>(u"Check1"_qs);
    clique(reproducteurs);
    EXPECT_EQ(Module1.OptionTroupeau, 1);
    EXPECT_EQ(numeros(f), nums({4, 2, 1}));
    clique(sortis);
    EXPECT_EQ(Module1.OptionSortis, 1);
    EXPECT_EQ(numeros(f), nums({5, 4, 2, 1}));
    // The sow that left shows its exit.
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 28), u"B  Sortie Boucherie"_qs);
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 29), u"20/02/2026"_qs);
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 30), u"Abattoir Martin"_qs);
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 31), QString());  // the empty mask is no date
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 33), u"Réforme"_qs);
    clique(engraissement);
    EXPECT_EQ(numeros(f), nums({7, 3}));
    EXPECT_EQ(teintees(f), QList<int>({2}));

    // The filter outlives the window: it is shown again at the next opening.
    ASSERT_TRUE(f.decharger());
    Identification& g = ouvre();
    EXPECT_TRUE(g.controle<QRadioButton>(u"Option1(2)"_qs)->isChecked());
    EXPECT_TRUE(g.controle<QCheckBox>(u"Check1"_qs)->isChecked());
    EXPECT_EQ(numeros(g), nums({7, 3}));
    clique(g.controle<QRadioButton>(u"Option1(0)"_qs));
    EXPECT_EQ(numeros(g), nums({7, 5, 4, 3, 2, 1}));

    // A herd with no animal at all: the heading and one empty row, nothing tinted.
    clique(g.controle<QCheckBox>(u"Check1"_qs));
    Compteur::ecrit(Animaux::Identites.compteur, 0);
    g.Recharge();
    EXPECT_EQ(g.Grid1()->Rows(), 2);
    EXPECT_EQ(numeros(g), QStringList({QString()}));
    EXPECT_TRUE(teintees(g).isEmpty());
}

TEST_F(Registre, EnsembleDuTroupeau) {
    Identification& f = ouvre();
    clique(f.controle<QRadioButton>(u"Option1(1)"_qs));
    menu(f, 1, 5, u"MenuTitresEnsemble"_qs);
    // Every animal but the deleted one, whatever the filter, which stays as it was.
    EXPECT_EQ(numeros(f), nums({7, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Module1.OptionTroupeau, 1);
    EXPECT_EQ(teintees(f), QList<int>({1, 3, 5}));
    Grille* g = f.Grid1();
    EXPECT_EQ(g->TextMatrix(6, 2), u"000"_qs);
    EXPECT_EQ(g->TextMatrix(6, 3), u"Bella"_qs);
    EXPECT_EQ(g->TextMatrix(4, 3), u"012/006/006/000/000/000125.50"_qs);
    for (const auto& [c, l] : {std::pair{15, 600}, {18, 2600}, {19, 1300}, {24, 1000}, {25, 1300}, {31, 1000}, {32, 1000}})
        EXPECT_EQ(g->ColWidth(c), l) << c;
    // The next search examines the whole herd listed.
    EXPECT_EQ(f.troupeau()->listeCourante(), std::vector<int>({1, 2, 3, 4, 5, 7}));
}

TEST_F(Registre, ReglagesDesColonnesEtDetails) {
    // Column 5 hidden by the settings: width 0 and the indicator red.
    ecrit(Reglages, "1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\r\n");
    Identification& f = ouvre();
    Grille* g = f.Grid1();
    EXPECT_EQ(g->ColWidth(5), 0);
    EXPECT_EQ(couleurIndicateur(f), Rouge);
    // "Détails": the full layout, green; again: the settings' layout, red.
    auto* details = f.controle<QPushButton>(u"CommandDétails"_qs);
    clique(details);
    EXPECT_EQ(couleurIndicateur(f), Vert);
    EXPECT_EQ(g->ColWidth(5), 2600);
    EXPECT_EQ(g->ColWidth(2), 600);
    clique(details);
    EXPECT_EQ(couleurIndicateur(f), Rouge);
    EXPECT_EQ(g->ColWidth(5), 0);
    EXPECT_EQ(g->ColWidth(6), 1600);

    // The settings window: the boxes from the file; "Race" ticked again and "Catégorie" unticked.
    QAction* affichage = f.findChild<QAction*>(u"MenuAffichage"_qs);
    ASSERT_NE(affichage, nullptr);
    affichage->trigger();
    auto* p = static_cast<Ident_Parametres*>(Fenetres::trouve(Ident_Parametres::nom()));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), u"Tramivo - KESTRANE - Paramètres d'affichage d' Identité des animaux"_qs);
    EXPECT_EQ(p->Check(2)->text(), u"Année"_qs);
    EXPECT_EQ(p->Check(35)->text(), u"Voir les animaux sortis"_qs);
    EXPECT_FALSE(p->Check(5)->isChecked());
    EXPECT_FALSE(p->Check(35)->isChecked());
    EXPECT_TRUE(p->Check(6)->isChecked());
    clique(p->Check(5));
    clique(p->Check(6));
    clique(p->controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(lit(Reglages), "1,1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\r\n");
    EXPECT_FALSE(p->estChargee());
    // The register, active again, reloads with the new flags: red for the hidden column.
    EXPECT_EQ(Fenetres::active(), &f);
    EXPECT_EQ(g->ColWidth(6), 0);
    EXPECT_EQ(g->ColWidth(5), 2600);
    EXPECT_EQ(g->ColWidth(2), 600);
    EXPECT_EQ(couleurIndicateur(f), Rouge);

    // Every box ticked: green, and the reload that follows leaves it green.
    affichage->trigger();
    clique(p->Check(6));
    clique(p->Check(35));
    clique(p->controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(couleurIndicateur(f), Vert);
    f.Recharge();
    EXPECT_EQ(couleurIndicateur(f), Vert);
    EXPECT_EQ(g->ColWidth(6), 1600);
}

TEST_F(Registre, ReglagesNonInscriptibles) {
    // A folder in place of the settings file: it cannot be replaced.
    Identification& f = ouvre();
    const QString chemin = Chemins::chemin(Reglages);
    QFile::remove(chemin);
    ASSERT_TRUE(QDir().mkpath(chemin + u"/bloque"_qs));
    f.findChild<QAction*>(u"MenuAffichage"_qs)->trigger();
    auto* p = static_cast<Ident_Parametres*>(Fenetres::trouve(Ident_Parametres::nom()));
    ASSERT_NE(p, nullptr);
    clique(p->Check(5));
    repondOK();
    clique(p->controle<QPushButton>(u"Command1"_qs));
    ASSERT_FALSE(repondeur.boites.isEmpty());
    EXPECT_EQ(repondeur.boites.last().texte, u"Enregistrement impossible : \\Propos\\Paramètres\\IdentParamètres.fic"_qs);
    EXPECT_EQ(repondeur.boites.last().style, Messages::BoutonOK | Messages::IconeCritique);
    // The window stays open with its boxes; the register keeps its layout.
    EXPECT_TRUE(p->estChargee());
    EXPECT_FALSE(p->Check(5)->isChecked());
    EXPECT_EQ(f.Grid1()->ColWidth(5), 2600);
    EXPECT_EQ(couleurIndicateur(f), Vert);
}

TEST_F(Registre, ReglagesAbsentsOuCourts) {
    // A short file, then none: every column shown.
    ecrit(Reglages, "1,0,1\r\n");
    Identification& f = ouvre();
    EXPECT_EQ(f.Grid1()->ColWidth(2), 0);
    EXPECT_EQ(f.Grid1()->ColWidth(5), 2600);
    ASSERT_TRUE(Fichiers::supprime(Reglages));
    clique(f.controle<QPushButton>(u"CommandDétails"_qs));  // red to green
    f.Recharge();
    EXPECT_EQ(f.Grid1()->ColWidth(2), 600);
    EXPECT_EQ(couleurIndicateur(f), Vert);
}

TEST_F(Registre, DoubleClicEtAnimalCourant) {
    Identification& f = ouvre();
    Module1.NumFicheAnimal = 9;
    // The litter: its number, identification and rank become the current animal.
    doubleClic(f, 2, 5);
    EXPECT_EQ(f.ColonneChoisie(), 5);
    EXPECT_EQ(Module1.NumFicheAnimal, 4);
    EXPECT_EQ(Module1.NumIdentCourant, u"FR12345_2009_00012"_qs);
    EXPECT_EQ(Module1.BandeAnimal, 2);
    EXPECT_EQ(f.Grid1()->Col(), 29);
    EXPECT_TRUE(f.MenuFlot()->isVisible());
    f.MenuFlot()->hide();

    // A row without an animal opens nothing; the column is still taken.
    Compteur::ecrit(Animaux::Identites.compteur, 0);
    f.Recharge();
    doubleClic(f, 1, 7);
    EXPECT_EQ(f.ColonneChoisie(), 7);
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
    EXPECT_EQ(Module1.BandeAnimal, 0);
    EXPECT_FALSE(f.MenuFlot()->isVisible());

    // "Entrée Reproducteur" forgets the current animal.
    Module1.NumFicheAnimal = 4;
    f.findChild<QAction*>(u"MenuEntrée"_qs)->trigger();
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
}

TEST_F(Registre, LegendeHorlogeEtMenuModules) {
    Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
    Identification& f = ouvre();
    EXPECT_EQ(f.JourSemaine(), u"Sam"_qs);
    f.HorlogeTitre();
    EXPECT_TRUE(f.windowTitle().startsWith(
        u"Tramivo - KESTRANE - Registre d'Identification des animaux  -  Samedi   14/03/2026 10:00:"_qs))
        << f.windowTitle().toStdString();
    EXPECT_TRUE(f.windowTitle().endsWith(u" - Ferme du Val"_qs));

    // Its own module item closes the register; the current animal is forgotten.
    Module1.NumFicheAnimal = 3;
    f.findChild<QAction*>(u"MenuIdentification"_qs)->trigger();
    laisseFiler();
    EXPECT_FALSE(f.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
}

namespace {
// The program's window of that name.
Fenetre& fenetre(const char16_t* nom) {
    Fenetre* f = Fenetres::parNom(QString::fromUtf16(nom));
    if (!f) ADD_FAILURE() << "no window " << QString::fromUtf16(nom).toStdString();
    return *f;
}
}  // namespace

TEST_F(Registre, FichesCarrieresEtFenetresLiees) {
    Fenetre& fiche = fenetre(u"Ident_Entrées_Cons");
    Fenetre& portee = fenetre(u"Repro_Entrées_Cons");
    Fenetre& carriere = fenetre(u"Carrières");
    Fenetre& carrierePortee = fenetre(u"CarrièresPortée");
    Fenetre& entree = fenetre(u"Ident_Entrées");
    Fenetre& agenda = fenetre(u"Ident_Agenda");
    Fenetre& calcul = fenetre(u"Calcul");
    Identification& f = ouvre();

    // "Fiche" of the sow closes an open entry card, then shows its edit card; of the litter, the
    // litter record.
    entree.charger();
    menu(f, ligneDe(f, 1), 1, u"MenuFlotConsEntrée"_qs);
    EXPECT_FALSE(entree.estChargee());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    f.activer();
    menu(f, ligneDe(f, 4), 1, u"MenuFlotConsEntrée"_qs);
    EXPECT_TRUE(portee.isVisible());
    f.activer();
    menu(f, ligneDe(f, 1), 1, u"MenuFlotConsCarrière"_qs);
    EXPECT_TRUE(carriere.isVisible());
    EXPECT_FALSE(carrierePortee.isVisible());
    f.activer();
    menu(f, ligneDe(f, 3), 1, u"MenuFlotConsCarrière"_qs);
    EXPECT_TRUE(carrierePortee.isVisible());

    // The register's closing unloads its cards and its agenda window, not the calculator.
    agenda.afficher();
    calcul.afficher();
    ASSERT_TRUE(f.decharger());
    EXPECT_FALSE(agenda.estChargee());
    EXPECT_FALSE(fiche.estChargee());
    EXPECT_FALSE(portee.estChargee());
    EXPECT_TRUE(calcul.estChargee());
    EXPECT_TRUE(carriere.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
}

TEST_F(Registre, DoubleClicALaSouris) {
    Identification& f = ouvre();
    Grille* g = f.Grid1();
    const QRect r = g->visualRect(g->modele()->index(3, 5));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(f.ColonneChoisie(), 5);
    EXPECT_EQ(Module1.NumFicheAnimal, 3);
    EXPECT_EQ(Module1.BandeAnimal, 1);
    ASSERT_TRUE(f.MenuFlot()->isVisible());
    choisit(f, u"MenuTitresTriMoins"_qs);
    EXPECT_FALSE(f.MenuFlot()->isVisible());
    EXPECT_EQ(numeros(f), nums({2, 3, 1, 7, 4}));  // equal breeds keep their order
}

TEST_F(Registre, OuvertDepuisLaFenetrePrincipale) {
    Agenda& a = Fenetres::get<Agenda>();
    a.charger();
    ASSERT_FALSE(a.demarrageEchoue());
    a.afficher();
    a.findChild<QAction*>(u"MenuIdentification"_qs)->trigger();
    auto* f = static_cast<Identification*>(Fenetres::trouve(Identification::nom()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Fenetres::active(), f);
    // The working date of the main window's start; the herd listed.
    EXPECT_EQ(numeros(*f), nums({7, 4, 3, 2, 1}));
    // Closed, the main window is active again.
    f->findChild<QAction*>(u"MenuFermer"_qs)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->estChargee(); }));
    EXPECT_EQ(Fenetres::active(), &a);
}

// The register's read starts as it loads, beside the building of the window: an animal written
// meanwhile, by an event that runs before the register's first reload (a card closing), is listed.
TEST_F(Registre, EcritureFaitePendantLOuvertureListee) {
    QMetaObject::invokeMethod(
        qApp, [] { cree(animal(QStringLiteral("FR12345_2011_00099"), 0, QStringLiteral("Rosa"), 0)); }, Qt::QueuedConnection);
    Identification& f = ouvre();
    EXPECT_EQ(numeros(f), nums({8, 7, 4, 3, 2, 1}));
    EXPECT_EQ(f.Grid1()->TextMatrix(1, 1), u"FR12345_2011_00099"_qs);
}

// A large herd (read in parts side by side): every animal on its own row, newest first, with its
// own identification, lot and mother; the deleted ones and the one that left (on either side of
// the herd's middle) not listed.
namespace {
constexpr int Nombre = 5001;
const QSet<int> Absents = {2500, 2501, 2502, 9, 4999};
QString ident(int n) { return QStringLiteral("FR%1_2020_%2").arg(n % 97, 5, 10, QChar(u'0')).arg(n, 5, 10, QChar(u'0')); }
}  // namespace

void Registre::grandTroupeau() {
    const QSet<int>& absents = Absents;
    QByteArray identites, geneas, sorties;
    for (int n = 1; n <= Nombre; ++n) {
        Animal a = animal(ident(n), 0, QStringLiteral("Truie %1").arg(n), 0);
        a.i.NumFiche = a.g.NumFiche = a.s.NumFiche = int16_t(n);
        a.i.Lot = QStringLiteral("%1 Lot").arg(n % 40, 4, 10, QChar(u'0'));
        a.g.Mere.NumIdentification = QStringLiteral("M%1").arg(n);
        if (n == 2501) a.i.CodeSortie = QStringLiteral("B");
        else if (absents.contains(n)) a.i.NumIdentification.marqueSupprime();
        identites.append(reinterpret_cast<const char*>(&a.i), FicheIdentite::Longueur);
        geneas.append(reinterpret_cast<const char*>(&a.g), FicheGenea::Longueur);
        sorties.append(reinterpret_cast<const char*>(&a.s), FicheSortie::Longueur);
    }
    ecrit(u"\\Identite\\Identites.fic"_qs, identites);
    ecrit(u"\\Identite\\Généa.fic"_qs, geneas);
    ecrit(u"\\Identite\\Sorties.fic"_qs, sorties);
    ecrit(u"\\Identite\\CourIdentites.fic"_qs, QByteArray::number(Nombre) + "\r\n");
}

TEST_F(Registre, GrandTroupeauChaqueAnimalASaLigne) {
    const QSet<int>& absents = Absents;
    grandTroupeau();
    Identification& f = ouvre();
    Grille* g = f.Grid1();
    ASSERT_EQ(g->Rows() - 1, Nombre - absents.size());
    int ligne = 1;
    for (int n = Nombre; n >= 1; --n) {
        if (absents.contains(n)) continue;
        ASSERT_EQ(g->TextMatrix(ligne, 0), QString::number(n)) << ligne;
        EXPECT_EQ(g->TextMatrix(ligne, 1), ident(n)) << n;
        EXPECT_EQ(g->TextMatrix(ligne, 7), QStringLiteral("M%1").arg(n)) << n;
        EXPECT_EQ(g->TextMatrix(ligne, 16), QStringLiteral("%1 Lot").arg(n % 40, 4, 10, QChar(u'0'))) << n;
        ++ligne;
    }

    // Read again, into the buffers the first read handed on: the same rows, no more. A search
    // reaches the members of an animal read by a later part.
    f.Recharge(false);
    ASSERT_EQ(g->Rows() - 1, Nombre - absents.size());
    EXPECT_EQ(g->TextMatrix(1, 1), ident(Nombre));
    EXPECT_EQ(g->TextMatrix(2500, 1), ident(2498));
    EXPECT_EQ(g->TextMatrix(g->Rows() - 1, 1), ident(1));
    const QString cherchee = ident(4800);
    EXPECT_EQ(f.troupeau()->cherche(1, {cherchee, [&](const QStringList& v) { return v.contains(cherchee); }}), 1);
    EXPECT_EQ(g->TextMatrix(1, 1), cherchee);
    EXPECT_EQ(g->TextMatrix(1, 7), u"M4800"_qs);
}

TEST_F(Registre, EntetesEtAgesTiennentDansLeursColonnes) {
    Identification& f = ouvre();
    Grille* g = f.Grid1();
    EXPECT_TRUE(Lisibilite::entetesEntieres(g));
    EXPECT_TRUE(Lisibilite::agesEntiers(g, 27));
}

// A large herd read while a save is left waiting (animal 4800's identification corrected), whose
// first completion fails (a busy disk) and the next one is made: the save is completed before the
// herd's parts are read, and her row shows her as the save left her.
TEST_F(Registre, GrandTroupeauLuApresLaSauvegardeEnAttente) {
    grandTroupeau();
    FicheIdentite corrigee{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 4800, corrigee));
    corrigee.NumIdentification = QStringLiteral("FR00099_2020_99999");
    ecrit(Journal::Fichier, Journal::encode({{Animaux::Identites.fichier, qint64(4799) * FicheIdentite::Longueur,
                                              QByteArray(reinterpret_cast<const char*>(&corrigee), sizeof corrigee)}}));
    Journal::revoit();
    Fichiers::essai.echec = Fichiers::essai.faites;
    Identification& f = ouvre();
    Fichiers::essai = {};
    EXPECT_FALSE(existe(Journal::Fichier));
    const qsizetype ligne = numeros(f).indexOf(u"4800"_qs);
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(f.Grid1()->TextMatrix(int(ligne) + 1, 1), u"FR00099_2020_99999"_qs);
}
