// The event entry on the register's road: a female chosen by the right press, a type, a date, the
// computed follow-up dates, a boar picked, "Enregistrer"; then the bytes of the event and of its
// reminders, the term it closed and the reminders it cancelled.
#include "app/Agenda.h"
#include "test_saisie_banc.h"

namespace {

TEST_F(SaisieReproduction, InseminationDeBoutEnBout) {
    Repro_Saisie& s = saisie(1);  // Bella
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Reproduction - Saisie d'événement"));
    EXPECT_EQ(s.Frame1()->title(), QStringLiteral("FR12345_2009_00012"));
    EXPECT_EQ(s.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(s.typeChoisi(), 0);
    EXPECT_FALSE(s.MaskEdBoxDate(1)->isVisible());
    EXPECT_EQ(s.Combo1()->count(), 1);
    EXPECT_EQ(s.Combo1()->itemText(0), QStringLiteral("Dr Martin"));

    // The type first, then the date typed digit by digit: the dates follow the complete date only.
    clique(s.Option1(2));
    EXPECT_EQ(s.Text0(0)->text(), QStringLiteral("Insémination"));
    EXPECT_TRUE(s.MaskEdBoxDate(1)->isVisible());
    EXPECT_TRUE(s.MaskEdBoxDate(2)->isVisible());
    EXPECT_FALSE(s.TextRg()->isVisible());
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("13/04/2026"));
    EXPECT_EQ(s.MaskEdBoxDate(2)->text(), QStringLiteral("06/07/2026"));
    Repro_ListeTaureaux& picker = Fenetres::get<Repro_ListeTaureaux>();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Grid1()->TextMatrix(1, 1), QStringLiteral("FR99999_2015_00001"));

    s.MaskEdBoxDate(0)->vide();
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("__/__/____"));
    tape(s.MaskEdBoxDate(0), QStringLiteral("0103202"));
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("__/__/____"));
    tape(s.MaskEdBoxDate(0), QStringLiteral("6"));
    EXPECT_EQ(s.MaskEdBoxDate(0)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("31/03/2026"));
    EXPECT_EQ(s.MaskEdBoxDate(2)->text(), QStringLiteral("23/06/2026"));

    // The boar: a right press on its row.
    picker.Grid1()->setRow(1);
    picker.Grid1_MouseDown(Qt::RightButton);
    EXPECT_TRUE(s.Text0(1)->isVisible());
    EXPECT_EQ(s.Text0(1)->text(), QStringLiteral("FR99999_2015_00001"));
    EXPECT_EQ(s.Text0(3)->text(), QStringLiteral("11 Large White"));
    choisit(s.Combo1(), 0);
    s.RichTextBox()->setPlainText(QStringLiteral("Première IA"));

    clique(s.Command1(0));
    EXPECT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_FALSE(picker.estChargee());
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // Event 15, byte for byte.
    ASSERT_EQ(compteur(Repros::Fichier), 15);
    QByteArray evenement = Octets(652)
                               .entier(0, 15)
                               .entier(2, 1)
                               .texte(4, QStringLiteral("FR12345_2009_00012"), 20)
                               .entier(24, 0)
                               .texte(26, QStringLiteral("Bella"), 20)
                               .texte(46, QStringLiteral("0001 Maternité"), 40)
                               .texte(86, QStringLiteral("Truies"), 40)
                               .entier(126, 2)
                               .texte(128, QStringLiteral("Insémination"), 40)
                               .entier(168, 3)
                               .texte(170, QStringLiteral("01/03/2026"), 10)
                               .texte(180, QStringLiteral("31/03/2026"), 10)
                               .texte(190, QStringLiteral("23/06/2026"), 10)
                               .texte(200, QStringLiteral("FR99999_2015_00001"), 20)
                               .texte(260, QStringLiteral("11 Large White"), 40)
                               .texte(300, QStringLiteral("Dr Martin"), 40)
                               .texte(340, QStringLiteral("Première IA"), 200)
                               .zeros(540, 12);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")).mid(14 * 652, 652), evenement);
    EXPECT_EQ(Module1.NumFicheRepro, 15);
    // Her open term (the insemination of 22/02) closed, the rest of that record kept.
    EXPECT_EQ(evenementLu(2).DateTerme.texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(evenementLu(2).DateVoir.texte(), QStringLiteral("15/03/2026"));

    // Her "Repro" reminder and her plan reminder cancelled, the weaning one kept.
    const int a = agenda0;
    EXPECT_EQ(rappelLu(a + 1).Domaine.texte(), QStringLiteral("@@@").leftJustified(20));
    EXPECT_EQ(rappelLu(a + 1).Objet.trimmed(), QStringLiteral("Retour"));
    EXPECT_EQ(rappelLu(a + 2).Domaine.trimmed(), QStringLiteral("Repro"));
    EXPECT_EQ(rappelLu(a + 3).Domaine.trimmed(), QStringLiteral("@@@"));
    // "Retour", "Mise bas", and the 16-week item 112 days after the service.
    ASSERT_EQ(compteur(Agendas::Rappels), a + 6);
    auto attendu = [](int n, const char* date, const char* domaine, const char* objet) {
        return QByteArray(Octets(274)
                              .entier(0, n)
                              .texte(2, QString::fromLatin1(date), 10)
                              .texte(12, QString::fromLatin1(domaine), 20)
                              .entier(32, 15)
                              .texte(34, QString::fromLatin1(objet), 40)
                              .texte(74, QStringLiteral("FR12345_2009_00012"), 40)
                              .texte(114, QStringLiteral("0001 Maternité"), 40)
                              .texte(154, QStringLiteral("Première IA"), 120));
    };
    const QByteArray agenda = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    EXPECT_EQ(agenda.mid((a + 3) * 274, 274), attendu(a + 4, "31/03/2026", "Repro", "Retour"));
    EXPECT_EQ(agenda.mid((a + 4) * 274, 274), attendu(a + 5, "23/06/2026", "Repro", "Mise bas"));
    EXPECT_EQ(agenda.mid((a + 5) * 274, 274), attendu(a + 6, "21/06/2026", "PSG", "Echographie"));

    // The planner paints them on their days: the return in March, the farrowing and the plan item
    // in June; the cancelled return of 15/03 no longer.
    Agenda& planning = demarre();
    EXPECT_EQ(planning.Grid1(2)->CellBackColor(30, 5), QColor(255, 0, 255));
    EXPECT_EQ(planning.Grid1(2)->CellBackColor(14, 5), QColor(255, 255, 255));
    EXPECT_EQ(planning.Grid1(5)->CellBackColor(22, 6), QColor(0, 255, 0));
    EXPECT_EQ(planning.Grid1(5)->CellBackColor(20, 11), QColor(255, 255, 150));
}

}  // namespace

namespace {
// What each type shows and computes, on the event date 01/03/2005 with the first-run settings.
TEST_F(SaisieReproduction, DispositionDesTypes) {
    struct Cas {
        int type;
        bool voir, terme, rang, picker;
        const char* dateVoir;
        const char* dateTerme;
    } cas[] = {
        {1, true, false, false, false, "31/03/2005", "__/__/____"},  {2, true, true, false, true, "31/03/2005", "23/06/2005"},
        {3, true, true, false, true, "31/03/2005", "23/06/2005"},   {4, true, true, false, true, "31/03/2005", "23/06/2005"},
        {5, true, false, false, false, "31/03/2005", "__/__/____"}, {6, false, true, false, false, "__/__/____", "__/__/____"},
        {7, false, false, true, false, "__/__/____", "__/__/____"}, {8, false, false, false, false, "__/__/____", "__/__/____"},
        {9, false, false, true, false, "__/__/____", "__/__/____"}, {10, false, false, false, false, "__/__/____", "__/__/____"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Repro_Saisie& s = saisie(1);
        s.MaskEdBoxDate(0)->setText(QStringLiteral("01/03/2005"));
        clique(s.Option1(c.type));
        EXPECT_EQ(s.Text0(0)->text(), Repros::Libelle(c.type));
        EXPECT_EQ(s.MaskEdBoxDate(1)->isVisible(), c.voir);
        EXPECT_EQ(s.CommandDate(1)->isVisible(), c.voir);
        EXPECT_EQ(s.MaskEdBoxDate(2)->isVisible(), c.terme);
        EXPECT_EQ(s.Label(2)->isVisible(), c.terme);
        EXPECT_EQ(s.TextRg()->isVisible(), c.rang);
        EXPECT_EQ(Fenetres::get<Repro_ListeTaureaux>().isVisible(), c.picker);
        EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QString::fromLatin1(c.dateVoir));
        EXPECT_EQ(s.MaskEdBoxDate(2)->text(), QString::fromLatin1(c.dateTerme));
        if (c.rang) {
            EXPECT_EQ(s.TextRg()->text(), QStringLiteral("4"));
        }
        // A later date recomputes the follow-up of types 1 to 5 only.
        s.MaskEdBoxDate(0)->setText(QStringLiteral("02/03/2005"));
        EXPECT_EQ(s.MaskEdBoxDate(1)->text() != QString::fromLatin1(c.dateVoir), c.voir);
    }
}
}  // namespace
