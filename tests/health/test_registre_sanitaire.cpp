// The health register: the acts of its date range, "Ensemble du Troupeau", the display flags and
// "Détails", the caption clock, the double-click on an act, and the list of animals of the next
// intervention filled by the herd picker.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "BancSanitaire.h"
#include "app/Agenda.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Batiments.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "store/Fichiers.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"
#include "support/Lisibilite.h"

namespace {
const QString Actes = QStringLiteral("\\Sanitaire\\Medic.fic");
const QString CourMedic = QStringLiteral("\\Sanitaire\\CourMedic.fic");

class RegistreSanitaire : public TroupeauSoins {
protected:
    void SetUp() override {
        TroupeauSoins::SetUp();
        QByteArray f;
        f += ficheActe(1, {.animal = 1, .ident = u"FR12345"_qs, .nom = u"Rosette"_qs, .lot = u"0001 Maternité"_qs,
                           .date = u"14/03/2026"_qs, .intervenant = u"Dr Martin"_qs, .objet = u"Diarrhée"_qs,
                           .ordonnance = u"15"_qs, .cout = u"12.5"_qs, .analyses = u"Coproscopie"_qs, .observation = u"Suivre"_qs,
                           .debut = u"14/03/2026"_qs, .fin = u"17/03/2026"_qs, .rappel = u"Oui"_qs, .lait = u"2"_qs,
                           .viande = u"28"_qs, .traites = u"4"_qs});
        f += acteSupprime();
        // One day before the start of the range.
        f += ficheActe(3, {.animal = 2, .ident = u"LOT2026"_qs, .bande = 3, .date = u"14/03/2025"_qs, .objet = u"Vaccin"_qs});
        // On the start of the range; a prescription number that begins with a letter; blank analyses.
        f += ficheActe(4, {.animal = 2, .ident = u"LOT2026"_qs, .bande = 3, .date = u"15/03/2025"_qs, .objet = u"Vaccin"_qs,
                           .ordonnance = u"A12"_qs, .analyses = u"   "_qs});
        // One day after the end of the range, and a blank date.
        f += ficheActe(5, {.animal = 1, .ident = u"FR12345"_qs, .date = u"15/03/2026"_qs, .objet = u"Plaie"_qs});
        f += ficheActe(6, {.animal = 1, .ident = u"FR12345"_qs, .objet = u"Boîterie"_qs});
        ecrit(Actes, f);
        ecrit(CourMedic, "6\r\n");
    }

    Sanitaire& ouvreRegistre() {
        Sanitaire& r = ouvre<Sanitaire>();
        EXPECT_TRUE(r.isVisible());
        return r;
    }
    static QColor indicateur(Sanitaire& r) { return r.Label0()->palette().color(QPalette::Window); }
};
}  // namespace

// The acts file gone while its counter still counts six acts: said when the register opens, which
// lists nothing.
TEST_F(RegistreSanitaire, FichierDesActesDisparu) {
    ASSERT_TRUE(Fichiers::supprime(Actes));
    repondOK();
    Sanitaire& r = ouvreRegistre();
    derniereBoite(u"Fichier illisible : \\Sanitaire\\Medic.fic"_qs, Messages::BoutonOK | Messages::IconeCritique, QString());
    EXPECT_EQ(colonne(r.Grid1(), 0), QStringList(QString()));
}

TEST_F(RegistreSanitaire, ListeLesActesDeLaPeriodeLePlusRecentEnTete) {
    Module1.DateJour = u"01/01/2020"_qs;
    Sanitaire& r = ouvreRegistre();
    EXPECT_EQ(r.Caption(), u"Tramivo - KESTRANE - Interventions sanitaires - Ferme du Val"_qs);
    // The load sets the working date to today and the range to the 364 days before it.
    EXPECT_EQ(QString(Module1.DateJour), u"14/03/2026"_qs);
    EXPECT_EQ(r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->text(), u"15/03/2025"_qs);
    EXPECT_EQ(r.controle<ChampDateMasque>(u"MaskEdBoxDate(3)"_qs)->text(), u"14/03/2026"_qs);
    Grille* g = r.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"4"_qs, u"1"_qs}));
    EXPECT_EQ(ligne(g, 2), QStringList({u"1"_qs, u"1"_qs, u"FR12345"_qs, QString(), u"Rosette"_qs, u"0001 Maternité"_qs,
                                        u"14/03/2026"_qs, u"Diarrhée"_qs, u"Oui"_qs, u"Oui"_qs, u"Suivre"_qs, u"14/03/2026"_qs,
                                        u"17/03/2026"_qs, u"Oui"_qs, u"2"_qs, u"4"_qs, u"28"_qs, u"Dr Martin"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 3), u"3"_qs);
    EXPECT_EQ(g->TextMatrix(1, 8), u"Non"_qs);
    // Any prescription number, whatever it begins with.
    EXPECT_EQ(g->TextMatrix(1, 9), u"Oui"_qs);
    const QStringList titres = {QString(), QString(), u"N° Identification"_qs, u"Bande"_qs, u"Nom"_qs, u"Lot"_qs, u"Date Inter"_qs,
                                u"Objet"_qs, u"An"_qs, u"Ord"_qs, u"Obs"_qs, u"Début"_qs, u"Fin"_qs, u"Rappel"_qs, u"Lait"_qs,
                                u"Traites"_qs, u"Viande"_qs, u"Nom Inter"_qs};
    EXPECT_EQ(ligne(g, 0), titres);
    const int largeurs[18] = {0, 0, 2000, 600, 0, 2000, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 0, 0, 500, 1900};
    for (int c = 0; c < 18; ++c) EXPECT_EQ(g->ColWidth(c), largeurs[c]) << c;
    EXPECT_TRUE(Lisibilite::entetesEntieres(g));
    EXPECT_EQ(g->CellBackColor(1, 5), QColor(255, 255, 225));
    EXPECT_NE(g->CellBackColor(2, 5), QColor(255, 255, 225));
    EXPECT_EQ(indicateur(r), QColor(0, 255, 0));
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);

    // The caption clock: the day name worked out at load, the date and time, the farm identity.
    r.HorlogeTitre();
    EXPECT_TRUE(r.Caption().startsWith(u"Tramivo - KESTRANE - Registre sanitaire -  Samedi   14/03/2026 09:"_qs)) << r.Caption().toStdString();
    EXPECT_TRUE(r.Caption().endsWith(u" - Ferme du Val"_qs));

    // An act saved meanwhile shows when the register becomes active again.
    QByteArray f = lit(Actes);
    f += ficheActe(7, {.animal = 1, .ident = u"FR12345"_qs, .date = u"01/03/2026"_qs, .objet = u"Rouget"_qs});
    ecrit(Actes, f);
    ecrit(CourMedic, "7\r\n");
    Sanitaire_Batiments& b = ouvre<Sanitaire_Batiments>();
    b.activer();
    r.activer();
    EXPECT_EQ(colonne(g, 0), QStringList({u"7"_qs, u"4"_qs, u"1"_qs}));
    b.decharger();

    // An empty "Du" box lists nothing at the next reload; an empty "au" box has no upper bound.
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->vide();
    r.Recharge();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QString());
    EXPECT_EQ(g->CellBackColor(1, 5), QColor(255, 255, 225));
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->setText(u"15/03/2025"_qs);
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(3)"_qs)->vide();
    r.Recharge();
    EXPECT_EQ(colonne(g, 0), QStringList({u"7"_qs, u"5"_qs, u"4"_qs, u"1"_qs}));
}

TEST_F(RegistreSanitaire, EnsembleDuTroupeauDoubleClicEtMenus) {
    Sanitaire& r = ouvreRegistre();
    Grille* g = r.Grid1();
    // A double-click on act 1, in the column "Objet": its number in the working state, the cell
    // dark blue, the dependent windows closed, the menu shown.
    Sanitaire_ListeTroupeau& t = ouvre<Sanitaire_ListeTroupeau>();
    r.activer();
    doubleClique(g, 2, 7);
    EXPECT_EQ(Module1.NumFicheMedic, 1);
    EXPECT_EQ(r.ColonneChoisie(), 7);
    EXPECT_EQ(g->CellBackColor(2, 7), QColor(0, 0, 100));
    EXPECT_EQ(g->CellForeColor(2, 7), QColor(255, 255, 255));
    EXPECT_FALSE(t.estChargee());
    ASSERT_TRUE(r.MenuFlot()->isVisible());
    QStringList elements;
    for (QAction* a : r.MenuFlot()->actions()) elements << (a->isSeparator() ? u"-"_qs : a->text());
    EXPECT_EQ(elements, QStringList({u"Voir la Fiche complète"_qs, u"-"_qs, u"Effacer l'enregistrement"_qs, u"-"_qs,
                                     u"Tri croissant"_qs, u"Tri décroissant"_qs, u"-"_qs, u"Recherche"_qs, u"-"_qs,
                                     u"Ensemble du Troupeau"_qs}));

    // "Ensemble du Troupeau": every act, the blank date too; the rank as a plain number; no
    // intervening party.
    r.MenuFlot()->findChild<QAction*>(u"MenuFlotEnsemble"_qs)->trigger();
    EXPECT_EQ(colonne(g, 0), QStringList({u"6"_qs, u"5"_qs, u"4"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(g->TextMatrix(5, 3), u"0"_qs);
    EXPECT_EQ(g->TextMatrix(4, 3), u"3"_qs);
    EXPECT_EQ(g->TextMatrix(0, 17), QString());
    EXPECT_EQ(g->TextMatrix(5, 17), QString());
    EXPECT_EQ(g->ColWidth(3), 500);
    EXPECT_EQ(g->ColWidth(5), 1700);

    // An empty row: nothing chosen, no menu.
    r.MenuFlot()->hide();
    r.Recharge();
    ecrit(CourMedic, "0\r\n");
    r.Recharge();
    doubleClique(g, 1, 7);
    EXPECT_EQ(Module1.NumFicheMedic, 0);
    EXPECT_FALSE(r.MenuFlot()->isVisible());

    // "Bâtiments" opens the building register; "Sanitaire" of the module menu closes the register.
    ASSERT_TRUE(declenche(&r, u"MenuBâtiments"_qs));
    EXPECT_TRUE(Fenetres::get<Sanitaire_Batiments>().isVisible());
    ASSERT_TRUE(declenche(&r, u"MenuSanitaire"_qs));
    EXPECT_TRUE(attends([&] { return !r.estChargee(); }));
    // The register's closing closes the building register.
    EXPECT_FALSE(Fenetres::get<Sanitaire_Batiments>().estChargee());
}

TEST_F(RegistreSanitaire, ReglagesEtDetails) {
    // Flag 16 (column 17) and flag 5 (column 6) off.
    ecrit(u"\\Propos\\Paramètres\\SanitaireParamètres.fic"_qs, "1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,0\r\n");
    Sanitaire& r = ouvreRegistre();
    Grille* g = r.Grid1();
    EXPECT_EQ(g->ColWidth(17), 0);
    EXPECT_EQ(g->ColWidth(6), 0);
    EXPECT_EQ(g->ColWidth(5), 2000);
    EXPECT_EQ(indicateur(r), QColor(255, 0, 0));
    // "Détails" on red: every column 2 to 17 shown, the hidden name and milk columns included.
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    EXPECT_EQ(indicateur(r), QColor(0, 255, 0));
    const int pleines[18] = {0, 0, 1300, 500, 1700, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, 1300};
    for (int c = 0; c < 18; ++c) EXPECT_EQ(g->ColWidth(c), pleines[c]) << c;
    // Again: the flagged columns hidden, the others as they stand.
    clique(r.controle<QPushButton>(u"CommandDétails"_qs));
    EXPECT_EQ(indicateur(r), QColor(255, 0, 0));
    EXPECT_EQ(g->ColWidth(17), 0);
    EXPECT_EQ(g->ColWidth(6), 0);
    EXPECT_EQ(g->ColWidth(14), 500);
    // A reload lays the register out again.
    r.Recharge();
    EXPECT_EQ(g->ColWidth(14), 0);
    EXPECT_EQ(g->ColWidth(4), 0);
}

TEST_F(RegistreSanitaire, ElevagePuisChoixDesAnimaux) {
    QByteArray f = lit(Actes);
    f += ficheActe(7, {.animal = 2, .ident = u"LOT2026"_qs, .bande = 3, .date = u"01/01/2026"_qs, .objet = u"Diarrhée"_qs,
                       .ordonnance = u"B7"_qs, .observation = u"Revoir"_qs, .fin = u"05/01/2026"_qs, .rappel = u"Non"_qs});
    ecrit(Actes, f);
    ecrit(CourMedic, "7\r\n");
    Sanitaire& r = ouvreRegistre();
    Grille* liste = r.Grid2();
    EXPECT_EQ(r.controle<QLabel>(u"Label3"_qs)->text(), u"Nouvelle intervention - Animaux concernés :"_qs);
    EXPECT_EQ(liste->Rows(), 2);
    EXPECT_EQ(liste->ColWidth(7), 0);
    EXPECT_EQ(liste->TextMatrix(0, 12), u"Fin Trait."_qs);

    // "Reproducteurs" and "Sortis" only set the working state, which the picker reads.
    clique(r.controle<QRadioButton>(u"Option1(1)"_qs));
    EXPECT_EQ(Module1.OptionTroupeau, 1);
    EXPECT_EQ(colonne(r.Grid1(), 0), QStringList({u"7"_qs, u"4"_qs, u"1"_qs}));
    clique(r.controle<QPushButton>(u"Command0"_qs));
    auto& t = Fenetres::get<Sanitaire_ListeTroupeau>();
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(t.Caption(), u"Tramivo - KESTRANE - Liste des animaux de l'exploitation - Ferme du Val"_qs);
    EXPECT_EQ(liste->ColWidth(7), 1300);
    Grille* g = t.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs}));
    clique(r.controle<QRadioButton>(u"Option1(0)"_qs));
    clique(r.controle<QCheckBox>(u"Check1"_qs));
    t.MenuFlot()->findChild<QAction*>(u"MenuEnsemble"_qs)->trigger();
    EXPECT_EQ(colonne(g, 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    clique(r.controle<QCheckBox>(u"Check1"_qs));
    t.RemplitListeTroupeau();
    EXPECT_EQ(colonne(g, 0), QStringList({u"2"_qs, u"1"_qs}));
    // The group with its latest act (7, not 3 or 4); the prescription number kept whole.
    EXPECT_EQ(ligne(g, 1), QStringList({u"2"_qs, u"7"_qs, u"LOT2026"_qs, u"003"_qs, u"12 porcelets"_qs, u"0002 Post-sevrage"_qs,
                                        u"Porcelets"_qs, u"0"_qs, u"01/01/2026"_qs, u"Diarrhée"_qs, u"B7                  "_qs,
                                        u"Revoir"_qs, u"05/01/2026"_qs, u"Non"_qs}));
    EXPECT_EQ(g->TextMatrix(2, 1), u"6"_qs);
    EXPECT_EQ(g->TextMatrix(2, 8), QString());
    EXPECT_EQ(g->TextMatrix(0, 4), u"Ordre"_qs);
    EXPECT_EQ(g->CellBackColor(1, 2), QColor(255, 255, 225));

    // A right-click with the header row selected copies nothing.
    g->setRow(0);
    cliqueDroit(g, 1, 2);
    EXPECT_EQ(liste->TextMatrix(1, 0), QString());
    // An upward selection from the sow to the group: both, in ascending order, into row 1 and a
    // new row; picked again, nothing is added.
    g->setRow(2);
    g->setRowSel(1);
    cliqueDroit(g, 1, 2);
    EXPECT_EQ(colonne(liste, 0), QStringList({u"2"_qs, u"1"_qs}));
    EXPECT_EQ(ligne(liste, 1), ligne(g, 1));
    EXPECT_EQ(liste->Row(), 2);
    EXPECT_EQ(liste->CellBackColor(1, 3), QColor(255, 255, 225));
    EXPECT_EQ(liste->CellBackColor(2, 3), QColor(255, 255, 255));
    g->setRow(1);
    cliqueDroit(g, 1, 2);
    EXPECT_EQ(colonne(liste, 0), QStringList({u"2"_qs, u"1"_qs}));
    EXPECT_TRUE(t.isVisible());

    // Delete on row 1 while another animal is listed takes it out; on the last one, empties it.
    liste->setFocus();
    choisitLigne(liste, 1, 2);
    touche(liste, Qt::Key_Delete);
    EXPECT_EQ(colonne(liste, 0), QStringList({u"1"_qs}));
    touche(liste, Qt::Key_A);
    EXPECT_EQ(colonne(liste, 0), QStringList({u"1"_qs}));
    choisitLigne(liste, 1, 2);
    touche(liste, Qt::Key_Backspace);
    EXPECT_EQ(liste->Rows(), 2);
    EXPECT_EQ(ligne(liste, 1), QStringList(QList<QString>(14)));
    // A right-click without an animal in row 1 opens nothing; "Elevage" empties the list again.
    cliqueDroit(liste, 1, 2);
    EXPECT_EQ(Fenetres::trouve(u"Sanitaire_Interventions"_qs), nullptr);
    EXPECT_TRUE(t.isVisible());
}

TEST_F(RegistreSanitaire, LeMenuPrincipalOuvreLeRegistre) {
    Agenda& a = demarre();
    ASSERT_TRUE(declenche(&a, u"MenuSanitaire"_qs));
    EXPECT_TRUE(attends([] { return Fenetres::get<Sanitaire>().isVisible(); }));
}

TEST_F(RegistreSanitaire, RecherchesEtTrisDuTroupeau) {
    Sanitaire& r = ouvre<Sanitaire>();
    clique(r.controle<QCheckBox>(u"Check1"_qs));
    clique(r.controle<QPushButton>(u"Command0"_qs));
    auto& t = Fenetres::get<Sanitaire_ListeTroupeau>();
    Grille* g = t.Grid1();
    ASSERT_EQ(colonne(g, 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    auto menu = [&](int l, int c, const QString& element) {
        t.activer();
        doubleClique(g, l, c);
        ASSERT_TRUE(t.MenuFlot()->isVisible());
        t.MenuFlot()->findChild<QAction*>(element)->trigger();
    };
    // An object any of the animal's acts carries: the sow's first act, not its last.
    menu(1, 9, u"MenuFlotRecherche2"_qs);
    QGroupBox* cadre = t.cadres()->FrameRecherche(3);
    ASSERT_NE(cadre, nullptr);
    ASSERT_TRUE(cadre->isVisible());
    tape(cadre->findChild<QLineEdit*>(u"Text(3)"_qs), u"Diarrhée"_qs);
    clique(cadre->findChild<QPushButton*>(u"CommandChercher(3)"_qs));
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs}));
    EXPECT_EQ(g->TextMatrix(1, 9), u"Boîterie"_qs);
    EXPECT_EQ(g->ColWidth(4), 700);
    // Nothing found: the message, then the whole herd again.
    menu(1, 9, u"MenuFlotRecherche2"_qs);
    cadre->findChild<QLineEdit*>(u"Text(3)"_qs)->setText(u"Rouget"_qs);
    repondOK();
    clique(cadre->findChild<QPushButton*>(u"CommandChercher(3)"_qs));
    EXPECT_EQ(repondeur.boites.last().texte, u"Rouget\r Rien en fichier pour cette période"_qs);
    EXPECT_EQ(colonne(g, 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    // The sorts, both ways.
    menu(1, 2, u"MenuFlotTriPlus2"_qs);
    EXPECT_EQ(colonne(g, 2), QStringList({u"FR12345"_qs, u"FR99999"_qs, u"LOT2026"_qs}));
    menu(1, 2, u"MenuFlotTriMoins2"_qs);
    EXPECT_EQ(colonne(g, 2), QStringList({u"LOT2026"_qs, u"FR99999"_qs, u"FR12345"_qs}));
}

namespace {
// The widths of the lot grid of a window's lot search, opened on its "Lot" column.
QList<int> largeursLots(CadresRecherche* cadres) {
    cadres->OuvreRecherche(5);
    QList<int> l;
    if (QGroupBox* f = cadres->FrameRecherche(10))
        if (auto* g = f->findChild<Grille*>(u"Grid10"_qs))
            for (int c = 0; c < g->Cols(); ++c) l << g->ColWidth(c);
    return l;
}

TEST_F(RegistreSanitaire, CadresDeRechercheASesPlaces) {
    Sanitaire& r = ouvreRegistre();
    const struct {
        int k;
        QRect place;  // twips
    } cadres[] = {{1, {2520, 600, 3855, 975}}, {2, {1320, 2520, 3855, 975}}, {3, {1560, 3360, 4815, 975}},
                  {5, {5880, 1080, 2895, 4215}}, {8, {7080, 1560, 4575, 1455}}, {10, {1800, 2160, 11295, 3975}}};
    for (const auto& c : cadres) {
        QGroupBox* f = r.cadres()->FrameRecherche(c.k);
        ASSERT_NE(f, nullptr) << c.k;
        EXPECT_EQ(f->geometry(), QRect(c.place.x() / 15, c.place.y() / 15, c.place.width() / 15, c.place.height() / 15)) << c.k;
    }
    EXPECT_EQ(largeursLots(r.cadres()), QList<int>({0, 500, 2000, 0, 2000, 1000, 1000, 2000}));

    // The herd picker's lots show their first location too.
    auto& t = ouvre<Sanitaire_ListeTroupeau>();
    EXPECT_EQ(largeursLots(t.cadres()), QList<int>({0, 500, 2000, 2000, 2000, 1000, 1000, 2000}));
}

TEST_F(RegistreSanitaire, ReglagesEnDeuxColonnes) {
    Sanitaire& r = ouvreRegistre();
    ASSERT_TRUE(declenche(&r, u"MenuAffichage"_qs));
    auto& p = Fenetres::get<Sanitaire_Parametres>();
    EXPECT_EQ(p.centralWidget()->size(), QSize(3720 / 15, 3600 / 15));
    // Values 1, 4 to 9 down the left column, 10, 11, 12, 15, 16 down the right one, 480 twips apart.
    const int gauche[] = {1, 4, 5, 6, 7, 8, 9}, droite[] = {10, 11, 12, 15, 16};
    for (int rang = 0; rang < 7; ++rang) EXPECT_EQ(p.Check(gauche[rang] + 1)->pos(), QPoint(120 / 15, (240 + 480 * rang) / 15));
    for (int rang = 0; rang < 5; ++rang) EXPECT_EQ(p.Check(droite[rang] + 1)->pos(), QPoint(2280 / 15, (240 + 480 * rang) / 15));
    EXPECT_EQ(p.controle<QPushButton>(u"Command1"_qs)->pos(), QPoint(2280 / 15, 2880 / 15));
    for (int valeur : {2, 3, 13, 14}) EXPECT_TRUE(p.Check(valeur + 1)->isHidden());
}
}  // namespace
