// The litter birth sheet opened for a farrowing: what it shows, its totals, and its save.
#include "test_portee_banc.h"

#include "app/Agenda.h"
#include "lists/PropAnimRepro.h"
#include "ui/ChampMasque.h"
#include "ui/ArbreGenealogique.h"
#include "ui/Grille.h"
#include "support/Coupures.h"

namespace {
QString titre(Repro_Entrees& f, const QString& cadre) { return f.controle<QGroupBox>(cadre)->title(); }
// Builds the control name "Combo(i)" and returns that combo's text. combo(f, 2) is therefore a
// different control from f.Combo1(2): the first shows the sire, the second the litter type.
QString combo(Repro_Entrees& f, int i) { return f.controle<QComboBox>(QStringLiteral("Combo(%1)").arg(i))->currentText(); }
}  // namespace

// Fixture that adds to PorteeBanc one helper, which fills the birth sheet the same way for the
// save test.
class NaissancePortee : public PorteeBanc {
protected:
    // The sheet filled as the farmer fills it: 6 males, 5 females, 1 mummified, 16.5 kg, 06:30.
    Repro_Entrees& remplie() {
        // The weight is passed with a decimal comma. The records saved afterwards hold it as
        // "16.50".
        Repro_Entrees& f = feuilleRemplie(QStringLiteral("16,5"));
        // The four digits go into the time mask, and the saved identity record reads "06:30".
        tape(f.MaskEdBoxHeure(), QStringLiteral("0630"));
        // Combo1(3) opens empty (see FichePreRemplieEtTotaux), so this vet name is the one the
        // identity and farrowing records carry after the save.
        choisit(f.Combo1(3), QStringLiteral("Dr Morel"));
        // The sheet is returned still open, so the caller must click Command1 itself to save.
        return f;
    }
};

// The sire's card corrected in the boar list, as the farmer types it: the sheet then names him by
// his new number and still finds his line on his card.
TEST_F(NaissancePortee, VerratCorrigeDansSaListeGardeSaLignee) {
    // The boar list is opened by name and used through its PropAnimReproMales controls.
    auto& liste = static_cast<PropAnimReproMales&>(*Banc::ouvre(QStringLiteral("PropAnimReproMâles")));
    // Pressing the first item loads the first boar's card. The assert confirms it is the sire
    // Verrat before anything is changed.
    presseElement(liste.List0(), 0);
    ASSERT_EQ(liste.MaskEdBoxIdent()->text(), Verrat);
    // The box is emptied first so that the typed number replaces the old one instead of joining
    // it.
    liste.MaskEdBoxIdent()->vide();
    tape(liste.MaskEdBoxIdent(), QStringLiteral("FR99999201000002"));
    // Command1 saves the card, and no message box may appear.
    appuie(liste.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // Bytes 200 to 219 of Repro.fic now hold the corrected number in its stored form: the typed
    // digits split by underscores and padded with spaces to 20.
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")).mid(200, 20), QByteArray("FR99999_2010_00002  "));
    liste.decharger();

    // The sheet is opened again for the same farrowing. Combo(2) now shows the new number, while
    // the name and the ancestors VM1 and VA3 still come from the boar's card, so the link survived
    // the change.
    Repro_Entrees& f = Repro_Entrees::ouvre(miseBas());
    EXPECT_EQ(combo(f, 2), QStringLiteral("FR99999_2010_00002"));
    EXPECT_EQ(combo(f, 3), QStringLiteral("Hercule"));
    EXPECT_EQ(combo(f, 8), QStringLiteral("VM1"));
    EXPECT_EQ(combo(f, 26), QStringLiteral("VA3"));
}

// Opens the sheet for the standard farrowing and checks each pre-filled field and the hidden
// pedigree, then the live totals and the input filters.
TEST_F(NaissancePortee, FichePreRemplieEtTotaux) {
    Repro_Entrees& f = Repro_Entrees::ouvre(miseBas());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Caption(), Repro_Entrees::Legende);
    EXPECT_EQ(f.Text(0)->text(), Truie);
    // The litter number is shown padded to three digits.
    EXPECT_EQ(f.TextNb(0)->text(), QStringLiteral("003"));
    EXPECT_EQ(f.MaskEdBoxDate(0)->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral("14 Large White/Piétrain"));
    EXPECT_EQ(f.Combo1(2)->currentText(), QStringLiteral("1 Porcelets 8 kg"));
    EXPECT_EQ(f.Combo1(4)->currentText(), QStringLiteral("Truies + Portée"));
    // The vet combo starts empty. The remplie helper is what fills it.
    EXPECT_EQ(f.Combo1(3)->currentText(), QString());
    // The register's lot is chosen, with its place.
    EXPECT_EQ(f.Combo1(5)->currentText(), QStringLiteral("0001 Maternité"));
    EXPECT_EQ(f.Text(1)->text(), QStringLiteral("Salle 2"));
    EXPECT_EQ(f.Text(2)->text(), QStringLiteral("Site A - Bât. M"));
    EXPECT_EQ(f.MaskEdBoxDate(1)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(f.RichTextBox(1)->toPlainText(), QStringLiteral("Mises bas de mars"));
    // The hidden pedigree: the sow and her line, the sire of her last service and his line.
    EXPECT_FALSE(f.controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->isVisible());
    // Frame(0) holds the sow, Frame(2) the sire of her last service, and Frame(4) the sow's own
    // mother. Each caption is "Mère" or "Père" followed by the breed.
    EXPECT_EQ(titre(f, QStringLiteral("Frame(0)")), QStringLiteral("Mère  11 Large White"));
    EXPECT_EQ(combo(f, 0), Truie);
    EXPECT_EQ(combo(f, 1), QStringLiteral("Bella"));
    EXPECT_EQ(titre(f, QStringLiteral("Frame(2)")), QStringLiteral("Père  Duroc"));
    EXPECT_EQ(combo(f, 2), Verrat);
    EXPECT_EQ(combo(f, 3), QStringLiteral("Hercule"));
    EXPECT_EQ(titre(f, QStringLiteral("Frame(4)")), QStringLiteral("Mère  Landrace"));
    // The ticked CheckInscr(4) box matches the flag 1 written for FR1_MERE's Landrace slot in the
    // saved pedigree record.
    EXPECT_TRUE(f.controle<QCheckBox>(QStringLiteral("CheckInscr(4)"))->isChecked());
    EXPECT_EQ(combo(f, 8), QStringLiteral("VM1"));
    EXPECT_EQ(combo(f, 26), QStringLiteral("VA3"));
    EXPECT_EQ(f.Text(3)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.controle<QGroupBox>(QStringLiteral("XFrame3"))->title(), QStringLiteral("Etat au 14/03/2026"));

    // Born alive follows the males and females; the unit weight follows counts and weight.
    tape(f.TextNb(3), QStringLiteral("4"));
    // Totals are recomputed when the field is left. That is why each typed count is followed by
    // quitteChamp before it is checked.
    quitteChamp(f.TextNb(3));
    // TextNb(3) alone holds 4, so born alive is 4, shown padded as 004. TextNbGr(0) and
    // TextNbGr(7) repeat it, and TextNbGr(2) shows it unpadded.
    EXPECT_EQ(f.TextNb(1)->text(), QStringLiteral("004"));
    EXPECT_EQ(f.TextNbGr(0)->text(), QStringLiteral("004"));
    EXPECT_EQ(f.TextNbGr(7)->text(), QStringLiteral("004"));
    EXPECT_EQ(f.TextNbGr(1)->text(), QString());
    EXPECT_EQ(f.TextNbGr(2)->text(), QStringLiteral("4"));
    // With 4 born alive, a total weight of 18 gives 18 / 4 = 4.50 per piglet. The weight box shows
    // two decimals.
    tape(f.TextNb(6), QStringLiteral("18"));
    quitteChamp(f.TextNb(6));
    EXPECT_EQ(f.TextNb(6)->text(), QStringLiteral("18.00"));
    EXPECT_EQ(f.TextNb(7)->text(), QStringLiteral("4.50"));
    // Adding 8 in TextNb(2) raises born alive to 8 + 4 = 12, and the unit weight falls to 18 / 12
    // = 1.50.
    tape(f.TextNb(2), QStringLiteral("8"));
    quitteChamp(f.TextNb(2));
    EXPECT_EQ(f.TextNb(1)->text(), QStringLiteral("012"));
    EXPECT_EQ(f.TextNb(7)->text(), QStringLiteral("1.50"));
    // A letter empties a count box; a point is refused outside the weights.
    tape(f.TextNb(5), QStringLiteral("2."));
    EXPECT_EQ(f.TextNb(5)->text(), QString());
    tape(f.TextNb(6), QStringLiteral("x"));
    EXPECT_EQ(f.TextNb(6)->text(), QString());
    // A time past 23:59 is refused.
    tape(f.MaskEdBoxHeure(), QStringLiteral("2410"));
    quitteChamp(f.MaskEdBoxHeure());
    EXPECT_EQ(f.MaskEdBoxHeure()->text(), QStringLiteral("__:__"));
    EXPECT_EQ(repondeur.bips, 1);
}

// Saves a fully filled sheet and checks, byte for byte, each record written to the identity,
// sanitary, production, card and agenda files. It then checks that the planner shows the new
// reminders.
TEST_F(NaissancePortee, EnregistrementDeLaMiseBas) {
    // Farrowing record 1 is kept from before the save, so the test can show that saving appended
    // record 2 and left record 1 untouched.
    const QByteArray repro1 = fiche(QStringLiteral("\\Sanitaire\\Repro.fic"), 1, 652, 652);
    Repro_Entrees& f = remplie();
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // A successful save unloads the sheet, and Module1.NumFicheAnimal then holds 2, the litter's
    // identity record.
    EXPECT_FALSE(f.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 2);

    const QString I = Truie;
    // S packs the counts remplie typed: 11 born alive (6 males + 5 females), then 6, 5 and 1
    // mummified, a zero count, and the weight 16.50.
    const QString S = QStringLiteral("011/006/005/001/000/000016.50");
    // The identity counter reads 2, the record number the litter gets in each Identite file below.
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourIdentites.fic")), QStringLiteral("2"));
    // Identity record 2.
    Octets id(1278);
    // Octets writes integers and padded texts at fixed offsets into a buffer of the record's size.
    // The unit weight 1.50 is 16.50 / 11 born alive, and "011" and "16.50" appear again near the
    // end of the record.
    id.entier(0, 2).texte(4, I, 20).entier(24, 3).texte(26, S, 40).texte(66, QStringLiteral("14 Large White/Piétrain"), 40)
        .entier(106, 0).entier(108, 0).texte(110, QStringLiteral("1 Porcelets 8 kg"), 40).texte(150, QStringLiteral(" "), 1)
        .texte(151, QStringLiteral("10/03/2026"), 10).texte(161, QStringLiteral("06:30"), 5).texte(166, QStringLiteral("16.50"), 10)
        .entier(176, 0).zeros(178, 10).entier(188, 0).zeros(190, 10).texte(200, QStringLiteral("10/03/2026"), 10)
        .texte(210, QStringLiteral("06:30"), 5).texte(215, QStringLiteral("1.50"), 10).texte(225, QStringLiteral("Dr Morel"), 40)
        .entier(465, 0).zeros(507, 3).entier(510, 0).zeros(512, 40).zeros(552, 40).zeros(592, 15).zeros(607, 15)
        .texte(622, QStringLiteral("011"), 10).texte(632, QStringLiteral("16.50"), 10).zeros(642, 10).zeros(652, 10).zeros(662, 10)
        .zeros(672, 200).texte(872, QStringLiteral("Truies + Portée"), 40).entier(912, 0).texte(914, QStringLiteral("0001 Maternité"), 40)
        .texte(954, QStringLiteral("Salle 2"), 40).texte(994, QStringLiteral("Site A - Bât. M"), 40).texte(1034, QStringLiteral("01/03/2026"), 10)
        .texte(1054, QStringLiteral("Mises bas de mars"), 80).entier(1174, 0).entier(1176, 0)
        .texte(1198, QStringLiteral("011006005000000000000011000000006005"), 40);
    // fiche reads record 2 of a file. Where its two sizes differ, as 1288 and 1278 here, the
    // returned bytes match the 1278-byte buffer built above.
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288, 1278), id.b);
    // State and exit records 2.
    Octets etat(246);
    etat.entier(0, 2).texte(2, I, 20).entier(22, 3).texte(24, S, 40).entier(64, 0).entier(66, 0).entier(68, 0).entier(70, 0).entier(142, 5).entier(144, 0);
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Etat.fic"), 2, 246, 246), etat.b);  // its note: the reminder after the four before it
    Octets sortie(657);
    sortie.entier(0, 2).texte(2, I, 20).entier(22, 3).texte(24, S, 40).texte(64, QStringLiteral("14 Large White/Piétrain"), 40)
        .entier(329, 0).entier(341, 0).entier(553, 0).entier(555, 0);
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Sorties.fic"), 2, 657, 657), sortie.b);
    // Pedigree record 2: both parents' lines.
    Octets g(1800);
    // The pedigree record has 14 ancestor slots of 102 bytes: the first at 66, the second at 170
    // after the integer at 168, then from 272 in steps of 102.
    g.entier(0, 2).texte(2, I, 20).entier(22, 3).texte(24, S, 40).entier(64, 0).entier(168, 2).entier(1696, 0).entier(1698, 0);
    // Each slot gets a zero integer 40 bytes in, before ancetreOctets fills the named ancestors.
    for (int k = 0; k < 14; ++k) g.entier((k == 0 ? 66 : k == 1 ? 170 : 272 + 102 * (k - 2)) + 40, 0);
    ancetreOctets(g, 66, QStringLiteral(" 11 Large White"), 0, I, QStringLiteral("Bella"));
    ancetreOctets(g, 170, QStringLiteral(" Duroc"), 0, Verrat, QStringLiteral("Hercule"));
    ancetreOctets(g, 272, QStringLiteral(" Landrace"), 1, QStringLiteral("FR1_MERE"), QStringLiteral("Mamie"));
    ancetreOctets(g, 374, QStringLiteral(" Piétrain"), 0, QStringLiteral("FR1_PERE"), QStringLiteral("Papi"));
    ancetreOctets(g, 476, QStringLiteral(" Duroc"), 1, QStringLiteral("VM1"), QStringLiteral("Vmère"));
    ancetreOctets(g, 578, QStringLiteral(" Duroc"), 0, QStringLiteral("VP1"), QStringLiteral("Vpère"));
    ancetreOctets(g, 680, QStringLiteral(" Large White"), 0, QStringLiteral("GM1"), QStringLiteral("Grand-mère"));
    // The last four slots, from 1088 = 272 + 102 * 8, hold VA0 to VA3 with no breed or name. VA3
    // is the one the sheet showed in Combo(26).
    for (int k = 0; k < 4; ++k) ancetreOctets(g, 1088 + 102 * k, QString(), 0, QStringLiteral("VA%1").arg(k), QString());
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Généa.fic"), 2, 1804, 1800), g.b);
    // The lot entry, a birth.
    Octets lot(215);
    // The lot entry's key is the sow's number followed by the litter number 003. The lot, room and
    // site come from the sheet's lot combo.
    lot.entier(0, 1).texte(2, I + QStringLiteral("003"), 30).texte(32, QStringLiteral("0001 Maternité"), 40).texte(72, QStringLiteral("N"), 1)
        .texte(73, QStringLiteral("01/03/2026"), 10).texte(83, QStringLiteral("Salle 2"), 40).texte(123, QStringLiteral("Site A - Bât. M"), 40).entier(163, 2);
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\AnimLots.fic"), 1, 215, 215), lot.b);  // the litter's
    // The farrowing event 2, linked to the litter.
    EXPECT_EQ(fiche(QStringLiteral("\\Sanitaire\\Repro.fic"), 1, 652, 652), repro1);
    Octets repro(652);
    // Dates the sheet left empty are stored as the mask text "__/__/____".
    repro.entier(0, 2).entier(2, 1).texte(4, I, 20).entier(24, 0).texte(26, QStringLiteral("Bella"), 20).texte(46, QStringLiteral("0001 Maternité"), 40)
        .texte(86, QStringLiteral("Truies"), 40).entier(126, 9).texte(128, QStringLiteral("Mise bas"), 40).entier(168, 3)
        .texte(170, QStringLiteral("10/03/2026"), 10).texte(180, QStringLiteral("__/__/____"), 10).texte(190, QStringLiteral("__/__/____"), 10)
        .texte(300, QStringLiteral("Dr Morel"), 40).texte(340, QStringLiteral("RAS"), 200).entier(540, 2).entier(542, 9)
        .entier(544, 0).entier(546, 0).entier(548, 0).entier(550, 0);
    EXPECT_EQ(fiche(QStringLiteral("\\Sanitaire\\Repro.fic"), 2, 652, 652), repro.b);
    EXPECT_EQ(compteur(QStringLiteral("\\Sanitaire\\CourRepro.fic")), QStringLiteral("2"));
    // The growth record at birth.
    Octets v(824);
    // S is 29 characters long, so this 20-byte field keeps only its first 20. The integer 11 is
    // again the born-alive count, and 1.50 the unit weight.
    v.entier(0, 1).texte(2, I, 20).entier(22, 3).texte(24, S, 20).texte(44, QStringLiteral("Truies + Portée"), 40).texte(84, QStringLiteral("0001 Maternité"), 40)
        .entier(164, 0).texte(386, QStringLiteral("10/03/2026"), 10).entier(396, 1).texte(398, QStringLiteral("1.50"), 10)
        .texte(408, QStringLiteral("16.50"), 10).entier(418, 11).texte(420, QStringLiteral("1.50"), 10).entier(720, 2).entier(722, 0);
    EXPECT_EQ(fiche(QStringLiteral("\\Production\\Viande.fic"), 1, 824, 824), v.b);  // the litter's
    // The hand-over line.
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\CourAnimal.fic")),
              QByteArray("\"2\",\"FR12345_2009_00012\",\"003\",\"011/006/005/001/000/000016.50\",\"0001 Maternit\xe9\"\r\n"));
    // The sow: category, state in lactation, her lactation, her card.
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Identites.fic"), 1, 1288, 1278).mid(872, 40), membre("Reproduction", 40));
    const QByteArray e1 = fiche(QStringLiteral("\\Identite\\Etat.fic"), 1, 246, 246);
    EXPECT_EQ(e1.mid(68, 2), entier16(1));
    EXPECT_EQ(e1.mid(70, 2), entier16(3));
    EXPECT_EQ(e1.mid(72, 10), QByteArray("10/03/2026"));
    Octets lacta(86);
    // Her lactation runs from the farrowing date to 07/04/2026, the date the weaning reminder
    // below also carries.
    lacta.entier(0, 1).texte(2, I, 20).entier(22, 3).entier(24, 1).texte(36, QStringLiteral("10/03/2026"), 10).texte(56, QStringLiteral("07/04/2026"), 10);
    EXPECT_EQ(fiche(QStringLiteral("\\Production\\Lacta.fic"), 1, 86, 86), lacta.b);  // Bella's
    EXPECT_EQ(compteur(QStringLiteral("\\Production\\CourLacta.fic")), QStringLiteral("1"));
    // The sow's card starts zero-filled with her name, country and her identification cut to 15
    // characters.
    Octets carte(1959, '\0');
    carte.entier(0, 1).texte(2, QStringLiteral("Bella"), 40).texte(42, QStringLiteral("FR"), 2).texte(44, QStringLiteral("FR12345_2009_00"), 15)
        .texte(59, QStringLiteral("11 Large White"), 40).entier(99, 1).texte(101, QStringLiteral("Elevage Martin"), 40).entier(141, 0).entier(143, 0)
        .texte(145, QString(), 40).texte(185, QString(), 40).entier(327, 3).texte(1655, QStringLiteral("Lignée maternelle"), 200)
        .entier(1855, 0).entier(1857, 0).texte(1859, QString(), 10).texte(1869, QString(), 10).texte(1879, QString(), 40).texte(1919, QString(), 40);
    // Card slot k, at 225, 329, then 431 + 102 * (k - 2), first gets a copy of the litter's
    // pedigree slot k. Each slot sits 159 bytes later in the card than in the pedigree record.
    for (int k = 0; k < 14; ++k) carte.b.replace(k == 0 ? 225 : k == 1 ? 329 : 431 + 102 * (k - 2), 102,
                                                 g.b.mid(k == 0 ? 66 : k == 1 ? 170 : 272 + 102 * (k - 2), 102));
    // Her card carries her own pedigree, not the litter's.
    ancetreOctets(carte, 225, QStringLiteral(" Landrace"), 1, QStringLiteral("FR1_MERE"), QStringLiteral("Mamie"));
    ancetreOctets(carte, 329, QStringLiteral(" Piétrain"), 0, QStringLiteral("FR1_PERE"), QStringLiteral("Papi"));
    ancetreOctets(carte, 431, QStringLiteral(" Large White"), 0, QStringLiteral("GM1"), QStringLiteral("Grand-mère"));
    for (int k = 1; k < 12; ++k) ancetreOctets(carte, 431 + 102 * k, QString(), 0, QString(), QString());
    // The card slot is 2067 bytes long, and its first 1959 are compared.
    EXPECT_EQ(fiche(QStringLiteral("\\Propos\\Animaux\\PropReproFem.fic"), 1, 2067, 1959), carte.b);
    EXPECT_EQ(compteur(QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic")), QStringLiteral("1"));

    // Reminders: Bella's "Mise bas" and gestation-plan reminders cancelled, her weaning kept; then
    // the planned weaning, the five health-plan items and the three production-plan items.
    EXPECT_EQ(compteur(QStringLiteral("\\Agendas\\CourAgenda.fic")), QStringLiteral("13"));
    // domaine reads the 20-byte domain field at offset 12 of a 274-byte agenda record. "@@@" is
    // the domain left on a cancelled reminder.
    auto domaine = [&](int n) { return fiche(QStringLiteral("\\Agendas\\Agenda.fic"), n, 274, 274).mid(12, 20); };
    EXPECT_EQ(domaine(1), membre("@@@", 20));
    EXPECT_EQ(domaine(2), membre("Repro", 20));
    EXPECT_EQ(domaine(3), membre("@@@", 20));
    EXPECT_EQ(domaine(4), membre("Repro", 20));
    Octets sevrage(274);
    sevrage.entier(0, 5).texte(2, QStringLiteral("07/04/2026"), 10).texte(12, QStringLiteral("Repro"), 20).entier(32, 2)
        .texte(34, QStringLiteral("Sevrage"), 40).texte(74, I, 40).texte(114, QStringLiteral("0001 Maternité"), 40).texte(154, QStringLiteral("RAS"), 120);
    EXPECT_EQ(fiche(QStringLiteral("\\Agendas\\Agenda.fic"), 5, 274, 274), sevrage.b);
    // Each planned item is dated from the farrowing day 10/03 by the number leading its object: 1
    // day gives 11/03, 30 days give 09/04, 60 days give 09/05. Its subject is the sow followed by
    // " 003".
    const struct {
        int n;
        const char* date;
        const char* domaine;
        const char* objet;
    } plan[] = {{6, "11/03/2026", "PSP", "01 Cordon ombilical"}, {7, "13/03/2026", "PSP", "03 Fer Dextran"},
                {8, "25/03/2026", "PSP", "15 Castration"},       {9, "27/03/2026", "PSP", "17 Vaccin"},
                {10, "09/04/2026", "PSP", "30 Rappel"},          {11, "09/05/2026", "Viande", "60 Engraissement"},
                {12, "08/07/2026", "Viande", "120 Finition"},    {13, "06/09/2026", "Viande", "180 Sortie"}};
    for (const auto& p : plan) {
        Octets r(274);
        r.entier(0, p.n).texte(2, QString::fromLatin1(p.date), 10).texte(12, QString::fromLatin1(p.domaine), 20).entier(32, 2)
            .texte(34, QString::fromLatin1(p.objet), 40).texte(74, I + QStringLiteral(" 003"), 40).texte(114, QStringLiteral("0001 Maternité"), 40);
        // The reminder number is streamed into the failure message, so a mismatch names the
        // record.
        EXPECT_EQ(fiche(QStringLiteral("\\Agendas\\Agenda.fic"), p.n, 274, 274), r.b) << p.n;
    }

    // The planner shows them: a health-plan day, the weaning, a production-plan day; the cancelled
    // gestation-plan reminder is gone.
    Agenda& a = demarre();
    EXPECT_EQ(a.Grid1(2)->CellBackColor(10, 11), QColor(255, 255, 150));
    EXPECT_EQ(a.Grid1(2)->TextMatrix(10, 11), QStringLiteral("p"));
    EXPECT_EQ(a.Grid1(3)->CellBackColor(6, 7), QColor(0, 0, 0));
    EXPECT_EQ(a.Grid1(4)->CellBackColor(8, 12), QColor(255, 0, 0));
    // This cell stays white, so the cancelled gestation-plan reminder is not displayed.
    EXPECT_EQ(a.Grid1(2)->CellBackColor(5, 11), QColor(255, 255, 255));
}

TEST_F(NaissancePortee, RefusEtFermetureSansEnregistrement) {
    // Raw copies of the two files, to prove later that refused or unsaved attempts write nothing.
    const QByteArray identites = lit(QStringLiteral("\\Identite\\Identites.fic"));
    const QByteArray agenda = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    Repro_Entrees::MiseBas m = miseBas();
    // The date is set to the empty mask so that the missing-date confirmation is asked.
    m.evenement.date = QStringLiteral("__/__/____");
    Repro_Entrees& f = Repro_Entrees::ouvre(m);
    // No date, no weight: both confirmations; No stops.
    repondNon();
    // The queued No answers the date question, so the save stops there with exactly one box.
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, Repro_Entrees::SansDate);
    EXPECT_EQ(repondeur.boites[0].titre, QStringLiteral("Date de Naissance"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    // Yes, Yes, then the type is missing.
    f.Combo1(2)->setEditText(QString());
    repondOui();
    repondOui();
    repondOK();
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 4);
    EXPECT_EQ(repondeur.boites[2].titre, QStringLiteral("Poids de Naissance"));
    EXPECT_EQ(repondeur.boites[3].texte, Repro_Entrees::TypeVide);
    EXPECT_EQ(repondeur.boites[3].style, Messages::BoutonOK | Messages::IconeCritique);
    // Focus must return to the type combo or its line edit. The last alternative allows for a
    // window that is not active, where focus cannot be seen.
    EXPECT_TRUE(f.Combo1(2)->hasFocus() || f.Combo1(2)->lineEdit()->hasFocus() || !f.isActiveWindow());
    // A litter number of 0 is refused.
    f.Combo1(2)->setEditText(QStringLiteral("1 Porcelets 8 kg"));
    // Litter number 000, with the date and weight questions answered as before.
    f.TextNb(0)->setText(QStringLiteral("000"));
    repondOui();
    repondOui();
    repondOK();
    clique(f.Command1());
    // The message splits its two lines with a bare carriage return.
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("N° de portée incorrect\rEnregistrement impossible"));
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Identites.fic")), identites);
    // Closed unsaved, it writes nothing.
    EXPECT_TRUE(f.decharger());
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Identites.fic")), identites);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), agenda);
    // The lactation file is either absent or empty.
    EXPECT_FALSE(existe(QStringLiteral("\\Production\\Lacta.fic")) && !lit(QStringLiteral("\\Production\\Lacta.fic")).isEmpty());

    // A second litter of the same number is refused; the sow already has her card afterwards.
    Repro_Entrees& g = Repro_Entrees::ouvre(miseBas());
    // Only the weight is given. The date comes from miseBas, so no confirmation is asked and sheet
    // g saves litter 003.
    tape(g.TextNb(6), QStringLiteral("12"));
    quitteChamp(g.TextNb(6));
    clique(g.Command1());
    EXPECT_FALSE(g.estChargee());
    Repro_Entrees& h = Repro_Entrees::ouvre(miseBas());
    tape(h.TextNb(6), QStringLiteral("12"));
    quitteChamp(h.TextNb(6));
    // One OK is queued for the refusal box of the second save with the same litter number.
    repondOK();
    clique(h.Command1());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("N° de portée déjà enregistré\rEnregistrement impossible"));
    // The counter still reads 2, so only g's save wrote an identity record.
    EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourIdentites.fic")), QStringLiteral("2"));
}

// The breeding-female list's counter damaged (no number, negative, past the cards the file holds):
// the farrowing of a sow who has her card saves whole and needs no counter, the card and the counter
// left as they were; for a sow without a card, whose card would be appended, the save is refused
// whole and every file of the folder stays as it was.
TEST_F(NaissancePortee, CompteurDesCartesEndommage) {
    const QString Cartes = QStringLiteral("\\Propos\\Animaux\\PropReproFem.fic");
    const QString CompteurCartes = QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic");
    // A card as a farrowing writes it: her name, her identification cut to 15 characters.
    auto carte = [](const QString& nom, const QString& national) {
        // The card is 2067 zero bytes with the name, "FR" and the 15-character identification,
        // written like the card of the save test.
        return Octets(2067, '\0').entier(0, 1).texte(2, nom, 40).texte(42, QStringLiteral("FR"), 2).texte(44, national, 15).b;
    };
    // The state of Coupures is captured once and restored at the start of each case, so no case
    // leaks into the next.
    const Coupures::Etat installe = Coupures::etat();
    for (const bool aSaCarte : {true, false}) {
        // Three damaged counters: not a number, negative, and 3 while the card file holds one
        // card.
        for (const char* endommage : {"abc\r\n", "-1\r\n", "3\r\n"}) {
            SCOPED_TRACE(std::string(aSaCarte ? "her card, " : "no card, ") + endommage);
            Coupures::remet(installe);
            const QByteArray cartes = aSaCarte ? carte(QStringLiteral("Bella"), QStringLiteral("FR12345_2009_00"))
                                               : carte(QStringLiteral("Rosa"), QStringLiteral("FR55555_2010_00"));
            ecrit(Cartes, cartes);
            ecrit(CompteurCartes, endommage);
            // This snapshot is taken after setup and compared whole in the refused case.
            const Coupures::Etat avant = Coupures::etat();
            repondeur.boites.clear();

            Repro_Entrees& f = Repro_Entrees::ouvre(miseBas());
            // 7 males and 5 females give 12 born alive, and a weight of 18 avoids the weight
            // confirmation.
            tape(f.TextNb(2), QStringLiteral("7"));
            quitteChamp(f.TextNb(2));
            tape(f.TextNb(3), QStringLiteral("5"));
            quitteChamp(f.TextNb(3));
            tape(f.TextNb(6), QStringLiteral("18"));
            quitteChamp(f.TextNb(6));
            // Only the sow without a card gets a message box, so OK is queued only for her.
            if (!aSaCarte) repondOK();
            clique(f.Command1());
            if (aSaCarte) {
                EXPECT_TRUE(repondeur.boites.isEmpty());
                EXPECT_FALSE(f.estChargee());
                EXPECT_EQ(compteur(QStringLiteral("\\Identite\\CourIdentites.fic")), QStringLiteral("2"));
                EXPECT_EQ(compteur(QStringLiteral("\\Sanitaire\\CourRepro.fic")), QStringLiteral("2"));
                // Farrowing record 2 exists and carries 9 at offset 126, like the full save test's
                // record.
                EXPECT_EQ(fiche(QStringLiteral("\\Sanitaire\\Repro.fic"), 2, 652).mid(126, 2), entier16(9));
                EXPECT_EQ(lit(Cartes), cartes);
                EXPECT_EQ(lit(CompteurCartes), QByteArray(endommage));
                // The refused-case checks below apply only to the sow without a card.
                continue;
            }
            ASSERT_EQ(repondeur.boites.size(), 1);
            EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Compteur illisible : \\Propos\\Animaux\\PropAnimReproFem.fic"));
            EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
            // After the refusal the sheet stays loaded, so it can be closed without saving.
            EXPECT_TRUE(f.estChargee());
            EXPECT_TRUE(Coupures::etat() == avant);
            EXPECT_TRUE(f.decharger());
        }
    }
}

TEST_F(NaissancePortee, AjoutRapideDUnLot) {
    Repro_Entrees& f = Repro_Entrees::ouvre(miseBas());
    // The plus button beside the lot combo opens PropAnimLots and records its name in
    // Module1.ListeAppelee.
    clique(f.CommandPlus(5));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimLots"));
    Fenetre* lots = Fenetres::trouve(QStringLiteral("PropAnimLots"));
    ASSERT_NE(lots, nullptr);
    EXPECT_TRUE(lots->isVisible());
    // A lot added meanwhile: back on the sheet, the lot list offers it, chosen.
    ecrit(QStringLiteral("\\Identite\\Lots.fic"), lit(QStringLiteral("\\Identite\\Lots.fic")) + Octets(398)
                                                                                       .entier(0, 2)
                                                                                       .entier(2, 0)
                                                                                       .entier(4, 2)
                                                                                       .texte(6, QStringLiteral("Post-sevrage"), 40)
                                                                                       .entier(346, 0)
                                                                                       .b);
    ecrit(QStringLiteral("\\Identite\\CourLots.fic"), "2\r\n");
    lots->decharger();
    // On reactivation the sheet clears ListeAppelee and reloads the lots. The new lot is chosen,
    // and Combo1(6) also lists both lots.
    f.activer();
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
    ASSERT_EQ(f.Combo1(5)->count(), 2);
    EXPECT_EQ(f.Combo1(5)->currentText(), QStringLiteral("0002 Post-sevrage"));
    EXPECT_EQ(f.Combo1(6)->count(), 2);
    // The other lists are left as they were.
    EXPECT_EQ(f.Combo1(2)->currentText(), QStringLiteral("1 Porcelets 8 kg"));
    // Closing the sheet leaves ListeAppelee empty.
    EXPECT_TRUE(f.decharger());
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}
