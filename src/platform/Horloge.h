#pragma once
// The system clock; tests fix it.
#include <QDateTime>
#include <QString>

namespace Horloge {
QDateTime maintenant();
inline QDate aujourdhui() { return maintenant().date(); }
// Fixes the clock at that moment; it then runs on from there as real time passes.
void fixe(const QDateTime& moment);
void libere();
// The time in the long time format: "hh:mm:ss".
QString heureLongue(const QTime& t);
}  // namespace Horloge
