// The breeding-female list opened at 1,000, 8,000 and 32,767 female cards and as many boar cards:
// `List0` and the fourteen pedigree lists filled, beside the bare read of the two card files (each
// read once through one reused buffer). "ms_1000" is the time per 1,000 cards of each file.
#include <QFile>
#include <cstring>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "store/Chemins.h"
#include "store/FicheReproducteur.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/Fenetre.h"

namespace {
void dossier(int n) {
    Mesure::dossier("reproducteurs", n, [n] {
        Generateur::reproducteurs(Reproducteurs::Femelles, n, QStringLiteral("F"));
        Generateur::reproducteurs(Reproducteurs::Verrats, n, QStringLiteral("V"));
    });
}

using Mesure::parMille;

// The female list window loaded and activated, as opening it does.
void ReproFem_Ouverture(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Fenetre* f = Fenetres::parNom(QStringLiteral("PropAnimReproFem"));
        etat.ResumeTiming();
        f->afficher();
    }
    parMille(etat, int(etat.range(0)));
    Fenetres::detruireTout();
}
BENCHMARK(ReproFem_Ouverture)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void ReproFem_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Reproducteurs::Femelles.fichier, Reproducteurs::Verrats.fichier});
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(ReproFem_LectureBrute)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
