// The list of sites and buildings: its preset site, its columns, the surface filter and the hidden
// site index.
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "BancContacts.h"
#include "support/Collages.h"

namespace {
const QString Fichier = QStringLiteral("\\Propos\\Admin\\PropBat.fic");
const QString CompteurListe = QStringLiteral("\\Propos\\Admin\\PropExplBat.fic");

class Batiments : public BancContacts {};

// A building record: site, index, building, note 1, surface, note 2, observation.
QByteArray batiment(int n, const QString& site, const QString& index, const QString& bat, const QString& note1 = {},
                    const QString& surface = {}, const QString& note2 = {}, const QString& obs = {}) {
    return ficheTiers(n, {site, index, bat, note1, surface, note2, {}, {}, {}, {}, {}, obs});
}
}  // namespace

TEST_F(Batiments, SiteParDefautSurfaceEtIndexCache) {
    ListeTiers& f = liste(QStringLiteral("PropExplBat"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Sites &  Bâtiments d'élevage - Ferme du Bois"));
    Grille* g = f.Grid1();
    EXPECT_EQ(g->Cols(), 8);
    QStringList titres;
    for (int c = 0; c < 8; ++c) titres << g->TextMatrix(0, c);
    EXPECT_EQ(titres, QStringList({QString(), QStringLiteral("Site"), QStringLiteral("Ordre"), QStringLiteral("Bâtiment/Place"),
                                   QStringLiteral("Note 1"), QStringLiteral("Surface"), QStringLiteral("Note 2"),
                                   QStringLiteral("Observation")}));
    EXPECT_EQ(g->ColWidth(2), 0);
    EXPECT_FALSE(f.Text(1)->isVisible());
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("FR"));

    // "Enregistrer" at once stores the preset site alone.
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurListe), QByteArray("1\r\n"));
    EXPECT_EQ(lit(Fichier), batiment(1, QStringLiteral("FR"), {}, {}));
    EXPECT_EQ(colonne(g, 1), QStringList({QStringLiteral("FR")}));
    EXPECT_TRUE(f.Text(0)->text().isEmpty());

    // The surface: a comma becomes a point, letters, minus and slash are refused, five characters.
    tape(f.Text(4), QStringLiteral("12,5"));
    EXPECT_EQ(f.Text(4)->text(), QStringLiteral("12.5"));
    tape(f.Text(4), QStringLiteral("a-/67"));
    EXPECT_EQ(f.Text(4)->text(), QStringLiteral("12.56"));
    f.Text(4)->clear();
    tape(f.Text(4), QStringLiteral("12,5"));
    tape(f.Text(0), QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("ABCDEFGHIJ"));
    remplit(f, 0, QStringLiteral("BZ"));
    remplit(f, 2, QStringLiteral("Maternité 2"));
    remplit(f, 3, QStringLiteral("Côté nord"));
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurListe), QByteArray("2\r\n"));
    EXPECT_EQ(lit(Fichier).mid(568), batiment(2, QStringLiteral("BZ"), {}, QStringLiteral("Maternité 2"), QStringLiteral("Côté nord"),
                                               QStringLiteral("12.5")));
    // Ordered by site alone.
    EXPECT_EQ(colonne(g, 3), QStringList({QStringLiteral("Maternité 2"), QString()}));
    EXPECT_EQ(colonne(g, 5), QStringList({QStringLiteral("12.5"), QString()}));
}

TEST_F(Batiments, ModificationGardeLIndexCache) {
    ecrit(Fichier, batiment(1, QStringLiteral("FR"), QStringLiteral("7"), QStringLiteral("Engraissement")));
    ecrit(CompteurListe, "1\r\n");
    ListeTiers& f = liste(QStringLiteral("PropExplBat"));
    doubleClique(f.Grid1(), 1);
    EXPECT_EQ(f.Text(2)->text(), QStringLiteral("Engraissement"));
    remplit(f, 2, QStringLiteral("Engraissement 1"));
    clique(f.Command1());
    EXPECT_EQ(lit(Fichier), batiment(1, QStringLiteral("FR"), QStringLiteral("7"), QStringLiteral("Engraissement 1")));
    EXPECT_EQ(lit(CompteurListe), QByteArray("1\r\n"));
    // Under a quick add of its own name, the window closes after the save.
    Module1.ListeAppelee = QStringLiteral("PropExplBat");
    remplit(f, 0, QStringLiteral("BZ"));
    clique(f.Command1());
    EXPECT_TRUE(attends([&] { return !f.estChargee(); }));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropExplBat"));
    EXPECT_EQ(lit(CompteurListe), QByteArray("2\r\n"));
}

// The surface pasted: a comma becomes a point, and a text with letters is refused whole.
TEST_F(Batiments, SurfaceCollee) {
    ListeTiers& f = liste(QStringLiteral("PropExplBat"));
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        f.Text(4)->clear();
        c.colle(f.Text(4), QStringLiteral("12,5"));
        EXPECT_EQ(f.Text(4)->text(), QStringLiteral("12.5"));
        c.colle(f.Text(4), QStringLiteral("abc"));
        EXPECT_EQ(f.Text(4)->text(), QStringLiteral("12.5"));
    }
    remplit(f, 2, QStringLiteral("Maternité 2"));
    clique(f.Command1());
    EXPECT_EQ(lit(Fichier), batiment(1, QStringLiteral("FR"), {}, QStringLiteral("Maternité 2"), {}, QStringLiteral("12.5")));
    repondeur.bips = 0;
}
