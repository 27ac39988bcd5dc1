// The health act of a reproduction event: its save with three lines (the pending lines read, the
// act, its stored lines, its withdrawal reminders, the sow's state, the event linked) at 1,000 and
// 32,000 acts and stored lines, over as many animals and events (32,767 for the larger), room left
// for what the save appends; and the opening of its consultation twin at 1,000 and 32,767 stored
// lines. Each beside the bare read of the same files (each read once through one reused buffer).
#include <benchmark/benchmark.h>
#include <vector>

#include "Generateur.h"
#include "health/Repro_Interventions_Cons.h"
#include "ui/Grille.h"
#include "Mesure.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheMedic.h"
#include "store/FicheOrdonnance.h"
#include "store/FicheRepro.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Module1.h"

namespace {
int animaux(int n) { return n >= 32000 ? 32767 : n; }

// A prescription line with its dates and withdrawals.
FicheOrdonnance ligne(int i, const QString& ordonnance) {
    FicheOrdonnance l{};
    l.NumFiche = int16_t(i);
    l.NumOrdonnance = ordonnance;
    l.NomProduit = QStringLiteral("Produit %1").arg(i % 97);
    l.MatiereActive = QStringLiteral("Matière");
    l.Quantite = QStringLiteral("2");
    l.Unite = QStringLiteral("ml");
    l.UnitePar = QStringLiteral("kg");
    l.Frequence = QStringLiteral("1");
    l.NbJours = QStringLiteral("5");
    l.RemanenceLait = QString::number(i % 4);
    l.RemanenceViande = QString::number(i % 30);
    l.TraitesEliminees = QString();
    l.DebutTraitement = QStringLiteral("10/03/2026");
    l.FinTraitement = QStringLiteral("%1/03/2026").arg(12 + i % 10);
    l.DateRappel = i % 3 == 0 ? QStringLiteral("01/04/2026") : QStringLiteral("__/__/____");
    return l;
}

void dossier(int n) {
    Mesure::dossier("repro_soins", n, [n] {
        Generateur::animaux(animaux(n));
        Generateur::evenements(animaux(n));
        Generateur::actes(n);
        Generateur::ecritFiches(Ordonnances::Stockees, n, [](int i) { return ligne(i, QStringLiteral("ORD%1").arg(i / 3)); });
        // The three pending lines of the act being entered.
        Generateur::ecritFiches(Ordonnances::Provisoires, 3, [](int i) {
            FicheOrdonnance l = ligne(i, QString());
            l.NumFiche = 0;
            return l;
        });
    });
}

// The save, the counters put back after each one.
void ReproSoins_Enregistre(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    const int evenement = Compteur::litOuZero(Repros::Fichier.compteur);
    const FicheRepro e = EvenementsLus::lit().fiche(evenement);
    const EnregistrementSanitaire::Animal animal{e.NumFicheAnimal, e.NumIdentification.texte(), e.Bande, e.Nom.texte(), e.Lot.texte()};
    EnregistrementSanitaire::Acte acte;
    acte.date = QStringLiteral("14/03/2026");
    acte.type = 2;
    acte.objet = QStringLiteral("Avortement");
    acte.numOrdonnance = QStringLiteral("ORD-9");
    const int actes = Compteur::litOuZero(Medic::Actes.compteur), lignes = Compteur::litOuZero(Ordonnances::Stockees.compteur),
              rappels = Compteur::litOuZero(Agendas::Rappels.compteur);
    FicheEtat etatAnimal{};
    Enregistrements::lit(Etats::Fichier, animal.numero, etatAnimal);
    for (auto _ : etat) {
        const std::vector<FicheOrdonnance> provisoires = EnregistrementSanitaire::lignesProvisoires({1, 2, 3});
        benchmark::DoNotOptimize(
            EnregistrementSanitaire::enregistre(acte, {animal}, provisoires, {.rappelsSoins = false, .evenement = evenement}).premierActe);
        etat.PauseTiming();
        Compteur::ecrit(Medic::Actes.compteur, actes);
        Compteur::ecrit(Ordonnances::Stockees.compteur, lignes);
        Compteur::ecrit(Agendas::Rappels.compteur, rappels);
        Enregistrements::ecrit(Etats::Fichier, animal.numero, etatAnimal);
        Enregistrements::ecrit(Repros::Fichier.fichier, evenement, e);
        etat.ResumeTiming();
    }
}
BENCHMARK(ReproSoins_Enregistre)->Arg(1000)->Arg(32000)->Unit(benchmark::kMillisecond);

void ReproSoins_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Medic::Actes.fichier, Ordonnances::Stockees.fichier, Ordonnances::Provisoires.fichier,
                                Repros::Fichier.fichier, Etats::Fichier, Agendas::Rappels.fichier});
}
BENCHMARK(ReproSoins_LectureBrute)->Arg(1000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The consultation of act 3 loaded: the act, its lists and its lines found among every stored line.
void dossierLignes(int n) {
    Mesure::dossier("repro_soins_lignes", n, [n] {
        Generateur::animaux(std::min(n, 1000));
        Generateur::actes(std::min(n, 1000));
        FicheMedic m{};
        Enregistrements::lit(Medic::Actes.fichier, 3, m);
        m.NumIdentification = QStringLiteral("FR00001");
        m.NumOrdonnance = QStringLiteral("ORD1");
        Enregistrements::ecrit(Medic::Actes.fichier, 3, m);
        Generateur::ecritFiches(Ordonnances::Stockees, n, [](int i) { return ligne(i, QStringLiteral("ORD%1").arg(i / 3)); });
    });
}

void ReproSoinsCons_Ouverture(benchmark::State& etat) {
    dossierLignes(int(etat.range(0)));
    Module1.NumFicheMedic = 3;
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Repro_Interventions_Cons& f = Fenetres::get<Repro_Interventions_Cons>();
        etat.ResumeTiming();
        f.charger();
        etat.PauseTiming();
        lignes = f.Grid1()->Rows() - 1;
        etat.ResumeTiming();
    }
    Mesure::parMille(etat, int(etat.range(0)), lignes);
    Fenetres::detruireTout();
}
BENCHMARK(ReproSoinsCons_Ouverture)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void ReproSoinsCons_LectureBrute(benchmark::State& etat) {
    dossierLignes(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Medic::Actes.fichier, Ordonnances::Stockees.fichier});
}
BENCHMARK(ReproSoinsCons_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
