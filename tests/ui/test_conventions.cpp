// Input conventions: focus colours, Enter moving on by a queued Tab, the filters of code fields and
// the check of a one-letter code.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/Banc.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Fenetre.h"

namespace {
const QColor Blanc(255, 255, 255), Noir(0, 0, 0), Bleu(0, 0, 128);

// Text1 label (Enter moves on), Text2 digit code, Text3 letter code (checked on leaving), Text4
// decimal, then the button, in that tab order.
class EssaiSaisie : public Fenetre {
public:
    static QString nom() { return QStringLiteral("EssaiSaisie"); }
    EssaiSaisie() : Fenetre(nom()) {}
    int clics = 0;
    bool drapeau = false;
    QLineEdit* champ(int i) { return controle<QLineEdit>(QStringLiteral("Text%1").arg(i)); }

protected:
    void construire() override {
        for (int i = 1; i <= 4; ++i) {
            auto* t = new QLineEdit(surface());
            t->setObjectName(QStringLiteral("Text%1").arg(i));
            t->setGeometry(10, 30 * i, 100, 22);
        }
        auto* b = new QPushButton(QStringLiteral("Enregistrer"), surface());
        b->setObjectName(QStringLiteral("Command1"));
        b->setGeometry(10, 160, 100, 25);
        // "Enregistrer" leaves the focus in the label field, as the list editors do.
        connect(b, &QPushButton::clicked, this, [this] {
            ++clics;
            champ(1)->setFocus();
        });
        resize(200, 200);
        using namespace ConventionsSaisie;
        installe(champ(1), {.couleurs = Couleurs::TexteFocus, .toucheBas = ToucheBas::EntreePasseChamp});
        installe(champ(2), {.toucheBas = ToucheBas::SignaleEffacementCode,
                            .filtre = Filtre::CodeNumerique,
                            .enregistrer = b,
                            .drapeauTouche = &drapeau});
        installe(champ(3), {.toucheBas = ToucheBas::SignaleEffacementCode,
                            .filtre = Filtre::CodeLettre,
                            .enregistrer = b,
                            .drapeauTouche = &drapeau,
                            .controleValeurCode = true});
        installe(champ(4), {.toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal, .enregistrer = b});
    }
};

class Conventions : public Banc {
protected:
    EssaiSaisie& ouvre() {
        EssaiSaisie& f = Fenetres::get<EssaiSaisie>();
        f.afficher();
        return f;
    }
    static QColor texte(QWidget* w) { return w->palette().color(QPalette::Text); }
    static QColor fond(QWidget* w) { return w->palette().color(QPalette::Base); }
};
}  // namespace

TEST_F(Conventions, EntreePasseAuChampSuivantEtColoreLeFocus) {
    EssaiSaisie& f = ouvre();
    tape(f.champ(1), QStringLiteral("Truies"));
    EXPECT_EQ(texte(f.champ(1)), Blanc);
    EXPECT_EQ(fond(f.champ(1)), Bleu);
    touche(f.champ(1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.champ(1));  // the Tab is queued
    laisseFiler();
    EXPECT_EQ(QApplication::focusWidget(), f.champ(2));
    EXPECT_EQ(texte(f.champ(1)), Noir);
    EXPECT_EQ(fond(f.champ(1)), Blanc);
    EXPECT_EQ(texte(f.champ(2)), Blanc);
    EXPECT_EQ(fond(f.champ(2)), Bleu);
    EXPECT_EQ(f.champ(1)->text(), QStringLiteral("Truies"));
}

TEST_F(Conventions, EntreeDansUnCodePresseEnregistrerPuisAvanceDepuisLeFocusQuIlALaisse) {
    EssaiSaisie& f = ouvre();
    tape(f.champ(2), QStringLiteral("07"));
    touche(f.champ(2), Qt::Key_Return);
    EXPECT_EQ(f.clics, 1);  // at once, inside the key
    laisseFiler();
    // "Enregistrer" put the focus in Text1; the queued Tab moves it one field on from there.
    EXPECT_EQ(QApplication::focusWidget(), f.champ(2));
    EXPECT_EQ(f.champ(2)->text(), QStringLiteral("07"));
}

TEST_F(Conventions, CodeNumerique) {
    EssaiSaisie& f = ouvre();
    QLineEdit* code = f.champ(2);
    tape(code, QStringLiteral("7"));
    EXPECT_EQ(code->text(), QStringLiteral("7"));
    tape(code, QStringLiteral("x"));
    EXPECT_EQ(code->text(), QString());
    tape(code, QStringLiteral("12"));
    touche(code, Qt::Key_Backspace);  // empties the whole field, not one digit
    EXPECT_EQ(code->text(), QString());
    EXPECT_TRUE(f.drapeau);  // the key flag is set, never read here
}

TEST_F(Conventions, CodeLettre) {
    EssaiSaisie& f = ouvre();
    QLineEdit* code = f.champ(3);
    tape(code, QStringLiteral("b"));
    EXPECT_EQ(code->text(), QStringLiteral("B"));
    for (const QString& refuse : {QStringLiteral("é"), QStringLiteral("3"), QStringLiteral(" "), QStringLiteral("-")}) {
        code->setCursorPosition(1);
        tape(code, refuse);
        EXPECT_EQ(code->text(), QStringLiteral("B")) << refuse.toStdString();
    }
    touche(code, Qt::Key_Backspace);
    EXPECT_EQ(code->text(), QString());
    // After Delete or Cancel the next character is filtered all the same: no digit, blank or sign
    // can begin a code.
    for (const bool annulation : {false, true}) {
        if (annulation) toucheAnnulation(code);
        else touche(code, Qt::Key_Delete);
        tape(code, QStringLiteral("3"));
        EXPECT_EQ(code->text(), QString());
        tape(code, QStringLiteral("c"));
        EXPECT_EQ(code->text(), QStringLiteral("C"));
        code->clear();
    }
}

TEST_F(Conventions, ControleValeurCodeALaSortie) {
    EssaiSaisie& f = ouvre();
    QLineEdit* code = f.champ(3);
    struct Cas {
        QString valeur;
        bool refuse;
    };
    for (const Cas& c : {Cas{QStringLiteral("3"), true}, Cas{QStringLiteral("0"), false}, Cas{QStringLiteral("1"), false},
                         Cas{QStringLiteral("A"), false}}) {
        repondeur.bips = 0;
        code->setFocus();
        code->setText(c.valeur);
        touche(code, Qt::Key_Tab);
        laisseFiler();
        EXPECT_EQ(repondeur.bips, c.refuse ? 1 : 0) << c.valeur.toStdString();
        EXPECT_EQ(code->text(), c.refuse ? QString() : c.valeur) << c.valeur.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), c.refuse ? code : f.champ(4)) << c.valeur.toStdString();
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(Conventions, Decimal) {
    EssaiSaisie& f = ouvre();
    QLineEdit* coefficient = f.champ(4);
    tape(coefficient, QStringLiteral("0,3"));
    EXPECT_EQ(coefficient->text(), QStringLiteral("0.3"));
    tape(coefficient, QStringLiteral("x"));
    EXPECT_EQ(coefficient->text(), QString());
    tape(coefficient, QStringLiteral("1.5"));
    touche(coefficient, Qt::Key_Backspace);
    EXPECT_EQ(coefficient->text(), QString());
}
