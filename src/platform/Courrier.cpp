/*
 * Builds the mailto: address and hands it to the desktop, unless a Services has been installed in
 * its place.
 */
#include "platform/Courrier.h"

#include <QDesktopServices>

namespace {
Courrier::Services*& installes() {
    static Courrier::Services* s = nullptr;
    return s;
}

// Percent-encodes a header value whole: a "+", "&" or "=" inside it must not be read as syntax.
QString encode(const QString& valeur) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valeur));
}
}  // namespace

QUrl Courrier::adresse(const Message& message) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(message.destinataire);
    // The values are already percent-encoded, so StrictMode takes the query as given; the "&" and
    // "=" between fields are the only ones read as syntax.
    url.setQuery(QStringLiteral("subject=") + encode(message.sujet) + QStringLiteral("&body=") + encode(message.texte),
                 QUrl::StrictMode);
    return url;
}

bool Courrier::compose(const Message& message) {
    if (installes()) return installes()->compose(message);
    return QDesktopServices::openUrl(adresse(message));
}

void Courrier::installe(Services* services) {
    installes() = services;
}
