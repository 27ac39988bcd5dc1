#include "platform/Programme.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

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

void Programme::installe(Services* services) {
    installes() = services;
}
