#include "support/Banc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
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
    // QTest types ASCII only; any other character goes as the text of its key.
    for (const QChar c : texte) {
        if (c.unicode() >= 32 && c.unicode() < 127) QTest::keyClick(champ, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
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

namespace {
QPoint centreElement(QListWidget* liste, int ligne) {
    return liste->visualItemRect(liste->item(ligne)).center();
}
}  // namespace

void Banc::presseElement(QListWidget* liste, int ligne) {
    ASSERT_NE(liste, nullptr);
    ASSERT_LT(ligne, liste->count());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, centreElement(liste, ligne));
}

void Banc::doubleCliqueElement(QListWidget* liste, int ligne) {
    ASSERT_NE(liste, nullptr);
    ASSERT_LT(ligne, liste->count());
    const QPoint p = centreElement(liste, ligne);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

void Banc::laisseFiler() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Banc::toucheAnnulation(QWidget* champ) {
    ASSERT_NE(champ, nullptr);
    QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_Cancel, QString(), Qt::NoModifier);
}
