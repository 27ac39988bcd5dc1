// The growth register's herd picker at 1,000 and 32,767 animals with as many weighings: its fill
// (run at every "Elevage"), a search and a sort, each beside the bare read of
// "\Identite\Identites.fic" and "\Production\Viande.fic" (read once each through one reused
// buffer). Each animal's latest weighing comes from one reading of the growth file per operation.
// "ms_1000" is the time per 1,000 animals.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "growth/Viande_ListeTroupeau.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// One working folder a size, made once: n animals and n weighings.
void dossier(int n) {
    Mesure::dossier("viande_troupeau", n, [n] {
        Generateur::animaux(n);
        Generateur::pesees(n, QDate(2026, 3, 14));
    });
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
}

Viande_ListeTroupeau& picker() {
    auto& f = Fenetres::get<Viande_ListeTroupeau>();
    f.charger();
    return f;
}

using Mesure::parMille;

// "Ensemble du Troupeau": the animals present, each with its latest weighing.
void ViandeTroupeau_Remplissage(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = picker();
    for (auto _ : etat) f.RemplitListeTroupeau();
    parMille(etat, n, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(ViandeTroupeau_Remplissage)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A search "Catégorie" = "Truies" over every animal of the file.
void ViandeTroupeau_Recherche(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = picker();
    CritereRecherche critere;
    critere.valeur = QStringLiteral("Truies");
    critere.accepte = [](const QStringList& v) { return !v.isEmpty() && v.first() == u"Truies"; };
    int trouves = 0;
    for (auto _ : etat) trouves = f.troupeau()->cherche(4, critere);
    parMille(etat, n, trouves);
    Fenetres::detruireTout();
}
BENCHMARK(ViandeTroupeau_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A sort of the whole list on the identification.
void ViandeTroupeau_Tri(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = picker();
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.RemplitListeTroupeau();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
        f.troupeau()->trie(1, true);
    }
    parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(ViandeTroupeau_Tri)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: both files read once through one reused buffer of a megabyte.
void ViandeTroupeau_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Viandes::Pesees.fichier});
    parMille(etat, n, n);
}
BENCHMARK(ViandeTroupeau_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
