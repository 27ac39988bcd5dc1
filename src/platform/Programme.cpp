#include "platform/Programme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/Polices.h"
#include <QWindow>
#include <functional>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define TRAMIVO_X11 1
#endif

namespace {
Programme::Services*& installes() {
    static Programme::Services* s = nullptr;
    return s;
}

// Waits until the display server has carried out every request sent to it (on X11: a round trip).
void attendsAffichage() {
#ifdef TRAMIVO_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* d = x11 ? x11->display() : nullptr) XSync(d, False);
#endif
}
}  // namespace

void Programme::termine(int code) {
    if (installes()) return installes()->termine(code);
    QCoreApplication::exit(code);
}

bool Programme::ouvreDocument(const QString& cheminHote) {
    if (installes()) return installes()->ouvreDocument(cheminHote);
    if (!QFileInfo::exists(cheminHote)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cheminHote));
}

void Programme::mesureDemarrage(QWidget* fenetre, const std::function<void()>& avantFin) {
    if (!fenetre || qEnvironmentVariableIsEmpty("TRAMIVO_MESURE_DEMARRAGE")) return;
    const auto fin = [fenetre, avantFin] {
        const QWindow* w = fenetre->windowHandle();
        if (!fenetre->isVisible() || !fenetre->isActiveWindow() || !w || !w->isExposed()) return false;
        // What the activation changed is painted before the end (the window painted itself whole
        // when it was exposed), and the display has drawn all of it; the windows' teardown is not
        // part of the start-up.
        QCoreApplication::sendPostedEvents(fenetre, QEvent::UpdateRequest);
        attendsAffichage();
        if (avantFin) avantFin();
        std::fflush(nullptr);
        std::_Exit(0);
    };
    // Shown, exposed and active already when the showing let the platform's events through.
    fin();
    // Otherwise polled, so that no order of the show, expose and activation events is missed, and
    // looked at again after each of the window's own events: work that a window leaves to the
    // event loop's next turns holds the timers back.
    auto* veille = new QTimer(fenetre);
    veille->setInterval(1);
    QObject::connect(veille, &QTimer::timeout, fenetre, fin);
    veille->start();
    struct Guet : QObject {
        std::function<bool()> fin;
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
            case QEvent::ActivationChange:
            case QEvent::Show:
            case QEvent::UpdateRequest:
            case QEvent::Paint:
                QMetaObject::invokeMethod(this, [this] { fin(); }, Qt::QueuedConnection);
                break;
            default:
                break;
            }
            return QObject::eventFilter(o, e);
        }
    };
    auto* guet = new Guet;
    guet->setParent(fenetre);
    guet->fin = fin;
    fenetre->installEventFilter(guet);
}

void Programme::installe(Services* services) {
    installes() = services;
}

void Programme::prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Kestrane"));
    Polices::installeSubstitutions();
    // One style on every desktop, which paints the designed colours as they are set.
    QApplication::setStyle(QStringLiteral("Fusion"));
}
