#include "ui/Tris.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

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
        // Digits "yyyymmdd": read straight.
        double d = 0;
        for (QChar c : cle) {
            if (!c.isDigit() || c.unicode() > u'9') return cle.toDouble();
            d = d * 10 + (c.unicode() - u'0');
        }
        return d;
    }
    case GenreCle::Age: {
        const auto jours = JoursDAge(valeur, dateJour);
        if (!jours) return std::nullopt;
        return *jours;
    }
    default: return std::nullopt;
    }
}

QCollator collationFrancaise() {
    QCollator c{QLocale(QLocale::French, QLocale::France)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    return c;
}

// The collation's order of the printable ASCII characters, one rank each (a letter and its
// capital share theirs); 0 for a character outside it. Each of these characters weighs as one
// letter of its own, so that a text made only of them compares like the string of its ranks; the
// table is checked against the collation itself on a few texts and left empty (unused) if they
// disagree.
struct RangsAscii {
    quint8 rang[128] = {};
    bool utilisable = false;

    RangsAscii() {
        const QCollator c = collationFrancaise();
        std::vector<char16_t> car;
        for (char16_t x = 0x20; x < 0x7F; ++x) car.push_back(x);
        const auto texte = [](char16_t x) { return QString(QChar(x)); };
        std::stable_sort(car.begin(), car.end(), [&](char16_t a, char16_t b) { return c.compare(texte(a), texte(b)) < 0; });
        int r = 0;
        for (size_t k = 0; k < car.size(); ++k) {
            // An ignorable character cannot be ranked.
            if (c.compare(texte(car[k]), QString()) <= 0) return;
            if (k == 0 || c.compare(texte(car[k - 1]), texte(car[k])) != 0) ++r;
            rang[car[k]] = quint8(r);
        }
        static const char* const essais[] = {"",   " ",     "a",     "A",  "ab",  "aB ", "a b", "a-b", "a_b", "a.b",
                                             "a/b", "a1",    "a10",   "a9", "Z",   "z0",  "0z",  "FR1_2", "fr1-2", "LOT0",
                                             "-a",  "(a)",   "'a",    "a'", "#1",  "+1",  "~",   "a~b"};
        for (const char* x : essais)
            for (const char* y : essais) {
                const int attendu = c.compare(QLatin1String(x), QLatin1String(y));
                const int obtenu = cle(QLatin1String(x)).compare(cle(QLatin1String(y)));
                if ((attendu < 0) != (obtenu < 0) || (attendu == 0) != (obtenu == 0)) return;
            }
        utilisable = true;
    }

    // The ranks of a text's characters, false when one is outside the table.
    bool cle(const QString& t, std::string& o) const {
        for (QChar q : t) {
            const char16_t x = q.unicode();
            if (x >= 128 || !rang[x]) return false;
            o.push_back(char(rang[x]));
        }
        return true;
    }
    std::string cle(const QString& t) const {
        std::string o;
        cle(t, o);
        return o;
    }
};

// Texts sorted alphabetically: by the ranks of their characters when every text is printable ASCII,
// otherwise by the collation's sort keys, made once per distinct text.
void ordonneTextes(std::vector<size_t>& ordre, const std::vector<QString>& textes, bool croissant) {
    static const RangsAscii rangs;
    const size_t n = textes.size();
    if (rangs.utilisable) {
        std::string octets;
        std::vector<size_t> debuts(n + 1);
        bool ascii = true;
        for (size_t k = 0; k < n && ascii; ++k) {
            debuts[k] = octets.size();
            ascii = rangs.cle(textes[k], octets);
        }
        if (ascii) {
            debuts[n] = octets.size();
            const auto cle = [&](size_t k) { return std::string_view(octets.data() + debuts[k], debuts[k + 1] - debuts[k]); };
            std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return croissant ? cle(x) < cle(y) : cle(y) < cle(x); });
            return;
        }
    }
    const QCollator collation = collationFrancaise();
    std::vector<QCollatorSortKey> cles;
    cles.reserve(n);
    QHash<QString, size_t> connues;
    for (const QString& t : textes) {
        auto it = connues.constFind(t);
        if (it == connues.constEnd()) {
            connues.insert(t, cles.size());
            cles.push_back(collation.sortKey(t));
        } else {
            cles.push_back(cles[it.value()]);
        }
    }
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
        return croissant ? cles[x].compare(cles[y]) < 0 : cles[y].compare(cles[x]) < 0;
    });
}
}  // namespace

std::vector<int> Tris::ordonne(const std::vector<int>& animaux, GenreCle genre, const std::function<QString(int)>& valeur,
                               bool croissant) {
    const size_t n = animaux.size();
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), size_t(0));

    if (genre == GenreCle::Texte) {
        std::vector<QString> textes;
        textes.reserve(n);
        for (int a : animaux) textes.push_back(valeur(a));
        ordonneTextes(ordre, textes, croissant);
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
