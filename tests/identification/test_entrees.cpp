// The road a farmer takes most: a purchased sow recorded from the identification register, every
// record she gets, the reminders of the production plan on the planner; a fattening group recorded
// and then corrected in the edit card.
#include <QPushButton>
#include <QRadioButton>

#include "test_entrees_banc.h"
#include "ui/Grille.h"

namespace {
const QString Truie = QStringLiteral("FR12ABC_1234_12345");
const QString Race = QStringLiteral("14 Large White/Piétrain");
const QString Lot = QStringLiteral("0001 Verraterie");
const QString Batiment = QStringLiteral("Bât. 2 - Case 4");

// Adds nothing to BancEntrees. Each test first calls ferme() and then demarre().
class RouteDUneDemande : public BancEntrees {};
}  // namespace

TEST_F(RouteDUneDemande, TruieAcheteeDuRegistreAuPlanning) {
    ferme();
    Agenda& agenda = demarre();
    // Every expected date below depends on this day: the entry date written at 151, the register's
    // "72 jours" and the planner cells.
    ASSERT_EQ(Module1.DateJour.texte(), QStringLiteral("14/03/2026"));

    // Identification, then its menu "Entrée Reproducteur".
    Fenetre* registre = Fenetres::parNom(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    agenda.findChild<QAction*>(QStringLiteral("MenuIdentification"))->trigger();
    ASSERT_TRUE(registre->isVisible());
    registre->findChild<QAction*>(QStringLiteral("MenuEntrée"))->trigger();
    Ident_Entrees& carte = Fenetres::get<Ident_Entrees>();
    ASSERT_TRUE(carte.isVisible());
    EXPECT_EQ(carte.windowTitle(), QStringLiteral("Tramivo - KESTRANE - ") + Module1.SuffixeTitre);
    EXPECT_EQ(carte.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(carte.MaskEdBoxDate(4)->text(), QStringLiteral("14/03/2026"));
    EXPECT_TRUE(carte.Option1(0)->isChecked());  // shipped settings: "Reproduction"
    EXPECT_EQ(carte.Combo1(1)->currentText(), Race);
    EXPECT_EQ(carte.Combo1(2)->currentIndex(), -1);
    ASSERT_EQ(carte.Combo1(4)->count(), 1);
    EXPECT_EQ(carte.Combo1(4)->itemText(0), QStringLiteral("F001 Elevage Martin"));
    ASSERT_EQ(carte.Combo1(7)->count(), 1);
    EXPECT_EQ(carte.Combo1(7)->itemText(0), Lot);

    // Typed in lowercase and without separators: the mask turns "fr12abc123412345" into
    // "FR12ABC_1234_12345".
    tape(carte.MaskEdBoxIdent(), QStringLiteral("fr12abc123412345"));
    EXPECT_EQ(carte.MaskEdBoxIdent()->text(), Truie);
    // "0830" is shown as "08:30" and stored with its colon at 161.
    tape(carte.MaskEdBoxHeure(0), QStringLiteral("0830"));
    tape(carte.MaskEdBoxDate(3), QStringLiteral("01012026"));
    choisit(carte.Combo1(2), indexDe(carte.Combo1(2), QStringLiteral("4 Reproducteurs")));
    choisit(carte.Combo1(4), 0);
    tape(carte.Text(2), QStringLiteral("AB-123-CD"));
    tape(carte.Text(3), QStringLiteral("F2026-01"));
    // A comma is turned into a point while typing. Leaving the field pads the value to two
    // decimals and copies it into TextNb(6), so both 632 and 642 hold "152.50".
    tape(carte.TextNb(5), QStringLiteral("152,5"));
    EXPECT_EQ(carte.TextNb(5)->text(), QStringLiteral("152.5"));
    quitteChamp(carte.TextNb(5));
    EXPECT_EQ(carte.TextNb(5)->text(), QStringLiteral("152.50"));
    EXPECT_EQ(carte.TextNb(6)->text(), QStringLiteral("152.50"));
    // Once the field is left, "480" becomes "480.00", stored at both 652 and 662.
    tape(carte.TextNb(7), QStringLiteral("480"));
    quitteChamp(carte.TextNb(7));
    carte.RichTextBox(1)->setPlainText(QStringLiteral("Cochette\nachetée"));
    clique(carte.Option2(1));
    choisit(carte.Combo1(6), indexDe(carte.Combo1(6), QStringLiteral("Truies")));
    // Choosing the lot fills the building, the lot date 01/02/2026 and the "Quarantaine" note. All
    // three are checked just after.
    choisit(carte.Combo1(7), 0);
    EXPECT_EQ(carte.Text(5)->text(), Batiment);
    EXPECT_EQ(carte.MaskEdBoxDate(4)->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(carte.RichTextBox(2)->toPlainText(), QStringLiteral("Quarantaine"));

    // The save asks nothing: no box is shown, the card unloads and the current animal number goes
    // back to 0.
    clique(carte.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);

    // The five parallel records, byte for byte.
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourIdentites.fic")), QByteArray("1\r\n"));
    // texte(offset, text, width) and entier(offset, value) place fields. Unset masked fields are
    // stored as their blank mask ("__/__/____", "__:__"), not as empty text.
    const Octets identite = Octets(1278)
                                .entier(0, 1)
                                .texte(2, QStringLiteral("FR"), 2)
                                .texte(4, Truie, 20)
                                .entier(24, 0)
                                .texte(66, Race, 40)
                                .entier(106, 0)
                                .entier(108, 0)
                                .texte(110, QStringLiteral("4 Reproducteurs"), 40)
                                .texte(150, QStringLiteral(" "), 1)
                                .texte(151, QStringLiteral("14/03/2026"), 10)
                                .texte(161, QStringLiteral("08:30"), 5)
                                .entier(176, 0)
                                .texte(178, QStringLiteral("__/__/____"), 10)
                                .entier(188, 0)
                                .texte(190, QStringLiteral("__/__/____"), 10)
                                .texte(200, QStringLiteral("01/01/2026"), 10)
                                .texte(210, QStringLiteral("__:__"), 5)
                                .texte(225, QStringLiteral("4 Reproducteurs"), 40)
                                .entier(465, 0)
                                .texte(507, QStringLiteral("F"), 3)
                                .entier(510, 0)
                                .texte(512, QStringLiteral("Elevage Martin"), 40)
                                .texte(592, QStringLiteral("AB-123-CD"), 15)
                                .texte(607, QStringLiteral("F2026-01"), 15)
                                .texte(622, QStringLiteral("01"), 10)
                                .texte(632, QStringLiteral("152.50"), 10)
                                .texte(642, QStringLiteral("152.50"), 10)
                                .texte(652, QStringLiteral("480.00"), 10)
                                .texte(662, QStringLiteral("480.00"), 10)
                                .texte(672, QStringLiteral("Cochette\r\nachetée"), 200)
                                .texte(872, QStringLiteral("Truies"), 40)
                                .entier(912, 0)
                                .texte(914, Lot, 40)
                                .texte(954, QStringLiteral("Site A"), 40)
                                .texte(994, Batiment, 40)
                                .texte(1034, QStringLiteral("01/02/2026"), 10)
                                .texte(1054, QStringLiteral("Quarantaine"), 80)
                                .entier(1174, 0)
                                .entier(1176, 0);
    // Record 1 is 1288 bytes long, and only its first 1278 bytes are compared.
    EXPECT_EQ(fiche(Identites, 1, 1288, 1278), identite.b);

    // The state record also holds the identification and zeroed counters.
    Octets etat(246);
    etat.entier(0, 1).texte(2, Truie, 20).entier(22, 0).entier(64, 0).entier(66, 0).entier(68, 0).entier(70, 0);
    etat.entier(142, 1).entier(144, 0);  // her note: her reminders begin at the first
    EXPECT_EQ(lit(Etat), etat.b);

    // The genealogy record: parent fields and twelve 102-byte entries from 272. Each entry has a
    // zero at its offset 40.
    Octets genea(1800);
    genea.entier(0, 1).texte(2, Truie, 20).entier(22, 0).entier(64, 0);
    genea.entier(66 + 40, 0).entier(168, 0).entier(170 + 40, 0);  // mother's and father's inscriptions, litter rank
    for (int k = 0; k < 12; ++k) genea.entier(272 + 102 * k + 40, 0);
    genea.entier(1696, 0).entier(1698, 0);
    EXPECT_EQ(lit(Genea), genea.b);

    Octets sortie(657);
    sortie.entier(0, 1).texte(2, Truie, 20).entier(22, 0).texte(64, Race, 40);
    sortie.entier(329, 0).entier(341, 0).entier(553, 0).entier(555, 0);
    EXPECT_EQ(lit(Sorties), sortie.b);

    // The lot entry, the growth (birth) record and the hand-over file.
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourAnimLots.fic")), QByteArray("1\r\n"));
    // In the lot entry the identification gets a 30-byte field. The "E" at 72 and the lot date
    // mark the entry. Offset 163 holds the number of the animal's record (1).
    const Octets entree = Octets(215)
                              .entier(0, 1)
                              .texte(2, Truie, 30)
                              .texte(32, Lot, 40)
                              .texte(72, QStringLiteral("E"), 1)
                              .texte(73, QStringLiteral("01/02/2026"), 10)
                              .texte(83, QStringLiteral("Site A"), 40)
                              .texte(123, Batiment, 40)
                              .entier(163, 1);  // hers
    EXPECT_EQ(lit(AnimLots), entree.b);

    EXPECT_EQ(lit(QStringLiteral("\\Production\\CourViande.fic")), QByteArray("1\r\n"));
    // The birth date goes at 386. Offset 720 holds the animal's own record number, as in the lot
    // entry.
    const Octets viande = Octets(824)
                              .entier(0, 1)
                              .texte(2, Truie, 20)
                              .entier(22, 0)
                              .texte(44, QStringLiteral("Truies"), 40)
                              .texte(84, Lot, 40)
                              .entier(164, 0)
                              .texte(386, QStringLiteral("01/01/2026"), 10)
                              .entier(396, 1)
                              .entier(418, 1)
                              .entier(720, 1)  // hers
                              .entier(722, 0);
    EXPECT_EQ(lit(Viande), viande.b);
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"1\",\"FR12ABC_1234_12345\",,,\r\n"));

    // The production plan's reminders, 60, 120 and 180 days after the birth.
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("3\r\n"));
    // Counted from the birth date 01/01/2026: +60 days is 2 March (31 days of January, then 28 of
    // February, reach 1 March at +59), +120 is 1 May and +180 is 30 June.
    const QString jours[3] = {QStringLiteral("02/03/2026"), QStringLiteral("01/05/2026"), QStringLiteral("30/06/2026")};
    const QString objets[3] = {QStringLiteral("60 Engraissement"), QStringLiteral("120 Finition"), QStringLiteral("180 Sortie")};
    for (int k = 0; k < 3; ++k) {
        // A reminder record of 274 bytes: its number, its date at 2, the plan "Viande" at 12, the
        // object at 34 and the animal at 74.
        const Octets rappel = Octets(274)
                                  .entier(0, k + 1)
                                  .texte(2, jours[k], 10)
                                  .texte(12, QStringLiteral("Viande"), 20)
                                  .entier(32, 0)
                                  .texte(34, objets[k], 40)
                                  .texte(74, Truie, 40);
        EXPECT_EQ(fiche(Agenda_, k + 1, 274, 274), rappel.b) << k;
    }

    // The register shows the new animal in its first row, then closes; the planner shows the
    // reminders.
    auto* grille = registre->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_NE(grille, nullptr);
    // A header row plus the one animal.
    ASSERT_EQ(grille->Rows(), 2);
    EXPECT_EQ(grille->TextMatrix(1, 0), QStringLiteral("1"));
    // Only the last 18 characters, the identification's length, are compared, since the cell holds
    // more than the identification.
    EXPECT_EQ(grille->TextMatrix(1, 1).trimmed().right(18), Truie);
    EXPECT_EQ(grille->TextMatrix(1, 4), QStringLiteral("F"));
    EXPECT_EQ(grille->TextMatrix(1, 5), Race);
    EXPECT_EQ(grille->TextMatrix(1, 6), QStringLiteral("Truies"));
    EXPECT_EQ(grille->TextMatrix(1, 13), QStringLiteral("Repro"));
    EXPECT_EQ(grille->TextMatrix(1, 16), Lot);
    EXPECT_EQ(grille->TextMatrix(1, 23), QStringLiteral("01/01/2026"));
    // From 01/01/2026 to 14/03/2026: 31 + 28 + 13 = 72 days.
    EXPECT_EQ(grille->TextMatrix(1, 27), QStringLiteral("72 jours"));
    EXPECT_EQ(grille->Row(), 1);
    EXPECT_EQ(grille->Col(), 1);
    // Closing the register unloads it and hands the active window back to the planner.
    registre->findChild<QAction*>(QStringLiteral("MenuFermer"))->trigger();
    laisseFiler();
    EXPECT_FALSE(registre->estChargee());
    ASSERT_EQ(Fenetres::active(), &agenda);
    const QColor rouge(255, 0, 0);
    EXPECT_EQ(agenda.Grid1(2)->CellBackColor(1, 12), rouge);   // 2 March
    EXPECT_EQ(agenda.Grid1(4)->CellBackColor(0, 12), rouge);   // 1 May
    EXPECT_EQ(agenda.Grid1(5)->CellBackColor(29, 12), rouge);  // 30 June
    EXPECT_NE(agenda.Grid1(2)->CellBackColor(2, 12), rouge);   // 3 March has none
}

TEST_F(RouteDUneDemande, GroupeEngraisseEntreEtCorrige) {
    ferme();
    Agenda& agenda = demarre();
    Fenetre* registre = Fenetres::parNom(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    agenda.findChild<QAction*>(QStringLiteral("MenuIdentification"))->trigger();
    registre->findChild<QAction*>(QStringLiteral("MenuEntréeEngr"))->trigger();
    Ident_Entrees_Engr& carte = Fenetres::get<Ident_Entrees_Engr>();
    ASSERT_TRUE(carte.isVisible());
    // The fattening card preselects Option1(1) itself.
    EXPECT_TRUE(carte.Option1(1)->isChecked());  // a fattening group, whatever the default destination

    // Leaving the field after only the prefix fills in the current year and leaves the rest of the
    // mask blank: "FR12ABC_2026______".
    tape(carte.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
    quitteChamp(carte.MaskEdBoxIdent());
    EXPECT_EQ(carte.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_2026______"));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("001"));
    tape(carte.TextNb(2), QStringLiteral("5"));
    quitteChamp(carte.TextNb(2));
    // 5 + 7 gives 12 head, shown in both TextNb(1) and TextNb(14) once the field is left.
    tape(carte.TextNb(3), QStringLiteral("7"));
    quitteChamp(carte.TextNb(3));
    EXPECT_EQ(carte.TextNb(1)->text(), QStringLiteral("12"));
    EXPECT_EQ(carte.TextNb(14)->text(), QStringLiteral("12"));
    tape(carte.MaskEdBoxDate(3), QStringLiteral("10012026"));
    // 1.40 per head × 12 head = 16.80 in TextNb(10).
    tape(carte.TextNb(11), QStringLiteral("1,4"));
    quitteChamp(carte.TextNb(11));
    EXPECT_EQ(carte.TextNb(11)->text(), QStringLiteral("1.40"));
    EXPECT_EQ(carte.TextNb(10)->text(), QStringLiteral("16.80"));
    // 250 shared between 12 head is 20.833, shown as 20.83.
    tape(carte.TextNb(6), QStringLiteral("250"));
    quitteChamp(carte.TextNb(6));
    EXPECT_EQ(carte.TextNb(7)->text(), QStringLiteral("20.83"));
    // 1200 shared between 12 head is 100.00.
    tape(carte.TextNb(8), QStringLiteral("1200"));
    quitteChamp(carte.TextNb(8));
    EXPECT_EQ(carte.TextNb(9)->text(), QStringLiteral("100.00"));
    choisit(carte.Combo1(2), indexDe(carte.Combo1(2), QStringLiteral("3 Porcs charcutiers")));
    choisit(carte.Combo1(4), 0);
    choisit(carte.Combo1(6), indexDe(carte.Combo1(6), QStringLiteral("Porcs à l'engrais")));
    clique(carte.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(carte.estChargee());

    const QString groupe = QStringLiteral("FR12ABC_2026______");
    // The summary: 12 head, 5, 7, two zero counts and 250.00, each count zero-padded to three
    // digits. It is stored in the identity, state and growth records and in the CSV line.
    const QString resume = QStringLiteral("012/005/007/000/000/000250.00");
    // Unlike the sow's record, nothing is written at 2, and 24 and 106 hold 1. The summary goes at
    // 26 and the encoded counts at 1198.
    const Octets identite = Octets(1278)
                                .entier(0, 1)
                                .texte(4, groupe, 20)
                                .entier(24, 1)
                                .texte(26, resume, 40)
                                .texte(66, Race, 40)
                                .entier(106, 1)
                                .entier(108, 0)
                                .texte(110, QStringLiteral("3 Porcs charcutiers"), 40)
                                .texte(151, QStringLiteral("14/03/2026"), 10)
                                .texte(161, QStringLiteral("__:__"), 5)
                                .texte(166, QStringLiteral("250.00"), 10)
                                .entier(176, 0)
                                .entier(188, 0)
                                .texte(200, QStringLiteral("10/01/2026"), 10)
                                .texte(210, QStringLiteral("__:__"), 5)
                                .texte(215, QStringLiteral("1.40"), 10)
                                .entier(465, 0)
                                .zeros(507, 3)  // the sex is never assigned
                                .entier(510, 0)
                                .texte(512, QStringLiteral("Elevage Martin"), 40)
                                .texte(622, QStringLiteral("12"), 10)
                                .texte(632, QStringLiteral("250.00"), 10)
                                .texte(642, QStringLiteral("20.83"), 10)
                                .texte(652, QStringLiteral("1200.00"), 10)
                                .texte(662, QStringLiteral("100.00"), 10)
                                .texte(872, QStringLiteral("Porcs à l'engrais"), 40)
                                .entier(912, 0)
                                .texte(1034, QStringLiteral("14/03/2026"), 10)
                                .entier(1174, 0)
                                .entier(1176, 0)
                                .texte(1198, QStringLiteral("012005007000000000000012000000005007"), 40);
    EXPECT_EQ(fiche(Identites, 1, 1288, 1278), identite.b);
    Octets etat(246);
    etat.entier(0, 1).texte(2, groupe, 20).entier(22, 1).texte(24, resume, 40).entier(64, 1).entier(66, 0);
    etat.entier(68, 0).entier(70, 0).entier(142, 1).entier(144, 0);  // its note: the first reminder
    EXPECT_EQ(lit(Etat), etat.b);
    // Only the first 32 bytes are compared: the record number and the group's identification
    // followed by its suffix.
    EXPECT_EQ(fiche(AnimLots, 1, 215, 32), Octets(32).entier(0, 1).texte(2, groupe + QStringLiteral("001"), 30).b);
    // The 63 at 396 is the number of days from the birth on 10/01/2026 to 14/03/2026: 21 + 28 +
    // 14. The 12 at 418 is the head count.
    const Octets viande = Octets(824)
                              .entier(0, 1)
                              .texte(2, groupe, 20)
                              .entier(22, 1)
                              .texte(24, resume, 20)
                              .texte(44, QStringLiteral("Porcs à l'engrais"), 40)
                              .entier(164, 0)
                              .texte(386, QStringLiteral("14/03/2026"), 10)
                              .entier(396, 63)
                              .texte(398, QStringLiteral("1.40"), 10)
                              .texte(408, QStringLiteral("250.00"), 10)
                              .entier(418, 12)
                              .texte(420, QStringLiteral("20.83"), 10)
                              .entier(720, 1)  // its own
                              .entier(722, 0);
    EXPECT_EQ(lit(Viande), viande.b);
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"1\",\"FR12ABC_2026______\",\"001\",\"012/005/007/000/000/000250.00\",\r\n"));

    // The general health plan, then the production plan, numbered on.
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("8\r\n"));
    // One day after the birth. The animal field is the group's identification, then a space, then
    // its suffix.
    const Octets premier = Octets(274)
                               .entier(0, 1)
                               .texte(2, QStringLiteral("11/01/2026"), 10)
                               .texte(12, QStringLiteral("PSP"), 20)
                               .entier(32, 0)
                               .texte(34, QStringLiteral("01 Cordon ombilical"), 40)
                               .texte(74, groupe + QStringLiteral(" 001"), 40);
    EXPECT_EQ(fiche(Agenda_, 1, 274, 274), premier.b);
    // 10/01/2026 + 60 days: 21 days to the end of January, then 28 of February, then 11 of March
    // give 11 March.
    EXPECT_EQ(fiche(Agenda_, 6, 274, 34), Octets(34).entier(0, 6).texte(2, QStringLiteral("11/03/2026"), 10)
                                              .texte(12, QStringLiteral("Viande"), 20).entier(32, 0).b);
    registre->decharger();
    EXPECT_EQ(agenda.Grid1(2)->CellBackColor(10, 12), QColor(255, 0, 0));       // 11 March, production plan
    EXPECT_EQ(agenda.Grid1(0)->CellBackColor(10, 11), QColor(255, 255, 150));  // 11 January, health plan

    // The group corrected in the edit card: only what the card changes moves.
    const QByteArray viandeAvant = lit(Viande);
    const QByteArray entreeAvant = lit(AnimLots);
    // The edit card loads the identity record whose number is held here.
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    EXPECT_EQ(cons.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Entrée d'un animal Reproducteur") + Module1.SuffixeTitre);
    EXPECT_EQ(cons.MaskEdBoxIdent()->text(), groupe);
    EXPECT_EQ(cons.TextNb(2)->text(), resume);
    EXPECT_EQ(cons.Combo1(4)->currentText(), QStringLiteral("Elevage Martin"));
    // A stored blank mask reads back as a blank field, not as today's date.
    EXPECT_EQ(cons.MaskEdBoxDate(1)->text(), QStringLiteral("__/__/____"));  // blank stored: no date, not today
    EXPECT_TRUE(cons.Option1(1)->isChecked());
    cons.Text(3)->setText(QStringLiteral("FAC-77"));
    clique(cons.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(cons.estChargee());
    // The notification and passport dates, out of sight, go back as they were read.
    Octets corrige = identite;
    corrige.texte(607, QStringLiteral("FAC-77"), 15);
    EXPECT_EQ(fiche(Identites, 1, 1288, 1278), corrige.b);
    EXPECT_EQ(lit(AnimLots), entreeAvant);
    EXPECT_EQ(lit(Viande), viandeAvant);  // a group's growth records are left alone
    // After the correction the suffix field reads "1" instead of "001". The rest of the line is
    // unchanged.
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"1\",\"FR12ABC_2026______\",\"1\",\"012/005/007/000/000/000250.00\",\r\n"));
    // The counter stays at 1: the correction rewrote record 1 instead of adding a new one.
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourIdentites.fic")), QByteArray("1\r\n"));
}
