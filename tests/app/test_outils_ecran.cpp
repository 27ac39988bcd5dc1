// The screen-resolution window over a display of fixed modes, and the xrandr reading.
#include <QImage>
#include <QPushButton>

#include "app/ResolutionEcran.h"
#include "platform/ModesAffichage.h"
#include "support/Banc.h"

namespace {
using ModesAffichage::Mode;

class EcranFactice : public ModesAffichage::Services {
public:
    QList<Mode> liste() override {
        ++lectures;
        return modes;
    }
    void change(const Mode& mode) override { changements << mode; }

    // Of the three modes, only the last has a frequency other than 60.
    QList<Mode> modes = {{0, 1920, 1080, 60}, {0, 1280, 1024, 60}, {0, 1024, 768, 75}};
    int lectures = 0;
    QList<Mode> changements;
};

class Resolution : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ModesAffichage::installe(&ecran_);
    }
    void TearDown() override {
        ModesAffichage::installe(nullptr);
        Banc::TearDown();
    }
    EcranFactice ecran_;
};
}  // namespace

TEST_F(Resolution, BoutonsDeTaille) {
    ResolutionEcran& r = Fenetres::get<ResolutionEcran>();
    r.afficher();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Résolution de l'écran"));
    // The caption order matches the index in the button names, so Command1(3) is the 1280 x 720
    // button and Command1(0) the 800 x 600 one.
    const char* legendes[6] = {"Ecran 800 x 600",  "Ecran 1024 x 768", "Ecran 1152 x 864",
                               "Ecran 1280 x 720", "Ecran 1280 x 800", "Ecran 1280 x 1024"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(i))->text(), QString::fromUtf8(legendes[i]));

    clique(r.controle<QPushButton>("Command1(3)"));
    ASSERT_EQ(ecran_.changements.size(), 1);
    const Mode m = ecran_.changements[0];
    // Only the width and the height are marked; the rest is what the reading of the modes left.
    EXPECT_EQ(m.champs, 1572864u);
    EXPECT_EQ(m.largeur, 1280);
    EXPECT_EQ(m.hauteur, 720);
    // No clicked size carries 75. Among the fixture modes only the last, 1024 x 768, has it.
    EXPECT_EQ(m.frequence, 75);
    EXPECT_EQ(ecran_.lectures, 1);

    // Each click reads the modes again before its change.
    clique(r.controle<QPushButton>("Command1(0)"));
    EXPECT_EQ(ecran_.lectures, 2);
    ASSERT_EQ(ecran_.changements.size(), 2);
    EXPECT_EQ(ecran_.changements[1].largeur, 800);
    EXPECT_EQ(ecran_.changements[1].hauteur, 600);

    // Command3 closes the window without asking anything.
    clique(r.controle<QPushButton>("Command3"));
    EXPECT_FALSE(r.estChargee());
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(Resolution, DegradeBleu) {
    // The expected colours follow 256 minus the band for bands 1 to 241: band 1 gives 255, band
    // 241 gives 15, band 100 gives 156. Band 0 gives the same as band 1. Here the second argument
    // picks the channel: 1 red, 3 blue, 4 none.
    EXPECT_EQ(ResolutionEcran::couleurBande(0, 3), QColor(0, 0, 255));
    EXPECT_EQ(ResolutionEcran::couleurBande(1, 3), QColor(0, 0, 255));
    EXPECT_EQ(ResolutionEcran::couleurBande(241, 3), QColor(0, 0, 15));
    EXPECT_EQ(ResolutionEcran::couleurBande(100, 1), QColor(156, 0, 0));
    EXPECT_EQ(ResolutionEcran::couleurBande(100, 4), QColor(0, 0, 0));

    ResolutionEcran& r = Fenetres::get<ResolutionEcran>();
    r.afficher();
    // 482 rows over 241 bands puts row y in band y / 2 + 1. Row 241 falls in band 121, which gives
    // 256 - 121 = 135.
    r.surface()->resize(600, 482);  // two pixels a band
    const QImage image = r.surface()->grab().toImage();
    // Band 121 lies between heights 240 and 242; the buttons stand at the left.
    EXPECT_EQ(QColor(image.pixel(500, 1)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(500, 241)), QColor(0, 0, 135));
    EXPECT_EQ(QColor(image.pixel(500, 481)), QColor(0, 0, 15));
}

TEST(ModesXrandr, SortiePrincipaleEtModeActuel) {
    const QString texte = QStringLiteral(
        "Screen 0: minimum 8 x 8, current 1920 x 1080, maximum 32767 x 32767\n"
        "eDP-1 connected 1366x768+0+0 (normal left inverted right x axis y axis) 344mm x 194mm\n"
        "   1366x768      60.00 +\n"
        "HDMI-1 connected primary 1920x1080+0+0 (normal left inverted right x axis y axis) 521mm x 293mm\n"
        "   1920x1080     60.00*+  50.00    59.94  \n"
        "   1280x1024     75.02    60.02  \n"
        "   1920x1080i    60.00    50.00  \n"
        "DP-1 disconnected (normal left inverted right x axis y axis)\n"
        "   800x600       60.32\n");
    // HDMI-1 wins for the word primary. Its three mode lines give 3 + 2 + 2 = 7 modes, one per
    // frequency and in order, so modes[3] is 1280x1024 at 75.02 and modes[6] is 1920x1080i at
    // 50.00. actuel 0 is the entry marked with a star; the other outputs add nothing.
    const ModesAffichage::Ecran e = ModesAffichage::ecranXrandr(texte);
    EXPECT_EQ(e.sortie, QStringLiteral("HDMI-1"));
    ASSERT_EQ(e.modes.size(), 7);
    EXPECT_EQ(e.actuel, 0);
    EXPECT_EQ(e.modes[3].largeur, 1280);
    EXPECT_EQ(e.modes[3].hauteur, 1024);
    EXPECT_DOUBLE_EQ(e.modes[3].frequence, 75.02);
    EXPECT_DOUBLE_EQ(e.modes[6].frequence, 50.00);

    // Without "primary" the first connected output; without any output nothing.
    EXPECT_EQ(ModesAffichage::ecranXrandr(QString(texte).remove(" primary")).sortie, QStringLiteral("eDP-1"));
    EXPECT_EQ(ModesAffichage::ecranXrandr(QString()).modes.size(), 0);
}

TEST(ModesXrandr, SansXrandrRienNeSePasse) {
    const QByteArray chemin = qgetenv("PATH");
    // With no xrandr on the path, the reading gives an empty list and a change must return
    // quietly. EXPECT rather than ASSERT lets PATH be restored whatever the result.
    qputenv("PATH", "/nonexistent");
    EXPECT_TRUE(ModesAffichage::liste().isEmpty());
    ModesAffichage::change(Mode{ModesAffichage::ChampLargeur | ModesAffichage::ChampHauteur, 800, 600, 0});
    qputenv("PATH", chemin);
}
