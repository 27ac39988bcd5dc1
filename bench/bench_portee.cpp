// The litter record at 1,000 and 32,767 litter events and reminders (and as many animals and
// lots): its opening, which lists the litter's events and its plan, and the load of its weighing
// sheet, which reads the litter's head count on the weighing date from its events, beside the bare
// read of the same files (each read once through one reused buffer). One event and one reminder in
// a hundred are the litter's, spread over the files.
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "Mesure.h"
#include "growth/Ident_Pesee.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/Chemins.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FichePortee.h"
#include "store/Module1.h"
#include "ui/Grille.h"

namespace {
// The litter the record opens on: animal 3 of the generator.
constexpr int LaPortee = 3;

void dossier(int taille) {
    Mesure::dossier("portee", taille, [taille] { Generateur::portee(taille, LaPortee); });
}

void Portee_Ouverture(benchmark::State& etat) {
    const int taille = int(etat.range(0));
    dossier(taille);
    Module1.NumFicheAnimal = LaPortee;
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        etat.ResumeTiming();
        auto& f = Fenetres::get<Repro_Entrees_Cons>();
        f.charger();
        etat.PauseTiming();
        lignes = f.Grid1()->Rows() + f.Grid2()->Rows();
        etat.ResumeTiming();
    }
    Mesure::parMille(etat, taille, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Portee_Ouverture)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The litter weighing sheet on the litter shown by its record: its load, run when it opens and
// after each save or deletion (the head count on the weighing date, the lists, history and chart).
void PeseePortee_Chargement(benchmark::State& etat) {
    const int taille = int(etat.range(0));
    dossier(taille);
    Module1.NumFicheAnimal = LaPortee;
    Module1.DateJour = QStringLiteral("14/03/2026");
    Fenetres::detruireTout();
    Fenetres::get<Repro_Entrees_Cons>().charger();
    auto& f = Fenetres::get<Ident_Pesee>();
    f.charger();
    for (auto _ : etat) f.ChargePesee();
    etat.counters["effectif"] = f.NombreAnimaux();
    Fenetres::detruireTout();
}
BENCHMARK(PeseePortee_Chargement)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the identity, pedigree, litter event, reminder and lot files, each read once.
void Portee_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Genea, Portees::Fichier.fichier, Agendas::Rappels.fichier,
                                Lots::Fichier.fichier});
}
BENCHMARK(Portee_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
