#include "ui/Fenetre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QDeadlineTimer>
#include <QShortcutEvent>
#include <QSet>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "platform/ImageFenetre.h"
#include "platform/Messages.h"
#include "store/Journal.h"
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

// The windows to be loaded again from the files once the action under way has ended.
QSet<const Fenetre*>& aRecharger() {
    static QSet<const Fenetre*> f;
    return f;
}

// A save refused for what its window read: the window is loaded again from the files. A box belongs
// to the window last active, the one that asks, even before the system reports it active (a box its
// opening shows); once the box closes, that window comes to the front, not the one the system hands
// the focus back to, unless a dialog is still open.
const bool relie = (Journal::surRefus =
                        [](const void* lecteur) {
                            for (Fenetre* f : registre().ordre)
                                if (f == lecteur) return f->rechargeDesFichiers();
                        },
                    Messages::proprietaire = []() -> QWidget* { return Fenetres::active(); },
                    Messages::apresBoite =
                        [] {
                            Fenetre* f = Fenetres::active();
                            if (!f || !f->isVisible() || QApplication::activeModalWidget()) return;
                            f->raise();
                            f->activer();
                        },
                    true);
}  // namespace

Fenetre::Fenetre(const QString& nom, QWidget* parent) : QMainWindow(parent) {
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Fenetre::~Fenetre() {
    aRecharger().remove(this);
    Journal::oublieLecteur(this);
    Fenetres::oublie(this);
}

void Fenetre::charger() {
    if (charge_) return;
    charge_ = true;
    ++chargements_;
    enregistree_ = false;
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
    // What the window shows was read now: its saves are made from it.
    Journal::noteLecture(this);
}

void Fenetre::pleinEcran() {
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) setGeometry(ecran->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

namespace {
const Fenetre* chargeePourAffichage = nullptr;
}

const Fenetre* Fenetre::enAffichage() { return chargeePourAffichage; }

void Fenetre::afficher() {
    if (!charge_) {
        const Fenetre* avant = std::exchange(chargeePourAffichage, this);
        charger();
        chargeePourAffichage = avant;
    }
    if (!charge_) return;
    const bool montree = isVisible();
    if (!montree) gardeALEcran();
    show();
    if (!montree) ImageFenetre::prepare(this);
    raise();
    activer();
}

namespace {
bool etatNormal(const QWidget* w) {
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}
}  // namespace

QMargins Fenetre::margesCadre() const {
    if (!cadre_.isNull()) return cadre_;
    if (const QWindow* h = windowHandle(); h && !h->frameMargins().isNull()) return h->frameMargins();
    for (const Fenetre* f : Fenetres::toutes())
        if (!f->cadre_.isNull()) return f->cadre_;
    return {};
}

void Fenetre::noteCadre() {
    const QWindow* h = windowHandle();
    if (!h || !isVisible() || !etatNormal(this) || h->frameMargins().isNull()) return;
    cadre_ = h->frameMargins();
    // Placed before the system drew this frame: placed again with it.
    if (const auto supposee = std::exchange(placeSupposee_, std::nullopt); supposee && supposee->marges != cadre_)
        placeALEcran(supposee->voulue, cadre_);
}

void Fenetre::gardeALEcran() {
    // A window the system places, or one that fills the screen, is the system's to keep there.
    if (!testAttribute(Qt::WA_Moved) || !etatNormal(this)) return;
    // The system no longer tells the frame of a window it hid: the margins it last drew serve, those
    // of another window for one never drawn yet. A window about to be shown is placed again if the
    // frame the system draws differs.
    const QMargins marges = margesCadre();
    const QPoint voulue = pos();
    if (!isVisible()) placeSupposee_ = PlaceSupposee{marges, voulue};
    else placeSupposee_.reset();
    placeALEcran(voulue, marges);
}

void Fenetre::placeALEcran(const QPoint& voulue, const QMargins& marges) {
    const QScreen* ecran = screen();
    if (!ecran) return;
    const QRect dispo = ecran->availableGeometry();
    const QSize cadre = size().grownBy(marges);
    // The frame's top left: moved in from the right and the bottom as far as it must, then never
    // above or left of the screen.
    const QPoint place(std::max(dispo.left(), std::min(voulue.x(), dispo.right() + 1 - cadre.width())),
                       std::max(dispo.top(), std::min(voulue.y(), dispo.bottom() + 1 - cadre.height())));
    if (place != pos()) move(place);
}

bool Fenetre::event(QEvent* e) {
    const bool traite = QMainWindow::event(e);
    switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize: noteCadre(); break;
        case QEvent::Hide: placeSupposee_.reset(); break;
        default: break;
    }
    return traite;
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

// The window the farmer acts in: the window of a control, or the one that opened the menu or box.
const Fenetre* fenetreOuverte(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* f = qobject_cast<const Fenetre*>(w->window())) return f;
    return nullptr;
}
}  // namespace

namespace {
// The farmer's gesture. A double-click's second click belongs to the widget that took its first
// press: delivered anywhere else (a box, a menu or a window that opened under the pointer), or
// after that first click saved or opened or closed a window, the double-click and its release are
// dropped. After a key saved, the same key pressed again within the double-click interval is
// dropped likewise, and so are its repeats while it is held. Only the farmer's own input counts:
// events the program sends itself neither end nor make a gesture.
struct Geste {
    // An event being delivered: it comes again to the parents its receiver leaves it to, and is no
    // new input then.
    struct Livraison {
        const QEvent* evenement = nullptr;
        QPointer<const QObject> receveur;
        quint64 moment = 0;
        bool suite(const QEvent* e, const QObject* o, quint64 m) const {
            if (!evenement || !receveur || e != evenement || m != moment) return false;
            for (const QObject* p = receveur ? receveur->parent() : nullptr; p; p = p->parent())
                if (p == o) return true;
            return false;
        }
    };
    Livraison courant;                   // the press being delivered
    QPointer<const QObject> premierClic;  // the widget that took the last mouse press
    bool agi = false;                    // since that press, a save, or a window opened or closed
    bool relacheSouris = false;          // a double-click was dropped: so is its release
    int touche = 0;                      // the key that saved (key and modifiers)
    quint64 momentTouche = 0;            // its time, as the platform stamped it
    QDeadlineTimer finTouche;            // the same for keys that carry no time (sent by tests)
    bool tenue = false;                  // the key that saved is still held down
    int relacheTouche = 0;               // a key press was dropped: so is its release
    int derniere = 0;                    // the last input: a key (key and modifiers), 0 for the mouse
    quint64 momentDerniere = 0;

    // A save was made.
    void arme() {
        agi = true;
        touche = activation(derniere) ? derniere : 0;
        momentTouche = momentDerniere;
        finTouche = QDeadlineTimer(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        tenue = touche != 0;
    }
    // A key that presses a button: the space bar, Enter, a function key or an Alt shortcut.
    static bool activation(int cle) {
        const int k = cle & ~int(Qt::KeyboardModifierMask);
        return k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter || (k >= Qt::Key_F1 && k <= Qt::Key_F35) ||
               (cle & Qt::AltModifier);
    }
    // Whether a key pressed at `moment` comes within the double-click interval of the key that saved.
    bool proche(quint64 moment) const {
        const auto intervalle = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (moment && momentTouche) return moment >= momentTouche && moment - momentTouche < intervalle;
        return !finTouche.hasExpired();
    }

    // Whether the event, sent to a widget, is the rest of a gesture and goes nowhere.
    bool reste(const QObject* o, const QEvent* e) {
        const QEvent::Type t = e->type();
        if (t == QEvent::Shortcut) {
            // A shortcut comes from the key the shortcut map took (its ShortcutOverride).
            const bool meme = touche && static_cast<const QShortcutEvent*>(e)->key() == QKeySequence(touche) && proche(momentDerniere);
            if (meme) touche = 0;
            return meme;
        }
        if (!e->spontaneous()) return false;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress) {
            const quint64 m = static_cast<const QInputEvent*>(e)->timestamp();
            if (courant.suite(e, o, m)) return false;
            courant = {e, o, m};
        } else if (t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease) {
            courant = {};  // the press has gone wherever it went
        }
        switch (t) {
            case QEvent::MouseButtonPress:
                derniere = 0;
                touche = 0;
                premierClic = o;
                agi = false;
                return false;
            case QEvent::MouseButtonDblClick:
                derniere = 0;
                if (premierClic == o && !agi) return false;
                relacheSouris = true;
                return true;
            case QEvent::MouseButtonRelease:
                return std::exchange(relacheSouris, false);
            case QEvent::KeyPress: {
                const auto* k = static_cast<const QKeyEvent*>(e);
                const int cle = combinaison(k);
                if (k->isAutoRepeat()) return tenue && cle == touche;
                derniere = cle;
                momentDerniere = k->timestamp();
                if (!touche) return false;
                const bool meme = cle == touche && proche(momentDerniere);
                touche = 0;  // another key: what follows is typed
                tenue = false;
                if (meme) relacheTouche = cle;
                return meme;
            }
            case QEvent::KeyRelease: {
                const auto* k = static_cast<const QKeyEvent*>(e);
                const int cle = combinaison(k);
                if (k->isAutoRepeat()) return tenue && cle == touche;
                if (tenue && cle == touche) tenue = false;
                if (!relacheTouche || cle != relacheTouche) return false;
                relacheTouche = 0;
                return true;
            }
            case QEvent::ShortcutOverride: {
                // A key that a shortcut takes comes no further: it is the last input all the same.
                const auto* k = static_cast<const QKeyEvent*>(e);
                if (!k->isAutoRepeat()) {
                    derniere = combinaison(k);
                    momentDerniere = k->timestamp();
                }
                return false;
            }
            default:
                return false;
        }
    }
    static int combinaison(const QKeyEvent* k) {
        return k->key() | int(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
};
Geste& geste() {
    static Geste g;
    return g;
}

// A window (a box, a menu, one of ours) shown or hidden: what the farmer's click opened or closed.
bool ouvreOuFerme(const QObject* o, QEvent::Type t) {
    if ((t != QEvent::Show && t != QEvent::Hide) || !o->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(o);
    return w->isWindow() && w->windowType() != Qt::ToolTip;
}
}  // namespace

// Any input of the user settles what is active: a pending activation that the platform never
// reported stops holding the others back. The rest of a gesture that saved goes nowhere; a window
// that made its save and is closing takes no input.
class FiltreSaisie : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (ouvreOuFerme(o, e->type())) geste().agi = true;
        if (!saisie(e->type()) || !o->isWidgetType()) return false;
        if (geste().reste(o, e)) return true;
        if (const Fenetre* f = fenetreDe(o); f && (f->refuseSaisie() || aRecharger().contains(f))) return true;
        const QEvent::Type t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress) {
            registre().attendu = nullptr;
            // The farmer's new action, unless he answers a box of the one under way.
            if (e->spontaneous() && !QApplication::activeModalWidget()) Journal::nouvelleAction();
        }
        // The writes this input makes are made from what that window read; a box or menu that
        // belongs to no window is the one of the window that asked.
        if (const Fenetre* f = fenetreOuverte(static_cast<QWidget*>(o))) Journal::lecteur(f);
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
    geste().arme();
    enregistree_ = true;
}

void Fenetre::fermeApresEnregistrement(bool aussitot) {
    enregistrementFait();
    if (!aussitot) return fermeAuRetour();
    if (!decharger()) enregistree_ = false;
}

void Fenetre::fermeAuRetour() {
    QMetaObject::invokeMethod(
        this,
        [this, chargement = chargements_] {
            // Unloaded and loaded again meanwhile, it is another showing: it stays.
            if (!charge_ || chargement != chargements_) return;
            // A closing handler that refuses leaves the window open: it takes input again.
            if (!decharger()) enregistree_ = false;
        },
        Qt::QueuedConnection);
}

void Fenetre::resteApresEnregistrement() {
    installeFiltreSaisie();
    geste().arme();
    // Its form shows what was read for the next record.
    Journal::noteLecture(this);
}

void Fenetre::relu() {
    Journal::noteLecture(this);
}

void Fenetre::rechargeDesFichiers() {
    if (!charge_ || aRecharger().contains(this)) return;
    aRecharger().insert(this);
    // The action under way may still run in a nested loop (its refusal's box): the window is loaded
    // again once the loop it acted from has it back.
    const int niveau = QThread::currentThread()->loopLevel();
    auto recharge = std::make_shared<std::function<void()>>();
    *recharge = [this, niveau, chargement = chargements_, soi = std::weak_ptr(recharge)] {
        if (QThread::currentThread()->loopLevel() > niveau)
            return QTimer::singleShot(50, this, [r = soi.lock()] { (*r)(); });
        aRecharger().remove(this);
        // Unloaded (or loaded again) meanwhile: nothing of what it read is shown any more.
        if (!charge_ || chargement != chargements_) return;
        // The main window stays loaded for the whole run: it reads again in place, as on its
        // activation.
        if (property(Principale).toBool()) {
            Form_Activate();
            return relu();
        }
        // It stays where it was, shown and active: a border set again by its build hides it.
        const bool visible = isVisible();
        const QPoint place = pos();
        discardControles();
        Journal::oublieLecteur(this);
        charge_ = false;
        enregistree_ = false;
        rechargement_ = true;
        charger();
        rechargement_ = false;
        if (!visible || !charge_) return;
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) move(place);
        show();
        raise();
        // Its activation handler runs as when it opened.
        if (registre().derniere == this) registre().derniere = nullptr;
        activer();
    };
    QTimer::singleShot(0, this, [recharge] { (*recharge)(); });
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
    Journal::oublieLecteur(this);
    charge_ = false;
    enregistree_ = false;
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
    // Closed by the farmer (the title bar's box): the closing handlers act for this window.
    if (e->spontaneous()) {
        Journal::nouvelleAction();
        Journal::lecteur(this);
    }
    if (enDechargement_ || decharger()) e->accept();
    else e->ignore();
}

void Fenetre::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    // The system has drawn the window's frame by the time it makes it active.
    noteCadre();
    if (!isActiveWindow() || !charge_) return;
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

bool Fenetres::rechargementEnAttente() {
    return !aRecharger().isEmpty();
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
    geste() = Geste{};
}
