// The health register and its herd picker at 1,000 and 32,767 acts: the register's reload (run at
// every activation) over a range that holds every act, a sort and a search of it, the health log's
// "Consulter" over as many stored lines, and the picker's fill at as many animals, each animal with
// its latest act from one reading of the act file; each beside the bare read of the same files
// (read once each through one reused buffer). "ms_1000" is the time per 1,000 records.
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "Mesure.h"
#include "health/Sanitaire.h"
#include "health/Sanitaire_Carnet.h"
#include "health/Sanitaire_ListeTroupeau.h"
#include "store/FicheOrdonnance.h"
#include "ui/GrilleTroupeau.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/Module1.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"

namespace {
// One working folder a size, made once: n animals, n acts and n stored lines.
void dossier(int n) {
    Mesure::dossier("registre_sanitaire", n, [n] {
        Generateur::animaux(n);
        Generateur::actes(n);
        Generateur::ordonnances(n);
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

// A sort of the year's acts on the date (ascending) and on the identification.
void Sanitaire_Tri(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = Fenetres::get<Sanitaire>();
    f.charger();
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"))->setText(QStringLiteral("01/01/2025"));
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
        f.troupeau()->trie(int(etat.range(1)), true);
    }
    parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Sanitaire_Tri)->ArgsProduct({{1000, 32767}, {2, 6}})->Unit(benchmark::kMillisecond);

// A search of the objects "Pneumonie" and "Diarrhée" over the year's acts.
void Sanitaire_Recherche(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = Fenetres::get<Sanitaire>();
    f.charger();
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"))->setText(QStringLiteral("01/01/2025"));
    CritereRecherche critere;
    critere.valeur = QStringLiteral("Pneumonie");
    critere.accepte = [](const QStringList& v) { return !v.isEmpty() && (v.first() == u"Pneumonie" || v.first() == u"Diarrhée"); };
    const int trouves = Mesure::recherche(
        etat,
        [&] {
            f.Recharge();
            return f.troupeau();
        },
        7, critere);
    parMille(etat, n, trouves);
    Fenetres::detruireTout();
}
BENCHMARK(Sanitaire_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The health log's "Consulter" over the year: every act with its folded lines.
void Carnet_Consulter(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    auto& f = Fenetres::get<Sanitaire_Carnet>();
    f.charger();
    f.MaskEdBoxDate(0)->setText(QStringLiteral("01/01/2025"));
    for (auto _ : etat) f.Command0_Click();
    parMille(etat, n, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(Carnet_Consulter)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Carnet_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Medic::Actes.fichier, Ordonnances::Stockees.fichier});
    parMille(etat, n, n);
}
BENCHMARK(Carnet_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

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
