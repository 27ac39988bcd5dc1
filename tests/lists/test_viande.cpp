// Reproduction and growth parameters: the four reproduction values, the growth curve and the
// aptitude labels, read at the opening and written at the closing.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "Enregistrements.h"
#include "store/Fichiers.h"
#include "support/Coupures.h"
#include "support/Collages.h"
#include "lists/PropAnimViande.h"

namespace {
const QString Reproduction = QStringLiteral("\\Propos\\Animaux\\PropViande.fic");
const QString Courbe = QStringLiteral("\\Propos\\Animaux\\CroissViande.fic");
const QString Aptitudes = QStringLiteral("\\Propos\\Animaux\\PerfViande.fic");

class Parametrage : public ListesAnimaux {
protected:
    PropAnimViande& f() { return Fenetres::get<PropAnimViande>(); }
    QListWidget* list0() { return f().controle<QListWidget>(QStringLiteral("List0")); }
    QListWidget* list1() { return f().controle<QListWidget>(QStringLiteral("List1")); }
    QLineEdit* text1() { return f().controle<QLineEdit>(QStringLiteral("Text1")); }
    QPushButton* bouton(int i) { return f().controle<QPushButton>(QStringLiteral("Command%1").arg(i)); }
    QGroupBox* cadreAge() { return f().controle<QGroupBox>(QStringLiteral("PropCroissFrameEnreg")); }

    // The first-run curve: age, weight, daily gain, NumAnimal 1.
    static QByteArray courbe(int jusqua = 15) {
        const char* lignes[15][2] = {{"001", "1.5"}, {"005", "3.5"}, {"020", "5.2"}, {"035", "10.3"}, {"050", "15.8"},
                                     {"065", "22.8"}, {"080", "31.3"}, {"095", "41.2"}, {"110", "52.2"}, {"125", "63.9"},
                                     {"140", "76.2"}, {"155", "88.5"}, {"170", "100"}, {"185", "112"}, {"200", "124"}};
        const int gmq[15] = {400, 400, 330, 340, 360, 340, 460, 340, 660, 780, 840, 820, 760, 800, 800};
        QByteArray r;
        for (int i = 0; i < jusqua; ++i) r += enregistrement(lignes[i][0], lignes[i][1], 1, gmq[i]);
        return r;
    }
    void ajouteAge(const QString& age, const QString& poids, const QString& gmq) {
        clique(bouton(0));
        for (auto [i, t] : {std::pair{5, age}, {6, poids}, {7, gmq}}) {
            f().TextInteger(i)->clear();
            tape(f().TextInteger(i), t);
        }
        clique(bouton(2));
    }
};
}  // namespace

TEST_F(Parametrage, OuvertEtFermeSansChangement) {
    f().afficher();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Tramivo - KESTRANE - Reproduction & Croissance"));
    for (auto [i, v] : {std::pair{0, "114"}, {1, "150"}, {2, "12"}, {10, "30"}}) EXPECT_EQ(f().TextInteger(i)->text(), v) << i;
    ASSERT_EQ(list0()->count(), 15);
    EXPECT_EQ(list0()->currentRow(), 0);
    EXPECT_EQ(f().TextInteger(3)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(f().TextInteger(4)->text(), QStringLiteral("400"));
    EXPECT_EQ(list1()->count(), 6);
    EXPECT_FALSE(cadreAge()->isVisible());

    ASSERT_TRUE(f().decharger());
    EXPECT_EQ(lit(Reproduction), QByteArray("114,150,12,30\r\n"));
    EXPECT_EQ(lit(Courbe), courbe());
    EXPECT_EQ(lit(Aptitudes), enregistrement("Naissance", "", 1) + enregistrement("Allaitement", "", 2) +
                                  enregistrement("Qualit\xE9s maternelles", "", 3) + enregistrement("Muscle", "", 4) +
                                  enregistrement("Squelette", "", 5) + enregistrement("Type race", "", 6));
}

TEST_F(Parametrage, ValeursDeReproduction) {
    f().afficher();
    // A letter empties a box; an empty box is written as 0.
    tape(f().TextInteger(1), QStringLiteral("x"));
    EXPECT_TRUE(f().TextInteger(1)->text().isEmpty());
    f().TextInteger(2)->setFocus();
    touche(f().TextInteger(2), Qt::Key_Backspace);  // empties the box
    EXPECT_TRUE(f().TextInteger(2)->text().isEmpty());
    tape(f().TextInteger(2), QStringLiteral("9"));
    // A gestation length of 0 is refused when the box is left and the value read comes back.
    f().TextInteger(0)->clear();
    tape(f().TextInteger(0), QStringLiteral("0"));
    repondOK();
    f().TextInteger(10)->setFocus();
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Valeur incorrecte"));
    EXPECT_EQ(f().TextInteger(0)->text(), QStringLiteral("114"));
    // Enter in a value box with no aptitude label asks for the label.
    repondOK();
    touche(f().TextInteger(2), Qt::Key_Return);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Veuillez renseigner l'Intitulé"));
    // A gestation length and a return-to-heat delay emptied and never left: refused at the
    // closing, and the values read are written.
    f().TextInteger(0)->clear();
    f().TextInteger(10)->clear();
    repondOK();
    repondOK();
    const int avant = repondeur.boites.size();
    ASSERT_TRUE(f().decharger());
    ASSERT_EQ(repondeur.boites.size(), avant + 2);
    EXPECT_EQ(repondeur.boites[avant].texte, QStringLiteral("Valeur incorrecte"));
    EXPECT_EQ(repondeur.boites[avant + 1].texte, QStringLiteral("Valeur incorrecte"));
    EXPECT_EQ(lit(Reproduction), QByteArray("114,0,9,30\r\n"));
}

TEST_F(Parametrage, CourbeDeCroissance) {
    f().afficher();
    // An age typed as 7 is stored as 007, at its text place.
    ajouteAge(QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("350"));
    EXPECT_FALSE(cadreAge()->isVisible());
    ASSERT_EQ(list0()->count(), 16);
    EXPECT_EQ(list0()->item(2)->text(), QStringLiteral("007"));
    list0()->setCurrentRow(2);
    EXPECT_EQ(f().TextInteger(3)->text(), QStringLiteral("4"));
    EXPECT_EQ(f().TextInteger(4)->text(), QStringLiteral("350"));

    // An empty or zero age is refused.
    for (const QString& age : {QString(), QStringLiteral("0")}) {
        repondOK();
        ajouteAge(age, QStringLiteral("5"), QString());
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Veuillez renseigner l'âge"));
        EXPECT_TRUE(cadreAge()->isVisible());
        clique(bouton(3));
    }
    EXPECT_EQ(list0()->count(), 16);

    // Deleting an age empties the two boxes.
    list0()->setCurrentRow(0);
    repondOui();
    touche(list0(), Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(repondeur.boites.last().style, Question);
    EXPECT_EQ(list0()->item(0)->text().trimmed(), QStringLiteral("005"));
    EXPECT_TRUE(f().TextInteger(3)->text().isEmpty());
    // A click on the age that became current shows its weight and gain.
    const QListWidgetItem* courant = list0()->currentItem();
    ASSERT_NE(courant, nullptr);
    QTest::mouseClick(list0()->viewport(), Qt::LeftButton, {}, list0()->visualItemRect(courant).center());
    EXPECT_EQ(courant->text().trimmed(), QStringLiteral("005"));
    EXPECT_EQ(f().TextInteger(3)->text(), QStringLiteral("3.5"));
    EXPECT_EQ(f().TextInteger(4)->text(), QStringLiteral("400"));

    ASSERT_TRUE(f().decharger());
    QByteArray attendu = courbe().mid(88);
    attendu.insert(88, enregistrement("007", "4", 1, 350));
    EXPECT_EQ(lit(Courbe), attendu);
}

// The space bar pressed twice on "Enregistrer" of an age, at a farmer's pace: one age added, and the
// field the focus went to afterwards keeps its value.
TEST_F(Parametrage, UnAgeParGeste) {
    f().afficher();
    QApplication::setActiveWindow(&f());
    clique(bouton(0));
    tape(f().TextInteger(5), QStringLiteral("7"));
    bouton(2)->setFocus();
    QTest::keyClick(bouton(2), Qt::Key_Space);
    laisseFiler();
    ASSERT_EQ(list0()->count(), 16);
    QWidget* suivant = QApplication::focusWidget();
    ASSERT_NE(suivant, nullptr);
    const QList<QLineEdit*> champs = f().findChildren<QLineEdit*>();
    QStringList avant;
    for (QLineEdit* c : champs) avant << c->text();
    QTest::qWait(120);
    QTest::keyClick(suivant, Qt::Key_Space);
    laisseFiler();
    QTest::keyClick(suivant, Qt::Key_Tab);
    laisseFiler();
    QStringList apres;
    for (QLineEdit* c : champs) apres << c->text();
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(list0()->count(), 16);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(Parametrage, AuPlusCinquanteEtUnAges) {
    f().afficher();
    for (int age = 300; list0()->count() < PropAnimViande::AgesMax; ++age) ajouteAge(QString::number(age), QStringLiteral("1"), QStringLiteral("1"));
    repondOK();
    ajouteAge(QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Nombre maximum d'âges atteint"));
    EXPECT_EQ(list0()->count(), 51);
    // Four digits cannot be typed: ages stay in numeric order.
    f().TextInteger(5)->clear();
    tape(f().TextInteger(5), QStringLiteral("1000"));
    EXPECT_EQ(f().TextInteger(5)->text(), QStringLiteral("100"));
}

TEST_F(Parametrage, Aptitudes) {
    f().afficher();
    // The first-run labels carry number 0: they can be modified at the first opening.
    doubleCliqueElement(list1(), 3);
    EXPECT_EQ(text1()->text(), QStringLiteral("Muscle"));
    text1()->clear();
    tape(text1(), QStringLiteral("Musculature"));
    repondOui();
    touche(text1(), Qt::Key_Return);  // Enter presses "Enregistrer"
    EXPECT_EQ(list1()->item(3)->text(), QStringLiteral("Musculature"));
    ASSERT_TRUE(f().decharger());

    // Once saved, every label is official: modification refused, deletion allowed.
    f().afficher();
    doubleCliqueElement(list1(), 3);
    repondOK();
    clique(bouton(1));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible"));
    presseElement(list1(), 0);
    repondOui();
    touche(list1(), Qt::Key_Delete);
    tape(text1(), QStringLiteral("Croissance"));
    clique(bouton(1));
    ASSERT_TRUE(f().decharger());
    EXPECT_EQ(lit(Aptitudes), enregistrement("Allaitement", "", 1) + enregistrement("Qualit\xE9s maternelles", "", 2) +
                                  enregistrement("Musculature", "", 3) + enregistrement("Squelette", "", 4) +
                                  enregistrement("Type race", "", 5) + enregistrement("Croissance", "", 6));
}

// A change in each file, then the window closed by its title bar while the reproduction values
// cannot be written (a folder stands in their place): one box, no file written, the window open.
TEST_F(Parametrage, FermetureRefuseeRienNEstEcrit) {
    ASSERT_TRUE(f().decharger());
    const QByteArray courbeAvant = lit(Courbe), aptitudesAvant = lit(Aptitudes);
    f().afficher();
    f().TextInteger(1)->setText(QStringLiteral("151"));
    ajouteAge(QStringLiteral("007"), QStringLiteral("2.5"), QStringLiteral("380"));
    presseElement(list1(), 5);
    repondOui();
    touche(list1(), Qt::Key_Delete);
    ASSERT_EQ(list1()->count(), 5);
    ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/Propos/Animaux/PropViande.fic")));
    ASSERT_TRUE(Fichiers::creeDossier(Reproduction));
    repondOK();
    EXPECT_FALSE(f().decharger());
    derniereBoite(QStringLiteral("Enregistrement impossible : \\Propos\\Animaux\\PropViande.fic"),
                  Messages::BoutonOK | Messages::IconeCritique, QStringLiteral("Enregistrement"));
    EXPECT_EQ(repondeur.boites.size(), 2);  // the deletion's question, then the failure
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(lit(Courbe), courbeAvant);
    EXPECT_EQ(lit(Aptitudes), aptitudesAvant);
}

// The closing killed or failed at each of its file operations: the three files all as saved, or
// all as before.
TEST_F(Parametrage, FermetureEntiereOuRien) {
    ASSERT_TRUE(f().decharger());
    Coupures::verifie([this] {
        f().afficher();
        f().TextInteger(1)->setText(QStringLiteral("151"));
        ajouteAge(QStringLiteral("007"), QStringLiteral("2.5"), QStringLiteral("380"));
        const qsizetype boites = repondeur.boites.size();
        repondOK();
        const bool ferme = f().decharger();
        repondeur.reponses.clear();
        Fenetres::detruireTout();
        return ferme && repondeur.boites.size() == boites;
    });
    EXPECT_EQ(lit(Reproduction), QByteArray("114,151,12,30\r\n"));
    EXPECT_EQ(lit(Courbe).size(), 16 * 88);
    EXPECT_EQ(lit(Courbe).mid(176, 3), QByteArray("007"));
}

// A value the keys refuse is refused pasted too, whole: the gestation keeps its days, and no
// farrowing is ever expected before its service. A duration below zero set any other way keeps the
// window open, nothing written.
TEST_F(Parametrage, CollagesRefusesEtDureeNegativeJamaisEcrite) {
    f().afficher();
    const struct {
        int i;
        const char* colle;
        const char* garde;
    } cas[] = {{0, "-14", "114"}, {1, "1,5", "150"}, {10, "1.", "30"}};
    for (const auto& c : cas) {
        for (const Collages::Collage& g : Collages::tous()) {
            SCOPED_TRACE(std::string(c.colle) + " " + g.nom);
            f().TextInteger(c.i)->selectAll();
            g.colle(f().TextInteger(c.i), QString::fromLatin1(c.colle));
            EXPECT_EQ(f().TextInteger(c.i)->text(), QString::fromLatin1(c.garde));
        }
    }
    // Digits pasted are taken.
    f().TextInteger(0)->selectAll();
    Collages::tous().front().colle(f().TextInteger(0), QStringLiteral("115"));
    EXPECT_EQ(f().TextInteger(0)->text(), QStringLiteral("115"));

    const QByteArray avant = lit(Reproduction);
    f().TextInteger(0)->setText(QStringLiteral("-14"));
    repondOK();
    EXPECT_FALSE(f().decharger());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites.back().texte,
              QStringLiteral("Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible"));
    EXPECT_EQ(lit(Reproduction), avant);
    EXPECT_TRUE(f().estChargee());

    f().TextInteger(0)->setText(QStringLiteral("115"));
    ASSERT_TRUE(f().decharger());
    EXPECT_EQ(lit(Reproduction), QByteArray("115,150,12,30\r\n"));
    repondeur.bips = 0;
}
