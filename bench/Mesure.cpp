#include "Mesure.h"

#include <QTemporaryDir>
#include <cstdio>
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
    }
    Chemins::fixeDossierTravail(d->path());
    Module1.DateJour = QStringLiteral("14/03/2026");
}

void parMille(benchmark::State& etat, int enregistrements, int lignes) {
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
}  // namespace Mesure
