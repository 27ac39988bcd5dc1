// The reproduction register at 1,000 and 32,767 events (over as many animals, a third of them
// sows): its fill, a search and a sort of the females on "Dern. Even." and of the events on
// "I-S-T", each beside the bare read of the same files (each read once through one reused buffer).
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "reproduction/Repro.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// One working folder a size: that many animals and that many events, made once.
void dossier(int n) {
    Mesure::dossier("repro", n, [n] {
        Generateur::animaux(n);
        Generateur::evenements(n);
    });
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
}

Repro& registre() {
    Repro& f = Fenetres::get<Repro>();
    f.charger();
    return f;
}

void lignes(benchmark::State& etat, Repro& f) {
    etat.counters["evenements"] = f.Grid1()->Rows() - 1;
    etat.counters["femelles"] = f.Grid2()->Rows() - 1;
}

// Both grids filled, as a reload does.
void Repro_Recharge(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    Repro& f = registre();
    for (auto _ : etat) f.Recharge(false);
    lignes(etat, f);
    Fenetres::detruireTout();
}
BENCHMARK(Repro_Recharge)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A date search over every listed row: the females on their latest event's date (grid 1), the
// events on "I-S-T" (grid 0), the second half of the year.
void Repro_Recherche(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Repro& f = registre();
    const int grille = int(etat.range(1)), colonne = 9;
    CritereRecherche critere;
    critere.accepte = [](const QStringList& v) {
        if (v.isEmpty()) return false;
        const QString cle = CleDate(v.first());
        return !cle.isEmpty() && QStringLiteral("20250915") <= cle && cle <= QStringLiteral("20260314");
    };
    const int trouves = Mesure::recherche(
        etat,
        [&] {
            f.Recharge(false);
            return f.troupeau(grille);
        },
        colonne, critere);
    etat.counters["trouves"] = trouves;
    Fenetres::detruireTout();
}
BENCHMARK(Repro_Recherche)->ArgsProduct({{1000, 32767}, {1, 0}})->Unit(benchmark::kMillisecond);

// A sort of every listed row on the same date columns.
void Repro_Tri(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Repro& f = registre();
    const int grille = int(etat.range(1));
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge(false);
        etat.ResumeTiming();
        f.troupeau(grille)->trie(9, true);
    }
    lignes(etat, f);
    Fenetres::detruireTout();
}
BENCHMARK(Repro_Tri)->ArgsProduct({{1000, 32767}, {1, 0}})->Unit(benchmark::kMillisecond);

// The floor: the event and identity files, each read once through one reused buffer of a megabyte.
void Repro_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Repros::Fichier.fichier, Animaux::Identites.fichier});
}
BENCHMARK(Repro_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
