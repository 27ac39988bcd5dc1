#pragma once
// Helpers shared by the files of the litter record (Repro_Entrees_Cons*.cpp).
#include <QColor>
#include <QString>

#include "store/Conversions.h"

namespace Repro_Entrees_ConsInterne {
inline const QColor Fond(5, 40, 80);

inline double val(const QString& t) { return Conversions::Val(t); }
inline int entier(const QString& t) { return Conversions::Sature<int>(Conversions::Arrondi(val(t))); }
inline QString f000(double v) { return Conversions::Format(v, QStringLiteral("000")); }
}  // namespace Repro_Entrees_ConsInterne
