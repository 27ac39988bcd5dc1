// The health act recorded with a reproduction event: the event saved with "Enregistrer avec
// Intervention sanitaire", the intervention window for the sow with its object preset, three lines
// from the catalogue, the save (the act, its stored lines, the withdrawal reminders, the sow's state,
// the event linked, the counters) and the act in the health register; the refusals, an act without
// line, a window closed unsaved, and the register's reload closing the windows.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cstring>

#include "BancSanitaire.h"
#include "health/Repro_Interventions.h"
#include "health/Repro_Interventions_Cons.h"
#include "health/Repro_Prescriptions.h"
#include "health/Repro_Prescriptions_Cons.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Prescriptions_Cons.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/test_saisie_banc.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheEtat.h"
#include "store/FicheOrdonnance.h"
#include "ui/ChampDateMasque.h"

namespace {
const QString Actes = QStringLiteral("\\Sanitaire\\Medic.fic");
const QString Lignes = QStringLiteral("\\Sanitaire\\OrdoMedic.fic");
const QString Evenements = QStringLiteral("\\Sanitaire\\Repro.fic");
const QString Rappels = QStringLiteral("\\Agendas\\Agenda.fic");

// A catalogue medicine with its name, substance and withdrawals; the other members blank.
QByteArray medicament(int n, const QString& nom, const QString& lait, const QString& viande, const QString& traites) {
    return Octets(696)
        .entier(0, n)
        .texte(2, nom, 40)
        .texte(42, nom + QStringLiteral(" base"), 40)
        .entier(212, 0)
        .texte(224, lait, 10)
        .texte(234, viande, 10)
        .texte(244, traites, 10)
        .entier(254, 1);
}

QByteArray ficheRappel(int n, const QString& jour, int acte, const QString& objet, const QString& animal, const QString& lot,
                  const QString& note) {
    return Octets(274)
        .entier(0, n)
        .texte(2, jour, 10)
        .texte(12, QStringLiteral("Sanitaire"), 20)
        .entier(32, acte)
        .texte(34, objet, 40)
        .texte(74, animal, 40)
        .texte(114, lot, 40)
        .texte(154, note, 120);
}

class ActeReproduction : public SaisieReproduction {
protected:
    void SetUp() override {
        SaisieReproduction::SetUp();
        ecrit(QStringLiteral("\\Propos\\Sanitaire\\PropMedic.fic"),
              medicament(1, QStringLiteral("Vermifuge"), QString(), QStringLiteral("5"), QString()) +
                  medicament(2, QStringLiteral("Amoxival"), QStringLiteral("3"), QStringLiteral("28"), QStringLiteral("6")) +
                  medicament(3, QStringLiteral("Ocytocine"), QString(), QString(), QString()));
        ecrit(QStringLiteral("\\Propos\\Sanitaire\\PropSanitMedic.fic"), "3\r\n");
    }

    // The event of that type saved for Bella with "Enregistrer avec Intervention sanitaire": the
    // intervention window, open and active, the event window closed.
    Repro_Interventions& saisitAvecIntervention(int type) {
        Repro_Saisie& s = saisie(1);
        clique(s.Option1(type));
        clique(s.Command1(1));
        auto& i = Fenetres::get<Repro_Interventions>();
        EXPECT_TRUE(attends([&] { return !s.estChargee(); }));
        EXPECT_TRUE(i.isVisible());
        return i;
    }

    // A line picked in the catalogue (its row in the sorted list) with its treatment dates.
    void ajouteLigne(Repro_Interventions& i, int medicament, const QString& debut, const QString& fin, const QString& rappel) {
        clique(i.Command0());
        auto& p = Fenetres::get<Repro_Prescriptions>();
        ASSERT_TRUE(p.isVisible());
        p.List0()->setCurrentRow(medicament);
        p.MaskEdBoxDate(2)->setText(debut);
        p.MaskEdBoxDate(3)->setText(fin);
        p.MaskEdBoxDate(4)->setText(rappel);
        clique(p.Command1());
        ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    }

    static QStringList colonneGrille(Grille* g, int c) {
        QStringList r;
        for (int l = 1; l < g->Rows(); ++l) r << g->TextMatrix(l, c);
        return r;
    }
    static FicheOrdonnance ligneLue(int n) {
        FicheOrdonnance l{};
        EXPECT_TRUE(Enregistrements::lit(Ordonnances::Stockees.fichier, n, l));
        return l;
    }
};
}  // namespace

TEST_F(ActeReproduction, AvortementAvecTroisLignes) {
    // 40 stored lines already.
    ecrit(Lignes, QByteArray(40 * 746, ' '));
    ecrit(QStringLiteral("\\Sanitaire\\CourOrdo.fic"), "40\r\n");

    Repro_Interventions& i = saisitAvecIntervention(Repros::Avortement);
    EXPECT_EQ(Fenetres::active(), &i);
    EXPECT_EQ(i.Caption(), QStringLiteral("Tramivo - KESTRANE - Reproduction_Interventions"));
    EXPECT_EQ(i.Combo1(1)->currentText(), QStringLiteral("Avortement"));
    EXPECT_FALSE(i.Option(1)->isVisible());
    EXPECT_FALSE(i.Option(3)->isVisible());
    EXPECT_EQ(i.Grid1()->ColWidth(7), 600);
    EXPECT_EQ(i.Grid1()->ColWidth(8), 600);
    EXPECT_EQ(Module1.SuiteIntervention, -1);
    ASSERT_EQ(Module1.NumFicheRepro, 15);
    const QByteArray evenements = lit(Evenements);
    const int agenda = compteur(Agendas::Rappels);

    // The "+" beside the boxes do nothing.
    clique(i.CommandPlus(0));
    clique(i.CommandPlus(1));
    EXPECT_EQ(Module1.ListeAppelee, QString());

    choisit(i.Combo1(0), 0);
    tape(i.Text(0), QStringLiteral("ORD-9"));
    i.RichTextBox(1)->setPlainText(QStringLiteral("Surveiller"));

    // The line window: the six lists pick-only, the milk boxes shown, no date derived.
    clique(i.Command0());
    auto& p = Fenetres::get<Repro_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.Caption(), QStringLiteral("Tramivo - KESTRANE - Reproduction - Prescriptions"));
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(p.Combo1(k)->isEditable()) << k;
    EXPECT_TRUE(p.TextNb(3)->isVisible());
    EXPECT_TRUE(p.TextNb(5)->isVisible());
    p.List0()->setCurrentRow(0);
    EXPECT_EQ(p.Text(0)->text(), QStringLiteral("Amoxival"));
    EXPECT_EQ(p.TextNb(3)->text(), QStringLiteral("3"));
    // A pick-only list without the medicine's (blank) administration mode is left empty.
    EXPECT_EQ(p.Combo1(0)->currentIndex(), -1);
    EXPECT_EQ(p.MaskEdBoxDate(2)->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(p.MaskEdBoxDate(3)->text(), QStringLiteral("__/__/____"));
    p.MaskEdBoxDate(2)->setText(QStringLiteral("12/03/2026"));
    p.MaskEdBoxDate(3)->setText(QStringLiteral("16/03/2026"));
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    Grille* g = i.Grid1();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("3"));
    EXPECT_EQ(g->TextMatrix(1, 8), QStringLiteral("6"));
    EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("28"));
    ajouteLigne(i, 2, QStringLiteral("14/03/2026"), QStringLiteral("20/03/2026"), QStringLiteral("01/04/2026"));
    ajouteLigne(i, 1, QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"));
    EXPECT_EQ(colonneGrille(g, 1), QStringList({QStringLiteral("Amoxival"), QStringLiteral("Vermifuge"), QStringLiteral("Ocytocine")}));

    clique(i.Command1());
    ASSERT_TRUE(attends([&] { return !i.estChargee(); }));
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // Lines 41 to 43, with the prescription number.
    ASSERT_EQ(lit(Lignes).size(), 43 * 746);
    const char* const noms[] = {"Amoxival", "Vermifuge", "Ocytocine"};
    for (int k = 0; k < 3; ++k) {
        const FicheOrdonnance l = ligneLue(41 + k);
        EXPECT_EQ(l.NumFiche, 41 + k);
        EXPECT_EQ(l.NumOrdonnance.texte(), membre("ORD-9", 20));
        EXPECT_EQ(l.NomProduit.trimmed(), QString::fromLatin1(noms[k]));
    }
    EXPECT_EQ(lit(Lignes).left(40 * 746), QByteArray(40 * 746, ' '));

    // One act of the reproduction kind: the earliest start, the latest end, the largest withdrawals.
    EXPECT_EQ(lit(Actes), ficheActe(1, {.animal = 1, .ident = QStringLiteral("FR12345_2009_00012"), .bande = 0, .nom = QStringLiteral("Bella"),
                                        .lot = QStringLiteral("0001 Maternité"), .date = QStringLiteral("14/03/2026"), .type = 2,
                                        .intervenant = QStringLiteral("Dr Martin"), .objet = QStringLiteral("Avortement"),
                                        .ordonnance = QStringLiteral("ORD-9"), .cout = QString(), .analyses = QString(),
                                        .observation = QStringLiteral("Surveiller"), .debut = QStringLiteral("12/03/2026"),
                                        .fin = QStringLiteral("20/03/2026"), .rappel = QStringLiteral("Oui"), .lait = QStringLiteral("3"),
                                        .viande = QStringLiteral("28"), .traites = QStringLiteral("6")}));

    // The withdrawal reminders only (no recall, no treatment): from the day after the treatment
    // end to 13/04/2026 (16/03 + 28 days).
    QByteArray attendus;
    int k = agenda;
    for (QDate j(2026, 3, 21); j <= QDate(2026, 4, 13); j = j.addDays(1))
        attendus += ficheRappel(++k, j.toString(QStringLiteral("dd/MM/yyyy")), 1, QStringLiteral("Rémanence"), QStringLiteral("FR12345_2009_00012"),
                           QStringLiteral("0001 Maternité"), QStringLiteral("Surveiller"));
    EXPECT_EQ(k - agenda, 24);
    EXPECT_EQ(lit(Rappels).mid(agenda * 274), attendus);
    EXPECT_EQ(compteur(Agendas::Rappels), agenda + 24);

    // The sow's withdrawal end.
    const FicheEtat e = etat(1);
    EXPECT_EQ(e.Affection.texte(), membre("Avortement", 40));
    EXPECT_EQ(e.DateAffection.texte(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(e.DateFinRemanence.texte(), QStringLiteral("13/04/2026"));

    // The event linked to the act and its last line, every other byte of the file kept.
    QByteArray lie = evenements;
    lie.replace(14 * 652 + 544, 4, entier16(1) + entier16(43));
    EXPECT_EQ(lit(Evenements), lie);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourMedic.fic")).trimmed(), "1");
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourOrdo.fic")).trimmed(), "43");
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")).trimmed(), "0");
    EXPECT_EQ(compteur(Repros::Fichier), 15);
    EXPECT_EQ(Module1.SuiteIntervention, 0);

    // The health register lists the act.
    Sanitaire& r = ouvre<Sanitaire>();
    EXPECT_TRUE(attends([&] { return colonneGrille(r.Grid1(), 0) == QStringList({QStringLiteral("1")}); }));
}

// Enter runs through the fields in their designed order; in the line window the milk withdrawal
// and the milkings, shown here, come between the days and the indications.
TEST_F(ActeReproduction, EntreeSuitLOrdreDesChamps) {
    Repro_Interventions& i = saisitAvecIntervention(Repros::Avortement);
    entreeMene(&i, {{u"MaskEdBoxDate(0)", u"Combo1(0)"}, {u"Text(0)", u"TextNb(1)"}, {u"TextNb(1)", u"RichTextBox(0)"}});
    clique(i.Command0());
    auto& p = Fenetres::get<Repro_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    entreeMene(&p, {{u"TextNb(1)", u"TextNb(2)"},
                    {u"TextNb(2)", u"TextNb(3)"},
                    {u"TextNb(3)", u"TextNb(4)"},
                    {u"TextNb(4)", u"TextNb(5)"},
                    {u"TextNb(5)", u"Combo1(4)"}});
}

TEST_F(ActeReproduction, RefusPuisSansLigne) {
    // Another type leaves the object empty.
    Repro_Interventions& i = saisitAvecIntervention(Repros::Autre);
    EXPECT_EQ(i.Combo1(1)->currentText(), QString());
    const QByteArray evenements = lit(Evenements);
    repondOK();
    clique(i.Command1());
    derniereBoite(QStringLiteral("Veuillez compléter la fiche (Affection - Intervention)"), Refus, QString());
    i.Combo1(1)->setEditText(QStringLiteral("Métrite"));
    ajouteLigne(i, 0, QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"));
    repondOK();
    clique(i.Command1());
    derniereBoite(QStringLiteral("Veuillez compléter la fiche (N° Ordonnance)"), Refus, QString());
    // A line with a withdrawal while the act has no date.
    tape(i.Text(0), QStringLiteral("12"));
    i.MaskEdBoxDate(0)->vide();
    repondOK();
    clique(i.Command1());
    derniereBoite(QStringLiteral("Veuillez compléter la fiche (Date)"), Refus, QString());
    i.MaskEdBoxDate(0)->setText(QStringLiteral("14/03/2026"));
    i.Text(0)->clear();
    EXPECT_TRUE(i.isVisible());
    EXPECT_FALSE(existe(Actes));
    EXPECT_EQ(lit(Evenements), evenements);

    // The line taken out of the grid: the act is saved without line, the event's line link 0.
    Grille* g = i.Grid1();
    g->setFocus();
    choisitLigne(g, 1, 1);
    repondOui();
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(g->TextMatrix(1, 0), QString());
    clique(i.Command1());
    ASSERT_TRUE(attends([&] { return !i.estChargee(); }));
    const QByteArray actes = lit(Actes);
    ASSERT_EQ(actes.size(), 788);
    EXPECT_EQ(actes.mid(116, 2), entier16(2));
    EXPECT_EQ(actes.mid(628, 30), "14/03/202614/03/2026Non       ");
    EXPECT_FALSE(existe(Lignes) && !lit(Lignes).isEmpty());
    QByteArray lie = evenements;
    lie.replace(14 * 652 + 544, 4, entier16(1) + entier16(0));
    EXPECT_EQ(lit(Evenements), lie);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourOrdo.fic")).trimmed(), "0");
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")).trimmed(), "0");
}

TEST_F(ActeReproduction, FermeeSansEnregistrerEtRechargeDuRegistre) {
    Repro_Interventions& i = saisitAvecIntervention(Repros::Avortement);
    const QByteArray evenements = lit(Evenements);
    // A double-click on a line opens the line window empty; on the empty row, nothing.
    Grille* g = i.Grid1();
    choisitLigne(g, 1, 1);
    emit g->DblClick();
    EXPECT_FALSE(Fenetres::trouve(QStringLiteral("Repro_Prescriptions")) && Fenetres::trouve(QStringLiteral("Repro_Prescriptions"))->isVisible());
    ajouteLigne(i, 0, QStringLiteral("12/03/2026"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"));
    choisitLigne(g, 1, 1);
    emit g->DblClick();
    auto& p = Fenetres::get<Repro_Prescriptions>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(Module1.NumFicheOrdonnance, 1);
    EXPECT_EQ(p.Text(0)->text(), QString());

    // The register's activation closes both windows unsaved.
    Fenetres::get<Repro>().activer();
    EXPECT_FALSE(i.estChargee());
    EXPECT_FALSE(p.estChargee());
    EXPECT_EQ(Module1.SuiteIntervention, 0);
    EXPECT_FALSE(existe(Actes));
    EXPECT_EQ(lit(Evenements), evenements);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")).trimmed(), "0");

    // Opened again (as the pedigree window would, the flag at 0): its save links no event.
    auto& j = ouvre<Repro_Interventions>();
    j.Combo1(1)->setEditText(QStringLiteral("Boiterie"));
    clique(j.Command1());
    ASSERT_TRUE(attends([&] { return !j.estChargee(); }));
    EXPECT_EQ(lit(Actes).size(), 788);
    EXPECT_EQ(lit(Evenements), evenements);
}

// A farrowing saved with the intervention button: the act's window opens once the birth sheet is
// saved, on the farrowing that save wrote.
TEST_F(ActeReproduction, MiseBasApresLaFeuilleDeNaissance) {
    Repro_Saisie& s = saisie(1);  // Bella
    const int evenements = compteur(Repros::Fichier);
    clique(s.Option1(Repros::MiseBas));
    clique(s.Command1(1));
    Repro_Entrees& f = Fenetres::get<Repro_Entrees>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(Fenetres::get<Repro_Interventions>().estChargee());
    tape(f.TextNb(2), QStringLiteral("5"));
    quitteChamp(f.TextNb(2));
    tape(f.TextNb(6), QStringLiteral("14.5"));
    quitteChamp(f.TextNb(6));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    auto& i = Fenetres::get<Repro_Interventions>();
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_FALSE(f.estChargee());
    EXPECT_TRUE(i.isVisible());
    EXPECT_EQ(Fenetres::active(), &i);
    EXPECT_EQ(i.Combo1(1)->currentText(), QStringLiteral("Mise bas avec intervention"));
    ASSERT_EQ(compteur(Repros::Fichier), evenements + 1);
    EXPECT_EQ(Module1.NumFicheRepro, evenements + 1);

    clique(i.Command1());
    ASSERT_TRUE(attends([&] { return !i.estChargee(); }));
    const FicheRepro mb = evenementLu(evenements + 1);
    EXPECT_EQ(mb.TypeEvenement, Repros::MiseBas);
    EXPECT_EQ(mb.NumFicheMedic, 1);
    EXPECT_EQ(mb.NumFicheOrdo, 0);
    const QByteArray acte = lit(Actes);
    ASSERT_EQ(acte.size(), 788);
    EXPECT_EQ(acte.mid(2, 22), entier16(1) + membre("FR12345_2009_00012", 20));
    EXPECT_EQ(acte.mid(158, 40), membre("Mise bas avec intervention", 40));
}

namespace {
// An act of the reproduction kind recorded for Bella and Rosa with one prescription: acts 1 and 2,
// lines 1 to 3 and their copies 4 to 6, the withdrawal reminders of both.
class ConsultationActeReproduction : public ActeReproduction {
protected:
    static FicheOrdonnance ligneStockee(const QString& nom, const QString& debut, const QString& fin, const QString& lait,
                                        const QString& viande) {
        FicheOrdonnance l{};
        std::memset(static_cast<void*>(&l), ' ', sizeof l);
        l.NumFiche = 0;
        l.NomProduit = nom;
        l.MatiereActive = nom + QStringLiteral(" base");
        l.Quantite = QStringLiteral("2");
        l.Unite = QStringLiteral("ml");
        l.UnitePar = QStringLiteral("kg");
        l.Frequence = QStringLiteral("1");
        l.ModeDuree = 0;
        l.NbJours = QStringLiteral("5");
        l.RemanenceLait = lait;
        l.RemanenceViande = viande;
        l.TraitesEliminees = QString();
        l.PreventifCuratif = 1;
        l.DebutTraitement = debut;
        l.FinTraitement = fin;
        l.DateRappel = QStringLiteral("__/__/____");
        return l;
    }

    void SetUp() override {
        ActeReproduction::SetUp();
        EnregistrementSanitaire::Acte a;
        a.date = QStringLiteral("05/03/2026");
        a.type = 2;
        a.intervenant = QStringLiteral("Dr Martin");
        a.objet = QStringLiteral("Métrite");
        a.numOrdonnance = QStringLiteral("ORD-5");
        a.observation = QStringLiteral("Suivi");
        const QString vide = QStringLiteral("__/__/____");
        const EnregistrementSanitaire::Resultat r = EnregistrementSanitaire::enregistre(
            a,
            {{1, QStringLiteral("FR12345_2009_00012"), 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité")},
             {3, QStringLiteral("FR12345_2011_00007"), 0, QStringLiteral("Rosa"), QStringLiteral("0002 Gestantes")}},
            {ligneStockee(QStringLiteral("Amoxival"), QStringLiteral("05/03/2026"), QStringLiteral("10/03/2026"), QString(), QStringLiteral("28")),
             ligneStockee(QStringLiteral("Lactoxine"), vide, QStringLiteral("12/03/2026"), QStringLiteral("2"), QString()),
             ligneStockee(QStringLiteral("Ocytocine"), vide, vide, QString(), QString())},
            {.rappelsSoins = false});
        ASSERT_TRUE(r.ajout.ok());
        ASSERT_EQ(r.derniereLigne, 6);
        // 13/03 to 07/04 (10/03 + 28 days) for each act.
        ASSERT_EQ(compteur(Agendas::Rappels), agenda0 + 3 + 2 * 26);
    }

    // The register open on an event of Rosa, the act of Bella to consult: the window opened as the
    // event consultation opens it.
    Repro_Interventions_Cons& consulte(int acte) {
        Repro& r = ouvre<Repro>();
        r.Grid1()->setRow(ligneEvenement(r, 3));
        Module1.NumFicheMedic = int16_t(acte);
        return ouvre<Repro_Interventions_Cons>();
    }
};
}  // namespace

TEST_F(ConsultationActeReproduction, LigneCorrigeeLigneSupprimeeActeEnregistre) {
    Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
    Repro_Interventions_Cons& c = consulte(1);
    // The farm identity, then the act's animal.
    EXPECT_EQ(c.Caption(), QStringLiteral("Tramivo - KESTRANE - Reproduction_Interventions (Consultation) - Ferme du Val  Animal : "
                                          "FR12345_2009_00012  0  Bella  Lot : 0001 Maternité"));
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(c.Combo1(1)->currentText(), QStringLiteral("Métrite"));
    EXPECT_EQ(c.Text(0)->text(), QStringLiteral("ORD-5"));
    Grille* g = c.Grid1();
    // The copies made for Rosa fold into the first of each line.
    EXPECT_EQ(colonneGrille(g, 0), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("2 ml /kg 1 fois/jr pdt  5 jrs"));
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("2"));

    // "Prescriptions Médicaments" opens the current line; a double-click another one.
    g->setRow(3);
    clique(c.Command0());
    auto& p = Fenetres::get<Repro_Prescriptions_Cons>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.Caption(), QStringLiteral("Tramivo - KESTRANE - Repro - Prescriptions (Consultation)"));
    EXPECT_EQ(p.Text(0)->text(), QStringLiteral("Ocytocine"));
    c.activer();  // the click in its grid
    choisitLigne(g, 1, 1);
    emit g->DblClick();
    EXPECT_EQ(Module1.NumFicheOrdonnance, 1);
    EXPECT_EQ(Fenetres::active(), &p);
    EXPECT_EQ(p.Text(0)->text(), QStringLiteral("Amoxival"));
    EXPECT_EQ(p.TextNb(4)->text(), QStringLiteral("28"));
    EXPECT_EQ(p.MaskEdBoxDate(3)->text(), QStringLiteral("10/03/2026"));
    // Typed text is kept while the same line stays chosen.
    touche(p.TextNb(4), Qt::Key_Backspace);
    tape(p.TextNb(4), QStringLiteral("10"));
    c.activer();
    p.activer();
    EXPECT_EQ(p.TextNb(4)->text(), QStringLiteral("10"));
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    // The line and its copy corrected, the row refreshed.
    EXPECT_EQ(ligneLue(1).RemanenceViande.trimmed(), QStringLiteral("10"));
    EXPECT_EQ(ligneLue(4).RemanenceViande.trimmed(), QStringLiteral("10"));
    EXPECT_EQ(ligneLue(4).NumFiche, 4);
    EXPECT_EQ(ligneLue(4).NumOrdonnance.trimmed(), QStringLiteral("ORD-5"));
    EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("10"));

    // The second line deleted, with its copy.
    g->setFocus();
    choisitLigne(g, 2, 1);
    repondOui();
    touche(g, Qt::Key_Delete);
    const QByteArray supprimee = Octets(746, '\0').texte(2, QStringLiteral("@@@"), 20);
    EXPECT_EQ(lit(Lignes).mid(1 * 746, 746), supprimee);
    EXPECT_EQ(lit(Lignes).mid(4 * 746, 746), supprimee);
    EXPECT_EQ(colonneGrille(g, 0), QStringList({QStringLiteral("1"), QStringLiteral("3")}));

    // The act saved again: its own animal, the summary of its remaining lines, its reminders
    // replaced; Rosa's act and reminders untouched.
    const QByteArray acte2 = lit(Actes).mid(788, 788);
    const int agenda = compteur(Agendas::Rappels);
    clique(c.Command1());
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    EXPECT_TRUE(repondeur.boites.size() == 1);
    EXPECT_EQ(lit(Actes), ficheActe(1, {.animal = 1, .ident = QStringLiteral("FR12345_2009_00012"), .bande = 0, .nom = QStringLiteral("Bella"),
                                        .lot = QStringLiteral("0001 Maternité"), .date = QStringLiteral("05/03/2026"), .type = 2,
                                        .intervenant = QStringLiteral("Dr Martin"), .objet = QStringLiteral("Métrite"),
                                        .ordonnance = QStringLiteral("ORD-5"), .cout = QString(), .analyses = QString(),
                                        .observation = QStringLiteral("Suivi"), .debut = QStringLiteral("05/03/2026"),
                                        .fin = QStringLiteral("10/03/2026"), .rappel = QStringLiteral("Non"), .lait = QString(),
                                        .viande = QStringLiteral("10"), .traites = QString()}) +
                              acte2);
    int vivantsActe1 = 0, vivantsActe2 = 0, supprimes = 0;
    for (int k = agenda0 + 4; k <= compteur(Agendas::Rappels); ++k) {
        const FicheAgenda a = rappelLu(k);
        if (a.Domaine.supprime()) ++supprimes;
        else if (a.NumFicheSource == 1) ++vivantsActe1;
        else if (a.NumFicheSource == 2) ++vivantsActe2;
    }
    EXPECT_EQ(supprimes, 26);
    EXPECT_EQ(vivantsActe1, 10);  // 11/03 to 20/03
    EXPECT_EQ(vivantsActe2, 26);
    EXPECT_EQ(compteur(Agendas::Rappels), agenda + 10);
    EXPECT_EQ(rappelLu(agenda + 1).DateAgenda.texte(), QStringLiteral("11/03/2026"));
    // A withdrawal is never shortened: Bella keeps the end of the first save.
    EXPECT_EQ(etat(1).DateFinRemanence.texte(), QStringLiteral("07/04/2026"));
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourMedic.fic")).trimmed(), "2");
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourOrdo.fic")).trimmed(), "6");
}

TEST_F(ConsultationActeReproduction, FermetureEtRefus) {
    Repro_Interventions_Cons& c = consulte(2);
    EXPECT_EQ(c.Combo1(1)->currentText(), QStringLiteral("Métrite"));
    // Without an object, then without a number while lines are listed: nothing written.
    const QByteArray actes = lit(Actes);
    c.Combo1(1)->setEditText(QString());
    repondOK();
    clique(c.Command1());
    derniereBoite(QStringLiteral("Veuillez compléter la fiche (Affection - Intervention)"), Refus, QString());
    c.Combo1(1)->setEditText(QStringLiteral("Métrite"));
    c.Text(0)->clear();
    repondOK();
    clique(c.Command1());
    derniereBoite(QStringLiteral("Veuillez compléter la fiche (N° Ordonnance)"), Refus, QString());
    EXPECT_EQ(lit(Actes), actes);

    // A line opened, then the act's window closed unsaved: the line window goes with it.
    choisitLigne(c.Grid1(), 1, 1);
    emit c.Grid1()->DblClick();
    auto& p = Fenetres::get<Repro_Prescriptions_Cons>();
    ASSERT_TRUE(p.isVisible());
    c.close();
    EXPECT_FALSE(c.estChargee());
    EXPECT_FALSE(p.estChargee());
    EXPECT_EQ(lit(Actes), actes);

    // A number that names no act: "Fiche introuvable".
    repondOK();
    Module1.NumFicheMedic = 9;
    auto& d = ouvre<Repro_Interventions_Cons>();
    EXPECT_TRUE(attends([&] { return !d.estChargee(); }));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Fiche introuvable"));
}

// The event consultation of an event linked to the act shows the act's consultation; closing the
// act's consultation closes the event's.
TEST_F(ConsultationActeReproduction, DepuisLaConsultationDeLEvenement) {
    ASSERT_TRUE(Repros::lieActe(6, 1, 3));  // Bella's pregnancy check
    Repro& r = ouvre<Repro>();
    r.Grid1()->setRow(ligneEvenement(r, 6));
    r.Grid1()->setRowSel(ligneEvenement(r, 6));
    Repro_Saisie_Cons& s = ouvre<Repro_Saisie_Cons>();
    EXPECT_EQ(Module1.NumFicheMedic, 1);
    auto& c = Fenetres::get<Repro_Interventions_Cons>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(colonneGrille(c.Grid1(), 0), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    c.close();
    EXPECT_FALSE(c.estChargee());
    EXPECT_FALSE(s.estChargee());
}

// A stored line's frequency is shown without its trailing blanks, so that a digit typed after it is
// saved as typed, in the line, its copy and the row.
TEST_F(ConsultationActeReproduction, FrequenceCorrigeeTelleQueTapee) {
    Repro_Interventions_Cons& c = consulte(1);
    Grille* g = c.Grid1();
    choisitLigne(g, 1, 1);
    emit g->DblClick();
    auto& p = Fenetres::get<Repro_Prescriptions_Cons>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.TextNb(1)->text(), QStringLiteral("1"));
    tape(p.TextNb(1), QStringLiteral("2"));
    EXPECT_EQ(p.TextNb(1)->text(), QStringLiteral("12"));
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    EXPECT_EQ(QByteArray(ligneLue(1).Frequence.octets, 10), membre("12", 10));
    EXPECT_EQ(QByteArray(ligneLue(4).Frequence.octets, 10), membre("12", 10));
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("2 ml /kg 12 fois/jr pdt  5 jrs"));
}

// Act 1 deleted from the health register while its consultation is open: "Enregistrer" writes
// nothing, says that the act no longer exists and closes the window.
TEST_F(ConsultationActeReproduction, ActeSupprimeDuRegistreAvantLEnregistrement) {
    Repro_Interventions_Cons& c = consulte(1);
    c.Combo1(1)->setEditText(QStringLiteral("Mammite"));

    Sanitaire& r = ouvre<Sanitaire>();
    r.activer();
    const int ligne = colonne(r.Grid1(), 0).indexOf(QStringLiteral("1")) + 1;
    ASSERT_GT(ligne, 0);
    repondOui();
    doubleClique(r.Grid1(), ligne, 7);
    ASSERT_TRUE(r.MenuFlot()->isVisible());
    r.MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotEffacer"))->trigger();
    ASSERT_EQ(lit(Actes).left(788), acteSupprime());
    const QByteArray actes = lit(Actes), lignes = lit(Lignes), rappels = lit(Rappels), etats = lit(QStringLiteral("\\Identite\\Etat.fic"));

    c.activer();
    repondOK();
    clique(c.Command1());
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    derniereBoite(QStringLiteral("Cet acte n'existe plus : il a été supprimé du registre sanitaire depuis son affichage.\r"
                                 "Rien n'a été enregistré."),
                  Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(Actes), actes);
    EXPECT_EQ(lit(Lignes), lignes);
    EXPECT_EQ(lit(Rappels), rappels);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Etat.fic")), etats);
}

// A line deleted in the act's window while the line's consultation is open: "Enregistrer" writes
// nothing, says that the line no longer exists and closes the window.
TEST_F(ConsultationActeReproduction, LigneSupprimeePendantSaConsultation) {
    Repro_Interventions_Cons& c = consulte(1);
    Grille* g = c.Grid1();
    choisitLigne(g, 2, 1);
    emit g->DblClick();
    auto& p = Fenetres::get<Repro_Prescriptions_Cons>();
    ASSERT_TRUE(p.isVisible());
    ASSERT_EQ(p.Text(0)->text(), QStringLiteral("Lactoxine"));
    p.TextNb(4)->setText(QStringLiteral("9"));

    c.activer();
    g->setFocus();
    choisitLigne(g, 2, 1);
    repondOui();
    touche(g, Qt::Key_Delete);
    const QByteArray lignes = lit(Lignes);
    ASSERT_EQ(lignes.mid(1 * 746, 746), QByteArray(Octets(746, '\0').texte(2, QStringLiteral("@@@"), 20)));

    p.activer();
    repondOK();
    clique(p.Command1());
    ASSERT_TRUE(attends([&] { return !p.estChargee(); }));
    derniereBoite(QStringLiteral("Cette ligne de prescription n'existe plus : elle a été supprimée depuis son affichage.\r"
                                 "Rien n'a été enregistré."),
                  Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(Lignes), lignes);
    EXPECT_EQ(colonneGrille(g, 0), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
}

// The line consultation of the health register keeps the line it loaded when another act's window
// chooses another line meanwhile: coming back to it shows what was typed, and its save writes its own
// line only.
TEST_F(ConsultationActeReproduction, LigneGardeeQuandUneAutreEstChoisie) {
    Module1.NumFicheOrdonnance = 1;
    auto& s = ouvre<Sanitaire_Prescriptions_Cons>();
    ASSERT_EQ(s.Text(0)->text(), QStringLiteral("Amoxival"));
    s.TextNb(4)->setText(QStringLiteral("14"));

    Repro_Interventions_Cons& c = consulte(1);
    choisitLigne(c.Grid1(), 3, 1);
    emit c.Grid1()->DblClick();
    auto& p = Fenetres::get<Repro_Prescriptions_Cons>();
    ASSERT_EQ(p.Text(0)->text(), QStringLiteral("Ocytocine"));
    ASSERT_EQ(Module1.NumFicheOrdonnance, 3);

    s.activer();
    EXPECT_EQ(s.Text(0)->text(), QStringLiteral("Amoxival"));
    EXPECT_EQ(s.TextNb(4)->text(), QStringLiteral("14"));
    const QByteArray lignes = lit(Lignes);
    clique(s.Command1());
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_EQ(ligneLue(1).RemanenceViande.trimmed(), QStringLiteral("14"));
    EXPECT_EQ(ligneLue(4).RemanenceViande.trimmed(), QStringLiteral("14"));
    EXPECT_EQ(lit(Lignes).mid(2 * 746, 746), lignes.mid(2 * 746, 746));
    EXPECT_EQ(lit(Lignes).mid(5 * 746, 746), lignes.mid(5 * 746, 746));
}

// Bella, treated in "0001 Maternité", moved to "0002 Engraissement 1" since: her act consulted from
// the event and saved unchanged keeps every byte, and its reminders written again keep her lot of
// that day.
TEST_F(ConsultationActeReproduction, ActeEnregistreDeNouveauGardeSonLot) {
    QByteArray identites = lit(QStringLiteral("\\Identite\\Identites.fic"));
    identites.replace(914, 40, membre("0002 Engraissement 1", 40));
    ecrit(QStringLiteral("\\Identite\\Identites.fic"), identites);
    const QByteArray actes = lit(Actes);
    const int agenda = compteur(Agendas::Rappels);

    Repro_Interventions_Cons& c = consulte(1);
    appuie(c.Command1());
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(Actes), actes);
    ASSERT_EQ(compteur(Agendas::Rappels), agenda + 26);  // 13/03 to 07/04
    for (int k = agenda + 1; k <= agenda + 26; ++k) {
        const QByteArray r = lit(Rappels).mid((k - 1) * 274, 274);
        EXPECT_EQ(r.mid(32, 2), entier16(1)) << k;
        EXPECT_EQ(r.mid(114, 40), membre("0001 Maternit\xe9", 40)) << k;
    }
}
