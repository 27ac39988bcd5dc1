// The weighing sheet's chart in an installed copy of the program: drawn with the library installed
// beside it, and said unavailable in its place when that library is missing, unreadable, of another
// build or cut short. This test program is copied beside the installed program and run there, so
// that it looks for the library as the program does, relative to its own folder.
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>

#include "BancViande.h"
#include "growth/Viande_Pesee.h"
#include "ui/GraphiqueCourbes.h"

namespace {
const QString Marque = u"Graph1 : "_qs;

// Run only by the test below, in the installed copy: opens Rosette's weighing sheet from the
// growth register and prints, on one line, what its chart shows: each curve and its points, and the
// text shown in the chart's place.
class GraphiqueCopie : public BancViande {};

TEST_F(GraphiqueCopie, DISABLED_Montre) {
    Fenetre* registre = ouvre(u"Viande"_qs);
    auto& v = *static_cast<Viande*>(registre);
    const int l = int(colonne(v.Grid1(), 1).indexOf(u"FR12345_2025_00001"_qs)) + 1;
    ASSERT_GT(l, 0);
    menu(v, l, 1, u"MenuFlotFiche"_qs);
    auto& f = Fenetres::get<Viande_Pesee>();
    ASSERT_TRUE(f.isVisible());
    GraphiqueCourbes* g = f.Graph1();
    QStringList montre;
    if (QChart* c = g->chart())
        for (QAbstractSeries* s : c->series()) montre << u"%1 %2 points"_qs.arg(s->name()).arg(static_cast<QLineSeries*>(s)->count());
    for (QLabel* texte : g->findChildren<QLabel*>())
        if (texte->isVisible() && texte->geometry() == g->rect()) montre << texte->text();
    std::cout << (Marque + montre.join(u" | "_qs)).toStdString() << std::endl;
}

class GraphiqueInstalle : public ::testing::Test {
protected:
    // The program installed into a fresh prefix, this test program copied beside it.
    void SetUp() override {
        ASSERT_TRUE(prefixe_.isValid());
        QProcess cmake;
        cmake.start(QStringLiteral(TRAMIVO_CMAKE), {u"--install"_qs, QStringLiteral(TRAMIVO_CONSTRUCTION), u"--prefix"_qs, prefixe_.path()});
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
        ASSERT_TRUE(QFile::exists(prefixe_.filePath(u"bin/tramivo"_qs)));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copie()));
    }

    QString copie() const { return prefixe_.filePath(u"bin/tests_growth"_qs); }
    QString bibliotheque() const { return prefixe_.filePath(u"lib/tramivo/libcourbes.so"_qs); }

    // What the copy's weighing sheet shows in its chart; the copy must end normally.
    QString montre() const {
        QProcess p;
        p.start(copie(), {u"--gtest_filter=GraphiqueCopie.DISABLED_Montre"_qs, u"--gtest_also_run_disabled_tests"_qs});
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << sortie.toStdString() << p.readAllStandardError().toStdString();
        for (const QString& ligne : sortie.split(u'\n'))
            if (ligne.startsWith(Marque)) return ligne.mid(Marque.size());
        return {};
    }

    QTemporaryDir prefixe_;
};

// The installed program finds its library relative to its own folder and draws both curves: the
// reference curve's 15 points, and Rosette's, worked back from her weighing at 179 days, at the 13
// reference ages up to 179.
TEST_F(GraphiqueInstalle, LaCopieInstalleeDessineLaCourbe) {
    EXPECT_EQ(montre(), u"Type 15 points | Animal 13 points"_qs);
}

// Without its library, or with one that cannot be loaded or comes from another build, the chart's
// place says why, once, and the window works on.
TEST_F(GraphiqueInstalle, SansSaBibliothequeLeGraphiqueDitPourquoi) {
    ASSERT_TRUE(QFile::remove(bibliotheque()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRAMIVO_COURBES_AUTRE), bibliotheque()));
    EXPECT_EQ(montre(), u"Graphique indisponible : la bibliothèque des graphiques vient d'une autre version du programme (%1)."_qs
                            .arg(bibliotheque()));

    ASSERT_TRUE(QFile::remove(bibliotheque()));
    QFile abimee(bibliotheque());
    ASSERT_TRUE(abimee.open(QIODevice::WriteOnly));
    abimee.write("pas une bibliothèque");
    abimee.close();
    const QString illisible = montre();
    EXPECT_TRUE(illisible.startsWith(u"Graphique indisponible : la bibliothèque des graphiques ne se charge pas ("_qs)) << illisible.toStdString();
    EXPECT_TRUE(illisible.contains(bibliotheque())) << illisible.toStdString();

    ASSERT_TRUE(QFile::remove(bibliotheque()));
    EXPECT_EQ(montre(), u"Graphique indisponible : la bibliothèque des graphiques manque (%1)."_qs.arg(bibliotheque()));
}

// A library cut short (a copy or an unpacking stopped part way), within its loaded segments or only
// within its section table, is said in the chart's place, and the copy ends normally.
TEST_F(GraphiqueInstalle, UneBibliothequeCoupeeEstDite) {
    QFile entiere(bibliotheque());
    ASSERT_TRUE(entiere.open(QIODevice::ReadOnly));
    const QByteArray octets = entiere.readAll();
    entiere.close();
    ASSERT_GT(octets.size(), 8192);
    for (const qsizetype taille : {qsizetype(8192), octets.size() - 1}) {
        ASSERT_TRUE(QFile::remove(bibliotheque()));
        QFile coupee(bibliotheque());
        ASSERT_TRUE(coupee.open(QIODevice::WriteOnly));
        ASSERT_EQ(coupee.write(octets.left(taille)), taille);
        coupee.close();
        EXPECT_EQ(montre(), u"Graphique indisponible : la bibliothèque des graphiques est incomplète (%1)."_qs.arg(bibliotheque()))
            << taille << " octets";
    }
}
}  // namespace
