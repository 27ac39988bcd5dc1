#pragma once
// The fixture of the health windows: a working folder after a first start, list records written by
// hand, and the boxes the health windows show.
#include <QApplication>
#include <QByteArray>
#include <QListWidget>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/Messages.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"
#include "ui/ModeleGrille.h"

#include <QTest>

// A list record: label (40) and code (4) padded with blanks, NumAnimal, StringAnimal blank,
// IntegerAnimal 0.
inline QByteArray proposition(const QByteArray& libelle, const QByteArray& code, int numero) {
    return libelle.leftJustified(40, ' ', true) + code.leftJustified(4, ' ', true) + entier16(numero) + QByteArray(40, ' ') +
           entier16(0);
}
// A label-only record as the list windows write it: CodeAnimal four zero bytes.
inline QByteArray propositionSansCode(const QByteArray& libelle, int numero) {
    QByteArray r = proposition(libelle, "", numero);
    r.replace(40, 4, QByteArray(4, '\0'));
    return r;
}

inline constexpr int Refus = Messages::BoutonOK | Messages::IconeCritique;
inline constexpr int Question = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;

class BancSanitaire : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
    }

    static int numero(QListWidget* l, int i) { return l->item(i)->data(ListesChoix::RoleNumero).toInt(); }

};

// Enter pressed in each control of the table, by design name: the focus goes to the control named
// beside it.
inline void entreeMene(QWidget* fenetre, const std::vector<std::pair<const char16_t*, const char16_t*>>& pas) {
    fenetre->activateWindow();
    for (const auto& [de, vers] : pas) {
        const QString nomDe = QString::fromUtf16(de), nomVers = QString::fromUtf16(vers);
        auto* a = fenetre->findChild<QWidget*>(nomDe);
        auto* b = fenetre->findChild<QWidget*>(nomVers);
        ASSERT_TRUE(a && b) << nomDe.toStdString() << " " << nomVers.toStdString();
        a->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([a] { return a->hasFocus(); })) << nomDe.toStdString();
        QTest::keyClick(a, Qt::Key_Return);
        const auto recoit = [b] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == b || b->isAncestorOf(f));
        };
        EXPECT_TRUE(QTest::qWaitFor(recoit, 1000))
            << nomDe.toStdString() << " -> " << nomVers.toStdString() << ", not "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string());
    }
}

// Records are written with the members they need; the others stay blank.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct AnimalSoin {
    QString ident;
    int bande = 0;
    QString nom;
    int destination = 0;
    QString sortie = QStringLiteral(" ");
    QString nb;
    QString categorie, lot;
    int reserve2 = 0;
};

// The 1288 bytes of an identity record, member by member at the offsets of its table.
inline QByteArray ficheAnimal(int n, const AnimalSoin& a) {
    return Octets(1288)
        .entier(0, n)
        .texte(4, a.ident, 20)
        .entier(24, a.bande)
        .texte(26, a.nom, 40)
        .entier(106, a.destination)
        .entier(108, 0)
        .texte(150, a.sortie, 1)
        .texte(622, a.nb, 10)
        .texte(872, a.categorie, 40)
        .entier(912, a.reserve2)
        .texte(914, a.lot, 40);
}

struct ActeSoin {
    int animal = 0;
    QString ident;
    int bande = 0;
    QString nom, lot, date;
    int type = 1;
    QString intervenant, objet, ordonnance, cout, analyses, observation, debut, fin, rappel, lait, viande, traites;
};

// The 788 bytes of a health act.
inline QByteArray ficheActe(int n, const ActeSoin& a) {
    return Octets(788)
        .entier(0, n)
        .entier(2, a.animal)
        .texte(4, a.ident, 20)
        .entier(24, a.bande)
        .texte(26, a.nom, 40)
        .texte(66, a.lot, 40)
        .texte(106, a.date, 10)
        .entier(116, a.type)
        .texte(118, a.intervenant, 40)
        .texte(158, a.objet, 40)
        .texte(198, a.ordonnance, 20)
        .texte(218, a.cout, 10)
        .texte(228, a.analyses, 200)
        .texte(428, a.observation, 200)
        .texte(628, a.debut, 10)
        .texte(638, a.fin, 10)
        .texte(648, a.rappel, 10)
        .texte(658, a.lait, 10)
        .texte(668, a.viande, 10)
        .texte(678, a.traites, 10);
}

// An act blanked by the register's deletion: "@@@" in the identification, every other byte zero.
inline QByteArray acteSupprime() {
    return Octets(788, '\0').texte(4, QStringLiteral("@@@"), 20);
}

// The herd of the health windows: a sow, a group of rank 3, a boar that left, a deleted animal.
class TroupeauSoins : public BancSanitaire {
protected:
    void SetUp() override {
        BancSanitaire::SetUp();
        horloge(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
        QByteArray f;
        f += ficheAnimal(1, {.ident = QStringLiteral("FR12345"), .nom = QStringLiteral("Rosette"), .categorie = QStringLiteral("Truie"),
                             .lot = QStringLiteral("0001 Maternité")});
        f += ficheAnimal(2, {.ident = QStringLiteral("LOT2026"), .bande = 3, .nom = QStringLiteral("12 porcelets"), .destination = 1,
                             .nb = QStringLiteral("12"), .categorie = QStringLiteral("Porcelets"), .lot = QStringLiteral("0002 Post-sevrage")});
        f += ficheAnimal(3, {.ident = QStringLiteral("FR99999"), .nom = QStringLiteral("Hector"), .sortie = QStringLiteral("V"),
                             .nb = QStringLiteral("0"), .categorie = QStringLiteral("Verrat")});
        f += Octets(1288, '\0').texte(4, QStringLiteral("@@@"), 20);
        ecrit(QStringLiteral("\\Identite\\Identites.fic"), f);
        ecrit(QStringLiteral("\\Identite\\CourIdentites.fic"), "4\r\n");
    }

    static void cliqueDroit(Grille* g, int l, int c) {
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->modele()->index(l, c)).center());
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, g->visualRect(g->modele()->index(l, c)).center());
    }
};
