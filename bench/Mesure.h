#pragma once
// What every benchmark shares: its working folders, made once a size, the time per 1,000 records,
// and the floor each operation is read beside (the bare read of the same files).
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>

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
}  // namespace Mesure
