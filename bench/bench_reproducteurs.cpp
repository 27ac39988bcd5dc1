// The breeding-female list opened at 1,000, 8,000 and 32,767 female cards and as many boar cards:
// `List0` and the fourteen pedigree lists filled, beside the bare read of the two card files (each
// read once through one reused buffer). "ms_1000" is the time per 1,000 cards of each file.
#include <QFile>
#include <cstring>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "store/Chemins.h"
#include "store/FicheReproducteur.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/Fenetre.h"

namespace {
// The cards of one file: one in ten deleted, identifications in scattered order.
void cartes(const FichierCompte& f, int n, const QString& tete) {
    Generateur::ecritFiches(f, n, [&](int i) {
        FicheReproducteur c{};
        c.NumFiche = static_cast<int16_t>(i);
        c.NumIdentification = i % 10 == 0 ? QStringLiteral("@@@")
                                          : tete + QStringLiteral("%1_0000_AAAAA").arg((i * 7919) % 1000000, 6, 10, QChar(u'0'));
        c.Race = QStringLiteral("Large White");
        return c;
    });
}

void dossier(int n) {
    Mesure::dossier("reproducteurs", n, [n] {
        cartes(Reproducteurs::Femelles, n, QStringLiteral("F"));
        cartes(Reproducteurs::Verrats, n, QStringLiteral("V"));
    });
}

using Mesure::parMille;

// The female list window loaded and activated, as opening it does.
void ReproFem_Ouverture(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Fenetre* f = Fenetres::parNom(QStringLiteral("PropAnimReproFem"));
        etat.ResumeTiming();
        f->afficher();
    }
    parMille(etat, int(etat.range(0)));
    Fenetres::detruireTout();
}
BENCHMARK(ReproFem_Ouverture)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void ReproFem_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Reproducteurs::Femelles.fichier, Reproducteurs::Verrats.fichier});
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(ReproFem_LectureBrute)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
