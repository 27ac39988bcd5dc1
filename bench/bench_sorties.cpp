// The exit cards at 1,000 and 32,767 animals, litter events and lots (one event fewer, so that the
// litter exit may append its own): opening the breeding-animal card and the litter card, and saving
// the litter exit, each beside the bare read of the same files (each read once through one reused
// buffer). The litter's only earlier event is the first of the log, so that finding it reads all.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "Generateur.h"
#include "Mesure.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Engr.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FichePortee.h"
#include "store/Module1.h"

namespace {
// The litter the cards open on: animal 3 of the generator.
constexpr int LaPortee = 3;

void remplit(int taille);

void dossier(int taille) {
    Mesure::dossier("sorties", taille, [taille] { remplit(taille); });
}

// The herd, the litter's head counts, the event log and the lots.
void remplit(int taille) {
    Generateur::animaux(taille);
    FicheIdentite id{};
    Enregistrements::lit(Animaux::Identites.fichier, LaPortee, id);
    id.CodeSortie = QStringLiteral(" ");
    id.Effectifs = QStringLiteral("500250250000000000000500000000250250");
    Enregistrements::ecrit(Animaux::Identites.fichier, LaPortee, id);

    // The log: the litter's weaning first, then the events of other litters.
    const int evenements = taille - 1;
    Generateur::ecritFiches(Portees::Fichier, evenements, [&](int k) {
        FichePortee e = Portees::vierge();
        e.NumFiche = int16_t(k);
        e.NumIdentification = k == 1 ? id.NumIdentification.texte() : QStringLiteral("AUTRE%1").arg(k);
        e.Bande = k == 1 ? id.Bande : int16_t(1 + k % 9);
        e.Evenement = QStringLiteral("Sevrage");
        e.Type = QStringLiteral("2 Porcelets 25 kg");
        e.Categorie = QStringLiteral("Porcelets");
        return e;
    });

    Generateur::ecritFiches(Lots::Fichier, taille, [&](int k) {
        FicheLot l{};
        std::memset(static_cast<void*>(&l), ' ', sizeof l);
        l.NumFiche = l.NumLot = int16_t(k);
        l.NumFicheLien = l.Reserve1 = 0;
        l.NomLot = QStringLiteral("Lot %1").arg(k);
        l.Localisation = QStringLiteral("Site %1").arg(k % 5);
        l.SiteBatiment = QStringLiteral("Bât %1").arg(k % 12);
        return l;
    });
}

template <class T>
void Ouverture(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Module1.NumFicheAnimal = LaPortee;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        etat.ResumeTiming();
        Fenetres::get<T>().charger();
    }
    Fenetres::detruireTout();
}
void Sorties_OuvertureReproducteur(benchmark::State& etat) { Ouverture<Ident_Sorties>(etat); }
void Sorties_OuverturePortee(benchmark::State& etat) { Ouverture<Ident_Sorties_Engr>(etat); }
BENCHMARK(Sorties_OuvertureReproducteur)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(Sorties_OuverturePortee)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The litter exit's save: one male leaves; the log, the counter and the litter are put back
// between saves.
void Sorties_EnregistrementPortee(benchmark::State& etat) {
    const int taille = int(etat.range(0));
    dossier(taille);
    Module1.NumFicheAnimal = LaPortee;
    FicheIdentite id{};
    Enregistrements::lit(Animaux::Identites.fichier, LaPortee, id);
    bool ok = true;
    for (auto _ : etat) {
        etat.PauseTiming();
        Enregistrements::ecrit(Animaux::Identites.fichier, LaPortee, id);
        Compteur::ecrit(Portees::Fichier.compteur, taille - 1);
        Fenetres::detruireTout();
        auto& carte = Fenetres::get<Ident_Sorties_Engr>();
        carte.charger();
        carte.TextNb(10)->setText(QStringLiteral("1"));
        carte.TextNb(11)->setText(QStringLiteral("0"));
        etat.ResumeTiming();
        carte.Command1()->click();
        etat.PauseTiming();
        ok = ok && !carte.estChargee() && Compteur::litOuZero(Portees::Fichier.compteur) == taille;
        etat.ResumeTiming();
    }
    etat.counters["enregistre"] = ok ? 1 : 0;
    Fenetres::detruireTout();
}
BENCHMARK(Sorties_EnregistrementPortee)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the identity, exit, litter event and lot files, each read once.
void Sorties_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Sorties, Portees::Fichier.fichier, Lots::Fichier.fichier});
}
BENCHMARK(Sorties_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
