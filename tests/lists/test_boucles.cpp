// The ear-tag stock: the next number proposed, the national-number length, its own end of list.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "Enregistrements.h"
#include "lists/PropAnimBoucles.h"

namespace {
const QString Boucles = QStringLiteral("\\Propos\\Animaux\\Boucles.fic");
const QString NombreIncorrect = QStringLiteral("NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect");

class Stock : public ListesAnimaux {};
}  // namespace

TEST_F(Stock, NumeroSuivant) {
    const std::pair<QString, QString> cas[] = {
        {"123", "124"}, {"0123", "0124"}, {"012", "013"}, {"999", "1000"}, {"0999", "1000"}, {"0123456789", "0123456790"},
        {"25000000000000000009", "25000000000000000010"},
    };
    for (const auto& [dernier, suivant] : cas) EXPECT_EQ(PropAnimBoucles::suivant(dernier), suivant) << dernier.toStdString();
}

TEST_F(Stock, PremierDemarrageStockVide) {
    PropAnimBoucles& f = ouvre<PropAnimBoucles>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Boucles d'identification"));
    EXPECT_EQ(f.List1()->count(), 0);
    EXPECT_TRUE(f.Text1()->text().isEmpty());
    // Typing the tenth digit moves the focus to "Enregistrer" without a message.
    tape(f.Text1(), QStringLiteral("0250000001"));
    EXPECT_EQ(QApplication::focusWidget(), f.Command1());
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // A number of nine digits warns when the field is left, and can be saved all the same.
    tape(f.Text1(), QStringLiteral("250000002"));
    repondOK();
    f.Command1()->setFocus();
    derniereBoite(NombreIncorrect, Refus, QString());
    clique(f.Command1());
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Boucles), enregistrementSansCode("0250000001", 1) + enregistrementSansCode("250000002", 2));
}

TEST_F(Stock, ProposeLeSuivantEtRefuse) {
    ecrit(Boucles, enregistrement("0250000001", "", 1) + enregistrement("0250000009", "", 2) + enregistrement("000", "", 3) +
                       enregistrement("0250000020", "", 4));
    PropAnimBoucles& f = ouvre<PropAnimBoucles>();
    // A number of value 0 ends the stock.
    EXPECT_EQ(libelles(f.List1()), QStringList({QStringLiteral("0250000001"), QStringLiteral("0250000009")}));
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("0250000010"));

    // A letter or Backspace empties the field; Delete edits it.
    tape(f.Text1(), QStringLiteral("x"));
    EXPECT_TRUE(f.Text1()->text().isEmpty());
    tape(f.Text1(), QStringLiteral("12"));
    f.Text1()->setCursorPosition(0);
    touche(f.Text1(), Qt::Key_Delete);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("2"));
    touche(f.Text1(), Qt::Key_Backspace);
    EXPECT_TRUE(f.Text1()->text().isEmpty());

    struct Cas {
        QString numero, message;
    };
    for (const Cas& c : {Cas{QStringLiteral("0250000009"), QStringLiteral("Ce Libellé existe déjà, enregistrement impossible")},
                         Cas{QStringLiteral("0000"), QStringLiteral("Veuillez renseigner le numéro d'identification")},
                         Cas{QString(), QStringLiteral("Veuillez renseigner le numéro d'identification")}}) {
        f.Text1()->clear();
        tape(f.Text1(), c.numero);
        repondOK();
        clique(f.Command1());
        derniereBoite(c.message, Refus, QStringLiteral("Enregistrement"));
    }
    EXPECT_EQ(f.List1()->count(), 2);

    // A number added after a press on the list goes before the pressed item.
    repondOK();  // leaving the empty field for the list
    presseElement(f.List1(), 1);
    tape(f.Text1(), QStringLiteral("0250000005"));
    clique(f.Command1());
    // Every number can be modified.
    repondOK();  // the empty field is left for the list
    doubleCliqueElement(f.List1(), 0);
    f.Text1()->clear();
    tape(f.Text1(), QStringLiteral("0250000002"));
    repondOui();
    clique(f.Command1());
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Boucles), enregistrementSansCode("0250000002", 1) + enregistrementSansCode("0250000005", 2) +
                                enregistrementSansCode("0250000009", 3));

    // Emptied, the stock leaves an empty file and an empty field.
    ouvre<PropAnimBoucles>();
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("0250000010"));
    while (f.List1()->count() > 0) {
        presseElement(f.List1(), 0);
        repondOui();
        touche(f.List1(), Qt::Key_Delete);
    }
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Boucles), QByteArray());
    ouvre<PropAnimBoucles>();
    EXPECT_TRUE(f.Text1()->text().isEmpty());
}
