// The calculator: key sequences and what the display shows, the memory, the currencies, and its
// state kept from one opening to the next.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Calcul.h"
#include "support/Banc.h"

namespace {
class Calculatrice : public Banc {
protected:
    Calcul& ouvre() {
        Calcul& c = Fenetres::get<Calcul>();
        c.afficher();
        return c;
    }
    // Presses the keys given by their captions, separated by blanks ("M +" is written "M+").
    void touches(Calcul& c, const QString& suite) {
        for (QString legende : suite.split(u' ', Qt::SkipEmptyParts)) {
            if (legende.startsWith(u'M') && legende.size() == 2 && (legende[1] == u'+' || legende[1] == u'-'))
                legende.insert(1, u' ');
            QPushButton* touche = nullptr;
            for (QPushButton* b : c.findChildren<QPushButton*>())
                if (b->text() == legende) touche = b;
            ASSERT_NE(touche, nullptr) << legende.toStdString();
            clique(touche);
        }
    }
    static QString affichage(Calcul& c) { return c.controle<QLineEdit>("Text1")->text(); }
    static QString conversion(Calcul& c) { return c.controle<QLineEdit>("Text2")->text(); }
    static bool indicateurMemoire(Calcul& c) { return c.controle<QLabel>("Label1")->isVisible(); }
};
}  // namespace

TEST_F(Calculatrice, SuitesDeTouches) {
    const struct {
        const char* touches;
        const char* affiche;
    } cas[] = {
        {"7 + 5 =", "12.00"},
        {"7 +", " 7"},
        {"1 . 5 +", " 1.5"},
        {"9 - 4 =", "5.00"},
        {"1 - 3 =", "-2.00"},
        {"1 0 / 4 =", "2.50"},
        {"2 / 3 =", "0.67"},
        {"3 * 1 . 5 =", "4.50"},
        {"0 . 0 0 5 * 1 =", "0.01"},   // halves away from zero
        {"2 0 0 * 5 %", "10.00"},
        {"2 0 0 + 5 %", "2.05"},
        {"4 %", "0.00"},                // nothing waiting
        {"7 + 5 = =", "12.00"},
        {"7 + 5 = 3", "12.003"},        // a digit after "=" goes on the result
        {"7 + 5 = .", "12.00"},         // and a second point is refused
        {"1 . 2 . 3", "1.23"},
        {"7 + . 5 =", "7.50"},          // a point after an operation key begins "0."
        {". 5", ".5"},                  // on an empty display the point is only appended
        {"5 M+ . 3", "0.3"},            // after "M +" too a point begins a new number
        {"5 CE 3 + 1 =", "4.00"},
        {"5 + 3 C 2 =", "2"},           // "C" ended the addition
        {"5 / 0 =", "Erreur"},
        {"5 / 0 = 2 + 3 =", "5.00"},    // the division was ended: no message
        {"0 / 0 %", "Erreur"},
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 * 1 0 =", "Erreur"},
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 +", "Erreur"},  // beyond the currency's range
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 + 1 =", "1"},
        {"5 M+ 2", "2"},                // a digit after "M +" begins a new number
        {"8 M+ 3 MRC 1", "8.001"},      // and after "MRC" goes on the number shown
        {"3 M- M- MRC", "-6.00"},
    };
    for (const auto& c : cas) {
        Fenetres::detruireTout();
        Calcul& calcul = ouvre();
        touches(calcul, QString::fromUtf8(c.touches));
        EXPECT_EQ(affichage(calcul), QString::fromUtf8(c.affiche)) << c.touches;
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(Calculatrice, DeuxOperationsSansEgal) {
    Calcul& c = ouvre();
    repondOK();
    touches(c, "3 + -");
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Vous devez cliquer sur le signe égal entre deux opérations"));
    EXPECT_EQ(repondeur.boites[0].titre, QStringLiteral("Calculatrice"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(affichage(c), QStringLiteral(" 3"));
    // The addition still waits.
    touches(c, "4 =");
    EXPECT_EQ(affichage(c), QStringLiteral("7.00"));
}

TEST_F(Calculatrice, Memoire) {
    Calcul& c = ouvre();
    EXPECT_FALSE(indicateurMemoire(c));
    touches(c, "5 M+ M+");
    EXPECT_TRUE(indicateurMemoire(c));
    touches(c, "MRC");
    EXPECT_EQ(affichage(c), QStringLiteral("10.00"));
    touches(c, "MC");
    EXPECT_FALSE(indicateurMemoire(c));
    touches(c, "MRC");
    EXPECT_EQ(affichage(c), QStringLiteral("0.00"));
}

TEST_F(Calculatrice, FrancsEtEuros) {
    Calcul& c = ouvre();
    QRadioButton* francs = c.controle<QRadioButton>("Option1");
    QRadioButton* euros = c.controle<QRadioButton>("Option2");
    EXPECT_TRUE(euros->isChecked());
    touches(c, "1 0");
    EXPECT_EQ(conversion(c), QStringLiteral("65.59570 "));  // its value in francs

    clique(francs);
    EXPECT_EQ(affichage(c), QStringLiteral("65.60  "));
    EXPECT_EQ(conversion(c), QStringLiteral("10.00066 "));  // its value in euros
    clique(francs);
    EXPECT_EQ(affichage(c), QStringLiteral("65.60  "));
    clique(euros);
    EXPECT_EQ(affichage(c), QStringLiteral("10.00  "));
    clique(euros);
    EXPECT_EQ(affichage(c), QStringLiteral("10.00  "));

    // The waiting operand and the memory change currency too.
    touches(c, "C 2 M+ 1 0 0 +");
    clique(francs);
    touches(c, "0 =");
    EXPECT_EQ(affichage(c), QStringLiteral("655.96"));
    touches(c, "MRC");
    EXPECT_EQ(affichage(c), QStringLiteral("13.12"));
}

TEST_F(Calculatrice, EtatGardeDUneOuvertureALAutre) {
    Calcul& c = ouvre();
    touches(c, "1 0 M+ 7 +");
    clique(c.controle<QRadioButton>("Option1"));  // francs: memory 65.5957, operand 45.92
    c.decharger();
    ouvre();
    EXPECT_EQ(affichage(c), QString());
    EXPECT_FALSE(indicateurMemoire(c));
    // It opens in euros again: the memory and the waiting operand come back into euros.
    EXPECT_TRUE(c.controle<QRadioButton>("Option2")->isChecked());
    touches(c, "3 =");
    EXPECT_EQ(affichage(c), QStringLiteral("10.00"));
    touches(c, "MRC");
    EXPECT_EQ(affichage(c), QStringLiteral("10.00"));
}
