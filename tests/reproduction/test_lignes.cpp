// What the reproduction register shows of an event and of a female, whatever window shows it: the
// period rule, the cells of each event type with their red dates, a female's latest event, the
// values the searches compare and the filters of both grids.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "reproduction/ReproLu.h"
#include "store/FicheIdentite.h"
#include "support/Banc.h"

namespace {
using namespace RegistreRepro;

// Event 12 of female 3, FR111. Its lot and category differ from those of truie(), so a cell
// showing one or the other tells which record it read. voir and terme default to the empty date
// mask.
FicheRepro evenement(int type, const QString& date, const QString& voir = u"__/__/____"_qs,
                     const QString& terme = u"__/__/____"_qs) {
    FicheRepro e = Repros::vierge();
    e.NumFiche = 12;
    e.NumFicheAnimal = 3;
    e.NumIdentification = u"FR111"_qs;
    e.Lot = u"0002 Verraterie"_qs;
    e.Categorie = u"Cochettes"_qs;
    e.TypeEvenement = int16_t(type);
    e.LibelleEvenement = Repros::Libelle(type);
    e.DateEvenement = date;
    e.DateVoir = voir;
    e.DateTerme = terme;
    // Observation padded with spaces. Column 16 of events and column 11 of females expect "RAS",
    // so the cell text is trimmed.
    e.Observation = u"  RAS  "_qs;
    return e;
}

// Female record 3, matching the event's NumFicheAnimal and identification. Bande 7 shows as "007".
FicheIdentite truie() {
    FicheIdentite a{};
    a.NumFiche = 3;
    a.NumIdentification = u"FR111"_qs;
    a.Bande = 7;
    a.Nom = u"Rosette"_qs;
    a.Lot = u"0001 Maternité"_qs;
    a.Categorie = u"Truies"_qs;
    a.Race = u"Large White"_qs;
    a.DateNaissance = u"01/01/2025"_qs;
    a.Sexe = u"F"_qs;
    a.CodeSortie = u" "_qs;
    return a;
}

// Inseminations go by their "voir" date: 16/04/2024 seen on 17/05/2024 is listed, while one seen
// on 07/05/2024 is not, even with its term 30/07/2024 inside. A weaning from 2022 is listed, and
// both bounds count as inside.
TEST(LignesRepro, PeriodeDesEvenements) {
    // Working date 12/05/2025: the default period is 13/05/2024 to 12/05/2025.
    const QString debut = u"20240513"_qs, fin = u"20250512"_qs;
    // One case: its label for the failure message, the event, and whether it is listed.
    struct Cas {
        const char* nom;
        FicheRepro e;
        bool liste;
    } cas[] = {
        {"insémination vue avant la période", evenement(2, u"07/04/2024"_qs, u"07/05/2024"_qs, u"30/07/2024"_qs), false},
        {"insémination vue dans la période", evenement(2, u"16/04/2024"_qs, u"17/05/2024"_qs, u"08/08/2024"_qs), true},
        {"terme avant le début", evenement(6, u"01/01/2024"_qs, u"__/__/____"_qs, u"01/05/2024"_qs), false},
        {"sevrage d'il y a trois ans", evenement(8, u"10/05/2022"_qs), true},
        {"sevrage après la fin", evenement(8, u"13/05/2025"_qs), false},
        {"chaleurs le jour du début", evenement(1, u"13/05/2024"_qs, u"13/05/2024"_qs), true},
        {"mise bas le jour de la fin", evenement(9, u"12/05/2025"_qs), true},
    };
    for (const Cas& c : cas) EXPECT_EQ(DansPeriode(c.e, debut, fin), c.liste) << c.nom;
    // Keys are yyyymmdd so they compare as strings. The empty mask gives eight underscores, and
    // '_' sorts after every digit.
    EXPECT_EQ(ClePeriode(u"05/03/2023"_qs), u"20230305"_qs);
    EXPECT_EQ(ClePeriode(u"__/__/____"_qs), u"________"_qs);
}

// Each type fills its own columns from 7 to 15. For a type 2 event, the voir date goes in 8, the
// event date in 9 and the term in 14, with 8 and 14 red.
TEST(LignesRepro, CellulesDeChaqueType) {
    const FicheIdentite a = truie();
    const QString d = u"10/01/2026"_qs, v = u"09/02/2026"_qs, t = u"04/05/2026"_qs;
    // Columns 7 to 15 of each type, after a reload: texts, then the red ones.
    struct Cas {
        int type;
        QString terme;
        std::map<int, QString> textes;
        std::set<int> rouges;
    } cas[] = {
        {1, u"__/__/____"_qs, {{7, d}, {8, v}}, {8}},
        {2, t, {{8, v}, {9, d}, {14, t}}, {8, 14}},
        {3, u"__/__/____"_qs, {{8, v}, {9, d}}, {8}},
        {5, u"__/__/____"_qs, {{7, d}, {8, v}}, {8}},
        {6, u"__/__/____"_qs, {{8, QString()}, {11, d}, {14, u"__/__/____"_qs}}, {14}},
        {7, u"__/__/____"_qs, {{12, d}}, {}},
        {8, u"__/__/____"_qs, {{13, d}}, {}},
        {9, u"__/__/____"_qs, {{14, d}}, {}},
        {10, u"__/__/____"_qs, {{15, d}}, {}},
    };
    for (const Cas& c : cas) {
        // Only types up to 5 get a voir date.
        const FicheRepro e = evenement(c.type, d, c.type <= 5 ? v : u"__/__/____"_qs, c.terme);
        for (int col = 7; col <= 15; ++col) {
            const auto i = c.textes.find(col);
            // A column absent from textes must give an empty QString.
            EXPECT_EQ(TexteEvenement(e, a, col, ModeEvenement::Recharge), i == c.textes.end() ? QString() : i->second)
                << "type " << c.type << " colonne " << col;
            // A column is expected red exactly when it is in rouges.
            EXPECT_EQ(RougeEvenement(e, col, ModeEvenement::Recharge), c.rouges.count(col) == 1)
                << "type " << c.type << " colonne " << col;
        }
    }
    // A pregnancy check's term shows only after a reload.
    const FicheRepro g = evenement(6, d, u"__/__/____"_qs, t);
    // The same type 6 event outside a reload shows no term and no red.
    EXPECT_EQ(TexteEvenement(g, a, 14, ModeEvenement::Autre), QString());
    EXPECT_FALSE(RougeEvenement(g, 14, ModeEvenement::Autre));

    // NumFicheMedic 4 makes column 17 read "Oui", while column 18 reads "Non" for this record.
    FicheRepro e = evenement(2, d, v, t);
    e.NumFicheMedic = 4;
    // Columns 0 to 6 take the event's numbers, the female's identity, padded bande and name, and
    // the event's own lot and category.
    const QString attendus[] = {u"12"_qs, u"3"_qs, u"FR111"_qs, u"007"_qs, u"Rosette"_qs, u"0002 Verraterie"_qs, u"Cochettes"_qs};
    for (int col = 0; col <= 6; ++col) EXPECT_EQ(TexteEvenement(e, a, col, ModeEvenement::Recharge), attendus[col]) << col;
    EXPECT_EQ(TexteEvenement(e, a, 10, ModeEvenement::Recharge), QString());
    EXPECT_EQ(TexteEvenement(e, a, 16, ModeEvenement::Recharge), u"RAS"_qs);
    EXPECT_EQ(TexteEvenement(e, a, 17, ModeEvenement::Recharge), u"Oui"_qs);
    EXPECT_EQ(TexteEvenement(e, a, 18, ModeEvenement::Recharge), u"Non"_qs);
}

// Values span zero, negatives, four digits and both int16_t limits, for example -5 giving "-5" and
// "-005".
TEST(LignesRepro, NombresDesCellules) {
    // Record numbers as they are, the group on three digits at least, the sign before the zeros.
    struct Cas {
        int valeur;
        QString nombre, bande;
    } cas[] = {
        {0, u"0"_qs, u"000"_qs},         {7, u"7"_qs, u"007"_qs},          {-5, u"-5"_qs, u"-005"_qs},
        {123, u"123"_qs, u"123"_qs},     {1234, u"1234"_qs, u"1234"_qs},   {32767, u"32767"_qs, u"32767"_qs},
        {-32768, u"-32768"_qs, u"-32768"_qs},
    };
    for (const Cas& c : cas) {
        FicheIdentite a = truie();
        // One value feeds every number cell, so each expectation can use the same case.
        a.Bande = int16_t(c.valeur);
        FicheRepro e = evenement(8, u"03/03/2026"_qs);
        e.NumFiche = int16_t(c.valeur);
        e.NumFicheAnimal = int16_t(c.valeur);
        e.RangPortee = int16_t(c.valeur);
        EXPECT_EQ(TexteEvenement(e, a, 0, ModeEvenement::Recharge), c.nombre) << c.valeur;
        EXPECT_EQ(TexteEvenement(e, a, 1, ModeEvenement::Recharge), c.nombre) << c.valeur;
        EXPECT_EQ(TexteEvenement(e, a, 3, ModeEvenement::Recharge), c.bande) << c.valeur;
        // Female column 3 pads the bande as event column 3 does, and female column 8 shows the
        // litter rank unpadded.
        EXPECT_EQ(TexteFemelle(a, &e, 3, u"16/03/2026"_qs), c.bande) << c.valeur;
        EXPECT_EQ(TexteFemelle(a, &e, 8, u"16/03/2026"_qs), c.nombre) << c.valeur;
    }
}

// Working date 16/03/2026 against birth 01/01/2025 gives "14 mois". Lot and category come from the
// female, unlike in the event grid.
TEST(LignesRepro, FemelleEtSonDernierEvenement) {
    const FicheIdentite a = truie();
    FicheRepro e = evenement(8, u"03/03/2026"_qs);
    e.RangPortee = 4;
    e.NumFicheOrdo = 2;
    const QString date = u"16/03/2026"_qs;
    const QString avec[] = {u"3"_qs, QString(), u"FR111"_qs, u"007"_qs, u"Rosette"_qs, u"0001 Maternité"_qs, u"Truies"_qs,
                            u"14 mois"_qs, u"4"_qs, u"03/03/2026"_qs, u"Sevrage"_qs, u"RAS"_qs, u"Non"_qs, u"Oui"_qs,
                            QString(), QString(), u"Large White"_qs};
    // Without an event, columns 8 to 13 are empty and every other column stays the same.
    for (int c = 0; c < ColonnesFemelles; ++c) {
        EXPECT_EQ(TexteFemelle(a, &e, c, date), avec[c]) << c;
        EXPECT_EQ(TexteFemelle(a, nullptr, c, date), c >= 8 && c <= 13 ? QString() : avec[c]) << c;
    }
    // Column 9 compares the latest event's date, and gives nothing when there is none.
    EXPECT_EQ(ValeursFemelle(a, &e, 9), QStringList{u"03/03/2026"_qs});
    EXPECT_TRUE(ValeursFemelle(a, nullptr, 9).isEmpty());
    EXPECT_EQ(ValeursFemelle(a, &e, 5), QStringList{u"0001 Maternité"_qs});
}

// Column 14 of a type 9 event compares its term when filled, otherwise the event date. A type 2
// event compares nothing there.
TEST(LignesRepro, ValeursCompareesParColonne) {
    const FicheIdentite a = truie();
    // Date columns keep only their types; "Voir le" every type; "Mise bas" the term when filled.
    EXPECT_EQ(ValeursEvenement(evenement(5, u"01/02/2026"_qs), a, 7), QStringList{u"01/02/2026"_qs});
    EXPECT_TRUE(ValeursEvenement(evenement(2, u"01/02/2026"_qs), a, 7).isEmpty());
    EXPECT_EQ(ValeursEvenement(evenement(8, u"01/02/2026"_qs), a, 8), QStringList{u"__/__/____"_qs});
    EXPECT_EQ(ValeursEvenement(evenement(9, u"01/02/2026"_qs, u"__/__/____"_qs, u"03/02/2026"_qs), a, 14),
              QStringList{u"03/02/2026"_qs});
    EXPECT_EQ(ValeursEvenement(evenement(9, u"01/02/2026"_qs), a, 14), QStringList{u"01/02/2026"_qs});
    EXPECT_TRUE(ValeursEvenement(evenement(2, u"01/02/2026"_qs, u"__/__/____"_qs, u"03/02/2026"_qs), a, 14).isEmpty());
    // Lot and category of the event as recorded; identity of the female.
    EXPECT_EQ(ValeursEvenement(evenement(1, u"01/02/2026"_qs), a, 5), QStringList{u"0002 Verraterie"_qs});
    // The compared bande is unpadded, "7" rather than the "007" shown.
    EXPECT_EQ(ValeursEvenement(evenement(1, u"01/02/2026"_qs), a, 3), QStringList{u"7"_qs});
    EXPECT_EQ(ValeursEvenement(evenement(1, u"01/02/2026"_qs), a, 4), QStringList{u"Rosette"_qs});
}

}  // namespace
