/*
 * A fixed clock is kept as an offset from real time, which is why it keeps running; libere drops
 * the offset.
 */
#include "platform/Horloge.h"

#include <optional>

namespace {
std::optional<qint64>& ecart() {
    static std::optional<qint64> e;
    return e;
}
}  // namespace

QDateTime Horloge::maintenant() {
    const QDateTime reel = QDateTime::currentDateTime();
    return ecart() ? reel.addMSecs(*ecart()) : reel;
}

void Horloge::fixe(const QDateTime& moment) {
    // Fixed at 10:00:00 when real time is 09:59:00, the offset is 60,000 ms.
    ecart() = QDateTime::currentDateTime().msecsTo(moment);
}

void Horloge::libere() {
    ecart().reset();
}

QString Horloge::heureLongue(const QTime& t) {
    return t.toString(QStringLiteral("HH:mm:ss"));
}
