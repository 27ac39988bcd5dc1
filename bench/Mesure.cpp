/*
 * Builds each benchmark's data folder once per process and makes it current again on every call,
 * then turns timings into Google Benchmark counters. A search run reloads its grid with the timer
 * paused, so only the search itself is timed. `lance` forks the measuring program with its
 * standard output on a pipe, reads that output to the end, reaps the child with wait4 to get its
 * resource use, then parses the printed line. `mediane` summarises repeated runs.
 */
#include "Mesure.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Generateur.h"
#include "Ouvertures.h"
#include "store/Chemins.h"
#include "store/Module1.h"
#include "ui/GrilleTroupeau.h"

namespace Mesure {
void dossier(const char* banc, int taille, const std::function<void()>& remplir) {
    // The map keeps every QTemporaryDir alive for the whole process, so each (bench, size) pair is
    // generated only on its first call; the folders are removed at exit unless auto-removal was
    // turned off.
    static std::map<std::pair<QString, int>, std::unique_ptr<QTemporaryDir>> dossiers;
    auto& d = dossiers[{QString::fromLatin1(banc), taille}];
    if (!d) {
        d = std::make_unique<QTemporaryDir>();
        // TRAMIVO_GARDE keeps the folders (named on the error stream), to profile a window on them.
        if (qEnvironmentVariableIsSet("TRAMIVO_GARDE")) {
            d->setAutoRemove(false);
            std::fprintf(stderr, "%s %d: %s\n", banc, taille, qPrintable(d->path()));
        }
        Generateur::dossierInitialise(d->path());
        remplir();
        // On the disk before any measure, as a farm's files are: their write-back does not run
        // during the measures.
        ::sync();
    }
    Chemins::fixeDossierTravail(d->path());
    Module1.DateJour = QStringLiteral("14/03/2026");
}

void parMille(benchmark::State& etat, int enregistrements, int lignes) {
    // The rate flag divides the value by the time per iteration, and kInvert turns that into time
    // per thousand records: 50,000 records in 0.1 s gives 0.1 / 50 = 2 ms.
    etat.counters["ms_1000"] = benchmark::Counter(
        enregistrements / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (lignes >= 0) etat.counters["lignes"] = lignes;
}

void lectureBrute(benchmark::State& etat, std::initializer_list<QString> fichiers) {
    std::vector<char> tampon(1 << 20);
    const QStringList liste(fichiers);
    qint64 total = 0;
    for (auto _ : etat) {
        total = Ouvertures::litBrut(liste, tampon);
        benchmark::DoNotOptimize(total);
    }
    // Every iteration reads the same files, so the last total stands for all of them.
    etat.counters["Mo"] = double(total) / (1 << 20);
}

int recherche(benchmark::State& etat, const std::function<GrilleTroupeau*()>& recharge, int colonne,
              const CritereRecherche& critere) {
    int trouves = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        GrilleTroupeau* grille = recharge();
        etat.ResumeTiming();
        trouves = grille->cherche(colonne, critere);
    }
    return trouves;
}

Processus lance(const char* mode, const QString& scenario, const QString& argument) {
    const QByteArray autre = qgetenv("TRAMIVO_OUVERTURE");
    const char* programme = autre.isEmpty() ? TRAMIVO_OUVERTURE : autre.constData();
    Processus r;
    int tube[2];
    // A failed pipe leaves `ok` false.
    if (pipe(tube) != 0) return r;
    const QByteArray dossier = Chemins::dossierTravail().toLocal8Bit();
    const QByteArray nom = scenario.toLocal8Bit(), arg = argument.toLocal8Bit();
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const pid_t pid = fork();
    if (pid == 0) {
        // Both pipe ends are closed once stdout holds the write end, so the parent's read reaches
        // end of file when the child's output closes.
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        close(tube[1]);
        // _exit skips the static destructors copied from the parent, which would otherwise remove
        // the cached temporary folders.
        if (chdir(dossier.constData()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", x11 ? "xcb" : "offscreen", 1);
        if (arg.isEmpty()) execl(programme, programme, mode, nom.constData(), static_cast<char*>(nullptr));
        else execl(programme, programme, mode, nom.constData(), arg.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without this close the parent itself would hold the write end, and the read loop would never
    // end.
    close(tube[1]);
    std::string sortie;
    char morceau[256];
    for (ssize_t n; (n = read(tube[0], morceau, sizeof morceau)) > 0;) sortie.append(morceau, size_t(n));
    close(tube[0]);
    // If fork failed, the write end is already closed, so the read above returned at once.
    if (pid < 0) return r;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::fprintf(stderr, "%s %s: %s %d\n", mode, nom.constData(), WIFEXITED(statut) ? "code" : "signal",
                     WIFEXITED(statut) ? WEXITSTATUS(statut) : WTERMSIG(statut));
        return r;
    }
    r.picMo = usage.ru_maxrss / 1024.0;
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    r.defauts = double(usage.ru_minflt);
    long picKo = 0;
    // Fields missing from the line keep their defaults: LECTURE prints "octets=" after the time,
    // so lignes stays -1 and picKo stays 0.
    if (std::sscanf(sortie.c_str(), "ms=%lf lignes=%d action=%lf pic_ko=%ld", &r.ms, &r.lignes, &r.action, &picKo) < 1) return r;
    // The kernel's peak of a child counts the memory of the process it was forked from: the
    // program's own figure stands when it gives one.
    if (picKo > 0) r.picMo = picKo / 1024.0;
    r.ok = true;
    return r;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For an even count this takes the upper middle value: {1,2,3,4} gives 3.
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace Mesure
