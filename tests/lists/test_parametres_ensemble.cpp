// The software settings' "Enregistrer" writes its two lines in one commit: both files or neither,
// whatever stops it and whatever refuses it.
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "Enregistrements.h"
#include "lists/Parametres.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "support/Concurrence.h"
#include "support/Coupures.h"

namespace {
const QString Affichages = QStringLiteral("\\Propos\\Paramètres\\Affichages.fic");
const QString Plans = QStringLiteral("\\Propos\\Sanitaire\\Plans.fic");

class ParametresEnsemble : public ListesAnimaux {
protected:
    // The window opened afresh on the files as they are, "Engraissement" chosen and the gestation
    // plan switched off.
    Parametres& prepare() {
        Parametres& f = Fenetres::get<Parametres>();
        f.decharger();
        f.afficher();
        clique(f.controle<QRadioButton>(QStringLiteral("Option1(1)")));
        clique(f.controle<QCheckBox>(QStringLiteral("CheckPlan(0)")));
        return f;
    }
    static QPushButton* enregistrer(Parametres& f) { return f.controle<QPushButton>(QStringLiteral("Command1")); }
};

}  // namespace

TEST_F(ParametresEnsemble, LesDeuxLignesEntieresOuAucune) {
    // Killed or failed at each file operation of the save: both lines as saved, or both as before;
    // a failure is told and leaves both as before.
    Coupures::verifie([this] {
        Parametres& f = prepare();
        const qsizetype boites = repondeur.boites.size();
        repondOK();
        clique(enregistrer(f));
        repondeur.reponses.clear();
        return repondeur.boites.size() == boites;
    });
    EXPECT_EQ(lit(Affichages), QByteArray("1,10,1,1,14,,1,0,8\r\n"));
    EXPECT_EQ(lit(Plans), QByteArray("0,1,1\r\n"));
}

TEST_F(ParametresEnsemble, PremiereLigneRefuseeRienNEstEcrit) {
    // The display settings cannot be written (a folder stands in their place): the failure is told
    // and the plan switches are not written either.
    ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/Propos/Paramètres/Affichages.fic")));
    ASSERT_TRUE(Fichiers::creeDossier(Affichages));
    Parametres& f = prepare();
    repondOK();
    clique(enregistrer(f));
    derniereBoite(QStringLiteral("Enregistrement impossible : \\Propos\\Paramètres\\Affichages.fic"),
                  Messages::BoutonOK | Messages::IconeCritique, QStringLiteral("Enregistrement"));
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(Plans), QByteArray("1,1,1\r\n"));
}

TEST_F(ParametresEnsemble, LuePendantUnEnregistrementEnAttenteRienNEstEcrit) {
    // The window loaded while a save waited that could not be completed; the disk freed, the program
    // idle: "Enregistrer" completes the waiting save and is refused whole, neither line written.
    const QString attente = QStringLiteral("\\Identite\\Attente.fic");
    ASSERT_TRUE(Fichiers::creeDossier(attente));
    ecrit(Journal::Fichier, Journal::encode({{attente, -1, "x"}}));
    Journal::revoit();
    Parametres& f = prepare();
    auRepos();
    ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Identite/Attente.fic")).removeRecursively());
    auRepos();

    repondOK();
    QTest::mouseClick(enregistrer(f), Qt::LeftButton);
    derniereBoite(MessageModifie, Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(attente), QByteArray("x"));
    EXPECT_EQ(lit(Affichages), QByteArray("1,10,1,1,14,,0,0,8\r\n"));
    EXPECT_EQ(lit(Plans), QByteArray("1,1,1\r\n"));
}
