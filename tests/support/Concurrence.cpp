/*
 * Shared fixture helpers for windows left open together: a farm on a fixed working day, a snapshot
 * of every file in the working folder, and the check that a refused save left such a snapshot
 * untouched.
 */
#include "support/Concurrence.h"

#include <QDateTime>
#include <QDirIterator>

#include "store/Journal.h"
#include "store/Module1.h"

void FenetresOuvertes::fermeDuJour() {
    premierDemarrage();
    horloge(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    // The program's working date is set to match the clock, in day/month/year form.
    Module1.DateJour = QStringLiteral("14/03/2026");
}

std::map<QString, QByteArray> FenetresOuvertes::fichiers() const {
    std::map<QString, QByteArray> r;
    QDirIterator it(dossier(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(dossier()).relativeFilePath(chemin);
        // lit() takes paths with a leading backslash and backslash separators, so the forward
        // slashes QDir gives are turned round.
        r[relatif] = lit(u'\\' + QString(relatif).replace(u'/', u'\\'));
    }
    return r;
}

void FenetresOuvertes::verifieRefus(const std::map<QString, QByteArray>& avant, qsizetype boites, const QString& message) {
    // The refusal must come after the boxes already counted, and only the last box is checked.
    ASSERT_GT(repondeur.boites.size(), boites);
    EXPECT_EQ(repondeur.boites.back().texte, message);
    EXPECT_EQ(repondeur.boites.back().style, Messages::BoutonOK | Messages::IconeExclamation);
    const auto apres = fichiers();
    for (const auto& [nom, octets] : avant) {
        auto i = apres.find(nom);
        ASSERT_NE(i, apres.end()) << nom.toStdString() << " removed";
        EXPECT_EQ(i->second, octets) << nom.toStdString() << " written";
    }
    for (const auto& [nom, octets] : apres) EXPECT_TRUE(avant.count(nom)) << nom.toStdString() << " created";
    EXPECT_FALSE(existe(Journal::Fichier));
}
