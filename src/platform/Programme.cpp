#include "platform/Programme.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {
Programme::Services*& installes() {
    static Programme::Services* s = nullptr;
    return s;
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

void Programme::mesureDemarrage(QWidget* fenetre) {
    if (!fenetre || qEnvironmentVariableIsEmpty("TRAMIVO_MESURE_DEMARRAGE")) return;
    // Polled, so that no order of the show, expose and activation events is missed.
    auto* veille = new QTimer(fenetre);
    veille->setInterval(1);
    QObject::connect(veille, &QTimer::timeout, fenetre, [fenetre, veille] {
        const QWindow* w = fenetre->windowHandle();
        if (!fenetre->isVisible() || !fenetre->isActiveWindow() || !w || !w->isExposed()) return;
        veille->stop();
        // What the activation changed is painted before the end (the window painted itself whole
        // when it was exposed); the windows' teardown is not part of the start-up.
        QCoreApplication::sendPostedEvents(fenetre, QEvent::UpdateRequest);
        std::fflush(nullptr);
        std::_Exit(0);
    });
    veille->start();
}

void Programme::installe(Services* services) {
    installes() = services;
}
