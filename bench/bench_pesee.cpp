// The weighing sheet at 1,000 and 32,767 animals and growth records: its load (run when it opens and
// after every save or deletion: the lists, the animal's history found among the whole herd's, and the
// chart) and its save near the file's limit, beside the bare read of the growth and identity files
// (read once through one reused buffer).
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "Mesure.h"
#include "growth/BandePesee.h"
#include "growth/Viande.h"
#include "growth/Viande_Pesee.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "ui/Grille.h"

namespace {
// One working folder a size, made once (the saves add to it): the animals, animal 4 under animal 1's
// number, their entries and weighings.
void dossier(int n) {
    Mesure::dossier("pesee", n, [n] {
        Generateur::animaux(n);
        Generateur::numeroRepris(1, 4);
        Generateur::peseesAnimaux(n, QDate(2026, 3, 14));
    });
}

// The register's first row in the strip, the sheet loaded on it.
Viande_Pesee& feuille() {
    Viande& v = Fenetres::get<Viande>();
    v.charger();
    v.Recharge();
    v.bande()->copie(*v.Grid1(), 1, BandePesee::Origine::Registre);
    auto& f = Fenetres::get<Viande_Pesee>();
    f.charger();
    return f;
}

void ViandePesee_Chargement(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Viande_Pesee& f = feuille();
    for (auto _ : etat) f.ChargePesee();
    etat.counters["historique"] = f.Grid1()->Rows() - 1;
    Fenetres::detruireTout();
}
BENCHMARK(ViandePesee_Chargement)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// "Enregistrer": the record appended, the counter written, the sheet loaded again.
void ViandePesee_Enregistrement(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Viande_Pesee& f = feuille();
    for (auto _ : etat) {
        etat.PauseTiming();
        f.TextNb(0)->setText(QStringLiteral("100"));
        f.TextGris0(2)->setText(QStringLiteral("100"));
        etat.ResumeTiming();
        f.Enregistre();
    }
    Fenetres::detruireTout();
}
BENCHMARK(ViandePesee_Enregistrement)->Arg(1000)->Arg(32000)->Iterations(20)->Unit(benchmark::kMillisecond);

// The floor: the growth and identity files read once through one reused buffer of a megabyte.
void ViandePesee_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Viandes::Pesees.fichier, Animaux::Identites.fichier});
}
BENCHMARK(ViandePesee_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
