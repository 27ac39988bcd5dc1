// The planner's refresh at the file limit of reminders and a year of day notes, beside the bare
// cost of reading the same files.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "app/Agenda.h"
#include "platform/Horloge.h"
#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "store/FicheAgenda.h"
#include "store/Fichiers.h"

namespace {
constexpr int Annee = 2026;

QTemporaryDir& dossier() {
    static QTemporaryDir d;
    static bool pret = false;
    if (!pret) {
        Generateur::dossierInitialise(d.path());
        Generateur::rappels(32767, Annee);
        Generateur::notes(365, Annee);
        pret = true;
    }
    Chemins::fixeDossierTravail(d.path());
    return d;
}

void Planning_Recharge(benchmark::State& etat) {
    dossier();
    Horloge::fixe(QDateTime(QDate(Annee, 6, 15), QTime(9, 0)));
    Agenda& a = Fenetres::get<Agenda>();
    a.charger();
    for (auto _ : etat) a.Recharge();
    Fenetres::detruireTout();
}
BENCHMARK(Planning_Recharge)->Unit(benchmark::kMillisecond);

// The floor: the reminders read through the store and every note file read and decoded.
void Planning_LectureBrute(benchmark::State& etat) {
    dossier();
    const QDir notes(Chemins::chemin(QStringLiteral("\\Agendas")));
    for (auto _ : etat) {
        auto rappels = Agendas::litRappels();
        benchmark::DoNotOptimize(rappels.data());
        for (const QString& nom : notes.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
            auto texte = Rtf::texteBrutFichier(notes.filePath(nom));
            benchmark::DoNotOptimize(texte);
        }
    }
}
BENCHMARK(Planning_LectureBrute)->Unit(benchmark::kMillisecond);
}  // namespace
