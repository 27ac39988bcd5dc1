// The reproduction event's save and deletion at 1,000 and 32,767 animals and state records, with as
// many (at most 32,000) lactations, reminders and events, room left for what the save appends; and
// the boar picker's fill at 1,000 and 32,767 boar cards. Each beside the bare read of the same files
// (each read once through one reused buffer).
#include <benchmark/benchmark.h>
#include <cstring>

#include "Generateur.h"
#include "Mesure.h"
#include "reproduction/Repro_ListeTaureaux.h"
#include "store/EnregistrementRepro.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheLacta.h"
#include "store/FicheReproducteur.h"
#include "store/Fichiers.h"
#include "ui/Grille.h"

namespace {
int volume(int animaux) { return std::min(animaux, 32000); }

// Lactations of the females of the events, one in ten closed.
void lactations(int n) {
    const EvenementsLus lus = EvenementsLus::lit();
    Generateur::ecritFiches(Lactations::Fichier, n, [&](int i) {
        const FicheRepro e = lus.fiche(1 + (i - 1) % std::max(1, lus.nombre()));
        FicheLacta l = Lactations::ouverte(e.NumIdentification.texte(), 1 + i % 8, e.DateEvenement.texte(), 30);
        l.NumFiche = int16_t(i);
        if (i % 10 == 0) l.DateSevrage = QStringLiteral("01/03/2026");
        return l;
    });
}

void verrats(int n) {
    Generateur::ecritFiches(Reproducteurs::Verrats, n, [&](int i) {
        FicheReproducteur c{};
        c.NumFiche = static_cast<int16_t>(i);
        c.NumIdentification = i % 10 == 0 ? QStringLiteral("@@@") : QStringLiteral("V%1").arg((i * 7919) % 1000000, 6, 10, QChar(u'0'));
        c.Race = QStringLiteral("Large White");
        c.Origine = QStringLiteral("Elevage %1").arg(i % 50);
        c.Observation = QStringLiteral("Verrat %1").arg(i);
        return c;
    });
}

void dossier(int n) {
    Mesure::dossier("saisie repro", n, [n] {
        Generateur::animaux(n);
        Generateur::evenements(volume(n));
        Generateur::rappels(volume(n), 2026);
        lactations(volume(n));
        verrats(n);
    });
}

// The female of event k, as the register's grid hands her over.
EnregistrementRepro::Femelle femelle(int k) {
    const FicheRepro e = EvenementsLus::lit().fiche(k);
    return {e.NumFicheAnimal, e.NumIdentification.trimmed(), e.Bande, e.Nom.trimmed(), e.Lot.trimmed(), e.Categorie.trimmed()};
}

// An insemination saved: her reminders cancelled, her term closed, the event, its follow-up and
// plan reminders appended; the counters put back after each save.
void ReproSaisie_Enregistre(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    const EnregistrementRepro::Femelle f = femelle(1);
    EnregistrementRepro::Evenement ev;
    ev.type = Repros::Insemination;
    ev.libelle = Repros::Libelle(ev.type);
    ev.date = QStringLiteral("14/03/2026");
    ev.voir = QStringLiteral("13/04/2026");
    ev.terme = QStringLiteral("06/07/2026");
    const int evenements = Compteur::litOuZero(Repros::Fichier.compteur), rappels = Compteur::litOuZero(Agendas::Rappels.compteur);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(EnregistrementRepro::enregistre(f, ev).etat);
        etat.PauseTiming();
        Compteur::ecrit(Repros::Fichier.compteur, evenements);
        Compteur::ecrit(Agendas::Rappels.compteur, rappels);
        etat.ResumeTiming();
    }
}
BENCHMARK(ReproSaisie_Enregistre)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// An abortion deleted with its reminders, the female's state and lactation; the event written back
// after each deletion.
void ReproSaisie_Supprime(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    const int n = 7;  // an abortion (types run 1 to 10)
    const FicheRepro e = EvenementsLus::lit().fiche(n);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(EnregistrementRepro::supprime(n, e.NumFicheAnimal).etat);
        etat.PauseTiming();
        Enregistrements::ecrit(Repros::Fichier.fichier, n, e);
        etat.ResumeTiming();
    }
}
BENCHMARK(ReproSaisie_Supprime)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor of both: the reminders, events, lactations and state files read once.
void ReproSaisie_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Agendas::Rappels.fichier, Repros::Fichier.fichier, Lactations::Fichier.fichier, Etats::Fichier});
}
BENCHMARK(ReproSaisie_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The boar picker filled, as each activation does.
void ReproListeTaureaux_Remplit(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    Repro_ListeTaureaux& p = Fenetres::get<Repro_ListeTaureaux>();
    p.charger();
    for (auto _ : etat) p.Remplit();
    etat.counters["verrats"] = p.Grid1()->Rows() - 1;
    Fenetres::detruireTout();
}
BENCHMARK(ReproListeTaureaux_Remplit)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void ReproListeTaureaux_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Reproducteurs::Verrats.fichier});
}
BENCHMARK(ReproListeTaureaux_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
