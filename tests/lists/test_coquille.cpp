// The animal-lists shell and its module menu.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "Enregistrements.h"
#include "lists/PropAnim.h"
#include "lists/PropAnimTypes.h"
#include "store/Module1.h"

namespace {
class Coquille : public ListesAnimaux {
protected:
    PropAnim& ouvreCoquille() {
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Bois");
        return ouvre<PropAnim>();
    }
    static void declenche(Fenetre& f, const QString& nom) {
        QAction* a = f.findChild<QAction*>(nom);
        ASSERT_NE(a, nullptr) << nom.toStdString();
        a->trigger();
    }
    // The list windows of the program that are visible.
    static QStringList visibles() {
        QStringList r;
        for (Fenetre* f : Fenetres::toutes())
            if (f->objectName().startsWith(QStringLiteral("PropAnim")) && f->objectName() != PropAnim::nom() && f->isVisible())
                r << f->objectName();
        r.sort();
        return r;
    }
    // The nine list windows of the shell, the lot card among them.
    const QStringList six{QStringLiteral("PropAnimCateg"),    QStringLiteral("PropAnimEspèces"),    QStringLiteral("PropAnimLots"),
                          QStringLiteral("PropAnimPlan"),     QStringLiteral("PropAnimRaces"),      QStringLiteral("PropAnimReproFem"),
                          QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimTypes"),    QStringLiteral("PropAnimViande")};
};
}  // namespace

TEST_F(Coquille, OuvertureMenusEtFermeture) {
    PropAnim& c = ouvreCoquille();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Propositions -  Animaux - Ferme du Bois"));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnim"));
    EXPECT_EQ(visibles(), six);

    // A list item hides the others; "Repro Mâles" leaves the production plan as it was.
    declenche(c, QStringLiteral("MenuTypes"));
    EXPECT_EQ(visibles(), QStringList({QStringLiteral("PropAnimTypes")}));
    declenche(c, QStringLiteral("MenuPlan"));
    declenche(c, QStringLiteral("MenuReproMâles"));
    EXPECT_EQ(visibles(), QStringList({QStringLiteral("PropAnimPlan"), QStringLiteral("PropAnimReproMâles")}));

    // A hidden editor keeps its edits; closing one by hand shows its set again, with the entry and
    // exit reasons.
    PropAnimTypes& types = Fenetres::get<PropAnimTypes>();
    ajoute(types, QStringLiteral("Verrats"), QStringLiteral("07"));
    declenche(c, QStringLiteral("MenuCateg"));
    EXPECT_FALSE(types.isVisible());
    Fenetre* categ = Fenetres::trouve(QStringLiteral("PropAnimCateg"));
    ASSERT_TRUE(categ->decharger());
    EXPECT_EQ(visibles(), QStringList({QStringLiteral("PropAnimEntrées"), QStringLiteral("PropAnimEspèces"),
                                       QStringLiteral("PropAnimLots"), QStringLiteral("PropAnimRaces"), QStringLiteral("PropAnimReproFem"),
                                       QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimSorties"),
                                       QStringLiteral("PropAnimViande")}));

    // "[Tout afficher]" opens the closed one again.
    declenche(c, QStringLiteral("MenuToutAffich"));
    EXPECT_TRUE(categ->isVisible());

    // Closing the shell closes every list window, the entry and exit reasons with them, and writes
    // the lists.
    ASSERT_TRUE(c.decharger());
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
    for (Fenetre* f : Fenetres::toutes()) EXPECT_FALSE(f->estChargee()) << f->objectName().toStdString();
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Animaux\\Types.fic")), typesPremierDemarrage() + enregistrement("07 Verrats", "07", 7));
}

TEST_F(Coquille, MenuDesModules) {
    PropAnim& c = ouvreCoquille();
    EXPECT_NE(c.findChild<QMenu*>(QStringLiteral("MenuGen")), nullptr);
    EXPECT_NE(c.findChild<QMenu*>(QStringLiteral("MenuPropos")), nullptr);
    // A module whose window the program does not have yet: nothing happens.
    const std::pair<const char*, const char*> modules[] = {{"MenuIdentification", "Identification"}, {"MenuMouvements", "Mouvements"},
                                                           {"MenuRepro", "Repro"}, {"MenuSanitaire", "Sanitaire"},
                                                           {"MenuViande", "Viande"}, {"MenuProposSanitaire", "PropSanit"}};
    for (const auto& [action, fenetre] : modules) {
        if (Fenetres::parNom(QString::fromLatin1(fenetre))) continue;
        declenche(c, QString::fromLatin1(action));
        laisseFiler();
        EXPECT_TRUE(c.isVisible()) << action;
    }
    // "Animaux" names the shell itself: it shows it, then closes it.
    declenche(c, QStringLiteral("MenuProposAnimaux"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
    EXPECT_TRUE(visibles().isEmpty());
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());

    ouvreCoquille();
    declenche(c, QStringLiteral("MenuFermer"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.estChargee(); }));
}

TEST_F(Coquille, RemplitLEcranSansGestionnaireDeFenetres) {
    // Where nothing maximises the window, its own size is already the whole available screen.
    PropAnim& c = ouvreCoquille();
    c.setWindowState(Qt::WindowNoState);
    laisseFiler();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(c.size(), ecran->availableGeometry().size());
}
