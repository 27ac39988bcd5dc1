// The identification register at 1,000, 4,000, 16,000 and 32,767 animals: its fill, its reload on
// activation, a search and a sort, each beside the bare read of the same animal files (each file
// read once through one reused buffer). "ms_1000" is the time per 1,000 rows, so that the growth
// shows; the 32,767 fill also reports the peak resident memory it reached ("pic_Mo").
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "identification/Identification.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// One working folder a herd size, made once.
void dossier(int animaux) {
    Mesure::dossier("registre", animaux, [animaux] { Generateur::animaux(animaux); });
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
}

Identification& registre() {
    Identification& f = Fenetres::get<Identification>();
    f.charger();
    return f;
}

// Time per 1,000 rows.
void parMille(benchmark::State& etat, int lignes) { Mesure::parMille(etat, lignes, lignes); }

// Peak resident memory since the last reset, in megabytes.
double picMo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
void remetPic() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The first fill of a register just loaded.
void Registre_Remplissage(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    int lignes = 0;
    double pic = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Identification& f = registre();
        remetPic();
        etat.ResumeTiming();
        f.Recharge();
        etat.PauseTiming();
        pic = std::max(pic, picMo());
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
    }
    parMille(etat, lignes);
    etat.counters["pic_Mo"] = pic;
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Remplissage)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The reload on coming back from another window: the grid already filled.
void Registre_Rechargement(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    f.Recharge();
    for (auto _ : etat) f.Recharge();
    parMille(etat, f.Grid1()->Rows() - 1);
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Rechargement)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A search "Sexe" = "F" over the whole listed herd (a third of it matches).
void Registre_Recherche(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    CritereRecherche critere;
    critere.valeur = QStringLiteral("F");
    critere.accepte = [](const QStringList& v) { return !v.isEmpty() && v.first().left(1) == u"F"; };
    int lignes = 0;
    const int trouves = Mesure::recherche(
        etat,
        [&] {
            f.Recharge();
            lignes = f.Grid1()->Rows() - 1;
            return f.troupeau();
        },
        4, critere);
    parMille(etat, lignes);
    etat.counters["trouves"] = trouves;
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Recherche)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A sort of the whole listed herd on "N° Identification" (text) and on "Naissance" (date).
void Registre_Tri(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Identification& f = registre();
    const int colonne = int(etat.range(1));
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.Recharge();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
        f.troupeau()->trie(colonne, true);
    }
    parMille(etat, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Registre_Tri)
    ->ArgsProduct({{1000, 4000, 16000, 32767}, {1, 23}})
    ->Unit(benchmark::kMillisecond);

// The floor: the three animal files the register reads, each read once through one reused buffer
// of a megabyte.
void Registre_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties});
    parMille(etat, int(etat.range(0)));
}
BENCHMARK(Registre_LectureBrute)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
