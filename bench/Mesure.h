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
// Runs the measuring program `ouverture_fenetre MODE SCENARIO [ARGUMENT]` (or the other build of it
// that TRAMIVO_OUVERTURE names in the environment, to compare two versions) in the working folder,
// on X11 where a display is set (else off screen), and waits for its end; not `ok` when it failed or
// printed no time.
Processus lance(const char* mode, const QString& scenario, const QString& argument = {});
double mediane(std::vector<double> v);

// The runs of one measure: each one's time and what the kernel counted of it, as medians.
struct Releves {
    std::vector<double> ms, action, picMo, cpuMs, defauts;
    void ajoute(const Processus& p) {
        ms.push_back(p.ms);
        action.push_back(p.action);
        picMo.push_back(p.picMo);
        cpuMs.push_back(p.cpuMs);
        defauts.push_back(p.defauts);
    }
    // The median time; "pic_Mo", "processus_cpu_ms" and "processus_defauts_pages" set.
    double compte(benchmark::State& etat) const {
        etat.counters["pic_Mo"] = mediane(picMo);
        etat.counters["processus_cpu_ms"] = mediane(cpuMs);
        etat.counters["processus_defauts_pages"] = mediane(defauts);
        return mediane(ms);
    }
};
}  // namespace Mesure
