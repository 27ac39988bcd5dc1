// The working state that windows hand to one another.
#include <gtest/gtest.h>

#include "store/Module1.h"

namespace {

// Assigning text to DateChoisie keeps exactly ten characters: "01/03/2005xy" loses its last two,
// "1/3/205" gains three blanks, and "" becomes ten blanks.
TEST(Module1, TexteDeDixCaracteres) {
    // Module1 is one shared object, so reset it first to keep values left by other tests out of
    // these checks.
    reinitialiseModule1();
    const std::pair<const char*, const char*> cas[] = {
        {"01/03/2005xy", "01/03/2005"}, {"1/3/205", "1/3/205   "}, {"01/03/2005", "01/03/2005"}, {"", "          "}};
    for (const auto& [valeur, attendu] : cas) {
        Module1.DateChoisie = QString::fromUtf8(valeur);
        EXPECT_EQ(Module1.DateChoisie.texte(), QString::fromUtf8(attendu)) << valeur;
    }
    Module1.DateJour = u"14/03/2026 10:00"_qs;
    // Read through the QString conversion, DateJour also keeps only the first ten characters, so
    // the time is dropped.
    EXPECT_EQ(static_cast<const QString&>(Module1.DateJour), u"14/03/2026"_qs);
}

TEST(Module1, ValeursDeDepart) {
    Module1.DateJour = u"14/03/2026"_qs;
    Module1.ListeAppelee = u"PropAnim"_qs;
    Module1.NumFicheAnimal = 12;
    Module1.SuiteIntervention = -1;
    Module1.OptionTroupeau = 2;
    // The reset runs after non-default values are written, so the checks below show it clears
    // them.
    reinitialiseModule1();

    const EtatTravail& m = Module1;
    // After a reset both date texts read as empty, not as the ten blanks that assigning "" gives.
    for (const QString* t : {&m.DateJour.texte(), &m.DateChoisie.texte(), &m.SuffixeTitre, &m.ListeAppelee,
                             &m.NumIdentCourant, &m.CleAnimal, &m.LotChoisi, &m.SiteBatimentAnimal, &m.CourAnimalIdent,
                             &m.CourAnimalBande, &m.CourAnimalNom, &m.CourAnimalComplement})
        EXPECT_TRUE(t->isEmpty());
    for (int16_t n : {m.IndexDateCalendrier, m.NumFicheAnimal, m.BandeAnimal, m.NumFicheLot, m.NumFicheMedic,
                      m.NumFicheOrdonnance, m.NumFicheRepro, m.NumFichePortee, m.ListeLotOuverte, m.ListeLot0Ouverte,
                      m.SuiteIntervention, m.OptionTroupeau, m.OptionSortis})
        EXPECT_EQ(n, 0);
}

}  // namespace
