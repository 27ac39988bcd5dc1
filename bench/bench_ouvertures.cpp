// The opening of each window as the farmer meets it, at 1,000 and 32,767 records: from the action
// that opens it, in a process started for that measure (memory cold, as after a start-up), to the
// window shown, active, with its grid or list filled and painted (a card: shown and painted);
// beside the bare read of the same files, also in a fresh process. Each run starts the program
// `ouverture_fenetre` (on X11 where a display is set, so run the benchmarks under xvfb-run, else
// off screen), opening and read in turn so that they share whatever load the machine has. The
// counters are medians in milliseconds, the opening over the read ("rapport"), the part until the
// action returned, before the first paint ("dont_action_ms"), the opening over three reads plus
// 50 ms ("part_limite", 1 at the limit aimed at), the peak resident memory of the opening's
// process ("pic_Mo", its own count), and the rows of the grid or list ("lignes", -1 for a card).
// The whole process's processor time and page faults ("processus_cpu_ms",
// "processus_defauts_pages", start-up included) tell two builds apart on a busy machine, where the
// times wander; TRAMIVO_OUVERTURE names another build to compare.
//
// "Tri/…": the first sort or search of a register in such a process, from the pop-up item or the
// search frame's "Chercher" to the register painted again (the register opened and filled, its
// cell double-clicked and the frame filled before, untimed), beside the bare read of the files its
// opening reads; the same counters, its time as "tri_ms" and "lignes" the rows of the grid sorted
// or found.
#include <QString>
#include <benchmark/benchmark.h>
#include <tuple>
#include <vector>

#include "Mesure.h"
#include "Ouvertures.h"
#include "store/Chemins.h"

namespace {
using Mesure::lance;
using Mesure::mediane;

// What is measured: the program's mode and the counter of its time.
struct Genre {
    const char* mode;
    const char* compteur;
};
constexpr Genre Ouvre{"OUVERTURE", "ouverture_ms"}, Trie{"TRI", "tri_ms"};

void Ouverture(benchmark::State& etat, const Ouvertures::Scenario* s, Genre genre) {
    const int taille = int(etat.range(0));
    const QByteArray banc = ("ouverture " + s->dossier).toUtf8();
    Mesure::dossier(banc.constData(), taille, [&] { s->remplit(taille); });
    std::vector<double> lectures;
    Mesure::Releves ouvertures;
    int lignes = -1;
    for (auto _ : etat) {
        const Mesure::Processus l = lance("LECTURE", s->nom), o = lance(genre.mode, s->nom);
        if (!l.ok || !o.ok) {
            etat.SkipWithError("the measuring program failed or did not end by itself");
            return;
        }
        lectures.push_back(l.ms);
        ouvertures.ajoute(o);
        lignes = o.lignes;
        etat.SetIterationTime(o.ms / 1000);
    }
    const double lecture = mediane(lectures), ouverture = ouvertures.compte(etat);
    etat.counters["lecture_ms"] = lecture;
    etat.counters[genre.compteur] = ouverture;
    etat.counters["dont_action_ms"] = mediane(ouvertures.action);
    etat.counters["rapport"] = lecture > 0 ? ouverture / lecture : 0;
    etat.counters["part_limite"] = ouverture / (3 * lecture + 50);
    etat.counters["lignes"] = lignes;
}

const bool enregistres = [] {
    for (const auto& [prefixe, table, genre] : {std::tuple{"Ouverture/", &Ouvertures::scenarios(), Ouvre},
                                                  std::tuple{"Tri/", &Ouvertures::tris(), Trie}})
        for (const Ouvertures::Scenario& s : *table)
            benchmark::RegisterBenchmark((prefixe + s.nom).toStdString().c_str(), Ouverture, &s, genre)
                ->Arg(1000)
                ->Arg(32767)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(7);
    return true;
}();
}  // namespace
