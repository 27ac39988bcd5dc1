// The health lists at 1,000, 4,000, 16,000 and 32,767 records: the medicine catalogue's list (the
// window's load, which fills it), and the building register's fill and sorts, each beside the
// bare read of the same file (read once through one reused buffer). "ms_1000" is the time per
// 1,000 records.
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "health/PropSanitMedicaments.h"
#include "health/Sanitaire_Batiments.h"
#include "store/Chemins.h"
#include "store/FicheBatimentSanitaire.h"
#include "store/FicheMedicament.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// The records of the buildings' interventions, every tenth one deleted.
FicheBatimentSanitaire batiment(int i) {
    FicheBatimentSanitaire b{};
    b.Batiment = i % 10 == 0 ? QStringLiteral("@@@") : QStringLiteral("Site%1Bâtiment%2").arg(i % 7).arg(i % 13);
    b.InterventionBatiment = QStringLiteral("Désinfection");
    b.DateIntervention = QStringLiteral("%1/%2/20%3").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i % 12, 2, 10, QChar(u'0')).arg(10 + i % 15);
    b.Cout = QString::number((i * 37) % 5000);
    b.Observation = QStringLiteral("Observation %1").arg(i);
    b.ReserveDate1 = QString();
    b.ReserveTexte1 = QString();
    return b;
}

// One working folder a size, made once.
void dossier(int n) {
    Mesure::dossier("sanitaire", n, [n] {
        Generateur::medicaments(n);
        Generateur::ecritFiches(BatimentsSanitaires::Interventions, n, batiment);
    });
}

void parMille(benchmark::State& etat, int lignes) { Mesure::parMille(etat, lignes, lignes); }

void lectureBrute(benchmark::State& etat, const QString& relatif) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {relatif});
    parMille(etat, int(etat.range(0)));
}

// The catalogue window loaded: its six choice lists and the sorted list of medicines.
void Medicaments_Liste(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        PropSanitMedicaments& f = Fenetres::get<PropSanitMedicaments>();
        etat.ResumeTiming();
        f.charger();
        etat.PauseTiming();
        lignes = f.List0()->count();
        etat.ResumeTiming();
    }
    parMille(etat, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Medicaments_Liste)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Medicaments_LectureBrute(benchmark::State& etat) {
    lectureBrute(etat, Medicaments::Catalogue.fichier);
}
BENCHMARK(Medicaments_LectureBrute)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The building register's fill, as each activation does it.
void Batiments_Remplissage(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Sanitaire_Batiments& f = Fenetres::get<Sanitaire_Batiments>();
    f.charger();
    for (auto _ : etat) f.ChargeRegistreBatiments();
    parMille(etat, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(Batiments_Remplissage)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A sort of the whole register on the cost (numbers), the date and the building (text).
void Batiments_Tri(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Sanitaire_Batiments& f = Fenetres::get<Sanitaire_Batiments>();
    f.charger();
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.ChargeRegistreBatiments();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
        f.registre()->trie(int(etat.range(1)), true);
    }
    parMille(etat, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Batiments_Tri)->ArgsProduct({{1000, 4000, 16000, 32767}, {1, 2, 4}})->Unit(benchmark::kMillisecond);

void Batiments_LectureBrute(benchmark::State& etat) {
    lectureBrute(etat, BatimentsSanitaires::Interventions.fichier);
}
BENCHMARK(Batiments_LectureBrute)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
