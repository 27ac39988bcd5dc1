// The growth register at 1,000 and 32,767 weighings: its fill (run at every activation, each time
// the farmer comes back from the weighing sheet), a search and a sort, each beside the bare read of
// "\Production\Viande.fic" (read once through one reused buffer). "ms_1000" is the time per 1,000
// records.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "growth/Viande.h"
#include "store/Chemins.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// One working folder a size, made once.
void dossier(int pesees) {
    Mesure::dossier("viande", pesees, [pesees] { Generateur::pesees(pesees, QDate(2026, 3, 14)); });
}

Viande& registre() {
    Viande& f = Fenetres::get<Viande>();
    f.charger();
    return f;
}

using Mesure::parMille;

// The load of the register: every record read, the weighings of the year listed.
void Viande_Remplissage(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Viande& f = registre();
    for (auto _ : etat) f.Recharge();
    parMille(etat, n, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(Viande_Remplissage)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A search "Catégorie" = "Truies" over the whole register (a quarter of it matches).
void Viande_Recherche(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Viande& f = registre();
    CritereRecherche critere;
    critere.valeur = QStringLiteral("Truies");
    critere.accepte = [](const QStringList& v) { return !v.isEmpty() && v.first() == u"Truies"; };
    const int trouves = Mesure::recherche(
        etat,
        [&] {
            f.Recharge();
            return f.troupeau();
        },
        4, critere);
    parMille(etat, n, trouves);
    Fenetres::detruireTout();
}
BENCHMARK(Viande_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A sort of the whole register on the weight deviation (numbers) and on the date.
void Viande_Tri(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Viande& f = registre();
    const int colonne = int(etat.range(1));
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
        f.troupeau()->trie(colonne, true);
    }
    parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Viande_Tri)->ArgsProduct({{1000, 32767}, {11, 5}})->Unit(benchmark::kMillisecond);

// The floor: the growth file read once through one reused buffer of a megabyte.
void Viande_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Viandes::Pesees.fichier});
    parMille(etat, n, n);
}
BENCHMARK(Viande_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
