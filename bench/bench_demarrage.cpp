// The start-up of the program, from the process start to its main window shown, active and
// painted, beside a bare Qt window that draws a label, started the same way in the same run: on a
// folder holding 32,767 reminders and a year of day notes, and on a folder whose planner is empty.
// Both start on X11 where a display is set (run the benchmarks under xvfb-run), else off screen.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <vector>

#include "Generateur.h"

namespace {
constexpr int Annee = 2026;

struct Dossiers {
    QTemporaryDir plein, vide;
    Dossiers() {
        // TRAMIVO_GARDE keeps the folders (named on the error stream), to profile a start-up on them.
        if (qEnvironmentVariableIsSet("TRAMIVO_GARDE")) {
            plein.setAutoRemove(false);
            vide.setAutoRemove(false);
            std::fprintf(stderr, "demarrage: %s %s\n", qPrintable(plein.path()), qPrintable(vide.path()));
        }
        Generateur::dossierInitialise(plein.path());
        Generateur::rappels(32767, Annee);
        Generateur::notes(365, Annee);
        Generateur::dossierInitialise(vide.path());
        // On the disk before any measure, as a farm's files are.
        ::sync();
    }
};
Dossiers& dossiers() {
    static Dossiers d;
    return d;
}

// Runs a program in a folder; it ends by itself once its window is shown, active and painted.
bool lance(const QString& programme, const QString& dossier) {
    QProcess p;
    p.setWorkingDirectory(dossier);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRAMIVO_MESURE_DEMARRAGE"), QStringLiteral("1"));
    if (!env.value(QStringLiteral("DISPLAY")).isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programme, {});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The three start-ups in turn at each iteration, so that they share whatever load the machine
// has; the counters are the medians in milliseconds and the program's over the bare window's.
void Demarrage(benchmark::State& etat) {
    const struct {
        const char* programme;
        QString dossier;
    } departs[] = {{TRAMIVO_FENETRE_NUE, dossiers().vide.path()},
                   {TRAMIVO_PROGRAMME, dossiers().plein.path()},
                   {TRAMIVO_PROGRAMME, dossiers().vide.path()}};
    std::vector<double> durees[3];
    for (auto _ : etat) {
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer chrono;
            chrono.start();
            if (!lance(QString::fromLocal8Bit(departs[i].programme), departs[i].dossier)) {
                etat.SkipWithError("the program did not start or did not end by itself");
                return;
            }
            durees[i].push_back(chrono.nsecsElapsed() / 1e6);
        }
    }
    const double nue = mediane(durees[0]), plein = mediane(durees[1]), vide = mediane(durees[2]);
    etat.counters["fenetre_nue_ms"] = nue;
    etat.counters["rappels_32767_notes_365_ms"] = plein;
    etat.counters["planning_vide_ms"] = vide;
    etat.counters["rapport_plein"] = plein / nue;
    etat.counters["rapport_vide"] = vide / nue;
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);
}  // namespace
