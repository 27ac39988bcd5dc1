// What the journal costs the saves that write several files: a farrowing, a health act and the move
// of a lot of 10,000 animals, in folders of 32,767 records, each made through the journal (argument
// 1) and with the same writes made straight into the files (argument 0). The counters are put back
// after each save, untimed, so that every save appends at the same place. The animal a save is
// about is read alone, as its window holds it, rather than with the whole herd.
#include <QDir>
#include <QDirIterator>
#include <benchmark/benchmark.h>
#include <map>

#include "Generateur.h"
#include "Mesure.h"
#include "store/Chemins.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementMiseBas.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "store/OperationsLots.h"

namespace {
constexpr int Taille = 32767;

void dossier() {
    Mesure::dossier("journal", Taille, [] {
        Generateur::animaux(Taille - 10);
        Generateur::evenements(32000);
        Generateur::rappels(32000, 2026);
        Generateur::actes(32000);
        Generateur::lots(100, 32000);
        Generateur::lotAnimaux(10000, 1);
    });
}

// The counter files of the folder and what they hold.
std::map<QString, QByteArray> compteurs() {
    std::map<QString, QByteArray> r;
    QDirIterator it(Chemins::dossierTravail(), {QStringLiteral("Cour*.fic")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) r[chemin] = f.readAll();
    }
    return r;
}

void remet(const std::map<QString, QByteArray>& avant) {
    for (const auto& [chemin, octets] : avant) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(octets);
    }
}

// The animal the saves are about, as its window holds it: its identity record alone.
FicheIdentite animal1() {
    FicheIdentite id{};
    Enregistrements::lit(Animaux::Identites.fichier, 1, id);
    return id;
}

// Times `enregistre`, with the journal or without it as the argument says.
void mesure(benchmark::State& etat, const std::function<bool()>& enregistre) {
    dossier();
    Journal::essai.sansJournal = etat.range(0) == 0;
    const auto avant = compteurs();
    const QByteArray lots = Fichiers::litTout(Lots::AnimLots.fichier);
    const QByteArray mouvements = Fichiers::litTout(Lots::Mouvements.fichier);
    for (auto _ : etat) {
        if (!enregistre()) etat.SkipWithError("save refused");
        etat.PauseTiming();
        remet(avant);
        Fichiers::remplace(Lots::AnimLots.fichier, lots);
        Fichiers::remplace(Lots::Mouvements.fichier, mouvements);
        etat.ResumeTiming();
    }
    Journal::essai = {};
    etat.SetLabel(etat.range(0) ? "journal" : "bare writes");
}

void Journal_MiseBas(benchmark::State& etat) {
    mesure(etat, [] {
        const FicheIdentite truie = animal1();
        const EnregistrementRepro::Femelle f{1, truie.NumIdentification.trimmed(), truie.Bande, truie.Nom.trimmed(),
                                             truie.Lot.trimmed(), QStringLiteral("Truies")};
        EnregistrementRepro::Evenement ev;
        ev.type = Repros::MiseBas;
        ev.libelle = Repros::Libelle(ev.type);
        ev.date = QStringLiteral("14/03/2026");
        ev.voir = ev.terme = QStringLiteral("__/__/____");
        ev.rang = 3;
        EnregistrementAnimal::NouvelAnimal a;
        a.identite.NumIdentification = QStringLiteral("PORTEE-BENCH");
        a.identite.DateNaissance = ev.date;
        a.entreeLot.CleAnimal = a.identite.NumIdentification.trimmed();
        a.entreeLot.Mouvement = QStringLiteral("E");
        a.viande.NumIdentification = a.identite.NumIdentification.trimmed();
        a.planSanitaire = true;
        a.suite = [f, ev](Ecritures& e, int n) { return EnregistrementMiseBas::prepare(e, f, ev, n); };
        return EnregistrementAnimal::cree(a).ok();
    });
}
BENCHMARK(Journal_MiseBas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Journal_ActeSanitaire(benchmark::State& etat) {
    mesure(etat, [] {
        const FicheIdentite id = animal1();
        const EnregistrementSanitaire::Animal animal{1, id.NumIdentification.trimmed(), id.Bande, id.Nom.trimmed(), id.Lot.trimmed()};
        EnregistrementSanitaire::Acte acte;
        acte.date = QStringLiteral("14/03/2026");
        acte.objet = QStringLiteral("Vaccination");
        acte.numOrdonnance = QStringLiteral("ORD-BENCH");
        FicheOrdonnance l{};
        l.NomProduit = QStringLiteral("Vaccin");
        l.DebutTraitement = QStringLiteral("14/03/2026");
        l.FinTraitement = QStringLiteral("20/03/2026");
        l.RemanenceViande = QStringLiteral("21");
        l.DateRappel = QStringLiteral("14/04/2026");
        return EnregistrementSanitaire::enregistre(acte, {animal}, {l, l, l}).ajout.ok();
    });
}
BENCHMARK(Journal_ActeSanitaire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Journal_DeplacementLot(benchmark::State& etat) {
    mesure(etat, [] {
        return Lots::deplaceLot(1, QStringLiteral("13/03/2026"), QString(),
                                {QString(), QStringLiteral("Site 2 - Bât 3"), QStringLiteral("14/03/2026"),
                                 QStringLiteral("__/__/____"), QString()})
            .ok();
    });
}
BENCHMARK(Journal_DeplacementLot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
