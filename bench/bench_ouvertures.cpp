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
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Mesure.h"
#include "Ouvertures.h"
#include "store/Chemins.h"

namespace {
struct Resultat {
    bool ok = false;
    double ms = 0, picMo = 0, action = 0, cpuMs = 0, defauts = 0;
    int lignes = -1;
};

// Runs the measuring program in the working folder and reads what it printed and its peak memory.
Resultat lance(const char* mode, const QString& scenario) {
    Resultat r;
    int tube[2];
    if (pipe(tube) != 0) return r;
    const QByteArray dossier = Chemins::dossierTravail().toLocal8Bit();
    const QByteArray nom = scenario.toLocal8Bit();
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Another build of the measuring program may stand in, to compare two versions.
    const QByteArray autre = qgetenv("TRAMIVO_OUVERTURE");
    const char* programme = autre.isEmpty() ? TRAMIVO_OUVERTURE : autre.constData();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        close(tube[1]);
        if (chdir(dossier.constData()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", x11 ? "xcb" : "offscreen", 1);
        execl(programme, programme, mode, nom.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tube[1]);
    std::string sortie;
    char morceau[256];
    for (ssize_t n; (n = read(tube[0], morceau, sizeof morceau)) > 0;) sortie.append(morceau, size_t(n));
    close(tube[0]);
    if (pid < 0) return r;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return r;
    r.picMo = usage.ru_maxrss / 1024.0;
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    r.defauts = double(usage.ru_minflt);
    long picKo = 0;
    if (std::sscanf(sortie.c_str(), "ms=%lf lignes=%d action=%lf pic_ko=%ld", &r.ms, &r.lignes, &r.action, &picKo) < 1) return r;
    // The kernel's peak of a child counts the memory of the process it was forked from: the
    // program's own figure stands when it gives one.
    if (picKo > 0) r.picMo = picKo / 1024.0;
    r.ok = true;
    return r;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Ouverture(benchmark::State& etat, const Ouvertures::Scenario* s) {
    const int taille = int(etat.range(0));
    const QByteArray banc = ("ouverture " + s->dossier).toUtf8();
    Mesure::dossier(banc.constData(), taille, [&] { s->remplit(taille); });
    std::vector<double> lectures, ouvertures, actions, pics, cpus, defauts;
    int lignes = -1;
    for (auto _ : etat) {
        const Resultat l = lance("LECTURE", s->nom), o = lance("OUVERTURE", s->nom);
        if (!l.ok || !o.ok) {
            etat.SkipWithError("the measuring program failed or did not end by itself");
            return;
        }
        lectures.push_back(l.ms);
        ouvertures.push_back(o.ms);
        actions.push_back(o.action);
        pics.push_back(o.picMo);
        cpus.push_back(o.cpuMs);
        defauts.push_back(o.defauts);
        lignes = o.lignes;
        etat.SetIterationTime(o.ms / 1000);
    }
    const double lecture = mediane(lectures), ouverture = mediane(ouvertures);
    etat.counters["lecture_ms"] = lecture;
    etat.counters["ouverture_ms"] = ouverture;
    etat.counters["dont_action_ms"] = mediane(actions);
    etat.counters["rapport"] = lecture > 0 ? ouverture / lecture : 0;
    etat.counters["part_limite"] = ouverture / (3 * lecture + 50);
    etat.counters["pic_Mo"] = mediane(pics);
    etat.counters["processus_cpu_ms"] = mediane(cpus);
    etat.counters["processus_defauts_pages"] = mediane(defauts);
    etat.counters["lignes"] = lignes;
}

const bool enregistres = [] {
    for (const Ouvertures::Scenario& s : Ouvertures::scenarios())
        benchmark::RegisterBenchmark(("Ouverture/" + s.nom).toStdString().c_str(), Ouverture, &s)
            ->Arg(1000)
            ->Arg(32767)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(7);
    return true;
}();
}  // namespace
