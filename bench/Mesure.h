#pragma once
// What every benchmark shares: its working folders, made once a size, the time per 1,000 records,
// and the floor each operation is read beside (the bare read of the same files).
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>
#include <vector>

class GrilleTroupeau;
struct CritereRecherche;

namespace Mesure {
// Makes the working folder of benchmark `banc` at `taille` records once (a first start, then
// `remplir` with that folder current), and makes it current again dated 14/03/2026.
void dossier(const char* banc, int taille, const std::function<void()>& remplir);
// Sets "ms_1000", the time per 1,000 of `enregistrements`, and "lignes" when given.
void parMille(benchmark::State& etat, int enregistrements, int lignes = -1);
// Times the read of `fichiers` (relative to the working folder), each once through one reused
// buffer of a megabyte, and sets "Mo".
void lectureBrute(benchmark::State& etat, std::initializer_list<QString> fichiers);
// Times a search of `critere` in column `colonne` of the grid that `recharge` fills again (untimed)
// before each run and returns; the rows found by the last run.
int recherche(benchmark::State& etat, const std::function<GrilleTroupeau*()>& recharge, int colonne,
              const CritereRecherche& critere);

// What a run of the measuring program printed ("ms=… lignes=… action=… pic_ko=…", the last three
// optional) and what the kernel counted of it.
struct Processus {
    bool ok = false;
    double ms = 0, picMo = 0, action = 0, cpuMs = 0, defauts = 0;
    int lignes = -1;
};
// Runs `programme MODE SCENARIO [ARGUMENT]` in the working folder, on X11 where a display is set
// (else off screen), and waits for its end; not `ok` when it failed or printed no time.
Processus lance(const char* programme, const char* mode, const QString& scenario, const QString& argument = {});
double mediane(std::vector<double> v);
}  // namespace Mesure
