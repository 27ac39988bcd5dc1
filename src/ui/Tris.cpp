#include "ui/Tris.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>

#include "store/Conversions.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"

namespace {
// A numeric key (numbers, dates as yyyymmdd, ages in days), absent when the animal lacks it.
std::optional<double> cleNumerique(GenreCle genre, const QString& valeur, const QString& dateJour) {
    switch (genre) {
    case GenreCle::Nombre: return Conversions::Val(valeur);
    case GenreCle::Date: {
        const QString cle = CleDate(valeur);
        if (cle.isEmpty()) return std::nullopt;
        return cle.toDouble();
    }
    case GenreCle::Age: {
        const auto jours = JoursDAge(valeur, dateJour);
        if (!jours) return std::nullopt;
        return *jours;
    }
    default: return std::nullopt;
    }
}
}  // namespace

std::vector<int> Tris::ordonne(const std::vector<int>& animaux, GenreCle genre, const std::function<QString(int)>& valeur,
                               bool croissant) {
    const size_t n = animaux.size();
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), size_t(0));

    if (genre == GenreCle::Texte) {
        QCollator collation{QLocale(QLocale::French, QLocale::France)};
        collation.setCaseSensitivity(Qt::CaseInsensitive);
        collation.setNumericMode(false);
        std::vector<QCollatorSortKey> cles;
        cles.reserve(n);
        for (int a : animaux) cles.push_back(collation.sortKey(valeur(a)));
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
            return croissant ? cles[x].compare(cles[y]) < 0 : cles[y].compare(cles[x]) < 0;
        });
    } else if (genre != GenreCle::Aucune) {
        const QString dateJour = Module1.DateJour.texte();
        std::vector<std::optional<double>> cles;
        cles.reserve(n);
        // The rule runs once per distinct value.
        QHash<QString, std::optional<double>> connues;
        for (int a : animaux) {
            const QString v = valeur(a);
            auto it = connues.constFind(v);
            if (it == connues.constEnd()) it = connues.insert(v, cleNumerique(genre, v, dateJour));
            cles.push_back(it.value());
        }
        // An absent key is below every present one.
        const auto avant = [&](size_t x, size_t y) {
            const auto& a = cles[x];
            const auto& b = cles[y];
            if (!b) return false;
            if (!a) return true;
            return *a < *b;
        };
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return croissant ? avant(x, y) : avant(y, x); });
    }

    std::vector<int> r;
    r.reserve(n);
    for (size_t i : ordre) r.push_back(animaux[i]);
    return r;
}
