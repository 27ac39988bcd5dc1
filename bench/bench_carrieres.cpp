// The career files and the pedigree window at 1,000 and 32,767 records: the career of one animal
// displayed, every career printed (to the recording printer), each beside the bare read of the
// animal, reproduction, health and growth files; the pedigree window loaded over as many sow and
// boar cards, beside the bare read of the two card files.
#include <QByteArray>
#include <QDate>
#include <benchmark/benchmark.h>
#include <cstring>

#include "Generateur.h"
#include "Mesure.h"
#include "identification/Carrieres.h"
#include "identification/Genealogie.h"
#include "platform/Imprimante.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheViande.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/Fenetre.h"

namespace {
// n health acts spread over the animals: their numbers and identifications.
void actes(int n) {
    const QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier);
    const int animaux = Compteur::litOuZero(Animaux::Identites.compteur);
    Generateur::ecritFiches(Medic::Actes, n, [&](int i) {
        const int animal = 1 + (i * 7) % animaux;
        const FicheIdentite id = Enregistrements::depuis<FicheIdentite>(identites, animal);
        FicheMedic a{};
        a.NumFiche = int16_t(i);
        a.NumFicheAnimal = int16_t(animal);
        a.NumIdentification = id.NumIdentification.trimmed();
        a.Bande = id.Bande;
        a.DateIntervention = QStringLiteral("05/02/2026");
        a.Intervenant = QStringLiteral("Dr Vet");
        a.Objet = QStringLiteral("Vaccin %1").arg(i % 12);
        a.NumOrdonnance = QStringLiteral("ORD-%1").arg(i);
        a.Analyses = QString();
        a.Observation = i % 3 == 0 ? QStringLiteral("Rappel dans 6 mois") : QString();
        return a;
    });
}

void cartes(const FichierCompte& f, int n, const QString& tete) {
    Generateur::ecritFiches(f, n, [&](int i) {
        FicheReproducteur c{};
        c.NumFiche = static_cast<int16_t>(i);
        c.NumIdentification = i % 10 == 0 ? QStringLiteral("@@@") : tete + QStringLiteral("%1_0000_AAAAA").arg(i, 6, 10, QChar(u'0'));
        c.CodePays = QStringLiteral("FR");
        c.NumeroNational = QString::number(100000 + i);
        c.Race = QStringLiteral("Large White");
        return c;
    });
}

void dossier(int n) {
    Mesure::dossier("carrieres", n, [n] {
        Generateur::animaux(n);
        Generateur::numeroRepris(1, 4);
        Generateur::evenements(n);
        Generateur::peseesAnimaux(n, QDate(2026, 3, 14));
        actes(n);
        cartes(Reproducteurs::Femelles, n, QStringLiteral("F"));
        cartes(Reproducteurs::Verrats, n, QStringLiteral("V"));
        FicheCourAnimal{QStringLiteral("1"), QStringLiteral("10000_2010_00000"), QStringLiteral("0"), QStringLiteral("Truie 0"), QString()}.ecrit();
    });
}

FenetreCarriere& carrieres() {
    auto* f = static_cast<FenetreCarriere*>(Fenetres::parNom(QStringLiteral("Carrières")));
    f->charger();
    return *f;
}

// The career of a sow with events, acts and weighings, who shares her number with animal 4.
void Carriere_Affichage(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    Module1.NumFicheAnimal = 1;
    FenetreCarriere& f = carrieres();
    for (auto _ : etat) f.AfficheCarriere();
    Mesure::parMille(etat, int(etat.range(0)));
    Fenetres::detruireTout();
}
BENCHMARK(Carriere_Affichage)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Every career composed and printed in one job.
void Carriere_ImpressionTous(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    EnregistreurImpression enregistreur;
    Imprimante::installeSortie(&enregistreur);
    Module1.NumFicheAnimal = 1;
    FenetreCarriere& f = carrieres();
    int pages = 0;
    for (auto _ : etat) {
        f.MenuImprTout_Click();
        etat.PauseTiming();
        pages = enregistreur.documents.isEmpty() ? 0 : int(enregistreur.documents.last().pages.size());
        enregistreur.documents.clear();
        etat.ResumeTiming();
    }
    etat.counters["pages"] = pages;
    Mesure::parMille(etat, int(etat.range(0)));
    Imprimante::installeSortie(nullptr);
    Fenetres::detruireTout();
}
BENCHMARK(Carriere_ImpressionTous)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->Iterations(1);

void Carriere_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties, Repros::Fichier.fichier,
                                Medic::Actes.fichier, Viandes::Pesees.fichier});
    Mesure::parMille(etat, int(etat.range(0)));
}
BENCHMARK(Carriere_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The pedigree window of an animal loaded and shown, its 28 lists filled.
void Genealogie_Ouverture(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Fenetres::detruireTout();
    Module1.NumFicheAnimal = 1;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fenetres::detruireTout();
        Fenetre* f = Fenetres::parNom(QStringLiteral("Ident_Généalogie_Cons"));
        etat.ResumeTiming();
        f->afficher();
    }
    Mesure::parMille(etat, int(etat.range(0)));
    Fenetres::detruireTout();
}
BENCHMARK(Genealogie_Ouverture)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Genealogie_LectureBrute(benchmark::State& etat) {
    dossier(int(etat.range(0)));
    Mesure::lectureBrute(etat, {Reproducteurs::Femelles.fichier, Reproducteurs::Verrats.fichier});
    Mesure::parMille(etat, int(etat.range(0)));
}
BENCHMARK(Genealogie_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
