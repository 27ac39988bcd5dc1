// The health register and its herd picker at 1,000 and 32,767 acts: the register's reload (run at
// every activation) over a range that holds every act, and the picker's fill at as many animals,
// each animal with its latest act from one reading of the act file; each beside the bare read of
// the same files (read once each through one reused buffer). "ms_1000" is the time per 1,000
// records.
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "Mesure.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/Module1.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace {
// One working folder a size, made once: n animals and n acts.
void dossier(int n) {
    Mesure::dossier("registre_sanitaire", n, [n] {
        Generateur::animaux(n);
        Generateur::actes(n);
    });
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
}

using Mesure::parMille;

// `Recharge`: every live act of the year, newest first.
void Sanitaire_Recharge(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = Fenetres::get<Sanitaire>();
    f.charger();
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"))->setText(QStringLiteral("01/01/2025"));
    for (auto _ : etat) f.Recharge();
    parMille(etat, n, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(Sanitaire_Recharge)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Sanitaire_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Medic::Actes.fichier});
    parMille(etat, n, n);
}
BENCHMARK(Sanitaire_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The picker's fill ("Elevage", "Ensemble"): the animals present, each with its latest act.
void SanitaireTroupeau_Remplissage(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = Fenetres::get<Sanitaire_ListeTroupeau>();
    f.charger();
    for (auto _ : etat) f.RemplitListeTroupeau();
    parMille(etat, n, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(SanitaireTroupeau_Remplissage)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void SanitaireTroupeau_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Medic::Actes.fichier});
    parMille(etat, n, n);
}
BENCHMARK(SanitaireTroupeau_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
