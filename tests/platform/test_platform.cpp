// The small platform services: topmost windows, the clock, message boxes and beeps, the fonts.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>

#include "platform/Horloge.h"
#include "platform/Lecteurs.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "platform/Polices.h"

namespace {

// Each pixel value is a twips value divided by its twips per pixel, e.g. 1500 / 15 = 100 for the
// left edge, or 1500 / 12 = 125 for the horizontal values of the fourth case.
TEST(PremierPlan, PixelsDesTwips) {
    const struct {
        double gauche, haut, largeur, hauteur, tppX, tppY;
        QRect attendu;
    } cas[] = {
        {1500, 3000, 4500, 600, 15, 15, QRect(100, 200, 300, 40)},
        {-1000, -14, 14, 29, 15, 15, QRect(-66, 0, 0, 1)},      // remainders dropped towards zero
        {44.5, -44.5, 45.5, 29.5, 15, 15, QRect(2, -2, 3, 2)},  // halves to even first: 44, -44, 46, 30
        {1500, 1500, 1500, 1500, 12, 15, QRect(125, 100, 125, 100)},
        {1500, 1500, 1500, 1500, 14.5, 15.5, QRect(107, 93, 107, 93)},  // per-pixel values rounded too: 14, 16
    };
    for (const auto& c : cas)
        EXPECT_EQ(PremierPlan::pixels(c.gauche, c.haut, c.largeur, c.hauteur, c.tppX, c.tppY), c.attendu)
            << c.gauche << " " << c.haut << " " << c.largeur << " " << c.hauteur;
    // Zero twips per pixel gives an empty rectangle instead of a division by zero.
    EXPECT_EQ(PremierPlan::pixels(1500, 1500, 1500, 1500, 0, 15), QRect());
}

// MetPremierPlan returns 1 and sets the stay-on-top flag while keeping geometry and visibility as
// they were. A hidden window stays hidden, a shown one stays shown in the same place, and a null
// pointer returns 0.
TEST(PremierPlan, MetPremierPlanGardeLaPlace) {
    QWidget cachee;
    cachee.setGeometry(40, 50, 300, 200);
    EXPECT_EQ(MetPremierPlan(&cachee), 1);
    EXPECT_TRUE(cachee.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(cachee.geometry(), QRect(40, 50, 300, 200));
    EXPECT_FALSE(cachee.isVisible());

    QWidget visible;
    visible.setGeometry(60, 70, 320, 240);
    visible.show();
    // Waiting for exposure lets the window system settle the position, so the geometry recorded
    // next is the final one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visible));
    const QRect avant = visible.geometry();
    EXPECT_EQ(MetPremierPlan(&visible), 1);
    EXPECT_TRUE(visible.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(visible.isVisible());
    EXPECT_EQ(visible.geometry(), avant);

    EXPECT_EQ(MetPremierPlan(nullptr), 0);
}

// A window not shown yet keeps the place it has: the system places one given none, and one moved to
// its place has its frame there.
TEST(PremierPlan, MetPremierPlanLaisseLaPlaceDUneFenetreNonMontree) {
    // This window is only resized, so WA_Moved must stay unset and the system stays free to place
    // it.
    QWidget libre;
    libre.resize(300, 200);
    EXPECT_EQ(MetPremierPlan(&libre), 1);
    EXPECT_FALSE(libre.testAttribute(Qt::WA_Moved));
    EXPECT_EQ(libre.size(), QSize(300, 200));

    QWidget placee;
    placee.resize(300, 200);
    placee.move(60, 70);
    EXPECT_EQ(MetPremierPlan(&placee), 1);
    placee.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placee));
    // move() before the first show sets the frame's corner, not the client area's. The next check
    // needs a title bar or border above the client area.
    EXPECT_EQ(placee.frameGeometry().topLeft(), QPoint(60, 70));
    EXPECT_LT(placee.frameGeometry().top(), placee.geometry().top());
    EXPECT_EQ(placee.size(), QSize(300, 200));
}

// The clock is fixed 100 ms before midnight, so the date must roll over within the wait.
TEST(Horloge, FixeeEtLiberee) {
    const QDateTime moment(QDate(2004, 3, 5), QTime(23, 59, 59, 900));
    Horloge::fixe(moment);
    EXPECT_EQ(Horloge::aujourdhui(), QDate(2004, 3, 5));
    // The fixed clock runs on from the moment it was set to.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Horloge::aujourdhui() == QDate(2004, 3, 6); }, 5000));
    // Less than a minute passes between fixing and checking, so the clock advanced from the fixed
    // moment and did not jump to the real time.
    EXPECT_LT(Horloge::maintenant(), moment.addSecs(60));

    Horloge::libere();
    // After libere the date comes from the system clock again.
    EXPECT_GT(Horloge::aujourdhui().year(), 2020);

    // Hours, minutes and seconds are zero-padded to two digits on a 24-hour clock.
    EXPECT_EQ(Horloge::heureLongue(QTime(7, 5, 3)), "07:05:03");
    EXPECT_EQ(Horloge::heureLongue(QTime(23, 0, 0)), "23:00:00");
}

// A small answerer of our own: records every box and beep, answers from a queue.
class Enregistreur : public Messages::Repondeur {
public:
    // Every box is kept in order. The answer is taken from the front of the queue, or -1 once the
    // queue is empty.
    int repond(const Messages::Boite& b) override {
        boites.append(b);
        const int r = reponses.empty() ? -1 : reponses.front();
        if (!reponses.empty()) reponses.pop_front();
        return r;
    }
    void bip() override { ++bips; }

    // Answers are consumed first in, first out, one per box.
    std::deque<int> reponses;
    QList<Messages::Boite> boites;
    int bips = 0;
};

TEST(Messages, RepondeurInstalle) {
    Enregistreur e;
    // From here on, Messages::boite and Messages::bip go to the recorder instead of showing
    // anything.
    Messages::installeRepondeur(&e);
    e.reponses = {Messages::Non, Messages::OK};

    EXPECT_EQ(Messages::boite(QStringLiteral("Supprimer la truie ?\rElle sera effacée."),
                              Messages::BoutonsOuiNon + Messages::IconeQuestion + Messages::DefautDeuxieme,
                              QStringLiteral("Suppression")),
              Messages::Non);
    EXPECT_EQ(Messages::boite(QStringLiteral("Enregistré")), Messages::OK);
    Messages::bip();
    Messages::bip();
    // Removing the answerer keeps later tests from reaching this local object after it is
    // destroyed.
    Messages::installeRepondeur(nullptr);

    ASSERT_EQ(e.boites.size(), 2);
    EXPECT_EQ(e.boites[0].texte, QStringLiteral("Supprimer la truie ?\rElle sera effacée."));
    // The style recorded is the sum of the flags passed, here 292.
    EXPECT_EQ(e.boites[0].style, 4 + 32 + 256);
    EXPECT_EQ(e.boites[0].titre, QStringLiteral("Suppression"));
    EXPECT_EQ(e.boites[1].texte, QStringLiteral("Enregistré"));
    // A box given neither style nor title records style 0 and an empty title.
    EXPECT_EQ(e.boites[1].style, 0);
    EXPECT_TRUE(e.boites[1].titre.isEmpty());
    EXPECT_EQ(e.bips, 2);
    EXPECT_TRUE(e.reponses.empty());
    EXPECT_EQ(Messages::TitreApplication, QStringLiteral("Kestrane"));
}

}  // namespace

// ordonne drops read-only volumes and repeated paths. It lists those under /media, /mnt and
// /run/media first, then the rest, each group keeping its input order.
TEST(Lecteurs, SupportsInscriptiblesAmoviblesDAbord) {
    using V = Lecteurs::Volume;
    const QList<V> volumes = {{"/", true},          {"/home", true},        {"/media/usb", true},
                              {"/boot/efi", false}, {"/mnt/disque", true},  {"/run/media/jean/CLE", true},
                              {"/media/cd", false}, {"/media/usb", true},   {"/srv", false}};
    EXPECT_EQ(Lecteurs::ordonne(volumes), QStringList({"/media/usb", "/mnt/disque", "/run/media/jean/CLE", "/", "/home"}));
    // None writable: an empty list.
    EXPECT_TRUE(Lecteurs::ordonne({{"/", false}, {"/media/cd", false}}).isEmpty());
    // "/mediatheque" is not under /media.
    EXPECT_EQ(Lecteurs::ordonne({{"/mediatheque", true}, {"/media/a", true}}), QStringList({"/media/a", "/mediatheque"}));
}

// Texts draw from their own font alone: the designed fonts, plain and bold, and the application's
// hold every character of Windows-1252, the code page of the stored texts.
TEST(Polices, ChaqueCaractereDuJeuDansChaquePolice) {
    // 95 printable ASCII characters, the 27 characters assigned between 0x80 and 0x9F, and the 96
    // from 0xA0 to 0xFF.
    QString jeu;
    for (char16_t c = 0x20; c < 0x7F; ++c) jeu += QChar(c);
    jeu += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    for (char16_t c = 0xA0; c <= 0xFF; ++c) jeu += QChar(c);
    ASSERT_EQ(jeu.size(), 95 + 27 + 96);
    // With font merging off, a missing glyph is not borrowed from another font, so each font must
    // hold every character itself.
    EXPECT_EQ(QApplication::font().styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
    QList<QFont> polices = {QApplication::font()};
    for (const char* famille : {"Arial", "MS Sans Serif", "Times New Roman", "Courier New"})
        for (const bool gras : {false, true}) {
            QFont f(QString::fromLatin1(famille));
            f.setBold(gras);
            // resolve fills the properties left unset from the application font, including its
            // style strategy.
            polices << f.resolve(QApplication::font());
        }
    for (const QFont& f : polices) {
        const QFontMetrics m(f);
        // A failure names the font family and the missing code point in hex.
        for (const QChar c : jeu) EXPECT_TRUE(m.inFont(c)) << qPrintable(f.family()) << " U+" << std::hex << int(c.unicode());
    }
}
