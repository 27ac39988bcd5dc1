// The members of an animal as the herd grid keeps them: each one without the blanks, zero bytes,
// tabs, line ends and no-break spaces at either end (the key trim), whatever its width and wherever
// its text stands in it; the number of animals the record stands for on the farm.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <functional>
#include <random>

#include "store/FicheIdentite.h"
#include "troupeau/LigneTroupeau.h"

namespace {
using C = ChampsAnimal;

// A member of one of the three records, by its bytes, and the field the herd keeps of it.
struct Membre {
    const char* nom;
    C::Champ champ;
    std::function<std::pair<char*, int>(FicheIdentite&, FicheGenea&, FicheSortie&)> octets;
};
template <int N>
std::pair<char*, int> place(Texte<N>& t) {
    return {t.octets, N};
}

const std::vector<Membre>& membres() {
    static const std::vector<Membre> m = {
        {"Sexe", C::Sexe, [](FicheIdentite& i, FicheGenea&, FicheSortie&) { return place(i.Sexe); }},
        {"DateNaissance", C::DateNaissance, [](FicheIdentite& i, FicheGenea&, FicheSortie&) { return place(i.DateNaissance); }},
        {"NumIdentification", C::NumIdentification,
         [](FicheIdentite& i, FicheGenea&, FicheSortie&) { return place(i.NumIdentification); }},
        {"Race", C::Race, [](FicheIdentite& i, FicheGenea&, FicheSortie&) { return place(i.Race); }},
        {"ObservationEntree", C::ObservationEntree,
         [](FicheIdentite& i, FicheGenea&, FicheSortie&) { return place(i.ObservationEntree); }},
        {"Mere.Nom", C::MereNom, [](FicheIdentite&, FicheGenea& g, FicheSortie&) { return place(g.Mere.Nom); }},
        {"Observation (sortie)", C::ObservationSortie,
         [](FicheIdentite&, FicheGenea&, FicheSortie& s) { return place(s.Observation); }},
    };
    return m;
}

QByteArray champ(const Membre& m, const QByteArray& contenu) {
    FicheIdentite i{};
    FicheGenea g{};
    FicheSortie s{};
    const auto [o, n] = m.octets(i, g, s);
    std::memset(o, ' ', size_t(n));
    std::memcpy(o, contenu.constData(), size_t(std::min<qsizetype>(n, contenu.size())));
    return C::depuis(i, g, s).champs[m.champ].toByteArray();
}

TEST(ChampsAnimal, LesMembresSansLeursBlancsAuxDeuxBouts) {
    const struct {
        QByteArray contenu, attendu;
    } cas[] = {
        {"", ""},
        {QByteArray(200, '\0'), ""},
        {QByteArray("  \0 \0  \0", 8), ""},
        {"X", "X"},
        {"   X", "X"},
        {"        X", "X"},           // nine bytes: the text past the first eight
        {"       X", "X"},            // the text as the eighth byte
        {"12/03/2024", "12/03/2024"},
        {"FR 1234  56", "FR 1234  56"},
        {QByteArray("\0\0\0AB\0\0C\0", 10), QByteArray("AB\0\0C", 5)},
        {"\t\r\n A\t", "A"},
        {"\xA0" "A\xA0", "A"},
        {"A\x0B\x0C", "A"},
        {"\x1F" "A\x1F", "\x1F" "A\x1F"},  // below the tab: not a blank
        {"\xE9t\xE9 ", "\xE9t\xE9"},
        {"\xA1" "A", "\xA1" "A"},
        {"!", "!"},
        {"  @", "@"},
        {"A                                  B", "A                                  B"},
    };
    for (const Membre& m : membres()) {
        const int largeur = [&] {
            FicheIdentite i{};
            FicheGenea g{};
            FicheSortie s{};
            return m.octets(i, g, s).second;
        }();
        for (const auto& [contenu, attendu] : cas) {
            if (contenu.size() > largeur) continue;
            EXPECT_EQ(champ(m, contenu), attendu)
                << m.nom << " \"" << contenu.toPercentEncoding().constData() << '"';
        }
    }
}

// Members of every width filled with runs of text, blanks, zero bytes and the other trimmed
// characters, wherever they stand: kept as the key trim gives them.
TEST(ChampsAnimal, CommeLaRegleDesClesPourToutContenu) {
    const char alphabet[] = {' ', ' ', ' ', '\0', '\0', '\t', '\n', '\r', '\x0B', '\x0C', char(0xA0), 'a', 'Z', '0', char(0xE9), '\x1F'};
    std::mt19937 hasard(64);
    for (const Membre& m : membres()) {
        FicheIdentite i{};
        FicheGenea g{};
        FicheSortie s{};
        const int largeur = m.octets(i, g, s).second;
        for (int k = 0; k < 3000; ++k) {
            QByteArray contenu(largeur, ' ');
            // Runs of one character, so that long runs of padding meet the text at every offset.
            for (int p = 0; p < largeur;) {
                const char c = alphabet[hasard() % sizeof alphabet];
                const int run = 1 + int(hasard() % (hasard() % 4 == 0 ? 40u : 5u));
                for (int j = 0; j < run && p < largeur; ++j) contenu[p++] = c;
            }
            // The trim of the keys, written out: blanks, zero bytes, tab to carriage return and
            // the no-break space.
            const auto blanc = [](char c) {
                const auto u = static_cast<unsigned char>(c);
                return u == 0 || u == ' ' || (u >= '\t' && u <= '\r') || u == 0xA0;
            };
            int d = 0, f = largeur;
            while (f > 0 && blanc(contenu[f - 1])) --f;
            while (d < f && blanc(contenu[d])) ++d;
            ASSERT_EQ(champ(m, contenu), contenu.mid(d, f - d)) << m.nom << " \"" << contenu.toPercentEncoding().constData() << '"';
        }
    }
}

// "Nb" is the animals the record stands for on the farm, whatever number of animals it stores.
TEST(ChampsAnimal, LeNombreDAnimauxEstLEffectifRestant) {
    FicheIdentite i{};
    FicheGenea g{};
    FicheSortie s{};
    i.NumIdentification = QStringLiteral("FR1");
    i.CodeSortie = QStringLiteral(" ");
    i.NbAnimaux = QStringLiteral("01");
    EXPECT_EQ(C::depuis(i, g, s).effectif, 1);
    i.CodeSortie = QStringLiteral("V");
    EXPECT_EQ(C::depuis(i, g, s).effectif, 0);
    // A litter of 9 weaned: 4 sold, 2 males and 3 females left.
    i.Bande = 3;
    i.NbAnimaux = QStringLiteral("009");
    i.Effectifs = QStringLiteral("011006005001000001009000000004002003");
    EXPECT_EQ(C::depuis(i, g, s).effectif, 5);
    i.NumIdentification = QStringLiteral("@@@");
    EXPECT_EQ(C::depuis(i, g, s).effectif, 0);
}
}  // namespace
