// The road of a health intervention: the animals picked in the herd picker, the intervention window
// with two prescription lines from the catalogue, the save (acts, line copies, reminders, states,
// counters), the register's rows and the planner; the refusals, a line taken out of the grid, an
// entry closed unsaved.
#include <QAction>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "BancSanitaire.h"
#include "app/Agenda.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Interventions.h"
#include "health/Sanitaire_Interventions_Cons.h"
#include "health/Sanitaire_Prescriptions_Cons.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "health/Sanitaire_Prescriptions.h"
#include "store/Fichiers.h"
#include "ui/ChampDateMasque.h"

namespace {
const QString Actes = QStringLiteral("\\Sanitaire\\Medic.fic");
const QString Lignes = QStringLiteral("\\Sanitaire\\OrdoMedic.fic");
const QString Provisoires = QStringLiteral("\\Sanitaire\\ProvOrdo.fic");
const QString Rappels = QStringLiteral("\\Agendas\\Agenda.fic");
const QString Etats = QStringLiteral("\\Identite\\Etat.fic");

struct Medicament {
    QString nom, matiere, administration, conditionnement, quantite, unite, par, frequence;
    int mode = 0;
    QString jours, lait, viande, traites;
    int preventif = 1;
    QString indication, observation, fournisseur, facture, achat, cout, total, peremption;
};

// The 696 bytes of a catalogue medicine.
QByteArray ficheMedicament(int n, const Medicament& m) {
    return Octets(696)
        .entier(0, n)
        .texte(2, m.nom, 40)
        .texte(42, m.matiere, 40)
        .texte(82, m.administration, 40)
        .texte(122, m.conditionnement, 40)
        .texte(162, m.quantite, 10)
        .texte(172, m.unite, 10)
        .texte(182, m.par, 20)
        .texte(202, m.frequence, 10)
        .entier(212, m.mode)
        .texte(214, m.jours, 10)
        .texte(224, m.lait, 10)
        .texte(234, m.viande, 10)
        .texte(244, m.traites, 10)
        .entier(254, m.preventif)
        .texte(256, m.indication, 40)
        .texte(296, m.observation, 200)
        .texte(496, m.fournisseur, 40)
        .texte(536, m.facture, 20)
        .texte(556, m.achat, 10)
        .texte(566, m.cout, 10)
        .texte(576, m.total, 10)
        .texte(586, m.peremption, 10);
}

// A prescription line: the medicine's members 2 to 23 at members 3 to 24, then the treatment dates.
QByteArray ficheLigne(int n, const QString& ordonnance, const Medicament& m, const QString& debut, const QString& fin,
                      const QString& rappel) {
    QByteArray b = Octets(746).entier(0, n).texte(2, ordonnance, 20).texte(616, debut, 10).texte(626, fin, 10).texte(636, rappel, 10);
    const QByteArray med = ficheMedicament(0, m);
    b.replace(22, 594, med.mid(2, 594));
    return b;
}

QByteArray ficheRappel(int n, const QString& jour, int acte, const QString& objet, const QString& animal, const QString& lot,
                       const QString& note) {
    return Octets(274)
        .entier(0, n)
        .texte(2, jour, 10)
        .texte(12, u"Sanitaire"_qs, 20)
        .entier(32, acte)
        .texte(34, objet, 40)
        .texte(74, animal, 40)
        .texte(114, lot, 40)
        .texte(154, note, 120);
}

// The 246 bytes of a state record with its health members.
QByteArray ficheEtat(int n, const QString& ident, int bande, const QString& affection, const QString& date, const QString& fin) {
    return Octets(246).entier(0, n).texte(2, ident, 20).entier(22, bande).entier(64, 0).entier(66, 0).entier(68, 0).entier(70, 0)
        .texte(82, affection, 40).texte(122, date, 10).texte(132, fin, 10).entier(142, 0).entier(144, 0);
}

const Medicament Amoxival{u"Amoxival"_qs, u"Amoxicilline"_qs, u"IMU  Intra-musculaire"_qs, u"Flacon"_qs, u"2"_qs, u"ml"_qs, u"kg"_qs,
                          u"1"_qs, 0, u"5"_qs, u"3"_qs, u"28"_qs, u"6"_qs, 1, u"Pneumonie"_qs, u"Agiter"_qs, QString(),
                          u"F12"_qs, u"01/02/2024"_qs, u"4.5"_qs, u"100"_qs, u"01/02/2026"_qs};
const Medicament Vermifuge{u"Vermifuge"_qs, u"Fenbendazole"_qs, u"VOR  Voie orale"_qs, u"Sachets"_qs, u"1"_qs, u"sachet"_qs,
                           u"100 kg"_qs, u"2"_qs, 1, u"1"_qs, QString(), u"5"_qs, QString(), 0, u"Vermifuge"_qs};

class Intervention : public TroupeauSoins {
protected:
    void SetUp() override {
        TroupeauSoins::SetUp();
        ecrit(u"\\Propos\\Sanitaire\\PropMedic.fic"_qs, ficheMedicament(1, Vermifuge) + ficheMedicament(2, Amoxival));
        ecrit(u"\\Propos\\Sanitaire\\PropSanitMedic.fic"_qs, "2\r\n");
        ecrit(Etats, ficheEtat(1, u"FR12345"_qs, 0, QString(), QString(), QString()) +
                         ficheEtat(2, u"LOT2026"_qs, 3, u"Grippe"_qs, u"01/04/2024"_qs, u"30/04/2024"_qs) +
                         ficheEtat(3, u"FR99999"_qs, 0, QString(), QString(), QString()));
    }

    // The register open, both present animals picked into its list, the entry window opened.
    Sanitaire_Interventions& ouvreSaisie() {
        Sanitaire& r = ouvre<Sanitaire>();
        clique(r.controle<QPushButton>(u"Command0"_qs));
        auto& t = Fenetres::get<Sanitaire_ListeTroupeau>();
        Grille* g = t.Grid1();
        g->setRow(1);
        g->setRowSel(2);
        cliqueDroit(g, 2, 2);
        EXPECT_EQ(colonne(r.Grid2(), 0), QStringList({u"2"_qs, u"1"_qs}));
        cliqueDroit(r.Grid2(), 1, 2);
        EXPECT_FALSE(t.estChargee());
        auto& s = Fenetres::get<Sanitaire_Interventions>();
        EXPECT_TRUE(s.isVisible());
        return s;
    }

    // A line picked from the catalogue (its row in the sorted list), its days and recall typed.
    void ajouteLigne(Sanitaire_Interventions& s, int medicament, const QString& jours, const QString& rappel) {
        clique(s.Command0());
        auto& p = Fenetres::get<Sanitaire_Prescriptions>();
        ASSERT_TRUE(p.isVisible());
        p.List0()->setCurrentRow(medicament);
        if (!jours.isEmpty()) {
            touche(p.TextNb(2), Qt::Key_Backspace);
            tape(p.TextNb(2), jours);
            quitteChamp(p.TextNb(2));
        }
        p.MaskEdBoxDate(4)->setText(rappel);
        clique(p.Command1());
        ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    }
};
}  // namespace

TEST_F(Intervention, DeuxLignesPourUneTruieEtUneBande) {
    Sanitaire& r = ouvre<Sanitaire>();
    // The range reaches back to the acts of 2024 at the next reload.
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->setText(u"01/01/2024"_qs);
    Sanitaire_Interventions& s = ouvreSaisie();
    EXPECT_EQ(s.Caption(), u"Tramivo - KESTRANE - Sanitaire_Interventions - Ferme du Val"_qs);
    EXPECT_EQ(s.MaskEdBoxDate(0)->text(), u"14/03/2026"_qs);
    EXPECT_TRUE(s.Option(2)->isChecked());
    EXPECT_EQ(s.Label1()->text(), u" Affection - Intervention"_qs);
    EXPECT_EQ(s.Combo1(1)->count(), 34);
    EXPECT_EQ(s.Grid1()->Rows(), 2);
    EXPECT_EQ(s.Grid1()->TextMatrix(0, 6), u"Posologie"_qs);

    // The kinds change the object's list and empty what was typed.
    s.Combo1(1)->setEditText(u"Toux"_qs);
    clique(s.Option(1));
    EXPECT_EQ(s.Label1()->text(), u" Prophylaxies, Vaccinations"_qs);
    EXPECT_EQ(s.Combo1(1)->count(), 2);
    EXPECT_EQ(s.Combo1(1)->currentText(), QString());
    clique(s.Option(2));
    EXPECT_EQ(s.Label1()->text(), u" Affection -Intervention"_qs);
    ASSERT_TRUE(choisit(s.Combo1(1), u"Pneumonie"_qs));

    s.MaskEdBoxDate(0)->setText(u"27/02/2024"_qs);
    s.Combo1(0)->setEditText(u"Dr Martin"_qs);
    tape(s.Text(0), u"ORD-7"_qs);
    tape(s.TextNb(1), u"45,5"_qs);
    s.RichTextBox(0)->setPlainText(u"Prise de sang"_qs);
    s.RichTextBox(1)->setPlainText(u"Isoler"_qs);

    // The first line: the catalogue's 5 days from the act's date end on 03/03/2024 (a leap year).
    clique(s.Command0());
    auto& p = Fenetres::get<Sanitaire_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.Caption(), u"Tramivo - KESTRANE - Sanitaire - Prescriptions - Ferme du Val"_qs);
    ASSERT_EQ(p.List0()->count(), 2);
    EXPECT_EQ(p.List0()->item(0)->text().trimmed(), u"Amoxival"_qs);
    EXPECT_EQ(p.Combo1(0)->currentIndex(), 0);
    EXPECT_EQ(p.Combo1(5)->currentText(), QString());
    EXPECT_TRUE(p.Check1(1)->isChecked());
    p.List0()->setCurrentRow(0);
    EXPECT_EQ(p.Text(0)->text(), u"Amoxival"_qs);
    EXPECT_EQ(p.Combo1(0)->currentText(), u"IMU  Intra-musculaire"_qs);
    EXPECT_EQ(p.Combo1(2)->currentText().trimmed(), u"ml"_qs);
    EXPECT_EQ(p.TextNb(4)->text(), u"28"_qs);
    EXPECT_EQ(p.MaskEdBoxDate(2)->text(), u"27/02/2024"_qs);
    EXPECT_EQ(p.MaskEdBoxDate(3)->text(), u"03/03/2024"_qs);
    EXPECT_EQ(p.MaskEdBoxDate(0)->text(), u"01/02/2024"_qs);
    p.MaskEdBoxDate(4)->setText(u"10/03/2024"_qs);
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    // A pending line: number 0, no prescription number.
    EXPECT_EQ(lit(Provisoires), ficheLigne(0, QString(), Amoxival, u"27/02/2024"_qs, u"03/03/2024"_qs, u"10/03/2024"_qs));
    EXPECT_EQ(lit(u"\\Sanitaire\\CourProvOrdo.fic"_qs).trimmed(), "1");
    Grille* g = s.Grid1();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(ligne(g, 1), QStringList({u"1"_qs, u"Amoxival"_qs, u"Amoxicilline"_qs, u"27/02/2024"_qs, u"03/03/2024"_qs,
                                        u"10/03/2024"_qs, u"2 ml /kg 1 fois/jr pdt  5 jrs"_qs, u"3"_qs, u"6"_qs, u"28"_qs,
                                        u"Agiter"_qs}));

    // The second line: one day keeps the end empty; two days typed end on 29/02/2024.
    ajouteLigne(s, 1, u"2"_qs, u"10/03/2024"_qs);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 4), u"29/02/2024"_qs);
    EXPECT_EQ(g->TextMatrix(2, 6), u"1 sachet /100 kg 2 fois/jr ts  2 jrs"_qs);

    // A third line, taken out of the grid after a No then a Yes: it is not stored.
    ajouteLigne(s, 0, QString(), u"20/03/2024"_qs);
    ASSERT_EQ(g->Rows(), 4);
    g->setFocus();
    choisitLigne(g, 3, 1);
    repondNon();
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(g->Rows(), 4);
    repondOui();
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs, u"2"_qs}));
    EXPECT_EQ(repondeur.boites.last().texte, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(repondeur.boites.last().titre, u"Suppression d'un élément de la liste"_qs);

    clique(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_TRUE(repondeur.boites.size() == 2);

    // One act per animal, in the order of the list: the group, then the sow.
    const QString ordo = u"ORD-7"_qs;
    auto acte = [&](int n, int animal, const QString& ident, int bande, const QString& nom, const QString& lot) {
        return ficheActe(n, {.animal = animal, .ident = ident, .bande = bande, .nom = nom, .lot = lot, .date = u"27/02/2024"_qs,
                             .type = 1, .intervenant = u"Dr Martin"_qs, .objet = u"Pneumonie"_qs, .ordonnance = ordo,
                             .cout = u"45.5"_qs, .analyses = u"Prise de sang"_qs, .observation = u"Isoler"_qs,
                             .debut = u"27/02/2024"_qs, .fin = u"03/03/2024"_qs, .rappel = u"Oui"_qs, .lait = u"3"_qs,
                             .viande = u"28"_qs, .traites = u"6"_qs});
    };
    EXPECT_EQ(lit(Actes), acte(1, 2, u"LOT2026"_qs, 3, u"12 porcelets"_qs, u"0002 Post-sevrage"_qs) +
                              acte(2, 1, u"FR12345"_qs, 0, u"Rosette"_qs, u"0001 Maternité"_qs));
    // Each act its copy of the two lines kept, the prescription number in them.
    Medicament vermifuge = Vermifuge;
    vermifuge.jours = u"2"_qs;
    const QByteArray a = ficheLigne(0, ordo, Amoxival, u"27/02/2024"_qs, u"03/03/2024"_qs, u"10/03/2024"_qs);
    QByteArray v = ficheLigne(0, ordo, vermifuge, u"27/02/2024"_qs, u"29/02/2024"_qs, u"10/03/2024"_qs);
    v.replace(576, 10, "__/__/____");
    v.replace(606, 10, "__/__/____");
    auto numero = [](QByteArray l, int n) { return l.replace(0, 2, entier16(n)); };
    const QByteArray lignes = lit(Lignes), attendu = numero(a, 1) + numero(v, 2) + numero(a, 3) + numero(v, 4);
    EXPECT_EQ(lignes.size(), attendu.size());
    for (int i = 0; i < std::min(lignes.size(), attendu.size()); ++i)
        if (lignes[i] != attendu[i]) {
            ADD_FAILURE() << "byte " << i << " (line " << i / 746 + 1 << ", offset " << i % 746 << "): " << int(lignes[i]) << " vs " << int(attendu[i]);
            break;
        }

    // The reminders of each act: the recall once, a treatment for each day a line covers, the
    // withdrawal from the day after the treatment end to 31/03/2024 (03/03 + 28 days).
    QByteArray attendus;
    int k = 0;
    for (int n = 1; n <= 2; ++n) {
        const QString animal = n == 1 ? u"LOT2026 3"_qs : u"FR12345"_qs;
        const QString lot = n == 1 ? u"0002 Post-sevrage"_qs : u"0001 Maternité"_qs;
        attendus += ficheRappel(++k, u"10/03/2024"_qs, n, u"Rappel"_qs, animal, lot, u"Isoler"_qs);
        for (const QString& j : {u"27/02/2024"_qs, u"28/02/2024"_qs, u"29/02/2024"_qs, u"01/03/2024"_qs, u"02/03/2024"_qs})
            attendus += ficheRappel(++k, j, n, u"Traitement"_qs, animal, lot, u"Isoler"_qs);
        for (QDate j(2024, 3, 4); j <= QDate(2024, 3, 31); j = j.addDays(1))
            attendus += ficheRappel(++k, j.toString(u"dd/MM/yyyy"_qs), n, u"Rémanence"_qs, animal, lot, u"Isoler"_qs);
    }
    EXPECT_EQ(k, 68);
    EXPECT_EQ(lit(Rappels), attendus);

    // The sow's state takes the withdrawal end; the group keeps its later one.
    EXPECT_EQ(lit(Etats), ficheEtat(1, u"FR12345"_qs, 0, u"Pneumonie"_qs, u"27/02/2024"_qs, u"31/03/2024"_qs) +
                              ficheEtat(2, u"LOT2026"_qs, 3, u"Grippe"_qs, u"01/04/2024"_qs, u"30/04/2024"_qs) +
                              ficheEtat(3, u"FR99999"_qs, 0, QString(), QString(), QString()));
    EXPECT_EQ(lit(u"\\Sanitaire\\CourMedic.fic"_qs).trimmed(), "2");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourOrdo.fic"_qs).trimmed(), "4");
    EXPECT_EQ(lit(u"\\Agendas\\CourAgenda.fic"_qs).trimmed(), "68");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourProvOrdo.fic"_qs).trimmed(), "0");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourProvMedic.fic"_qs).trimmed(), "0");

    // The register lists the new acts; its list of animals stays.
    EXPECT_TRUE(attends([&] { return colonne(r.Grid1(), 0) == QStringList({u"2"_qs, u"1"_qs}); }));
    EXPECT_EQ(r.Grid1()->TextMatrix(1, 9), u"Oui"_qs);
    EXPECT_EQ(colonne(r.Grid2(), 0), QStringList({u"2"_qs, u"1"_qs}));
}

// Enter runs through the fields in their designed order: from the date to who acted, from the cost
// to the analyses; in the line window from the frequency to the days, from the days to the meat
// withdrawal over the hidden milk one, and on down to the observations.
TEST_F(Intervention, EntreeSuitLOrdreDesChamps) {
    Sanitaire_Interventions& s = ouvreSaisie();
    entreeMene(&s, {{u"MaskEdBoxDate(0)", u"Combo1(0)"}, {u"Text(0)", u"TextNb(1)"}, {u"TextNb(1)", u"RichTextBox(0)"}});
    clique(s.Command0());
    auto& p = Fenetres::get<Sanitaire_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    entreeMene(&p, {{u"TextNb(0)", u"Combo1(2)"},
                    {u"TextNb(1)", u"TextNb(2)"},
                    {u"TextNb(2)", u"TextNb(4)"},
                    {u"TextNb(4)", u"Combo1(4)"},
                    {u"Text(2)", u"MaskEdBoxDate(0)"},
                    {u"MaskEdBoxDate(0)", u"TextNb(6)"},
                    {u"TextNb(6)", u"TextNb(7)"},
                    {u"TextNb(7)", u"MaskEdBoxDate(1)"},
                    {u"MaskEdBoxDate(1)", u"MaskEdBoxDate(2)"},
                    {u"MaskEdBoxDate(2)", u"MaskEdBoxDate(3)"},
                    {u"MaskEdBoxDate(3)", u"MaskEdBoxDate(4)"},
                    {u"MaskEdBoxDate(4)", u"RichTextBox1"}});
}

TEST_F(Intervention, RefusEtSaisieFermeeSansEnregistrer) {
    Sanitaire_Interventions& s = ouvreSaisie();
    // No object.
    s.Combo1(1)->setEditText(u"  "_qs);
    repondOK();
    clique(s.Command1());
    derniereBoite(u"Veuillez compléter la fiche (Affection - Intervention)"_qs, Refus, QString());
    ASSERT_TRUE(choisit(s.Combo1(1), u"Plaie"_qs));
    // A line without a prescription number.
    ajouteLigne(s, 1, QString(), u"__/__/____"_qs);
    repondOK();
    clique(s.Command1());
    derniereBoite(u"Veuillez compléter la fiche (N° Ordonnance)"_qs, Refus, QString());
    // A line with a date while the act has none.
    tape(s.Text(0), u"12"_qs);
    s.MaskEdBoxDate(0)->vide();
    repondOK();
    clique(s.Command1());
    derniereBoite(u"Veuillez compléter la fiche (Date)"_qs, Refus, QString());
    s.MaskEdBoxDate(0)->setText(u"14/03/2026"_qs);
    // No animal left in the list.
    Grille* liste = Fenetres::get<Sanitaire>().Grid2();
    liste->setRows(2);
    for (int c = 0; c < liste->Cols(); ++c) liste->setTextMatrix(1, c, QString());
    repondOK();
    clique(s.Command1());
    derniereBoite(u"Veuillez compléter la fiche (Animaux)"_qs, Refus, QString());
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(existe(Actes));
    EXPECT_EQ(lit(u"\\Sanitaire\\CourProvOrdo.fic"_qs).trimmed(), "1");

    // Closed unsaved: its prescription window with it, the pending line discarded, nothing stored.
    clique(s.Command0());
    auto& p = Fenetres::get<Sanitaire_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    s.close();
    EXPECT_FALSE(s.estChargee());
    EXPECT_FALSE(p.estChargee());
    EXPECT_EQ(lit(u"\\Sanitaire\\CourProvOrdo.fic"_qs).trimmed(), "0");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourMedic.fic"_qs).trimmed(), "0");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourOrdo.fic"_qs).trimmed(), "0");
    EXPECT_EQ(lit(u"\\Agendas\\CourAgenda.fic"_qs).trimmed(), "0");
    EXPECT_FALSE(existe(Lignes));
}

// The pending-line counters that closing the entry sets back to 0 cannot be written (folders in
// their place, as a full disk would refuse them) once the act is saved: each failure is said for
// what it is, never as a failed save.
TEST_F(Intervention, RemiseAZeroDesLignesEnAttenteImpossible) {
    Sanitaire_Interventions& s = ouvreSaisie();
    ASSERT_TRUE(choisit(s.Combo1(1), u"Blessure"_qs));
    const QString compteurs[] = {u"\\Sanitaire\\CourProvMedic.fic"_qs, u"\\Sanitaire\\CourProvOrdo.fic"_qs};
    for (const QString& compteur : compteurs) {
        Fichiers::supprime(compteur);
        ASSERT_TRUE(Fichiers::creeDossier(compteur));
        repondOK();
    }
    clique(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_EQ(lit(Actes).size(), 2 * 788);
    ASSERT_EQ(repondeur.boites.size(), 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(repondeur.boites[i].texte, u"Lignes en attente non effacées : "_qs + compteurs[i]);
        EXPECT_EQ(repondeur.boites[i].style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_EQ(repondeur.boites[i].titre, u"Enregistrement"_qs);
    }
}

TEST_F(Intervention, SansLigneEtLePlanning) {
    // An act without line: dates of the act, "Non", blank withdrawals, no reminder, no state.
    Sanitaire_Interventions& s = ouvreSaisie();
    ASSERT_TRUE(choisit(s.Combo1(1), u"Blessure"_qs));
    clique(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    const QByteArray actes = lit(Actes);
    ASSERT_EQ(actes.size(), 2 * 788);
    EXPECT_EQ(actes.mid(628, 30), "14/03/202614/03/2026Non       ");
    EXPECT_EQ(actes.mid(658, 30), QByteArray(30, ' '));
    EXPECT_FALSE(existe(Rappels) && !lit(Rappels).isEmpty());

    // A line of this year: its reminders on the planner, the recall in the grey column and the
    // treatment in the dark blue one.
    Sanitaire_Interventions& t = Fenetres::get<Sanitaire_Interventions>();
    t.afficher();
    ASSERT_TRUE(choisit(t.Combo1(1), u"Blessure"_qs));
    tape(t.Text(0), u"9"_qs);
    ajouteLigne(t, 1, u"3"_qs, u"25/03/2026"_qs);
    clique(t.Command1());
    ASSERT_TRUE(attends([&] { return !t.estChargee(); }));
    Agenda& a = demarre();
    Grille* mars = a.Grid1(2);
    EXPECT_EQ(mars->CellBackColor(24, 10), QColor(160, 160, 160));
    EXPECT_EQ(mars->CellBackColor(13, 9), QColor(0, 0, 160));
    EXPECT_EQ(mars->CellBackColor(17, 9), QColor(0, 200, 255));
}

TEST_F(Intervention, ConsultationCorrectionEtSuppressionDeLignes) {
    // The act of the road above: the group (act 1) and the sow (act 2), two lines each.
    Sanitaire& r = ouvre<Sanitaire>();
    r.controle<ChampDateMasque>(u"MaskEdBoxDate(2)"_qs)->setText(u"01/01/2024"_qs);
    Sanitaire_Interventions& s = ouvreSaisie();
    ASSERT_TRUE(choisit(s.Combo1(1), u"Pneumonie"_qs));
    s.MaskEdBoxDate(0)->setText(u"27/02/2024"_qs);
    tape(s.Text(0), u"ORD-7"_qs);
    s.RichTextBox(1)->setPlainText(u"Isoler"_qs);
    ajouteLigne(s, 0, QString(), u"10/03/2024"_qs);
    ajouteLigne(s, 1, u"2"_qs, u"10/03/2024"_qs);
    clique(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    ASSERT_TRUE(attends([&] { return colonne(r.Grid1(), 0) == QStringList({u"2"_qs, u"1"_qs}); }));
    const QByteArray lignes = lit(Lignes);

    // The sow's act opened from the register: its own caption, the copies folded.
    r.activer();
    doubleClique(r.Grid1(), 1, 7);
    ASSERT_TRUE(r.MenuFlot()->isVisible());
    r.MenuFlot()->findChild<QAction*>(u"MenuFlotFiche"_qs)->trigger();
    auto& c = Fenetres::get<Sanitaire_Interventions_Cons>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.Caption(), u"Tramivo - KESTRANE - Sanitaire_Interventions (Consultation)  Animal : FR12345  0  Rosette  Lot : 0001 Maternité"_qs);
    EXPECT_EQ(c.Combo1(1)->currentText(), u"Pneumonie"_qs);
    EXPECT_EQ(c.Text(0)->text(), u"ORD-7"_qs);
    EXPECT_FALSE(c.Command0()->isVisible());
    Grille* g = c.Grid1();
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs, u"2"_qs}));
    // The clock of the register keeps running.
    ASSERT_TRUE(attends([&] { return r.Caption().startsWith(u"Tramivo - KESTRANE - Registre sanitaire -  Samedi "_qs); }, 3000));

    // A line corrected: its meat withdrawal 30, on both copies, the row refreshed.
    choisitLigne(g, 1, 1);
    auto& p = Fenetres::get<Sanitaire_Prescriptions_Cons>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.Caption(), u"Tramivo - KESTRANE - Sanitaire - Prescriptions (Consultation)"_qs);
    EXPECT_EQ(p.Text(0)->text(), u"Amoxival"_qs);
    EXPECT_EQ(p.MaskEdBoxDate(3)->text(), u"03/03/2024"_qs);
    EXPECT_TRUE(p.TextNb(3)->isVisible());
    // Another activation keeps what was typed.
    p.TextNb(4)->setText(u"30"_qs);
    c.activer();
    p.activer();
    EXPECT_EQ(p.TextNb(4)->text(), u"30"_qs);
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    QByteArray attendu = lignes;
    for (int k : {0, 2}) attendu.replace(k * 746 + 254, 10, membre("30", 10));
    EXPECT_EQ(lit(Lignes), attendu);
    EXPECT_EQ(g->TextMatrix(1, 9), u"30"_qs);

    // The other line deleted after a Yes: every copy of it.
    g->setFocus();
    choisitLigne(g, 2, 1);
    ASSERT_TRUE(attends([&] { return Fenetres::get<Sanitaire_Prescriptions_Cons>().isVisible(); }));
    Fenetres::get<Sanitaire_Prescriptions_Cons>().decharger();
    c.activer();
    g->setFocus();
    g->setRow(2);
    repondOui();
    touche(g, Qt::Key_Delete);
    const QByteArray supprimee = Octets(746, '\0').texte(2, u"@@@"_qs, 20);
    for (int k : {1, 3}) attendu.replace(k * 746, 746, supprimee);
    EXPECT_EQ(lit(Lignes), attendu);
    EXPECT_EQ(colonne(g, 0), QStringList({u"1"_qs}));

    // Saved twice: the act rewritten at its number for the sow, one set of reminders left.
    auto sauve = [&] {
        c.afficher();
        clique(c.Command1());
        ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    };
    sauve();
    Module1.NumFicheMedic = 2;
    ouvre<Sanitaire_Interventions_Cons>();
    sauve();
    const QByteArray acte = lit(Actes).mid(788, 788);
    EXPECT_EQ(acte.left(26), QByteArray(Octets(26).entier(0, 2).entier(2, 1).texte(4, u"FR12345"_qs, 20).entier(24, 0)));
    EXPECT_EQ(acte.mid(628, 60), "27/02/202403/03/2024Oui       3         30        6         ");
    // Live reminders of act 2: the recall, 5 days of treatment, 30 of withdrawal (03/03 + 30).
    const QByteArray agenda = lit(Rappels);
    int vivants = 0;
    for (qsizetype k = 0; k + 274 <= agenda.size(); k += 274)
        if (agenda.mid(k + 12, 9) == "Sanitaire" && agenda[k + 32] == 2 && agenda[k + 33] == 0) ++vivants;
    EXPECT_EQ(vivants, 1 + 5 + 30);
    // The sow's state: the new end of withdrawal.
    EXPECT_EQ(lit(Etats).mid(132, 10), "02/04/2024");
    EXPECT_EQ(lit(u"\\Sanitaire\\CourMedic.fic"_qs).trimmed(), "2");
}

namespace {
// The columns where a row of pixels of a picture holds dark ink, between two heights.
std::pair<int, int> encre(const QImage& image, int haut, int bas, int marge) {
    int gauche = image.width(), droite = -1;
    for (int y = haut; y < bas; ++y)
        for (int x = marge; x < image.width() - marge; ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    return {gauche, droite};
}

TEST_F(Intervention, LegendeDesPrescriptionsCentree) {
    Sanitaire_Interventions& s = ouvreSaisie();
    QPushButton* b = s.Command0();
    const QImage image = b->grab().toImage();
    // "Prescriptions" over "Médicaments", each line centred on the button without its blanks.
    const int milieu = b->height() / 2;
    for (const auto& [haut, bas] : {std::pair{4, milieu}, std::pair{milieu, b->height() - 4}}) {
        const auto [gauche, droite] = encre(image, haut, bas, 4);
        ASSERT_LT(gauche, droite);
        EXPECT_LE(std::abs((gauche + droite + 1) - b->width()), 4) << gauche << ".." << droite << " in " << b->width();
    }
}

TEST_F(Intervention, ConsultationASaPlace) {
    ecrit(Actes, ficheActe(1, {.animal = 1, .ident = u"FR12345"_qs, .nom = u"Rosette"_qs, .date = u"05/03/2026"_qs, .objet = u"Grippe"_qs}));
    ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "1\r\n");
    Module1.NumFicheMedic = 1;
    auto& c = ouvre<Sanitaire_Interventions_Cons>();
    ASSERT_TRUE(c.isVisible());
    // Left 45, top 3930 (the window's frame); a client area 3720 twips high; the grid at top 1800.
    EXPECT_EQ(c.frameGeometry().topLeft(), QPoint(3, 262));
    EXPECT_EQ(c.centralWidget()->height(), 248);
    EXPECT_EQ(c.Grid1()->y(), 120);
}
}  // namespace

// The sow's identification corrected by another window while the act for her and the group is
// entered (the register's list still naming her as it was): the act is refused as changed, nothing
// written; the window, still on screen, names her as she now stands, and saved again the act bears
// her new identification.
TEST_F(Intervention, AnimalCorrigePendantLaSaisie) {
    Sanitaire_Interventions& s = ouvreSaisie();
    QByteArray identites = lit(u"\\Identite\\Identites.fic"_qs);
    identites.replace(4, 20, QByteArray("FR12346").leftJustified(20));
    ecrit(u"\\Identite\\Identites.fic"_qs, identites);
    auRepos();
    ASSERT_TRUE(choisit(s.Combo1(1), u"Blessure"_qs));
    repondOK();
    appuie(s.Command1());
    laisseFiler();
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites.last().texte, u"Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.\r"
                                             u"Elle est affichée telle qu'elle est maintenant."_qs);
    EXPECT_FALSE(existe(Actes) && !lit(Actes).isEmpty());
    ASSERT_TRUE(s.estChargee());
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(colonne(Fenetres::get<Sanitaire>().Grid2(), 2), QStringList({u"LOT2026"_qs, u"FR12346"_qs}));

    auRepos();
    ASSERT_TRUE(choisit(s.Combo1(1), u"Blessure"_qs));
    appuie(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_EQ(repondeur.boites.size(), 1);
    const QByteArray actes = lit(Actes);
    ASSERT_EQ(actes.size(), 2 * 788);
    EXPECT_EQ(actes.mid(788 + 4, 20), QByteArray("FR12346             "));
}

// Rosette treated in "0001 Maternité" (act 1, one line: two days of treatment and a recall), then
// moved to "0002 Engraissement 1": her act, opened from the register and saved unchanged or with
// its cost changed, keeps the lot she was treated in, and so do the reminders written again.
TEST_F(Intervention, ActeEnregistreDeNouveauGardeSonLot) {
    const Medicament penicilline{u"Pénicilline"_qs};
    auto acte = [](const QString& cout) {
        return ficheActe(1, {.animal = 1, .ident = u"FR12345"_qs, .nom = u"Rosette"_qs, .lot = u"0001 Maternité"_qs,
                             .date = u"05/03/2026"_qs, .type = 1, .objet = u"Grippe"_qs, .ordonnance = u"ORD-1"_qs, .cout = cout,
                             .observation = u"Isoler"_qs, .debut = u"05/03/2026"_qs, .fin = u"07/03/2026"_qs, .rappel = u"Oui"_qs});
    };
    // The act's three reminders, numbered from `premier`.
    auto rappels = [](int premier) {
        const QString lot = u"0001 Maternité"_qs;
        return ficheRappel(premier, u"20/03/2026"_qs, 1, u"Rappel"_qs, u"FR12345"_qs, lot, u"Isoler"_qs) +
               ficheRappel(premier + 1, u"05/03/2026"_qs, 1, u"Traitement"_qs, u"FR12345"_qs, lot, u"Isoler"_qs) +
               ficheRappel(premier + 2, u"06/03/2026"_qs, 1, u"Traitement"_qs, u"FR12345"_qs, lot, u"Isoler"_qs);
    };
    const struct {
        const char* nom;
        QString cout;  // typed over the act's "35", none when empty
    } cas[] = {{"inchange", QString()}, {"cout change", u"40"_qs}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        Fenetres::detruireTout();
        ecrit(Actes, acte(u"35"_qs));
        ecrit(u"\\Sanitaire\\CourMedic.fic"_qs, "1\r\n");
        ecrit(Lignes, ficheLigne(1, u"ORD-1"_qs, penicilline, u"05/03/2026"_qs, u"07/03/2026"_qs, u"20/03/2026"_qs));
        ecrit(u"\\Sanitaire\\CourOrdo.fic"_qs, "1\r\n");
        ecrit(Rappels, rappels(1));
        ecrit(u"\\Agendas\\CourAgenda.fic"_qs, "3\r\n");
        // Her move: her identity record names her new lot.
        QByteArray identites = lit(u"\\Identite\\Identites.fic"_qs);
        identites.replace(914, 40, membre("0002 Engraissement 1", 40));
        ecrit(u"\\Identite\\Identites.fic"_qs, identites);
        const QByteArray etats = lit(Etats);

        Sanitaire& r = ouvre<Sanitaire>();
        ASSERT_EQ(colonne(r.Grid1(), 0), QStringList({u"1"_qs}));
        EXPECT_EQ(r.Grid1()->TextMatrix(1, 5), u"0001 Maternité"_qs);
        doubleClique(r.Grid1(), 1, 7);
        ASSERT_TRUE(r.MenuFlot()->isVisible());
        r.MenuFlot()->findChild<QAction*>(u"MenuFlotFiche"_qs)->trigger();
        auto& c = Fenetres::get<Sanitaire_Interventions_Cons>();
        ASSERT_TRUE(c.isVisible());
        EXPECT_TRUE(c.Caption().endsWith(u"  Lot : 0001 Maternité"_qs));
        if (!k.cout.isEmpty()) {
            c.TextNb(1)->setFocus();
            c.TextNb(1)->selectAll();
            tape(c.TextNb(1), k.cout);
        }
        appuie(c.Command1());
        ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
        EXPECT_TRUE(repondeur.boites.isEmpty());

        EXPECT_EQ(lit(Actes), acte(k.cout.isEmpty() ? u"35"_qs : k.cout));
        // The earlier reminders marked deleted, the same three written again after them.
        QByteArray anciens = rappels(1);
        for (int i = 0; i < 3; ++i) anciens.replace(i * 274 + 12, 20, membre("@@@", 20));
        EXPECT_EQ(lit(Rappels), anciens + rappels(4));
        EXPECT_EQ(lit(u"\\Agendas\\CourAgenda.fic"_qs).trimmed(), "6");
        EXPECT_EQ(lit(Etats), etats);
        EXPECT_TRUE(attends([&] { return r.Grid1()->TextMatrix(1, 5) == u"0001 Maternité"_qs; }));
    }
}
