#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <ostream>

#include "platform/Messages.h"
#include "support/Banc.h"
#include "ui/Fenetre.h"
#include "ui/JourSemaine.h"

// A place printed as the farmer reads it.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {
class Essai : public Fenetre {
public:
    explicit Essai(const QString& n) : Fenetre(n) {}
    int chargements = 0;
    int activations = 0;
    int fermetures = 0;
    bool refuse = false;
    int memoire = 0;  // a private member that outlives an unload

protected:
    void construire() override {
        auto* t = new QLineEdit(surface());
        t->setObjectName(QStringLiteral("Text1"));
        QMenu* m = barreMenus()->addMenu(QStringLiteral("Menu"));
        m->setObjectName(QStringLiteral("MenuGen"));
        m->addAction(QStringLiteral("Fermer"))->setObjectName(QStringLiteral("MenuFermer"));
        tailleClient(3000, 1500);
    }
    void Form_Load() override {
        ++chargements;
        controle<QLineEdit>(QStringLiteral("Text1"))->setText(QString::number(memoire));
    }
    void Form_Activate() override { ++activations; }
    void Form_Unload(bool& annule) override {
        ++fermetures;
        annule = refuse;
    }
};
class EssaiA : public Essai {
public:
    static QString nom() { return QStringLiteral("EssaiA"); }
    EssaiA() : Essai(nom()) {}
};
class EssaiB : public Essai {
public:
    static QString nom() { return QStringLiteral("EssaiB"); }
    EssaiB() : Essai(nom()) {}
};

// A window that saves on its button, then closes.
class EssaiSave : public Essai {
public:
    static QString nom() { return QStringLiteral("EssaiSave"); }
    EssaiSave() : Essai(nom()) {}
    int saves = 0;
    bool resteOuverte = false;   // a window that stays open after its save, its form emptied
    bool boiteALaFermeture = false;  // its closing handler tells of a failure in a box

protected:
    void construire() override {
        Essai::construire();
        auto* b = new QPushButton(QStringLiteral("Enregistrer"), surface());
        b->setObjectName(QStringLiteral("Enregistrer"));
        connect(b, &QPushButton::clicked, this, &EssaiSave::sauve);
        connect(controle<QLineEdit>(QStringLiteral("Text1")), &QLineEdit::returnPressed, this, &EssaiSave::sauve);
    }
    void Form_Unload(bool& annule) override {
        Essai::Form_Unload(annule);
        if (boiteALaFermeture) Messages::boite(QStringLiteral("Enregistrement impossible : \\Essai.fic"), Messages::IconeCritique);
    }

private:
    void sauve() {
        ++saves;
        if (!resteOuverte) return fermeApresEnregistrement();
        auto* texte = controle<QLineEdit>(QStringLiteral("Text1"));
        texte->clear();
        texte->setFocus();
        resteApresEnregistrement();
    }
};

// A window whose field, on losing the focus, notes whether the window is still whole.
class EssaiFocus : public Essai {
public:
    static QString nom() { return QStringLiteral("EssaiFocus"); }
    EssaiFocus() : Essai(nom()) {}
    static inline int entieres = 0;
    static inline int entamees = 0;

protected:
    void construire() override {
        Essai::construire();
        connect(controle<QLineEdit>(QStringLiteral("Text1")), &QLineEdit::editingFinished, this, [this] {
            if (dynamic_cast<EssaiFocus*>(static_cast<QObject*>(this)))
                ++entieres;
            else
                ++entamees;
        });
    }
};

// A window whose build gives it a designed place, or none.
class EssaiPlace : public Essai {
public:
    static QString nom() { return QStringLiteral("EssaiPlace"); }
    EssaiPlace() : Essai(nom()) {}
    std::optional<QPoint> place;

protected:
    void construire() override {
        Essai::construire();
        if (place) move(*place);
    }
};

class CycleDeVie : public Banc {};
}  // namespace

// A window opens with its whole frame on the screen: at its designed place where that holds it, moved
// in as far as the screen needs where it does not, its title bar never above or left of the screen;
// without a designed place, where the system puts a new window.
TEST_F(CycleDeVie, LaFenetreOuvreEntiereALEcran) {
    EssaiPlace& f = Fenetres::get<EssaiPlace>();
    f.afficher();
    EXPECT_FALSE(f.testAttribute(Qt::WA_Moved));
    EXPECT_TRUE(f.decharger());
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* nom;
        QPoint place;
        std::optional<QPoint> attendue;  // none: against the right and bottom edges
    } cas[] = {
        {"a sa place", ecran.topLeft() + QPoint(40, 30), ecran.topLeft() + QPoint(40, 30)},
        {"au-dessus et a gauche", ecran.topLeft() - QPoint(1, 20), ecran.topLeft()},
        {"au-dela du bas a droite", ecran.bottomRight() - QPoint(50, 40), std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        f.place = c.place;
        f.afficher();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QRect cadre = f.frameGeometry();
        EXPECT_LT(cadre.top(), f.geometry().top());
        EXPECT_TRUE(ecran.contains(cadre));
        if (c.attendue) EXPECT_EQ(cadre.topLeft(), *c.attendue);
        else EXPECT_EQ(cadre.bottomRight(), ecran.bottomRight());
        EXPECT_TRUE(f.decharger());
    }
}

namespace {
// Closes a window as the farmer does, and the system forgets its frame as X11 does once the window is
// hidden: its native window goes.
void fermeEtOublieLeCadre(Fenetre& f) {
    EXPECT_TRUE(f.decharger());
    f.windowHandle()->destroy();
}
}  // namespace

// The farmer leaves a window where it fits or past an edge of the screen: closed, it reopens with its
// whole frame on the screen, moved in only as far as the screen needs, and at the same place the
// next time.
TEST_F(CycleDeVie, LaFenetreLaisseeHorsDeLEcranRouvreEntiere) {
    EssaiPlace& f = Fenetres::get<EssaiPlace>();
    f.afficher();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize cadre = f.frameGeometry().size();
    ASSERT_GT(cadre.height(), f.height());
    const int droite = ecran.right() + 1 - cadre.width(), bas = ecran.bottom() + 1 - cadre.height();
    const struct {
        const char* nom;
        QPoint laissee, attendue;  // the frame's top left
    } cas[] = {
        {"a sa place", {200, 150}, {200, 150}},
        {"au-dela de la gauche", {-120, 150}, {0, 150}},
        {"au-dessus", {200, -15}, {200, 0}},
        {"au-dela de la droite", {ecran.right() - 60, 150}, {droite, 150}},
        {"au-dela du bas", {200, ecran.bottom() - 12}, {200, bas}},
        {"au coin en bas a droite", ecran.bottomRight() - QPoint(40, 8), {droite, bas}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        f.afficher();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // Dragged by its title bar.
        f.move(c.laissee);
        ASSERT_EQ(f.frameGeometry().topLeft(), c.laissee);
        fermeEtOublieLeCadre(f);
        for (const char* fois : {"rouverte", "rouverte encore"}) {
            SCOPED_TRACE(fois);
            f.afficher();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            EXPECT_EQ(f.frameGeometry().topLeft(), c.attendue);
            EXPECT_TRUE(ecran.contains(f.frameGeometry()));
            fermeEtOublieLeCadre(f);
        }
    }
}

// A window whose designed place passes the screen's bottom right, opened before any frame of the
// program was drawn, then again and again: its whole frame against those edges each time, never
// creeping.
TEST_F(CycleDeVie, LaFenetreRouverteAuMemeEndroitNeGlissePas) {
    EssaiPlace& f = Fenetres::get<EssaiPlace>();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    f.place = ecran.bottomRight() - QPoint(50, 40);
    for (const char* fois : {"premiere", "deuxieme", "troisieme"}) {
        SCOPED_TRACE(fois);
        f.afficher();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QRect cadre = f.frameGeometry();
        EXPECT_LT(cadre.top(), f.geometry().top());
        EXPECT_EQ(cadre.bottomRight(), ecran.bottomRight());
        fermeEtOublieLeCadre(f);
    }
}

// At the program's end a window is closed while still whole: the field it leaves signals it first.
TEST_F(CycleDeVie, FinDuProgrammeAvecUnChampEnCours) {
    EssaiFocus& f = Fenetres::get<EssaiFocus>();
    f.afficher();
    auto* texte = f.controle<QLineEdit>(QStringLiteral("Text1"));
    QApplication::setActiveWindow(&f);
    texte->setFocus();
    QTest::keyClicks(texte, QStringLiteral("12"));
    ASSERT_TRUE(texte->hasFocus());
    Fenetres::detruireTout();
    EXPECT_EQ(EssaiFocus::entamees, 0);
    EXPECT_EQ(EssaiFocus::entieres, 1);
}

// A double-click on a save button, delivered as the mouse gives it before the window's queued close
// runs, saves once; the window takes no keys either, then closes. Loaded again, it takes input.
TEST_F(CycleDeVie, UnClicUneSave) {
    EssaiSave& f = Fenetres::get<EssaiSave>();
    f.afficher();
    auto* bouton = f.controle<QPushButton>(QStringLiteral("Enregistrer"));
    auto* texte = f.controle<QLineEdit>(QStringLiteral("Text1"));
    doubleCliqueBouton(bouton);
    QTest::keyClick(texte, Qt::Key_Return);
    QTest::keyClicks(texte, QStringLiteral("x"));
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(texte->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.enregistree());
    laisseFiler();
    EXPECT_FALSE(f.estChargee());
    EXPECT_FALSE(f.enregistree());

    f.afficher();
    QTest::mouseClick(f.controle<QPushButton>(QStringLiteral("Enregistrer")), Qt::LeftButton);
    EXPECT_EQ(f.saves, 2);
    laisseFiler();

    // A closing handler that refuses keeps the window open, and it takes input again.
    f.afficher();
    f.refuse = true;
    QTest::mouseClick(f.controle<QPushButton>(QStringLiteral("Enregistrer")), Qt::LeftButton);
    laisseFiler();
    EXPECT_TRUE(f.estChargee());
    EXPECT_FALSE(f.enregistree());
    QTest::mouseClick(f.controle<QPushButton>(QStringLiteral("Enregistrer")), Qt::LeftButton);
    EXPECT_EQ(f.saves, 4);
    f.refuse = false;
    laisseFiler();
}

// A window that stays open after its save, its button double-clicked at a farmer's pace (the event
// loop turning between the clicks): one save, and the form ready for the next record. A deliberate
// click once the double-click interval has run saves again.
TEST_F(CycleDeVie, UnClicUneSaveDansUneFenetreQuiResteOuverte) {
    EssaiSave& f = Fenetres::get<EssaiSave>();
    f.resteOuverte = true;
    f.afficher();
    auto* bouton = f.controle<QPushButton>(QStringLiteral("Enregistrer"));
    auto* texte = f.controle<QLineEdit>(QStringLiteral("Text1"));
    for (const int ecart : {120, 0}) {
        SCOPED_TRACE(ecart);
        f.saves = 0;
        doubleCliqueAuRythme(bouton, nullptr, ecart);
        EXPECT_EQ(f.saves, 1);
        EXPECT_TRUE(f.estChargee());
        EXPECT_FALSE(f.enregistree());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(f.saves, 2);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    // A double-click that begins after the save is the farmer's own.
    QTest::mouseClick(texte, Qt::LeftButton);
    QTest::qWait(100);
    QTest::mouseDClick(texte, Qt::LeftButton);
    QTest::keyClicks(texte, QStringLiteral("x"));
    EXPECT_EQ(texte->text(), QStringLiteral("x"));
    f.resteOuverte = false;
    ASSERT_TRUE(f.decharger());
}

// Keys after a save made by a key: the same key pressed again at a farmer's pace is dropped wherever
// the save moved the focus; any other key, and the same one after it, is typed.
TEST_F(CycleDeVie, UneToucheUneSave) {
    EssaiSave& f = Fenetres::get<EssaiSave>();
    f.resteOuverte = true;
    f.afficher();
    auto* bouton = f.controle<QPushButton>(QStringLiteral("Enregistrer"));
    auto* texte = f.controle<QLineEdit>(QStringLiteral("Text1"));
    QApplication::setActiveWindow(&f);
    // The space bar on the button; Enter in the field, which saves too.
    struct Cle {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        QWidget* cible;
    };
    for (const Cle& c : {Cle{Qt::Key_Space, {}, bouton}, Cle{Qt::Key_Return, {}, texte}}) {
        SCOPED_TRACE(c.touche);
        f.saves = 0;
        c.cible->setFocus();
        QTest::keyClick(c.cible, c.touche, c.modificateurs);
        ASSERT_EQ(f.saves, 1);
        ASSERT_TRUE(texte->hasFocus());
        QTest::qWait(120);
        QTest::keyClick(texte, c.touche, c.modificateurs);
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(texte->text(), QString());
        QTest::keyClicks(texte, QStringLiteral("a b"));
        EXPECT_EQ(texte->text(), QStringLiteral("a b"));
        texte->clear();
    }
    f.resteOuverte = false;
    ASSERT_TRUE(f.decharger());
}

// A box raised while a window that made its save is closing takes its own input: a real click on
// its button, Enter and Escape each answer it (the window's own controls alone are blocked).
TEST_F(CycleDeVie, UneBoiteDUneFenetreQuiSeFermeRepond) {
    EssaiSave& f = Fenetres::get<EssaiSave>();
    for (const Geste& r : gestesDeReponse()) {
        SCOPED_TRACE(r.nom);
        f.boiteALaFermeture = true;
        f.afficher();
        const BoiteReelle boite = repondALaBoite(r.repond, [&] {
            QTest::mouseClick(f.controle<QPushButton>(QStringLiteral("Enregistrer")), Qt::LeftButton);
            EXPECT_TRUE(attends([&] { return !f.estChargee(); }));
        });
        EXPECT_TRUE(boite.vue);
        EXPECT_FALSE(boite.sansReponse);
        f.boiteALaFermeture = false;
    }
}

TEST_F(CycleDeVie, ToucherUnControleChargeSansAfficher) {
    EssaiA& a = Fenetres::get<EssaiA>();
    EXPECT_FALSE(a.estChargee());
    QLineEdit* t = a.controle<QLineEdit>(QStringLiteral("Text1"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(a.estChargee());
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.chargements, 1);
    EXPECT_EQ(a.activations, 0);
    EXPECT_EQ(&Fenetres::get<EssaiA>(), &a);  // one object per window
    EXPECT_EQ(Fenetres::trouve(QStringLiteral("EssaiA")), &a);
}

TEST_F(CycleDeVie, AfficherUneFenetreChargeeNeLaRechargePas) {
    EssaiA& a = Fenetres::get<EssaiA>();
    a.charger();
    a.afficher();
    a.afficher();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.chargements, 1);
    EXPECT_EQ(a.activations, 1);
    a.masquer();
    EXPECT_TRUE(a.estChargee());
    a.afficher();
    EXPECT_EQ(a.chargements, 1);
}

TEST_F(CycleDeVie, DechargerGardeLesMembresEtJetteLesControles) {
    EssaiA& a = Fenetres::get<EssaiA>();
    a.afficher();
    a.memoire = 42;
    a.controle<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("tapé"));
    EXPECT_TRUE(a.decharger());
    EXPECT_FALSE(a.estChargee());
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.findChild<QLineEdit*>(QStringLiteral("Text1")), nullptr);
    EXPECT_EQ(a.findChild<QAction*>(QStringLiteral("MenuFermer")), nullptr);
    EXPECT_EQ(a.fermetures, 1);
    // Loading again runs the load handler on the kept members; what was typed is gone.
    EXPECT_EQ(a.controle<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("42"));
    EXPECT_EQ(a.chargements, 2);
    // The menus are built again, once, on a menu bar that still works.
    EXPECT_EQ(a.findChildren<QAction*>(QStringLiteral("MenuFermer")).size(), 1);
    EXPECT_GT(a.barreMenus()->sizeHint().height(), 0);
    // Unloading a window that is not loaded does nothing.
    ASSERT_TRUE(a.decharger());
    EXPECT_TRUE(a.decharger());
    EXPECT_EQ(a.fermetures, 2);
}

TEST_F(CycleDeVie, UnGestionnaireDeFermeturePeutRefuser) {
    EssaiA& a = Fenetres::get<EssaiA>();
    a.afficher();
    a.refuse = true;
    EXPECT_FALSE(a.decharger());
    EXPECT_TRUE(a.estChargee());
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(a.close());  // the user's close goes through the same handlers
    EXPECT_TRUE(a.isVisible());
    a.refuse = false;
    EXPECT_TRUE(a.close());
    EXPECT_FALSE(a.estChargee());
}

TEST_F(CycleDeVie, ActivationVenantDUneAutreFenetreSeulement) {
    EssaiA& a = Fenetres::get<EssaiA>();
    EssaiB& b = Fenetres::get<EssaiB>();
    a.afficher();
    b.afficher();
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(b.activations, 1);
    a.activer();
    EXPECT_EQ(a.activations, 2);
    a.activer();  // already the active window: nothing
    EXPECT_EQ(a.activations, 2);

    // A real message box of ours opened and closed over A: A's activation does not run again.
    Messages::installeRepondeur(nullptr);
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    Messages::boite(QStringLiteral("Essai"));
    Messages::installeRepondeur(&repondeur);
    laisseFiler();
    EXPECT_EQ(a.activations, 2);

    // Closing the active window makes the window under it active, which counts as coming back.
    b.activer();
    EXPECT_EQ(b.activations, 2);
    EXPECT_TRUE(b.decharger());
    EXPECT_EQ(Fenetres::active(), &a);
    EXPECT_EQ(a.activations, 3);
}

TEST(JourSemaine, NomsDesJours) {
    const char* attendus[] = {"", "Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", ""};
    for (int j = 0; j <= 8; ++j) EXPECT_EQ(JourSemaine(j), QString::fromLatin1(attendus[j])) << j;
}
