// A double-click is one gesture: its second click belongs to the widget that took its first press.
// Where the first click opened a window, a menu's box or moved the focus, the second click does
// nothing more; a double-click the farmer means on one widget works as usual. Delivered as Qt
// delivers it: press, release, double-click, release (never a second press).
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/Messages.h"
#include "support/Banc.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Fenetre.h"

namespace {
// Counts the mouse events a widget receives.
class Compteur : public QObject {
public:
    explicit Compteur(QWidget* w) { w->installEventFilter(this); }
    int recus = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        const auto t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease) ++recus;
        return false;
    }
};

class Ouverte : public Fenetre {
public:
    static QString nom() { return QStringLiteral("Ouverte"); }
    Ouverte() : Fenetre(nom()) {}

protected:
    void construire() override {
        auto* b = new QPushButton(QStringLiteral("Oui"), surface());
        b->setObjectName(QStringLiteral("Bouton"));
        tailleClient(3000, 1500);
    }
};

// A window whose button opens another window, whose pop-up item and button ask a question before
// deleting, whose list takes a double-click, and whose first field saves on Enter and moves on.
class Gestes : public Fenetre {
public:
    static QString nom() { return QStringLiteral("Gestes"); }
    Gestes() : Fenetre(nom()) {}
    int ouvertures = 0, effacements = 0, questions = 0, saves = 0, refus = 0, doubles = 0;
    QMenu* menu = nullptr;

    QPushButton* bouton(const char* n) { return controle<QPushButton>(QString::fromLatin1(n)); }
    QLineEdit* champ(int i) { return controle<QLineEdit>(QStringLiteral("Text%1").arg(i)); }

protected:
    void construire() override {
        auto* ouvre = new QPushButton(QStringLiteral("+"), surface());
        ouvre->setObjectName(QStringLiteral("Ouvre"));
        connect(ouvre, &QPushButton::clicked, this, [this] {
            ++ouvertures;
            Fenetres::get<Ouverte>().afficher();
        });
        auto* efface = new QPushButton(QStringLiteral("Effacer"), surface());
        efface->setObjectName(QStringLiteral("Efface"));
        efface->move(0, 30);
        connect(efface, &QPushButton::clicked, this, &Gestes::efface);
        menu = new QMenu(this);
        connect(menu->addAction(QStringLiteral("Effacer l'enregistrement")), &QAction::triggered, this, &Gestes::efface);
        auto* liste = new QListWidget(surface());
        liste->setObjectName(QStringLiteral("List1"));
        liste->addItems({QStringLiteral("Verrats"), QStringLiteral("Truies")});
        liste->setGeometry(0, 60, 150, 60);
        connect(liste, &QListWidget::itemDoubleClicked, this, [this] { ++doubles; });
        for (int i = 1; i <= 2; ++i) {
            auto* t = new QLineEdit(surface());
            t->setObjectName(QStringLiteral("Text%1").arg(i));
            t->setGeometry(160, 30 * i, 100, 24);
        }
        // Enter in the code saves and moves on to the label; Enter in an empty label is refused.
        connect(champ(1), &QLineEdit::returnPressed, this, [this] {
            ++saves;
            resteApresEnregistrement();
            ConventionsSaisie::EnvoieTabulation();
        });
        connect(champ(2), &QLineEdit::returnPressed, this, [this] { ++refus; });
        tailleClient(6000, 3000);
    }

private:
    void efface() {
        ++questions;
        if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Messages::BoutonsOuiNon) == Messages::Oui) {
            ++effacements;
            resteApresEnregistrement();
        }
    }
};

class Geste : public Banc {
protected:
    void TearDown() override {
        Messages::installeRepondeur(&repondeur);
        Banc::TearDown();
    }
    // A double-click and its release as the mouse delivers them, to the widget under the pointer.
    static void secondClic(QWidget* w, QPoint p = {}) {
        const QPointer<QWidget> cible = w;
        if (p.isNull()) p = w->rect().center();
        QTest::mouseDClick(cible, Qt::LeftButton, {}, p);
        if (cible) QTest::mouseRelease(cible, Qt::LeftButton, {}, p);
    }
};
}  // namespace

// The first click opens a window: the second click, on that window or on the button again, does
// nothing.
TEST_F(Geste, UnClicQuiOuvreUneFenetre) {
    Gestes& g = ouvre<Gestes>();
    for (const bool dessus : {true, false}) {
        SCOPED_TRACE(dessus);
        g.ouvertures = 0;
        QTest::mouseClick(g.bouton("Ouvre"), Qt::LeftButton);
        ASSERT_EQ(g.ouvertures, 1);
        auto& o = Fenetres::get<Ouverte>();
        ASSERT_TRUE(o.isVisible());
        QWidget* sous = dessus ? static_cast<QWidget*>(o.controle<QPushButton>(QStringLiteral("Bouton"))) : g.bouton("Ouvre");
        Compteur compte(sous);
        QTest::qWait(120);
        secondClic(sous);
        EXPECT_EQ(compte.recus, 0);
        EXPECT_EQ(g.ouvertures, 1);
        ASSERT_TRUE(o.decharger());
        g.activer();
    }
}

// A pop-up item or a button that asks before deleting, double-clicked with the question's "Oui"
// under the pointer: the box waits for the farmer's own answer, at once or at a farmer's pace, or
// with the program held 600 ms before the double-click is read.
TEST_F(Geste, LaQuestionAttendLaReponseDuFermier) {
    Gestes& g = ouvre<Gestes>();
    Messages::installeRepondeur(nullptr);
    for (const int ecart : {0, 120, 600}) {
        for (const bool parMenu : {true, false}) {
            SCOPED_TRACE(testing::Message() << ecart << (parMenu ? " menu" : " bouton"));
            g.questions = g.effacements = 0;
            bool attendait = false;
            const auto repond = [&] {
                QTimer::singleShot(ecart, qApp, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    QAbstractButton* oui = nullptr;
                    for (QAbstractButton* b : box->buttons())
                        if (b->text() == QStringLiteral("Oui")) oui = b;
                    ASSERT_NE(oui, nullptr);
                    secondClic(oui);
                    QTest::qWait(50);
                    attendait = box->isVisible();
                    if (box->isVisible()) box->done(QMessageBox::No);
                });
            };
            if (parMenu) {
                g.menu->popup(g.mapToGlobal(QPoint(20, 20)));
                ASSERT_TRUE(attends([&] { return g.menu->isVisible(); }));
                repond();
                QTest::mouseClick(g.menu, Qt::LeftButton, {}, g.menu->actionGeometry(g.menu->actions().first()).center());
            } else {
                repond();
                QTest::mouseClick(g.bouton("Efface"), Qt::LeftButton);
            }
            laisseFiler();
            EXPECT_EQ(g.questions, 1);
            EXPECT_TRUE(attendait) << "the second click answered the box";
            EXPECT_EQ(g.effacements, 0);
        }
    }
}

// Enter saves and moves to the next field (a Tab the program sends itself): Enter again at a
// farmer's pace is dropped, not refused in the next field. Another key is typed there.
TEST_F(Geste, EntreeDeuxFois) {
    Gestes& g = ouvre<Gestes>();
    QApplication::setActiveWindow(&g);
    g.champ(1)->setFocus();
    QTest::keyClicks(g.champ(1), QStringLiteral("07"));
    QTest::keyClick(g.champ(1), Qt::Key_Return);
    ASSERT_EQ(g.saves, 1);
    ASSERT_TRUE(attends([&] { return g.champ(2)->hasFocus(); }));
    QTest::qWait(150);
    QTest::keyClick(g.champ(2), Qt::Key_Return);
    EXPECT_EQ(g.saves, 1);
    EXPECT_EQ(g.refus, 0);
    QTest::keyClicks(g.champ(2), QStringLiteral("Verrats"));
    EXPECT_EQ(g.champ(2)->text(), QStringLiteral("Verrats"));
}

// A double-click meant on one widget, after a click that opened nothing, works as usual; so does a
// double-click after a click elsewhere opened a window.
TEST_F(Geste, UnDoubleClicVoulu) {
    Gestes& g = ouvre<Gestes>();
    auto* liste = g.controle<QListWidget>(QStringLiteral("List1"));
    QTest::mouseClick(g.bouton("Ouvre"), Qt::LeftButton);
    ASSERT_TRUE(Fenetres::get<Ouverte>().decharger());
    g.activer();
    const QPoint p = liste->visualItemRect(liste->item(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::qWait(120);
    secondClic(liste->viewport(), p);
    EXPECT_EQ(g.doubles, 1);
}
