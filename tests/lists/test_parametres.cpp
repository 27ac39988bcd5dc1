// The software settings: default breed and destination, plan switches.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "Enregistrements.h"
#include "lists/Parametres.h"
#include "lists/PropAnimRaces.h"

namespace {
// Each test compares the whole file, which holds one comma-separated line ending in CR LF.
const QString Affichages = QStringLiteral("\\Propos\\Paramètres\\Affichages.fic");
const QString Plans = QStringLiteral("\\Propos\\Sanitaire\\Plans.fic");

class Reglages : public ListesAnimaux {
protected:
    // Each accessor looks its control up by object name on the settings window, so the indexes
    // given to option, plan and bouton must match names such as "Option1(0)", "CheckPlan(2)" or
    // "Command1".
    Parametres& f() { return Fenetres::get<Parametres>(); }
    QLabel* label2() { return f().controle<QLabel>(QStringLiteral("Label2")); }
    QListWidget* list1() { return f().controle<QListWidget>(QStringLiteral("List1")); }
    QRadioButton* option(int i) { return f().controle<QRadioButton>(QStringLiteral("Option1(%1)").arg(i)); }
    QCheckBox* plan(int i) { return f().controle<QCheckBox>(QStringLiteral("CheckPlan(%1)").arg(i)); }
    QPushButton* bouton(int i) { return f().controle<QPushButton>(QStringLiteral("Command%1").arg(i)); }
};
}  // namespace

TEST_F(Reglages, EnregistrerNeChangeQueRaceEtDestination) {
    f().afficher();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Tramivo - KESTRANE - Paramètres de configuration du logiciel"));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(label2()->text(), QStringLiteral("14 Large White/Piétrain"));
    EXPECT_EQ(list1()->count(), 72);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(plan(i)->isChecked());

    // Saving the untouched first-run choices writes breed code 14 in the fifth field, destination
    // 0 in the seventh, and 1 for each of the three plan switches.
    clique(bouton(1));
    EXPECT_EQ(lit(Affichages), QByteArray("1,10,1,1,14,,0,0,8\r\n"));
    EXPECT_EQ(lit(Plans), QByteArray("1,1,1\r\n"));

    // Row 2 of the breed list puts its item text, padded to 40 characters, into Label2.
    presseElement(list1(), 2);
    EXPECT_EQ(label2()->text(), QStringLiteral("22 Acadie").leftJustified(40));
    clique(option(1));
    for (int i = 0; i < 3; ++i) clique(plan(i));
    clique(bouton(1));
    // Only the fifth field (14 to 22) and the seventh (0 to 1) change; every other field is
    // written back as read, and each switch clicked once goes from 1 to 0.
    EXPECT_EQ(lit(Affichages), QByteArray("1,10,1,1,22,,1,0,8\r\n"));
    EXPECT_EQ(lit(Plans), QByteArray("0,0,0\r\n"));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_TRUE(f().estChargee());
}

TEST_F(Reglages, RaceInconnueGardeLaRaceEnregistree) {
    // Breed code 77 matches no item, so Label2 stays empty; the save still writes 77 back while
    // the seventh field follows the option.
    ecrit(Affichages, "1,12,1,1,77,,1,0,8\r\n");
    f().afficher();
    EXPECT_TRUE(label2()->text().isEmpty());
    EXPECT_TRUE(option(1)->isChecked());
    clique(option(0));
    clique(bouton(1));
    EXPECT_EQ(lit(Affichages), QByteArray("1,12,1,1,77,,0,0,8\r\n"));
}

TEST_F(Reglages, RetourDeLaListeDesRaces) {
    f().afficher();
    presseElement(list1(), 2);
    clique(option(1));
    // Command2 opens the breed list; the unsaved row and option chosen here are not kept when the
    // settings come back.
    clique(bouton(2));
    PropAnimRaces& races = Fenetres::get<PropAnimRaces>();
    ASSERT_TRUE(races.isVisible());
    ajoute(races, QStringLiteral("Meishan"), QStringLiteral("10"));
    ASSERT_TRUE(races.decharger());
    // Back in the settings: the saved breed and destination again, and the new breed listed.
    EXPECT_EQ(label2()->text(), QStringLiteral("14 Large White/Piétrain"));
    EXPECT_TRUE(option(0)->isChecked());
    // The 72 first-run breeds plus Meishan, appended at row 72 and compared without its padding.
    EXPECT_EQ(list1()->count(), 73);
    EXPECT_EQ(list1()->item(72)->text().trimmed(), QStringLiteral("10 Meishan"));
}
