/*
 * Answers from an installed Services first. Otherwise it reads the X server's keyboard indicators,
 * when built with X11 and running on it, and failing that the kernel's LED files; a source that
 * cannot tell leaves a lock off.
 */
#include "platform/Clavier.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define TRAMIVO_X11 1
#endif

namespace {
Clavier::Services*& installes() {
    static Clavier::Services* s = nullptr;
    return s;
}

#ifdef TRAMIVO_X11
// The indicators of the X keyboard: bit 0 Caps Lock, bit 1 Num Lock.
bool litX11(Clavier::Verrous& v) {
    // On a platform other than X11 the native interface is null and the LED files are read
    // instead.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d) return false;
    unsigned int etat = 0;
    if (XkbGetIndicatorState(d, XkbUseCoreKbd, &etat) != Success) return false;
    v.majuscules = etat & 1u;
    v.numerique = etat & 2u;
    return true;
}
#endif

// Elsewhere, the keyboard lights that the kernel shows.
bool allumee(const QString& suffixe) {
    const QDir leds(QStringLiteral("/sys/class/leds"));
    // Any LED directory ending in "::" and the suffix whose brightness reads above zero counts as
    // lit; an unreadable or non-numeric file counts as off.
    for (const QString& nom : leds.entryList({QStringLiteral("*::") + suffixe}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(leds.filePath(nom + QStringLiteral("/brightness")));
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toInt() > 0) return true;
    }
    return false;
}
}  // namespace

Clavier::Verrous Clavier::verrous() {
    if (installes()) return installes()->verrous();
    Verrous v;
#ifdef TRAMIVO_X11
    if (litX11(v)) return v;
#endif
    v.majuscules = allumee(QStringLiteral("capslock"));
    v.numerique = allumee(QStringLiteral("numlock"));
    return v;
}

void Clavier::installe(Services* services) {
    installes() = services;
}
