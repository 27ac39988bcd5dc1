#pragma once
// What the files of the weighing sheet (FeuillePesee*.cpp) share: how its boxes show numbers and
// read dates.
#include <QDate>
#include <QString>
#include <charconv>
#include <cstdint>

#include "store/Conversions.h"
#include "ui/ChampDateMasque.h"

namespace FeuillePeseeInterne {
// A number as a box shows it: plain decimal, "." whatever the locale.
inline QString nombre(double v) { return Conversions::Nombre(v); }
// A single-precision number in its shortest plain form (83.55, 1.5).
inline QString nombreSimple(float v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(b, int(r.ptr - b)) : QString();
}

// A number rounded, halves to even, and clamped to 16 bits.
inline int16_t sature16(double v) { return Conversions::Sature<int16_t>(Conversions::Arrondi(v)); }

// The date of a complete "dd/mm/yyyy" text; invalid otherwise.
inline QDate dateDe(const QString& texte) {
    return ChampDateMasque::dateComplete(texte.trimmed()) ? Conversions::LitDate(texte.trimmed()) : QDate();
}
}  // namespace FeuillePeseeInterne
