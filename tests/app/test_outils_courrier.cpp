// The mail window and the pop-up calendar, which no menu opens.
#include <QCalendarWidget>
#include <QLocale>
#include <QTest>

#include <QTableView>
#include <QToolButton>

#include "app/CalendMonthView.h"
#include "app/Mail.h"
#include "platform/Courrier.h"
#include "platform/PressePapiers.h"
#include "store/Module1.h"
#include "support/Banc.h"

namespace {
// Records every message it is asked to compose, even when it then reports failure, so a test can
// read what was sent in either case.
class MessagerieFactice : public Courrier::Services {
public:
    bool compose(const Courrier::Message& m) override {
        messages << m;
        // Returning false here, as set by SansMessagerie, is what the window must answer with a
        // message box.
        return disponible;
    }
    QList<Courrier::Message> messages;
    bool disponible = true;
};

class Courriel : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        // The fixture's fake replaces the mail services for each test. TearDown puts back null so
        // that no later test reaches this member after the fixture is destroyed.
        Courrier::installe(&messagerie_);
    }
    void TearDown() override {
        Courrier::installe(nullptr);
        Banc::TearDown();
    }
    MessagerieFactice messagerie_;
};
}  // namespace

// Simply showing the window composes the message; no button is pressed.
TEST_F(Courriel, OuvreLeMessageAuSupport) {
    Mail& m = Fenetres::get<Mail>();
    m.afficher();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Courrier"));
    ASSERT_EQ(messagerie_.messages.size(), 1);
    EXPECT_EQ(messagerie_.messages[0].destinataire, QStringLiteral("support@tramivo.fr"));
    EXPECT_EQ(messagerie_.messages[0].sujet, QStringLiteral("Un petit bonjour"));
    EXPECT_EQ(messagerie_.messages[0].texte, QStringLiteral("Salut."));
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // The address handed to the desktop.
    EXPECT_EQ(Courrier::adresse(messagerie_.messages[0]).toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:support@tramivo.fr?subject=Un%20petit%20bonjour&body=Salut."));
    // Each reserved or non-ASCII character is percent-encoded. For example, "x&y=z + é" gives
    // x%26y%3Dz%20%2B%20%C3%A9, with é as its two UTF-8 bytes, and the newline in the body gives
    // %0A.
    EXPECT_EQ(Courrier::adresse({"a@b.fr", "x&y=z + é", "l1\nl2"}).toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:a@b.fr?subject=x%26y%3Dz%20%2B%20%C3%A9&body=l1%0Al2"));
}

TEST_F(Courriel, SansMessagerie) {
    messagerie_.disponible = false;
    repondOK();
    Fenetres::get<Mail>().afficher();
    ASSERT_EQ(repondeur.boites.size(), 1);
    // The text only has to name the address, so the user can still write by hand.
    EXPECT_TRUE(repondeur.boites[0].texte.contains(QStringLiteral("support@tramivo.fr")));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
}

TEST_F(Courriel, CalendrierCopieLaDateCliquee) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The calendar opens on the date held in DateJour, read as day/month/year.
    Module1.DateJour = QStringLiteral("14/03/2026");
    CalendMonthView& c = Fenetres::get<CalendMonthView>();
    c.afficher();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Tramivo - Calendrier"));
    QCalendarWidget* mois = c.controle<QCalendarWidget>("MonthView1");
    EXPECT_EQ(mois->selectedDate(), QDate(2026, 3, 14));

    // Emitting the signal directly stands for a click, with no mouse events needed.
    emit mois->clicked(QDate(2026, 3, 17));
    EXPECT_EQ(PressePapiers::texte(), QStringLiteral("17/03/2026"));
    // The window unloads itself after the copy, possibly later in the event loop, so the test
    // waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
    QLocale::setDefault(QLocale::system());
}

TEST_F(Courriel, CalendrierEnFrancaisQuelleQueSoitLaLangue) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Module1.DateJour = QStringLiteral("14/03/2026");
    CalendMonthView& c = Fenetres::get<CalendMonthView>();
    c.afficher();
    QCalendarWidget* mois = c.controle<QCalendarWidget>("MonthView1");
    // These object names are the ones Qt gives the calendar's inner widgets; the month caption
    // must be French under an English default locale.
    auto* boutonMois = mois->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(boutonMois, nullptr);
    EXPECT_EQ(boutonMois->text(), QStringLiteral("mars"));
    auto* jours = mois->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(jours, nullptr);
    QStringList entete;
    // Row 0 of the day table's model holds the weekday headers.
    for (int col = 0; col < jours->model()->columnCount(); ++col)
        entete << jours->model()->data(jours->model()->index(0, col)).toString();
    EXPECT_TRUE(entete.contains(QStringLiteral("lun."))) << entete.join(u' ').toStdString();
    EXPECT_TRUE(entete.contains(QStringLiteral("dim."))) << entete.join(u' ').toStdString();
    QLocale::setDefault(QLocale::system());
}
