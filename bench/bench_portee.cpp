// The litter record at 1,000 and 32,767 litter events and reminders (and as many animals and
// lots): its opening, which lists the litter's events and its plan, beside the bare read of the
// same files (each read once through one reused buffer). One event and one reminder in a hundred
// are the litter's, spread over the files.
#include <benchmark/benchmark.h>
#include <cstring>

#include "Generateur.h"
#include "Mesure.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "store/Chemins.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FichePortee.h"
#include "store/Module1.h"
#include "ui/Grille.h"

namespace {
// The litter the record opens on: animal 3 of the generator.
constexpr int LaPortee = 3;

void remplit(int taille) {
    Generateur::animaux(taille);
    FicheIdentite id{};
    Enregistrements::lit(Animaux::Identites.fichier, LaPortee, id);
    id.Effectifs = QStringLiteral("500250250000000000000500000000250250");
    Enregistrements::ecrit(Animaux::Identites.fichier, LaPortee, id);
    const QString cle = id.NumIdentification.trimmed() + QStringLiteral(" ") + QStringLiteral("%1").arg(id.Bande, 3, 10, QLatin1Char('0'));

    Generateur::ecritFiches(Portees::Fichier, taille, [&](int k) {
        FichePortee e = Portees::vierge();
        e.NumFiche = int16_t(k);
        const bool sienne = k % 100 == 0;
        e.NumIdentification = sienne ? id.NumIdentification.texte() : QStringLiteral("AUTRE%1").arg(k);
        e.Bande = sienne ? id.Bande : int16_t(1 + k % 9);
        e.Evenement = k % 2 ? QStringLiteral("Mort") : QStringLiteral("Sevrage");
        e.DateEvenement = QStringLiteral("01/03/2026");
        e.NbMales = 1;
        e.Observation = QStringLiteral("Evénement %1").arg(k);
        return e;
    });

    Generateur::ecritFiches(Agendas::Rappels, taille, [&](int k) {
        FicheAgenda a{};
        a.NumFiche = int16_t(k);
        a.DateAgenda = QStringLiteral("%1/%2/2026").arg(1 + k % 28, 2, 10, QLatin1Char('0')).arg(1 + k % 12, 2, 10, QLatin1Char('0'));
        a.Domaine = k % 3 ? QStringLiteral("PSP") : QStringLiteral("Viande");
        a.NumFicheSource = 0;
        a.Objet = QStringLiteral("Rappel %1").arg(k);
        a.Animal = k % 100 == 0 ? cle : QStringLiteral("AUTRE%1 001").arg(k);
        a.LotAgenda = QStringLiteral("0001 Maternité");
        a.Note = QString();
        return a;
    });

    Generateur::ecritFiches(Lots::Fichier, taille, [&](int k) {
        FicheLot l{};
        std::memset(static_cast<void*>(&l), ' ', sizeof l);
        l.NumFiche = l.NumLot = int16_t(k);
        l.NumFicheLien = l.Reserve1 = 0;
        l.NomLot = QStringLiteral("Lot %1").arg(k);
        return l;
    });
}

void dossier(int taille) {
    Mesure::dossier("portee", taille, [taille] { remplit(taille); });
}

void Portee_Ouverture(benchmark::State& etat) {
    const int taille = int(etat.range(0));
    dossier(taille);
    Module1.NumFicheAnimal = LaPortee;
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        etat.ResumeTiming();
        auto& f = Fenetres::get<Repro_Entrees_Cons>();
        f.charger();
        etat.PauseTiming();
        lignes = f.Grid1()->Rows() + f.Grid2()->Rows();
        etat.ResumeTiming();
    }
    Mesure::parMille(etat, taille, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Portee_Ouverture)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the identity, pedigree, litter event, reminder and lot files, each read once.
void Portee_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Genea, Portees::Fichier.fichier, Agendas::Rappels.fichier,
                                Lots::Fichier.fichier});
}
BENCHMARK(Portee_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
