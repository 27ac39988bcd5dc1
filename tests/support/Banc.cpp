/*
 * Gives each test a fresh temporary working folder, a fixed clock and a queue of scripted answers
 * to message boxes, then offers helpers that read and write files under that folder, drive widgets
 * through QTest and check the boxes shown. SetUp must run first, because every relative path is
 * resolved through Chemins against the folder it sets. Boxes take their answers from `repondeur`
 * in the order the test queued them; only repondALaBoite removes that responder for a while, so
 * that a real QMessageBox appears. TearDown destroys the windows, releases the lock and fails the
 * test if any queued answer was not used.
 */
#include "support/Banc.h"

#include "store/Journal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <QWheelEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

#include "platform/Horloge.h"
#include "store/Chemins.h"
#include "store/Journal.h"
#include "store/Verrou.h"
#include "store/Module1.h"
#include "app/Agenda.h"
#include "app/Initialisation.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

// Every box is recorded before it is answered, so derniereBoite can check it later. With the queue
// empty, the test fails, and the box gets Non when its low three style bits ask for yes/no buttons
// and OK otherwise, so the code under test can still go on.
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

// The folder is fixed before the module reset and the first action, so both work on this test's
// files. The clock is pinned so that dates the program fills in by itself come out the same on
// every run.
void Banc::SetUp() {
    ASSERT_TRUE(dossier_.isValid());
    Chemins::fixeDossierTravail(dossier_.path());
    reinitialiseModule1();
    Messages::installeRepondeur(&repondeur);
    Horloge::fixe(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
    // No window acts yet.
    Journal::lecteur(nullptr);
    Journal::nouvelleAction();
}

void Banc::TearDown() {
    Fenetres::detruireTout();
    Verrou::rend();
    // An answer left in the queue means a box the test expected was never shown.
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
}

// A missing or unreadable file gives an empty array, so it compares equal to an empty file.
QByteArray Banc::lit(const QString& relatif) const {
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Parent folders are created first, so a test can write into a tree that does not exist yet. A
// failed open stops only this helper, as ASSERT does in a void function.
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
    // The focus is set first so that the keys go to this field.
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

void Banc::appuie(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

void Banc::quitteChamp(QWidget* champ) {
    ASSERT_NE(champ, nullptr);
    // The event is sent straight to the field without moving the focus anywhere.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(champ, &e);
}

// The wheel event goes to the deepest child found at w's centre, as a real wheel would reach it,
// and not to w itself. It scrolls one notch down: the angle delta is (0, -120), because
// DefaultDeltasPerStep is 120.
void Banc::molette(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QWidget* fenetre = w->window();
    const QPoint point = w->mapTo(fenetre, w->rect().center());
    QWidget* cible = fenetre->childAt(point);
    if (!cible) cible = fenetre;
    const QPointF local = cible->mapFrom(fenetre, point);
    QWheelEvent e(local, cible->mapToGlobal(local), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked as coming from the mouse, as QTest marks its keys: the application then gives the
    // focus by the wheel and passes the event up as it does for the real wheel.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(cible, &e);
}

namespace {
// The point is in viewport coordinates, which is what the mouse calls below expect.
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
    // Click, double-click, release: the sequence a real double click produces.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// The first click lands on the last pixel row of item `ligne` and the second lands 2 pixels lower,
// on item `ligne + 1`. The asserts make sure the two points really fall on those two items, so the
// double click is split across them.
void Banc::doubleCliquePartage(QListWidget* liste, int ligne) {
    ASSERT_NE(liste, nullptr);
    ASSERT_LT(ligne + 1, liste->count());
    const QRect r = liste->visualItemRect(liste->item(ligne));
    const QPoint premier(r.center().x(), r.bottom());
    const QPoint second(premier.x(), r.bottom() + 2);
    ASSERT_EQ(liste->itemAt(premier), liste->item(ligne));
    ASSERT_EQ(liste->itemAt(second), liste->item(ligne + 1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, premier);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, second);
}

// Posted events are delivered first, then the queue is processed. A pending reload is awaited for
// at most 5000 ms.
void Banc::laisseFiler() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A window refused for what it read is loaded again once the action has ended.
    if (Fenetres::rechargementEnAttente()) (void)QTest::qWaitFor([] { return !Fenetres::rechargementEnAttente(); }, 5000);
}

void Banc::toucheAnnulation(QWidget* champ) {
    ASSERT_NE(champ, nullptr);
    QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_Cancel, QString(), Qt::NoModifier);
}

// Runs a real event loop for 30 ms, so short timers can fire, which a single processEvents call
// would not wait for.
void Banc::auRepos() {
    QEventLoop boucle;
    QTimer::singleShot(30, &boucle, &QEventLoop::quit);
    boucle.exec();
}

bool Banc::attends(const std::function<bool()>& condition, int millisecondes) {
    return QTest::qWaitFor(condition, millisecondes);
}

Agenda& Banc::demarre() {
    Agenda& a = Fenetres::get<Agenda>();
    a.charger();
    // A start that the program refused (a missing folder, an unreadable farm sheet) shows nothing.
    if (!a.demarrageEchoue()) a.afficher();
    return a;
}

Fenetre* Banc::ouvre(const QString& nom) {
    Fenetre* f = Fenetres::parNom(nom);
    if (!f) {
        ADD_FAILURE() << "no window named " << nom.toStdString();
        return nullptr;
    }
    f->afficher();
    return f;
}

// Fails and returns false when there is no window, when no QAction has that object name, or when
// the action is disabled. Only an enabled action is triggered.
bool Banc::declenche(QWidget* fenetre, const QString& nomAction) {
    if (!fenetre) {
        ADD_FAILURE() << "no window for the menu item " << nomAction.toStdString();
        return false;
    }
    auto* action = fenetre->findChild<QAction*>(nomAction);
    if (!action) {
        ADD_FAILURE() << "no menu item " << nomAction.toStdString() << " in " << fenetre->objectName().toStdString();
        return false;
    }
    if (!action->isEnabled()) {
        ADD_FAILURE() << "menu item " << nomAction.toStdString() << " is disabled";
        return false;
    }
    action->trigger();
    return true;
}

// setCurrentIndex does not emit `activated`, so the signal is emitted by hand, as a user's choice
// would emit it.
void Banc::choisit(QComboBox* c, int i) {
    ASSERT_NE(c, nullptr);
    ASSERT_LT(i, c->count());
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void Banc::choisitALaSouris(QComboBox* c, int i) {
    ASSERT_NE(c, nullptr);
    ASSERT_LT(i, c->count());
    c->showPopup();
    QAbstractItemView* v = c->view();
    // The click would miss if the popup were not shown yet. The final wait confirms that the click
    // closed it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
    const QModelIndex index = v->model()->index(i, c->modelColumn(), c->rootModelIndex());
    v->scrollTo(index);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(index).center());
    ASSERT_TRUE(attends([v] { return !v->window()->isVisible(); }));
}

void Banc::doubleCliqueBouton(QWidget* bouton) {
    // Each later step is guarded by a QPointer, because the press or release may close or delete
    // the button.
    const QPointer<QWidget> b = bouton;
    const QPoint centre = bouton->rect().center();
    QTest::mousePress(b, Qt::LeftButton, {}, centre);
    if (b) QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
    if (b) QTest::mouseDClick(b, Qt::LeftButton, {}, centre);
    if (b) QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
}

// A press and release on the button; then the double click goes to the button if it is still
// visible, otherwise to `dessous`. With ecart 0, the rest is queued on a zero timer before the
// release, so it runs at the first event processing after the release, and the wait then watches
// `arrive`. With a positive ecart, it runs after that many milliseconds of waiting.
void Banc::doubleCliqueAuRythme(QWidget* bouton, QWidget* dessous, int ecart) {
    const QPointer<QWidget> b = bouton;
    const QPointer<QWidget> d = dessous;
    const QPoint centre = bouton->rect().center();
    const auto reste = [b, d, centre] {
        const QPointer<QWidget> cible = b && b->isVisible() ? b : d;
        if (!cible) return;
        const QPoint p = cible == b ? centre : cible->rect().center();
        QTest::mouseDClick(cible, Qt::LeftButton, {}, p);
        if (cible) QTest::mouseRelease(cible, Qt::LeftButton, {}, p);
    };
    QTest::mousePress(b, Qt::LeftButton, {}, centre);
    bool arrive = false;
    if (ecart == 0) QTimer::singleShot(0, qApp, [&arrive, reste] {
            reste();
            arrive = true;
        });
    if (b) QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
    if (ecart > 0) {
        QTest::qWait(ecart);
        reste();
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&arrive] { return arrive; }));
    }
}

// Four ways to leave a combo box, each named for the test output: Tab, a click elsewhere, a focus
// change made by code, and Enter.
std::vector<Banc::Sortie> Banc::sortiesDeListe(QComboBox* liste, QWidget* autre) {
    return {
        {"Tab", [liste] { QTest::keyClick(liste, Qt::Key_Tab); }},
        {"clic ailleurs", [autre] { QTest::mouseClick(autre, Qt::LeftButton); }},
        {"par programme", [autre] { autre->setFocus(); }},
        {"Entrée", [liste] { QTest::keyClick(liste, Qt::Key_Return); }},
    };
}

// The three ways to answer a real box: a click on its first button, Return and Escape.
std::vector<Banc::Geste> Banc::gestesDeReponse() {
    return {
        {"clic", [](QMessageBox* b) { QTest::mouseClick(b->buttons().value(0), Qt::LeftButton); }},
        {"Entrée", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }},
        {"Echap", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
    };
}

// Polls every 10 ms for an active modal QMessageBox. Only the first one found is recorded and
// given the gesture. If it is still visible 500 ms later, it is marked unanswered and closed with
// done(0), so `action` can return. The scripted responder is removed for the duration so that a
// real box shows, then put back.
Banc::BoiteReelle Banc::repondALaBoite(const std::function<void(QMessageBox*)>& geste, const std::function<void()>& action) {
    BoiteReelle r;
    QPointer<QMessageBox> boite;
    QTimer guet;
    guet.setInterval(10);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!b || boite) return;
        boite = b;
        r.vue = true;
        r.texte = b->text();
        geste(b);
        QTimer::singleShot(500, b, [b, &r] {
            if (!b->isVisible()) return;
            r.sansReponse = true;
            b->done(0);
        });
    });
    Messages::installeRepondeur(nullptr);
    guet.start();
    action();
    guet.stop();
    Messages::installeRepondeur(&repondeur);
    return r;
}

bool Banc::choisit(QComboBox* c, const QString& texte) {
    if (!c) {
        ADD_FAILURE() << "no combo";
        return false;
    }
    // Both texts are trimmed, and the first matching item wins.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed() == texte.trimmed()) {
            choisit(c, i);
            return true;
        }
    ADD_FAILURE() << "no item " << texte.toStdString() << " in " << c->objectName().toStdString();
    return false;
}

void Banc::choisitLigne(Grille* g, int ligne, int colonne) {
    ASSERT_NE(g, nullptr);
    ASSERT_LT(ligne, g->Rows());
    const QModelIndex index = g->modele()->index(ligne, colonne);
    // The row is scrolled into view first, so its visual rect lies inside the viewport.
    g->scrollTo(index);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(index).center());
}

void Banc::doubleClique(Grille* g, int ligne, int colonne) {
    choisitLigne(g, ligne, colonne);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(g->modele()->index(ligne, colonne)).center());
}

QStringList Banc::colonne(Grille* g, int c) {
    QStringList r;
    // Starts at row 1, so row 0 is left out. ligne below starts at column 0.
    for (int l = 1; l < g->Rows(); ++l) r << g->TextMatrix(l, c);
    return r;
}

QStringList Banc::ligne(Grille* g, int l) {
    QStringList r;
    for (int c = 0; c < g->Cols(); ++c) r << g->TextMatrix(l, c);
    return r;
}

QStringList Banc::libelles(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text().trimmed();
    return r;
}

// Checks only the box recorded last, and fails if no box was recorded.
void Banc::derniereBoite(const QString& texte, int style, const QString& titre) {
    ASSERT_FALSE(repondeur.boites.isEmpty());
    const Messages::Boite& b = repondeur.boites.last();
    EXPECT_EQ(b.texte, texte);
    EXPECT_EQ(b.style, style);
    EXPECT_EQ(b.titre, titre);
}

// Records are numbered from 1 and have a fixed length: n=3 with longueur=746 starts at byte 1492.
// A negative taille takes the whole record; a record past the end gives fewer bytes or none.
QByteArray Banc::fiche(const QString& fichier, int n, int longueur, int taille) const {
    return lit(fichier).mid(qsizetype(n - 1) * longueur, taille < 0 ? longueur : taille);
}
