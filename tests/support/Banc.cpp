#include "support/Banc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include "platform/Horloge.h"
#include "store/Chemins.h"
#include "store/Module1.h"
#include "ui/Fenetre.h"
#include "app/Initialisation.h"

int RepondeurScripte::repond(const Messages::Boite& boite) {
    boites.append(boite);
    if (reponses.empty()) {
        ADD_FAILURE() << "message box without a queued answer: " << boite.texte.toStdString();
        return (boite.style & 7) == Messages::BoutonsOuiNon ? Messages::Non : Messages::OK;
    }
    const int r = reponses.front();
    reponses.pop_front();
    return r;
}

void Banc::SetUp() {
    ASSERT_TRUE(dossier_.isValid());
    Chemins::fixeDossierTravail(dossier_.path());
    reinitialiseModule1();
    Messages::installeRepondeur(&repondeur);
    Horloge::fixe(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
}

void Banc::TearDown() {
    Fenetres::detruireTout();
    EXPECT_TRUE(repondeur.reponses.empty()) << repondeur.reponses.size() << " answer(s) left unused";
    Messages::installeRepondeur(nullptr);
    Horloge::libere();
}

void Banc::installation() {
    ecrit(QStringLiteral("\\Init.fic"), "0\r\n");
}

void Banc::premierDemarrage() {
    installation();
    Initialisation::PremierDemarrage();
    ecrit(QStringLiteral("\\Init.fic"), "1\r\n");
}

QByteArray Banc::lit(const QString& relatif) const {
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Banc::ecrit(const QString& relatif, const QByteArray& contenu) const {
    const QString chemin = Chemins::chemin(relatif);
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

bool Banc::existe(const QString& relatif) const {
    return QFileInfo::exists(Chemins::chemin(relatif));
}

void Banc::horloge(const QDateTime& moment) {
    Horloge::fixe(moment);
}

void Banc::tape(QWidget* champ, const QString& texte) {
    ASSERT_NE(champ, nullptr);
    champ->setFocus();
    QTest::keyClicks(champ, texte);
}

void Banc::touche(QWidget* champ, int t, Qt::KeyboardModifiers m) {
    ASSERT_NE(champ, nullptr);
    QTest::keyClick(champ, static_cast<Qt::Key>(t), m);
}

void Banc::clique(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    else QTest::mouseClick(w, Qt::LeftButton);
}

void Banc::quitteChamp(QWidget* champ) {
    ASSERT_NE(champ, nullptr);
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(champ, &e);
}
