#include "ui/Fenetre.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/Controles.h"

namespace {
struct Registre {
    QHash<QString, Fenetre*> parNom;
    QList<Fenetre*> ordre;  // registration order: the first is the main window
    QList<QPointer<Fenetre>> pile;  // activation order, the most recent last
    QPointer<Fenetre> derniere;
    // The window we asked the platform to activate, until its activation arrives: the platform
    // reports activations late, so an older one arriving meanwhile is stale.
    QPointer<Fenetre> attendu;
};
Registre& registre() {
    static Registre r;
    return r;
}
}  // namespace

Fenetre::Fenetre(const QString& nom, QWidget* parent) : QMainWindow(parent) {
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Fenetre::~Fenetre() {
    Fenetres::oublie(this);
}

void Fenetre::charger() {
    if (charge_) return;
    charge_ = true;
    enregistree_ = false;
    resteOuverte_ = false;
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    // The forms' default font; a window or a control that is designed otherwise sets its own.
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(8.25);
    surface_->setFont(police);
    setCentralWidget(surface_);
    construire();
    Controles::acheve(surface_);
    Form_Load();
}

void Fenetre::pleinEcran() {
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) setGeometry(ecran->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void Fenetre::afficher() {
    charger();
    if (!charge_) return;
    show();
    raise();
    activer();
}

namespace {
bool saisie(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// The window whose own input an object receives: a control or a menu item of it. A message box,
// dialog or pop-up menu is a window of its own, whatever its parent.
Fenetre* fenetreDe(QObject* o) {
    for (; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o)) return qobject_cast<Fenetre*>(w->window());
    return nullptr;
}
}  // namespace

// Any input of the user settles what is active: a pending activation that the platform never
// reported stops holding the others back. A window that made its save and is closing takes none.
class FiltreSaisie : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!saisie(e->type())) return false;
        if (const Fenetre* f = fenetreDe(o); f && f->refuseSaisie(o, e)) return true;
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) registre().attendu = nullptr;
        return false;
    }
};

namespace {
void installeFiltreSaisie() {
    static bool installe = false;
    if (installe || !qApp) return;
    qApp->installEventFilter(new FiltreSaisie(qApp));
    installe = true;
}
}  // namespace

void Fenetre::activer() {
    installeFiltreSaisie();
    registre().attendu = isActiveWindow() ? nullptr : this;
    activateWindow();
    // Let the platform report the activations already asked for, so that none arrives stale.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Fenetres::activation(this);
}

void Fenetre::enregistrementFait() {
    installeFiltreSaisie();
    enregistree_ = true;
    resteOuverte_ = false;
}

void Fenetre::fermeApresEnregistrement() {
    enregistrementFait();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A closing handler that refuses leaves the window open: it takes input again.
            if (enregistree_ && !decharger()) enregistree_ = false;
        },
        Qt::QueuedConnection);
}

void Fenetre::resteApresEnregistrement() {
    enregistrementFait();
    resteOuverte_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!resteOuverte_) return;
            enregistree_ = false;
            resteOuverte_ = false;
        },
        Qt::QueuedConnection);
}

bool Fenetre::refuseSaisie(const QObject* o, const QEvent* e) const {
    if (!enregistree_) return false;
    if (!resteOuverte_) return true;
    switch (e->type()) {
        case QEvent::Shortcut: return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return qobject_cast<const QAbstractButton*>(o) != nullptr;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Enter anywhere, the space bar on a button.
            const int k = static_cast<const QKeyEvent*>(e)->key();
            return k == Qt::Key_Return || k == Qt::Key_Enter || (k == Qt::Key_Space && qobject_cast<const QAbstractButton*>(o));
        }
        default: return false;
    }
}

void Fenetre::masquer() {
    if (!isVisible()) return;
    hide();
    Fenetres::fermeture(this);
}

bool Fenetre::decharger() {
    if (!charge_ || enDechargement_) return true;
    bool annule = false;
    enDechargement_ = true;
    Form_QueryUnload(annule);
    if (!annule) Form_Unload(annule);
    enDechargement_ = false;
    if (annule) return false;
    const bool visible = isVisible();
    hide();
    discardControles();
    charge_ = false;
    enregistree_ = false;
    resteOuverte_ = false;
    if (visible || Fenetres::active() == this) Fenetres::fermeture(this);
    return true;
}

void Fenetre::discardControles() {
    if (QWidget* c = takeCentralWidget()) delete c;
    surface_ = nullptr;
    if (auto* mb = qobject_cast<QMenuBar*>(menuWidget())) {
        mb->clear();
        // Our menus and items only: the menu bar's own children ("qt_…") stay.
        const auto enfants = mb->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
        for (QObject* o : enfants)
            if ((qobject_cast<QMenu*>(o) || qobject_cast<QAction*>(o)) && !o->objectName().startsWith(u"qt_")) delete o;
    }
}

QMenuBar* Fenetre::barreMenus() {
    return menuBar();
}

QAction* Fenetre::elementMenu(const QString& nom, const QString& texte) {
    QAction* a = barreMenus()->addAction(texte);
    a->setObjectName(nom);
    return a;
}

QAction* Fenetre::menuFermer() {
    QAction* a = elementMenu(QStringLiteral("MenuFermer"), QStringLiteral("Fermer"));
    connect(a, &QAction::triggered, this, [this] { decharger(); });
    return a;
}

void Fenetre::tailleClient(int largeur, int hauteur) {
    resize(largeur / 15, hauteur / 15 + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

void Fenetre::closeEvent(QCloseEvent* e) {
    if (enDechargement_ || decharger()) e->accept();
    else e->ignore();
}

void Fenetre::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !charge_) return;
    Registre& r = registre();
    if (r.attendu && r.attendu != this) return;
    r.attendu = nullptr;
    Fenetres::activation(this);
}

Fenetre* Fenetres::trouve(const QString& nom) {
    return registre().parNom.value(nom, nullptr);
}

namespace {
QHash<QString, Fenetre* (*)()>& fabriques() {
    static QHash<QString, Fenetre* (*)()> f;
    return f;
}
}  // namespace

void Fenetres::declare(const QString& nom, Fenetre* (*fabrique)()) {
    fabriques().insert(nom, fabrique);
}

Fenetre* Fenetres::parNom(const QString& nom) {
    if (Fenetre* f = trouve(nom)) return f;
    const auto fabrique = fabriques().value(nom, nullptr);
    return fabrique ? fabrique() : nullptr;
}

QList<Fenetre*> Fenetres::toutes() {
    return registre().ordre;
}

Fenetre* Fenetres::active() {
    return registre().derniere;
}

void Fenetres::enregistre(const QString& nom, Fenetre* f) {
    registre().parNom.insert(nom, f);
    registre().ordre.append(f);
}

void Fenetres::activation(Fenetre* f) {
    Registre& r = registre();
    r.pile.removeAll(f);
    r.pile.append(f);
    if (r.derniere == f) return;
    r.derniere = f;
    f->Form_Activate();
}

void Fenetres::fermeture(Fenetre* f) {
    Registre& r = registre();
    r.pile.removeAll(f);
    if (r.derniere != f) return;
    r.derniere = nullptr;
    for (int i = r.pile.size() - 1; i >= 0; --i) {
        Fenetre* g = r.pile[i];
        if (g && g->isVisible()) {
            g->activer();
            return;
        }
    }
    if (!r.ordre.isEmpty() && r.ordre.first() != f && r.ordre.first()->isVisible()) r.ordre.first()->activer();
}

void Fenetres::oublie(Fenetre* f) {
    Registre& r = registre();
    r.parNom.remove(r.parNom.key(f));
    r.ordre.removeAll(f);
    r.pile.removeAll(f);
    if (r.derniere == f) r.derniere = nullptr;
}

void Fenetres::detruireTout() {
    Registre& r = registre();
    const QList<QPointer<Fenetre>> toutes(r.ordre.cbegin(), r.ordre.cend());
    // Every window is hidden while still whole: hiding moves the focus, and a field losing it
    // signals its window, which must not be half destroyed by then.
    for (const QPointer<Fenetre>& f : toutes)
        if (f) f->hide();
    for (const QPointer<Fenetre>& f : toutes) delete f.data();
    r = Registre{};
}
