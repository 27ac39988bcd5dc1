// The day list opened by a right press on the planner: the listed reminders, their deletion and
// their move to another day.
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QTest>

#include "BancAgenda.h"
#include "agenda/Agenda_Grille.h"
#include "store/Module1.h"

namespace {
const QString Confirmation = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
const QString TitreSuppression = QStringLiteral("Suppression d'un enregistrement dans l'Agenda");

class ListeJour : public BancAgenda {
protected:
    // A right press on the March grid with the days `de` to `a` selected (current row first).
    Agenda_Grille& listeMars(Agenda& a, int de, int jusqua) {
        Grille* mars = a.Grid1(2);
        mars->setRow(de - 1);
        mars->setRowSel(jusqua - 1);
        emit mars->MouseDown(Qt::RightButton, Qt::NoModifier, 0, 0);
        auto* l = qobject_cast<Agenda_Grille*>(Fenetres::trouve(Agenda_Grille::nom()));
        EXPECT_NE(l, nullptr);
        return *l;
    }
    static QGroupBox* cadre(Agenda_Grille& l) { return l.controle<QGroupBox>(QStringLiteral("FrameCalendrier")); }
    static QCalendarWidget* calendrier(Agenda_Grille& l) { return l.controle<QCalendarWidget>(QStringLiteral("MonthView")); }
    // A click on a day of the calendar: the day becomes its selected day, then the click is told.
    static void cliqueJour(Agenda_Grille& l, const QDate& jour) {
        calendrier(l)->setSelectedDate(jour);
        emit calendrier(l)->clicked(jour);
    }
};
}  // namespace

TEST_F(ListeJour, JoursChoisisDansLOrdreEtRemplissageNeuf) {
    ajoute(QStringLiteral("17/03/2026"), QStringLiteral("Repro"), QStringLiteral("Chaleurs"), QStringLiteral("FR1"));
    ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("  Livraison  "), {},
           QStringLiteral("0012 Truies"), QStringLiteral(" aliment "));
    ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Sanitaire"), QStringLiteral("Prophylaxie"));
    const int supprime = ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("parti"));
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Agendas::Rappels.fichier, supprime, &FicheAgenda::Domaine));
    ajoute(QStringLiteral("19/03/2026"), QStringLiteral("Viande"), QStringLiteral("hors liste"));

    Agenda& a = demarre();
    // A left press opens nothing.
    emit a.Grid1(2)->MouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(Fenetres::trouve(Agenda_Grille::nom()), nullptr);

    Agenda_Grille& l = listeMars(a, 16, 18);
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Agenda"));
    Grille* g = l.GridAgenda();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(ligne(g, 0), (QStringList{"", "Date", "Acte", "Objet", "Animal", "Lot", "Observation"}));
    EXPECT_EQ(ligne(g, 1), (QStringList{"2", "16/03/2026", "Divers", "Livraison", "", "0012 Truies", "aliment"}));
    EXPECT_EQ(ligne(g, 2), (QStringList{"3", "16/03/2026", "Sanitaire", "Prophylaxie", "", "", ""}));
    EXPECT_EQ(ligne(g, 3), (QStringList{"1", "17/03/2026", "Repro", "Chaleurs", "FR1", "", ""}));
    EXPECT_EQ(g->ColWidth(0), 0);
    EXPECT_EQ(g->ColWidth(1), 1000);
    EXPECT_EQ(g->ColWidth(3), 2100);
    EXPECT_EQ(g->ColWidth(6), 5100);
    EXPECT_EQ(Module1.DateChoisie.texte(), QStringLiteral("18/03/2026"));

    // Selected upwards, the same days are listed from the lower one; a fill starts afresh, so the
    // earlier list leaves nothing below the new one.
    listeMars(a, 17, 16);
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("2"));
    listeMars(a, 17, 17);
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(ligne(g, 1), (QStringList{"1", "17/03/2026", "Repro", "Chaleurs", "FR1", "", ""}));
    // A day without reminders: the heading row and one empty row.
    listeMars(a, 20, 20);
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(ligne(g, 1), (QStringList{"", "", "", "", "", "", ""}));
}

TEST_F(ListeJour, SuppressionDeLaLigneSelectionnee) {
    const int un = ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("un"));
    const int deux = ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Identification"), QStringLiteral("deux"));
    const int trois = ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Repro"), QStringLiteral("Mise bas"), {}, {}, {}, 7);
    const QByteArray avant = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    Agenda& a = demarre();
    EXPECT_EQ(a.Grid1(2)->CellBackColor(15, 2), QColor(0, 255, 255));
    Agenda_Grille& l = listeMars(a, 16, 16);
    Grille* g = l.GridAgenda();

    // The heading row and a key other than the delete keys do nothing.
    g->setRow(0);
    touche(g, Qt::Key_Delete);
    g->setRow(1);
    touche(g, Qt::Key_A);
    EXPECT_EQ(repondeur.bips, 0);

    // A "Repro" reminder belongs to the reproduction register.
    g->setRow(3);
    repondOK();
    touche(g, Qt::Key_Backspace);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Suppression d'un événement de Reproduction\rVous devez passer "
                                                        "par le module REPRO\rSuppression impossible"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);

    // No keeps everything.
    g->setRow(2);
    repondNon();
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites[1].texte, Confirmation);
    EXPECT_EQ(repondeur.boites[1].titre, TitreSuppression);
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), avant);
    EXPECT_TRUE(l.isVisible());

    // The row reached with the keyboard is the one deleted: row 1, then down to row 2.
    g->setRow(1);
    touche(g, Qt::Key_Down);
    repondOui();
    touche(g, Qt::Key_Delete);
    laisseFiler();
    EXPECT_EQ(repondeur.bips, 3);
    EXPECT_EQ(enregistrementAgenda(deux), rappelSupprime());
    EXPECT_EQ(enregistrementAgenda(un), avant.mid((un - 1) * 274, 274));
    EXPECT_EQ(enregistrementAgenda(trois), avant.mid((trois - 1) * 274, 274));
    // The list closes; back on the planner, the reminder is gone.
    EXPECT_FALSE(l.estChargee());
    EXPECT_EQ(Fenetres::active(), &a);
    EXPECT_EQ(a.Grid1(2)->CellBackColor(15, 2), QColor(255, 255, 255));
}

TEST_F(ListeJour, DeplacementDUnRappel) {
    ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("reste"));
    const int n = ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Sanitaire"), QStringLiteral("Traitement"),
                         QStringLiteral("FR9"), {}, QStringLiteral("   avec des blancs"), 12);
    Agenda& a = demarre();
    Agenda_Grille& l = listeMars(a, 16, 16);
    Grille* g = l.GridAgenda();
    EXPECT_FALSE(cadre(l)->isVisible());
    EXPECT_EQ(calendrier(l)->selectedDate(), QDate(2026, 3, 14));

    // A double-click on the row shows the calendar; a day three weeks later, answered Yes.
    g->setRow(2);
    emit g->DblClick();
    EXPECT_TRUE(cadre(l)->isVisible());
    repondOui();
    cliqueJour(l, QDate(2026, 4, 6));
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Enregistrement de la Modification ?"));
    EXPECT_EQ(repondeur.boites[0].titre, QStringLiteral("Date"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    // Only the day changes in the record: the source number and the note's blanks stay.
    EXPECT_EQ(enregistrementAgenda(n), rappel(n, "06/04/2026", "Sanitaire", 12, "Traitement", "FR9", "", "   avec des blancs"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("06/04/2026"));
    EXPECT_FALSE(cadre(l)->isVisible());
    EXPECT_TRUE(l.isVisible());

    // "Date du Jour" answered No changes neither the record nor the calendar.
    emit g->DblClick();
    const QByteArray avant = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    repondNon();
    clique(l.controle<QPushButton>(QStringLiteral("MonthViewCommand")));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), avant);
    EXPECT_EQ(calendrier(l)->selectedDate(), QDate(2026, 4, 6));
    EXPECT_FALSE(cadre(l)->isVisible());
    // Answered Yes it gives the working date to both.
    emit g->DblClick();
    repondOui();
    clique(l.controle<QPushButton>(QStringLiteral("MonthViewCommand")));
    EXPECT_EQ(enregistrementAgenda(n).mid(2, 10), QByteArray("14/03/2026"));
    EXPECT_EQ(calendrier(l)->selectedDate(), QDate(2026, 3, 14));

    // A reminder deleted meanwhile is not brought back.
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Agendas::Rappels.fichier, n, &FicheAgenda::Domaine));
    const QByteArray supprime = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    emit g->DblClick();
    repondOui();
    repondOK();
    cliqueJour(l, QDate(2026, 5, 1));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Ce rendez-vous a été supprimé\rModification impossible"));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), supprime);

    // The heading row has nothing to move: no calendar.
    g->setRow(0);
    emit g->DblClick();
    EXPECT_FALSE(cadre(l)->isVisible());

    // The menu "Fermer" closes the list.
    l.findChild<QAction*>(QStringLiteral("MenuFermer"))->trigger();
    laisseFiler();
    EXPECT_FALSE(l.estChargee());
}

TEST_F(ListeJour, EcritureImpossible) {
    ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("un"));
    Agenda& a = demarre();
    Agenda_Grille& l = listeMars(a, 16, 16);
    Grille* g = l.GridAgenda();
    bloque(QStringLiteral("\\Agendas\\Agenda.fic"));
    g->setRow(1);
    repondOui();
    repondOK();
    touche(g, Qt::Key_Delete);
    laisseFiler();
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Enregistrement impossible : \\Agendas\\Agenda.fic"));
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("un"));
}
