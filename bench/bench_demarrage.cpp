// The start-up of the program, from the process start to its main window shown, active and
// painted, beside a bare Qt window started the same way in the same run: on a folder holding
// 32,767 reminders and a year of day notes, and on a folder whose planner is empty.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Generateur.h"

namespace {
constexpr int Annee = 2026;

struct Dossiers {
    QTemporaryDir plein, vide;
    Dossiers() {
        Generateur::dossierInitialise(plein.path());
        Generateur::rappels(32767, Annee);
        Generateur::notes(365, Annee);
        Generateur::dossierInitialise(vide.path());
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
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programme, {});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void Demarrage(benchmark::State& etat, const char* programme, bool plein) {
    const QString dossier = plein ? dossiers().plein.path() : dossiers().vide.path();
    for (auto _ : etat)
        if (!lance(QString::fromLocal8Bit(programme), dossier)) {
            etat.SkipWithError("the program did not start or did not end by itself");
            break;
        }
}
BENCHMARK_CAPTURE(Demarrage, FenetreQtNue, TRAMIVO_FENETRE_NUE, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_CAPTURE(Demarrage, Programme_32767_rappels_365_notes, TRAMIVO_PROGRAMME, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(Demarrage, Programme_planning_vide, TRAMIVO_PROGRAMME, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
}  // namespace
