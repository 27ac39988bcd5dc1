// The masked box as the user types into it, the date and time boxes with their checks on leaving,
// and the calendar frame that fills the date boxes.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/ChampMasque.h"

namespace {

const QString MasqueDate = QStringLiteral("##/##/####");

// Types a text, accented letters included (QTest's key clicks take ASCII only).
void frappe(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        const int touche = c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &relache);
    }
}

TEST(ChampMasque, FrappeRemplitLesInvitesEtSauteLesFixes) {
    ChampMasque c(MasqueDate);
    EXPECT_EQ(c.text(), u"__/__/____"_qs);
    EXPECT_TRUE(c.estVide());

    QTest::keyClicks(&c, u"12062024"_qs);
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);
    EXPECT_EQ(c.cursorPosition(), 10);
    QTest::keyClicks(&c, u"5"_qs);  // past the last placeholder
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);

    // Typing the fixed characters too: taken as already there.
    c.vide();
    QTest::keyClicks(&c, u"12/06/2024"_qs);
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);

    // A separator typed early jumps to the next part.
    c.vide();
    QTest::keyClicks(&c, u"1/6/2024"_qs);
    EXPECT_EQ(c.text(), u"1_/6_/2024"_qs);

    // Letters are refused in digit places.
    c.vide();
    QTest::keyClicks(&c, u"1a2b-"_qs);
    EXPECT_EQ(c.text(), u"12/__/____"_qs);
    EXPECT_EQ(c.cursorPosition(), 3);
}

TEST(ChampMasque, EffacementEtRemplacementDeLaSelection) {
    ChampMasque c(MasqueDate);
    QTest::keyClicks(&c, u"12062024"_qs);

    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.text(), u"12/06/202_"_qs);
    c.setCursorPosition(6);  // just after the second "/": Backspace steps over it
    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.text(), u"12/0_/202_"_qs);
    EXPECT_EQ(c.cursorPosition(), 4);
    c.setCursorPosition(0);
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_EQ(c.text(), u"_2/0_/202_"_qs);

    // A character typed over a selection empties its places and goes into the first.
    c.setText(u"12/06/2024"_qs);
    c.setSelection(3, 2);
    QTest::keyClicks(&c, u"1"_qs);
    EXPECT_EQ(c.text(), u"12/1_/2024"_qs);
    EXPECT_EQ(c.cursorPosition(), 4);

    // A refused character leaves the selection and the text alone.
    c.setSelection(0, 10);
    QTest::keyClicks(&c, u"x"_qs);
    EXPECT_EQ(c.text(), u"12/1_/2024"_qs);
    EXPECT_EQ(c.selectedText(), u"12/1_/2024"_qs);

    QTest::keyClick(&c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&c, u"3"_qs);
    EXPECT_EQ(c.text(), u"3_/__/____"_qs);

    c.setText(u"12/06/2024"_qs);
    c.setSelection(0, 5);
    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.text(), u"__/__/2024"_qs);
    EXPECT_EQ(c.cursorPosition(), 0);
}

TEST(ChampMasque, LesQuatreSortesDePlace) {
    struct Cas {
        QString masque;
        QString frappe;
        QString texte;
    };
    const Cas cas[] = {
        {u"?A&-\\##"_qs, u"é1 7"_qs, u"é1 -#7"_qs},  // letter, letter or digit, any, fixed "-" and "#", digit
        {u"?A&-\\##"_qs, u"1"_qs, u"___-#_"_qs},     // a digit is no letter
        {u"AAA"_qs, u"a.b"_qs, u"ab_"_qs},
        {u"&&&"_qs, u"_/ "_qs, u"_/ "_qs},
        {u"##:##"_qs, u"9:5"_qs, u"9_:5_"_qs},
        {u"&&&&&&&_####_&&&&&"_qs, u"fr12345x2024"_qs, u"fr12345_2024______"_qs},
    };
    for (const Cas& k : cas) {
        ChampMasque c(k.masque);
        frappe(&c, k.frappe);
        EXPECT_EQ(c.text(), k.texte) << k.masque.toStdString() << " <- " << k.frappe.toStdString();
    }
}

TEST(ChampMasque, TexteFixeParProgramme) {
    ChampMasque c(MasqueDate);
    EXPECT_TRUE(c.fixeTexte(u"1_/06/2024"_qs));
    EXPECT_EQ(c.text(), u"1_/06/2024"_qs);
    for (const QString& refuse : {u"1/06/2024"_qs, u"12-06-2024"_qs, u"ab/cd/efgh"_qs, u"12/06/2024 "_qs,
                                  u"          "_qs}) {
        EXPECT_FALSE(c.fixeTexte(refuse)) << refuse.toStdString();
        EXPECT_EQ(c.text(), u"1_/06/2024"_qs);
    }
    c.setProperty("text", u"x"_qs);
    EXPECT_EQ(c.property("text").toString(), u"1_/06/2024"_qs);
    c.setProperty("text", u"12/06/2024"_qs);
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);

    // Through the plain line edit too.
    QLineEdit* simple = &c;
    simple->setText(u"n'importe quoi"_qs);
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);
    // The empty text empties the box.
    simple->clear();
    EXPECT_EQ(c.text(), u"__/__/____"_qs);
    c.setText(u"12/06/2024"_qs);
    c.setText(QString());
    EXPECT_EQ(c.text(), u"__/__/____"_qs);

    // A new mask empties the box.
    c.setMasque(u"##:##"_qs);
    EXPECT_EQ(c.text(), u"__:__"_qs);
}

TEST(ChampMasque, CollerEtCouperRespectentLeMasque) {
    ChampMasque c(MasqueDate);
    QApplication::clipboard()->setText(u"12/06/2024"_qs);
    QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.text(), u"12/06/2024"_qs);

    c.setSelection(3, 2);
    QTest::keyClick(&c, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(c.text(), u"12/__/2024"_qs);
    EXPECT_EQ(QApplication::clipboard()->text(), u"06"_qs);

    // The pop-up menu's paste is refused whole when the mask refuses one of its characters; what
    // goes past the mask's end is left out.
    c.vide();
    QApplication::clipboard()->setText(u"3108x99"_qs);
    std::unique_ptr<QMenu> menu(c.menuContextuel());
    QAction* coller = menu->findChild<QAction*>(u"edit-paste"_qs);
    ASSERT_NE(coller, nullptr);
    coller->trigger();
    EXPECT_EQ(c.text(), u"__/__/____"_qs);
    QApplication::clipboard()->setText(u"3108"_qs);
    coller->trigger();
    EXPECT_EQ(c.text(), u"31/08/____"_qs);
    QApplication::clipboard()->setText(u"01/09/20245"_qs);
    c.selectAll();
    coller->trigger();
    EXPECT_EQ(c.text(), u"01/09/2024"_qs);
}

// A window holding two date boxes, a time box and a plain box, in that tab order.
class ChampsMasques : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        auto* l = new QVBoxLayout(&hote);
        date0 = new ChampDateMasque;
        date0->setObjectName(u"MaskEdBoxDate(0)"_qs);
        date1 = new ChampDateMasque;
        date1->setObjectName(u"MaskEdBoxDate(1)"_qs);
        heure = new ChampHeureMasque;
        heure->setObjectName(u"MaskEdBoxHeure(0)"_qs);
        autre = new QLineEdit;
        for (QWidget* w : std::initializer_list<QWidget*>{date0, date1, heure, autre}) l->addWidget(w);
        hote.resize(600, 400);
        hote.show();
        hote.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    }

    // Focus into the box, type, then leave it for the plain box.
    void saisitPuisQuitte(ChampMasque* champ, const QString& frappe) {
        donneFocus(champ);
        champ->vide();
        QTest::keyClicks(champ, frappe);
        donneFocus(autre);
    }
    static void donneFocus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
    }

    QWidget hote;
    ChampDateMasque* date0 = nullptr;
    ChampDateMasque* date1 = nullptr;
    ChampHeureMasque* heure = nullptr;
    QLineEdit* autre = nullptr;
};

TEST_F(ChampsMasques, ControleDeLaDateEnQuittantLaCase) {
    struct Cas {
        QString frappe;
        int bips;  // 0: the date is kept as typed
    };
    const Cas cas[] = {
        {u"29/02/2024"_qs, 0},
        {QString(), 0},
        {u"29/02/2023"_qs, 1},  // no such day
        {u"32/01/2024"_qs, 3},
        {u"30/02/2024"_qs, 2},
        {u"31/04/2024"_qs, 2},
        {u"15/13/2024"_qs, 2},
        {u"15/06/1899"_qs, 1},
        {u"15/06/20"_qs, 1},    // the year reads 20
        {u"1/06/2024"_qs, 1},   // "1_/06/2024": every digit is needed
        {u"/06/2024"_qs, 3},    // "__/06/2024": no day
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.frappe.toStdString());
        repondeur.bips = 0;
        saisitPuisQuitte(date0, c.frappe);
        EXPECT_EQ(repondeur.bips, c.bips);
        if (c.bips == 0) {
            EXPECT_EQ(date0->text(), c.frappe.isEmpty() ? u"__/__/____"_qs : c.frappe);
            EXPECT_TRUE(attends([this] { return autre->hasFocus(); }));
        } else {
            EXPECT_EQ(date0->text(), u"__/__/____"_qs);
            EXPECT_TRUE(QTest::qWaitFor([this] { return date0->hasFocus(); }));
        }
    }
}

TEST_F(ChampsMasques, CouleursDeFocus) {
    donneFocus(date0);
    EXPECT_EQ(date0->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(date0->palette().color(QPalette::Text), QColor(255, 255, 255));
    donneFocus(autre);
    EXPECT_EQ(date0->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(date0->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(repondeur.bips, 0);

    // A box without the got-focus colours keeps the rest colours.
    date1->setCouleursFocus(false);
    const QColor fond = date1->palette().color(QPalette::Base);
    donneFocus(date1);
    EXPECT_EQ(date1->palette().color(QPalette::Base), fond);
}

TEST_F(ChampsMasques, RetourArriereVideToutLaCase) {
    donneFocus(date0);
    QTest::keyClicks(date0, u"12062024"_qs);
    date0->setCursorPosition(4);
    QTest::keyClick(date0, Qt::Key_Backspace);
    EXPECT_EQ(date0->text(), u"__/__/____"_qs);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_TRUE(date0->hasFocus());

    donneFocus(heure);
    QTest::keyClicks(heure, u"0830"_qs);
    QTest::keyClick(heure, Qt::Key_Backspace);
    EXPECT_EQ(heure->text(), u"__:__"_qs);
    EXPECT_EQ(repondeur.bips, 2);
}

TEST_F(ChampsMasques, EntreePasseAuChampSuivantPuisControle) {
    donneFocus(date0);
    QTest::keyClicks(date0, u"01032026"_qs);
    QTest::keyClick(date0, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return date1->hasFocus(); }));
    EXPECT_EQ(repondeur.bips, 0);

    // The check runs on the box left, which takes the focus back.
    QTest::keyClicks(date1, u"32012024"_qs);
    QTest::keyClick(date1, Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([this] { return repondeur.bips == 3 && date1->hasFocus(); }));
    EXPECT_EQ(date1->text(), u"__/__/____"_qs);
}

TEST_F(ChampsMasques, ControleDeLHeure) {
    struct Cas {
        QString frappe;
        int bips;
    };
    const Cas cas[] = {
        {u"23:59"_qs, 0}, {QString(), 0}, {u"24:00"_qs, 1}, {u"12:60"_qs, 1},
        {u"25:75"_qs, 1},  // the hour only: the emptied box's minutes pass
        {u"8:3"_qs, 1},    // "8_:3_" partly typed
        {u":8"_qs, 1},     // "__:8_"
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.frappe.toStdString());
        repondeur.bips = 0;
        saisitPuisQuitte(heure, c.frappe);
        EXPECT_EQ(repondeur.bips, c.bips);
        if (c.bips == 0) {
            EXPECT_EQ(heure->text(), c.frappe.isEmpty() ? u"__:__"_qs : c.frappe);
        } else {
            EXPECT_EQ(heure->text(), u"__:__"_qs);
            EXPECT_TRUE(QTest::qWaitFor([this] { return heure->hasFocus(); }));
        }
    }
}

TEST_F(ChampsMasques, QuitterPourUnMenuNeControlePas) {
    donneFocus(date0);
    QTest::keyClicks(date0, u"32"_qs);
    QFocusEvent sortie(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(date0, &sortie);
    EXPECT_EQ(repondeur.bips, 0);
    EXPECT_EQ(date0->text(), u"32/__/____"_qs);
}

// The calendar frame of a window with date boxes 0 and 1 and their calendar buttons.
class CadreCalendrierAffiche : public ChampsMasques {
protected:
    void SetUp() override {
        ChampsMasques::SetUp();
        Module1.DateJour = u"14/03/2026"_qs;
        bouton0 = new QPushButton(&hote);
        bouton0->setObjectName(u"CommandDate(0)"_qs);
        bouton1 = new QPushButton(&hote);
        bouton1->setObjectName(u"CommandDate(1)"_qs);
        cadre = new CadreCalendrier(&hote);
        cadre->associe(0, date0, bouton0);
        cadre->associe(1, date1, bouton1);
    }

    QPushButton* bouton(const char* nom) const { return cadre->findChild<QPushButton*>(QString::fromLatin1(nom)); }

    // Clicks the day of the month the calendar shows, as the user would.
    void cliqueJour(int jour) {
        auto* vue = cadre->MonthView()->findChild<QTableView*>();
        ASSERT_NE(vue, nullptr);
        QAbstractItemModel* m = vue->model();
        for (int l = 1; l < m->rowCount(); ++l)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(l, c);
                // Days of the neighbouring months are greyed; the month's own days come in order.
                if (i.data().toString() != QString::number(jour)) continue;
                if ((jour > 20 && l == 1) || (jour < 10 && l > 4)) continue;
                QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
                return;
            }
        FAIL() << "day " << jour << " not shown";
    }

    QPushButton* bouton0 = nullptr;
    QPushButton* bouton1 = nullptr;
    CadreCalendrier* cadre = nullptr;
};

TEST_F(CadreCalendrierAffiche, LeCadreRemplitLaCaseDeSonIndex) {
    EXPECT_EQ(cadre->objectName(), u"FrameCalendrier"_qs);
    EXPECT_EQ(cadre->title(), u"Tramivo - Calendrier"_qs);
    EXPECT_TRUE(cadre->isHidden());
    EXPECT_EQ(cadre->MonthView()->objectName(), u"MonthView"_qs);
    EXPECT_EQ(cadre->MonthView()->selectedDate(), QDate(2026, 3, 14));
    ASSERT_NE(bouton("MonthViewCommand"), nullptr);
    EXPECT_EQ(bouton("MonthViewCommand")->text(), u"Date du Jour"_qs);
    ASSERT_NE(bouton("CommandCalend"), nullptr);
    EXPECT_EQ(bouton("CommandCalend")->text(), u"X"_qs);

    // Opening reads no box and leaves it as it is.
    date1->setText(u"01/01/2020"_qs);
    clique(bouton1);
    EXPECT_EQ(Module1.IndexDateCalendrier, 1);
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_EQ(date1->text(), u"01/01/2020"_qs);
    EXPECT_EQ(cadre->MonthView()->selectedDate(), QDate(2026, 3, 14));

    cadre->MonthView()->setCurrentPage(2024, 6);
    cliqueJour(12);
    EXPECT_EQ(date1->text(), u"12/06/2024"_qs);
    EXPECT_EQ(date0->text(), u"__/__/____"_qs);
    EXPECT_TRUE(cadre->isHidden());

    // "Date du Jour": the working date, and the calendar moves to it.
    clique(bouton0);
    EXPECT_EQ(Module1.IndexDateCalendrier, 0);
    clique(bouton("MonthViewCommand"));
    EXPECT_EQ(date0->text(), u"14/03/2026"_qs);
    EXPECT_EQ(cadre->MonthView()->selectedDate(), QDate(2026, 3, 14));
    EXPECT_EQ(cadre->MonthView()->yearShown(), 2026);
    EXPECT_EQ(cadre->MonthView()->monthShown(), 3);
    EXPECT_TRUE(cadre->isHidden());

    // "X" hides the frame, nothing else.
    clique(bouton1);
    clique(bouton("CommandCalend"));
    EXPECT_TRUE(cadre->isHidden());
    EXPECT_EQ(date1->text(), u"12/06/2024"_qs);
    EXPECT_EQ(repondeur.bips, 0);
}

// The month calendar is built when the frame is first shown, on the working date of that moment.
TEST_F(CadreCalendrierAffiche, LeCalendrierNaitALaPremiereOuverture) {
    EXPECT_EQ(cadre->findChild<QCalendarWidget*>(), nullptr);
    Module1.DateJour = u"01/05/2026"_qs;
    cadre->afficheDateDuJour();
    EXPECT_EQ(cadre->findChild<QCalendarWidget*>(), nullptr);
    clique(bouton0);
    auto* calendrier = cadre->findChild<QCalendarWidget*>(u"MonthView"_qs);
    ASSERT_NE(calendrier, nullptr);
    EXPECT_TRUE(calendrier->isVisible());
    EXPECT_EQ(calendrier->selectedDate(), QDate(2026, 5, 1));
    cliqueJour(7);
    EXPECT_EQ(date0->text(), u"07/05/2026"_qs);
    EXPECT_TRUE(cadre->isHidden());
}

TEST_F(CadreCalendrierAffiche, UnIndexSansCaseEstIgnore) {
    clique(bouton0);
    // Another window's calendar button set an index this window has no box for.
    Module1.IndexDateCalendrier = 5;
    cadre->MonthView()->setCurrentPage(2024, 6);
    cliqueJour(3);
    EXPECT_TRUE(cadre->isHidden());
    clique(bouton0);
    Module1.IndexDateCalendrier = 5;
    clique(bouton("MonthViewCommand"));
    EXPECT_TRUE(cadre->isHidden());
    EXPECT_EQ(date0->text(), u"__/__/____"_qs);
    EXPECT_EQ(date1->text(), u"__/__/____"_qs);

    // A box discarded with its window is no box either.
    delete date1;
    date1 = nullptr;
    clique(bouton1);
    cliqueJour(3);
    EXPECT_TRUE(cadre->isHidden());
    EXPECT_EQ(cadre->champ(1), nullptr);
}

}  // namespace
