#pragma once
// Value conversions shared by every window: numbers read from and written to texts, dates.
#include <QDate>
#include <QString>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace Conversions {
// The leading number of a text: blanks are skipped, "." is the only decimal separator, an exponent
// is allowed; 0 when the text does not begin with a number.
double Val(const QString& texte);

// Val of the bytes of a stored member: plain digits between blanks (and the zero bytes of a member
// never written after them), as most stored counts are, read without making a text; any other
// bytes read by Val from their text.
double ValOctets(const char* octets, int taille);

// Nearest integer, halves going to the even neighbour; clamped to long long's range (NaN gives 0).
long long Arrondi(double v);

// A number as an integer of type T, clamped to T's range: a value read from a file that does not
// fit ("1e300" into an int) gives T's largest or smallest, never an undefined conversion. A double
// is cut toward zero as a cast cuts it; NaN gives 0.
template <class T, class V>
constexpr T Sature(V v) {
    static_assert(std::is_integral_v<T> && std::is_arithmetic_v<V>);
    using L = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<V>) {
        if (std::isnan(v)) return 0;
        // The bounds as doubles: min is exact (a power of two), max rounds up to one past it.
        if (v <= static_cast<V>(L::min())) return L::min();
        if (v >= static_cast<V>(L::max())) return L::max();
        return static_cast<T>(v);
    } else {
        if (std::cmp_less(v, L::min())) return L::min();
        if (std::cmp_greater(v, L::max())) return L::max();
        return static_cast<T>(v);
    }
}

// A number written by a pattern of the "000", "0000", "0.00", "#0.0" kind: as many integer digits
// as the pattern has "0" before its point (at least one), as many decimals as it has after it,
// halves rounded away from zero; always "." whatever the locale.
QString Format(double v, const QString& motif);

// A number in plain decimal, "." as separator, no needless trailing zeros (0, 114, 1.5, -3.25).
QString Nombre(double v);

// Weekday of a date, 1 = Sunday ... 7 = Saturday.
int JourDeSemaine(const QDate& d);

// The date of a year, month and day with roll-over: months past 12 and days past the end of the
// month carry into the next (29/02/2023 gives 01/03/2023); 0 and negatives go back the same way.
QDate DateSerial(int annee, int mois, int jour);

// "dd/mm/yyyy".
QString TexteDate(const QDate& d);

// A date read from a text "dd/mm/yyyy" with its parts rolled over as DateSerial does; invalid when
// the text does not hold three numbers.
QDate LitDate(const QString& texte);
}  // namespace Conversions
