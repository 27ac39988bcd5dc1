// The column switches of the growth grids: the settings window, its file, and "Détails" with its
// indicator over the register and the strip.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "BancViande.h"
#include "growth/Viande_Parametres.h"

namespace {
class ColonnesViande : public BancViande {
protected:
    static QColor indicateur(Viande& f) { return f.Label0()->palette().color(QPalette::Window); }
    static void details(Viande& f) { clique(f.controle<QPushButton>(u"CommandDétails"_qs)); }

    const QString Fichier = u"\\Propos\\Paramètres\\ViandeParamètres.fic"_qs;
    const QColor Vert{0, 255, 0};
    const QColor Rouge{255, 0, 0};
    // The register layout and the full layout, every column shown.
    const std::vector<int> Registre{0, 2000, 600, 0, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};
    const std::vector<int> Plein{0, 1800, 500, 1800, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};

    static std::vector<int> sans(std::vector<int> l, std::initializer_list<int> masquees) {
        for (int c : masquees) l[size_t(c)] = 0;
        return l;
    }
};
}  // namespace

TEST_F(ColonnesViande, LaFenetreDeReglageEcritLeFichierEtReorganiseLeRegistre) {
    Viande& f = ouvreViande();
    ASSERT_TRUE(declenche(&f, u"MenuAffichage"_qs));
    auto& r = Fenetres::get<Viande_Parametres>();
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(r.Caption(), u"Paramètres d'affichage - Croissance"_qs);
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(r.Check(i)->isChecked()) << i;
    EXPECT_FALSE(r.Check(1)->isEnabled());
    EXPECT_FALSE(r.Check(5)->isEnabled());
    EXPECT_FALSE(r.Check(2)->isVisibleTo(&r));
    EXPECT_FALSE(r.Check(3)->isVisibleTo(&r));
    EXPECT_EQ(r.Check(10)->text(), u"Poids"_qs);
    EXPECT_EQ(r.Check(18)->text(), u"Poids Prév."_qs);

    // Unticking "Poids" unticks its "Ecart"; ticking it again leaves the "Ecart" unticked. Unticking
    // the second "Ecart" alone leaves "GMQ" ticked; "Date Prév." takes "Poids Prév." with it.
    clique(r.Check(10));
    EXPECT_FALSE(r.Check(11)->isChecked());
    clique(r.Check(10));
    EXPECT_TRUE(r.Check(10)->isChecked());
    EXPECT_FALSE(r.Check(11)->isChecked());
    clique(r.Check(13));
    EXPECT_TRUE(r.Check(12)->isChecked());
    clique(r.Check(17));
    EXPECT_FALSE(r.Check(18)->isChecked());
    clique(r.controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(lit(Fichier), QByteArray("1,1,1,1,1,1,1,1,1,1,0,1,0,1,1,1,0,0\r\n"));
    EXPECT_FALSE(r.estChargee());
    EXPECT_EQ(indicateur(f), Rouge);
    // Back on the register, which loads again: the register layout with the columns switched off.
    f.activer();
    EXPECT_EQ(largeurs(f.Grid1()), sans(Registre, {11, 13, 17, 18}));
    EXPECT_EQ(indicateur(f), Rouge);
    // The strip takes the switches at its next layout.
    EXPECT_EQ(largeurs(f.Grid2()), Registre);
    clique(f.controle<QPushButton>(u"Command0(0)"_qs));
    EXPECT_EQ(largeurs(f.Grid2()), sans(Registre, {11, 13, 17, 18}));

    // The window shows the file again; "OK" with every box ticked turns the indicator green.
    ASSERT_TRUE(declenche(&f, u"MenuAffichage"_qs));
    EXPECT_FALSE(r.Check(11)->isChecked());
    EXPECT_TRUE(r.Check(12)->isChecked());
    for (int i : {11, 13, 17, 18}) clique(r.Check(i));
    clique(r.controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(lit(Fichier), QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"));
    EXPECT_EQ(indicateur(f), Vert);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(ColonnesViande, FichierAbsentOuCourt) {
    // Short: the switches it lacks show their columns; it is written whole at the next "OK".
    ecrit(Fichier, "1,1,1,0\r\n");
    Viande& f = ouvreViande();
    EXPECT_EQ(largeurs(f.Grid1()), sans(Registre, {4}));
    ASSERT_TRUE(declenche(&f, u"MenuAffichage"_qs));
    auto& r = Fenetres::get<Viande_Parametres>();
    EXPECT_FALSE(r.Check(4)->isChecked());
    EXPECT_TRUE(r.Check(18)->isChecked());
    clique(r.controle<QPushButton>(u"Command1"_qs));
    EXPECT_EQ(lit(Fichier), QByteArray("1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"));
    // Missing: every column shown.
    QFile::remove(dossier() + u"/Propos/Paramètres/ViandeParamètres.fic"_qs);
    f.Recharge();
    EXPECT_EQ(largeurs(f.Grid1()), Registre);
    ASSERT_TRUE(declenche(&f, u"MenuAffichage"_qs));
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(r.Check(i)->isChecked()) << i;
    // Closing the register closes the settings window.
    f.decharger();
    EXPECT_FALSE(r.estChargee());
}

TEST_F(ColonnesViande, DetailsBasculeLeRegistreEtLaBande) {
    ecrit(Fichier, "1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1\r\n");
    Viande& f = ouvreViande();
    // The load hides the column without touching the indicator.
    EXPECT_EQ(indicateur(f), Vert);
    EXPECT_EQ(largeurs(f.Grid1()), sans(Registre, {11}));
    EXPECT_EQ(largeurs(f.Grid2()), sans(Registre, {11}));

    // Green to red: the switched-off columns hidden (already so).
    details(f);
    EXPECT_EQ(indicateur(f), Rouge);
    EXPECT_EQ(largeurs(f.Grid1()), sans(Registre, {11}));
    EXPECT_EQ(largeurs(f.Grid2()), sans(Registre, {11}));
    // Red to green: the full layout, "Ordre" shown, in the register and the strip.
    details(f);
    EXPECT_EQ(indicateur(f), Vert);
    EXPECT_EQ(largeurs(f.Grid1()), Plein);
    EXPECT_EQ(largeurs(f.Grid2()), Plein);
    EXPECT_EQ(f.Grid1()->TextMatrix(3, 3), u"Rosette"_qs);
    // Green to red again: only the switched-off column goes.
    details(f);
    EXPECT_EQ(largeurs(f.Grid1()), sans(Plein, {11}));
    EXPECT_EQ(largeurs(f.Grid2()), sans(Plein, {11}));
    // The herd picker, not open, is not loaded by it.
    EXPECT_EQ(Fenetres::trouve(u"Viande_ListeTroupeau"_qs), nullptr);

    // A sort shows the columns of the register layout, switched off or not; the next load hides them.
    menu(f, 1, 10, u"MenuFlotTriPlus"_qs);
    EXPECT_EQ(largeurs(f.Grid1()), Registre);
    f.Recharge();
    EXPECT_EQ(largeurs(f.Grid1()), sans(Registre, {11}));
    EXPECT_EQ(indicateur(f), Rouge);
}
