// The calendar buttons and their frames across the windows: one drawn calendar picture on every
// calendar button, the month calendar built only when its frame is first shown, and then working.
#include <QAbstractButton>
#include <QCalendarWidget>
#include <QPushButton>

#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/ChampDateMasque.h"

namespace {
class Calendriers : public Banc {
protected:
    // The window opened by its design name (an empty register may say so).
    Fenetre* ouvreFenetre(const char16_t* nom) {
        repondOK();
        Fenetre* w = ouvre(QString::fromUtf16(nom));
        repondeur.reponses.clear();
        return w;
    }
    // The calendar buttons of a window: those named "CommandDate…".
    static QList<QPushButton*> boutonsCalendrier(QWidget* w) {
        QList<QPushButton*> r;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->objectName().startsWith(QStringLiteral("CommandDate"))) r << b;
        return r;
    }
};

TEST_F(Calendriers, UneImageDeCalendrierSurChaqueBouton) {
    premierDemarrage();
    qint64 image = 0;
    for (const char16_t* nom : {u"Repro", u"Sanitaire", u"Identification", u"Viande", u"Mouvements", u"Ident_Entrées", u"PropAnimLots"}) {
        Fenetre* w = ouvreFenetre(nom);
        ASSERT_NE(w, nullptr);
        const QList<QPushButton*> boutons = boutonsCalendrier(w);
        EXPECT_FALSE(boutons.isEmpty()) << QString::fromUtf16(nom).toStdString();
        for (QPushButton* b : boutons) {
            const std::string ou = QString::fromUtf16(nom).toStdString() + " " + b->objectName().toStdString();
            EXPECT_TRUE(b->text().isEmpty()) << ou;
            ASSERT_FALSE(b->icon().isNull()) << ou;
            // The same picture everywhere.
            if (image == 0) image = b->icon().cacheKey();
            EXPECT_EQ(b->icon().cacheKey(), image) << ou;
        }
        w->decharger();
    }
}

// A register opens without a month calendar; its date button shows the frame with the calendar
// built on the working date, and a day picked fills the box.
TEST_F(Calendriers, LeCalendrierEstConstruitQuandIlSAffiche) {
    premierDemarrage();
    for (const char16_t* nom : {u"Repro", u"Identification", u"Ident_Entrées"}) {
        Fenetre* w = ouvreFenetre(nom);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->findChild<QCalendarWidget*>(), nullptr) << QString::fromUtf16(nom).toStdString();
        w->decharger();
    }
    Module1.DateJour = QStringLiteral("14/03/2026");
    Fenetre* repro = ouvreFenetre(u"Repro");
    auto* bouton = repro->findChild<QPushButton*>(QStringLiteral("CommandDate(2)"));
    ASSERT_NE(bouton, nullptr);
    clique(bouton);
    auto* cadre = repro->findChild<QWidget*>(QStringLiteral("FrameCalendrier"));
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(cadre->isVisible());
    auto* calendrier = repro->findChild<QCalendarWidget*>(QStringLiteral("MonthView"));
    ASSERT_NE(calendrier, nullptr);
    EXPECT_TRUE(calendrier->isVisible());
    EXPECT_EQ(calendrier->parentWidget(), cadre);
    EXPECT_EQ(calendrier->selectedDate(), QDate(2026, 3, 14));
    const QDate jour(2026, 2, 3);
    calendrier->setSelectedDate(jour);
    emit calendrier->clicked(jour);
    EXPECT_FALSE(cadre->isVisible());
    EXPECT_EQ(repro->findChild<ChampDateMasque*>(QStringLiteral("MaskEdBoxDate(2)"))->text(), QStringLiteral("03/02/2026"));
    // Shown again, the same calendar.
    clique(bouton);
    EXPECT_EQ(repro->findChildren<QCalendarWidget*>().size(), 1);
    EXPECT_TRUE(calendrier->isVisible());
}
}  // namespace
