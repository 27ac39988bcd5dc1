// The address book and the farm at 1,000, 8,000 and 32,767 records: an address list's fill when it
// loads, its rebuild after a change, and the livestock summary, each beside the bare read of the
// same file (read once through one reused buffer). "ms_1000" is the time per 1,000 records.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "contacts/ListeTiers.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/FicheTiers.h"
#include "store/Fichiers.h"
#include "store/Module1.h"

namespace {
const FichierCompte& Liste = Tiers::Divers;

// One working folder a size, made once: n addresses in the miscellaneous list (one in ten
// deleted), and n animals.
void dossier(int n) {
    Mesure::dossier("contacts", n, [n] {
        Generateur::adresses(Liste, n);
        Generateur::animaux(n);
    });
}

using Mesure::parMille;

ListeTiers& fenetre() {
    return *static_cast<ListeTiers*>(Fenetres::parNom(QStringLiteral("PropTiersDiv")));
}

// The list window loaded: its grid filled from the file.
void Tiers_Remplissage(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        ListeTiers& f = fenetre();
        etat.ResumeTiming();
        f.charger();
    }
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(Tiers_Remplissage)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

// "Enregistrer" on an entry opened for change: the record rewritten, the grid rebuilt.
void Tiers_Modification(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    ListeTiers& f = fenetre();
    f.charger();
    for (auto _ : etat) {
        etat.PauseTiming();
        f.ModeModification = true;
        f.NumFicheChoisie = 1;
        f.Text(0)->setText(QStringLiteral("Tiers modifié"));
        etat.ResumeTiming();
        f.Command1()->click();
    }
    parMille(etat, int(etat.range(0)));
    Fenetres::detruireTout();
}
BENCHMARK(Tiers_Modification)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Tiers_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Liste.fichier});
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(Tiers_LectureBrute)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The livestock summary computed as it loads.
void Recapitulation_Remplissage(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Fenetre* f = Fenetres::parNom(QStringLiteral("PropExplAnim"));
        etat.ResumeTiming();
        f->charger();
    }
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(Recapitulation_Remplissage)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Recapitulation_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier});
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(Recapitulation_LectureBrute)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
