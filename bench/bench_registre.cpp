// The identification register at 1,000 animals and at the file limit of 32,767: its reload, a
// search and a sort, each beside the bare read of the same animal files.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "Generateur.h"
#include "identification/Identification.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// One working folder a herd size, made once.
void dossier(int animaux) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> dossiers;
    auto& d = dossiers[animaux];
    if (!d) {
        d = std::make_unique<QTemporaryDir>();
        Generateur::dossierInitialise(d->path());
        Generateur::animaux(animaux);
    }
    Chemins::fixeDossierTravail(d->path());
    Module1.DateJour = QStringLiteral("14/03/2026");
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
}

Identification& registre() {
    Identification& f = Fenetres::get<Identification>();
    f.charger();
    return f;
}

void Registre_Recharge(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    for (auto _ : etat) f.Recharge();
    etat.counters["lignes"] = f.Grid1()->Rows() - 1;
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Recharge)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A search on the breed over the whole listed herd (a quarter of it matches).
void Registre_Recherche(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    CritereRecherche critere;
    critere.valeur = QStringLiteral("44 Piétrain");
    critere.accepte = [](const QStringList& v) { return v.contains(QStringLiteral("44 Piétrain")); };
    int trouves = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge();
        etat.ResumeTiming();
        trouves = f.troupeau()->cherche(5, critere);
    }
    etat.counters["trouves"] = trouves;
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A sort of the whole listed herd, on a text column and on a date column.
void Registre_Tri(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    const int colonne = int(etat.range(1));
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge();
        etat.ResumeTiming();
        f.troupeau()->trie(colonne, true);
    }
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Tri)->Args({1000, 5})->Args({32767, 5})->Args({1000, 23})->Args({32767, 23})->Unit(benchmark::kMillisecond);

// The floor: the three animal files read whole.
void Registre_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    for (auto _ : etat) {
        AnimauxLus lus = AnimauxLus::lit();
        benchmark::DoNotOptimize(lus.nombre());
    }
}
BENCHMARK(Registre_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
