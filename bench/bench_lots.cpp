// The lot module at 1,000 and 32,767 records: the head counts by lot and category over that many
// animals (300 lots), the lot movement register over that many movements of 300 lots, and the
// move of a lot of 10,000 animals among 32,767, each beside the bare read of the same files
// (each read once through one reused buffer). "ms_1000" is the time per 1,000 records.
#include <benchmark/benchmark.h>

#include "Generateur.h"
#include "Mesure.h"
#include "movements/Mouvements.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/OperationsLots.h"
#include "ui/ChampDateMasque.h"
#include "ui/FenetreTroupeau.h"
#include "ui/Grille.h"
#include <QMenu>

namespace {
// One working folder a size: that many animals and movements, 300 lots; the first 10,000 animals
// (or all of them) in lot 1.
void dossier(int n) {
    Mesure::dossier("lots", n, [n] {
        Generateur::animaux(n);
        Generateur::lots(300, n);
        Generateur::lotAnimaux(std::min(n, 10000), 1);
    });
}


// A register of the lot module opened (built) and closed.
int ouvreRegistre(const QString& nom) {
    Fenetre* f = Fenetres::parNom(nom);
    f->charger();
    const int lignes = f->findChild<Grille*>(QStringLiteral("Grid1"))->Rows() - 1;
    f->decharger();
    return lignes;
}

void Lots_Effectifs(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    int lignes = 0;
    for (auto _ : etat) lignes = ouvreRegistre(QStringLiteral("Mvts_Categ"));
    Mesure::parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Lots_Effectifs)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Lots_Effectifs_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Lots::Fichier.fichier});
    Mesure::parMille(etat, n, n);
}
BENCHMARK(Lots_Effectifs_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The lot movement register over the lot register's 300 rows, every movement in the period.
void Lots_RegistreMouvements(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mouvements& m = Fenetres::get<Mouvements>();
    m.charger();
    m.Recharge();
    m.MaskEdBoxDate(0)->setText(QStringLiteral("01/01/2000"));
    int lignes = 0;
    for (auto _ : etat) lignes = ouvreRegistre(QStringLiteral("Mvts_Lots_Histo"));
    Mesure::parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Lots_RegistreMouvements)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Lots_RegistreMouvements_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Lots::Mouvements.fichier});
    Mesure::parMille(etat, n, n);
}
BENCHMARK(Lots_RegistreMouvements_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The move of lot 1 (every animal of the folder, at most 10,000): its stay closed, the next one
// appended, the lot record and the animals' lot blocks rewritten. The folder holds 32,767
// movements, so each move is made on a copy of the movement file cut back to 1,000 first.
void Lots_Deplacement(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    const QByteArray mouvements = Fichiers::litTout(Lots::Mouvements.fichier).left(1000 * FicheLot::Longueur);
    int lignes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Fichiers::remplace(Lots::Mouvements.fichier, mouvements);
        Compteur::ecrit(Lots::Mouvements.compteur, 1000);
        etat.ResumeTiming();
        const Lots::ResultatLot r =
            Lots::deplaceLot(1, QStringLiteral("13/03/2026"), QString(), {QString(), QStringLiteral("Site 2 - Bât 3"), QStringLiteral("14/03/2026"), QStringLiteral("__/__/____"), QString()});
        if (!r.ok()) etat.SkipWithError("move refused");
        lignes = std::min(n, 10000);
    }
    Mesure::parMille(etat, lignes, lignes);
}
BENCHMARK(Lots_Deplacement)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Lots_Deplacement_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossier(n);
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Lots::Fichier.fichier});
    Mesure::parMille(etat, std::min(n, 10000), n);
}
BENCHMARK(Lots_Deplacement_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace

// The lot animal lists on a lot of every animal of the folder: the load, a search of the whole
// herd, a sort and a double-click, beside the bare read of the three animal files.
namespace {
void dossierListes(int n) {
    Mesure::dossier("listes de lots", n, [n] { Generateur::animauxEnLot(n); });
}

// The register open on lot 1's row.
void registreSurLot1() {
    Mouvements& m = Fenetres::get<Mouvements>();
    m.charger();
    m.Recharge();
    Grille* g = m.Grid1();
    g->setRow(g->Rows() - 1);
}

FenetreTroupeau& liste() {
    auto* f = static_cast<FenetreTroupeau*>(Fenetres::parNom(QStringLiteral("Mouvements_Lot0")));
    f->charger();
    return *f;
}

// A herd list's benchmarks over the folder of n animals; `surLot1`: the list reads the lot of the
// register's current row.
using OuvreListe = FenetreTroupeau& (*)();

int prepareListe(benchmark::State& etat, bool surLot1) {
    const int n = int(etat.range(0));
    dossierListes(n);
    if (surLot1) registreSurLot1();
    return n;
}

void chargement(benchmark::State& etat, OuvreListe ouvre, bool surLot1) {
    const int n = prepareListe(etat, surLot1);
    int lignes = 0;
    for (auto _ : etat) {
        FenetreTroupeau& f = ouvre();
        lignes = f.Grid1()->Rows() - 1;
        f.decharger();
    }
    Mesure::parMille(etat, n, lignes);
    Fenetres::detruireTout();
}

// The search of "Truies" in the category column.
void recherche(benchmark::State& etat, OuvreListe ouvre, bool surLot1) {
    const int n = prepareListe(etat, surLot1);
    FenetreTroupeau& f = ouvre();
    CritereRecherche critere;
    critere.valeur = QStringLiteral("Truies");
    critere.accepte = [](const QStringList& v) { return !v.isEmpty() && v.first() == u"Truies"; };
    int trouves = 0;
    for (auto _ : etat) trouves = f.troupeau()->cherche(6, critere);
    Mesure::parMille(etat, n, trouves);
    Fenetres::detruireTout();
}

void tri(benchmark::State& etat, OuvreListe ouvre, bool surLot1, int colonne) {
    const int n = prepareListe(etat, surLot1);
    FenetreTroupeau& f = ouvre();
    int lignes = 0;
    for (auto _ : etat) {
        f.troupeau()->trie(colonne, true);
        lignes = f.Grid1()->Rows() - 1;
    }
    Mesure::parMille(etat, n, lignes);
    Fenetres::detruireTout();
}

void Listes_Chargement(benchmark::State& etat) { chargement(etat, liste, true); }
BENCHMARK(Listes_Chargement)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Listes_Recherche(benchmark::State& etat) { recherche(etat, liste, true); }
BENCHMARK(Listes_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Listes_Tri(benchmark::State& etat) { tri(etat, liste, true, 1); }
BENCHMARK(Listes_Tri)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Listes_DoubleClic(benchmark::State& etat) {
    const int n = prepareListe(etat, true);
    FenetreTroupeau& f = liste();
    int lignes = 0;
    for (auto _ : etat) {
        f.Grid1()->setRow(1);
        f.Grid1()->setCol(1);
        f.Grid1_DblClick();
        f.MenuFlot()->hide();
        lignes = f.Grid1()->Rows() - 1;
    }
    Mesure::parMille(etat, n, lignes);
    Fenetres::detruireTout();
}
BENCHMARK(Listes_DoubleClic)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Listes_LectureBrute(benchmark::State& etat) {
    const int n = int(etat.range(0));
    dossierListes(n);
    Mesure::lectureBrute(etat, {Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties});
    Mesure::parMille(etat, n, n);
}
BENCHMARK(Listes_LectureBrute)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace

// The whole-herd list of the movement module: its load of every animal (35 cells each), a search
// and a sort, beside the same bare read as the lot lists.
namespace {
FenetreTroupeau& listeElevage() {
    auto* f = static_cast<FenetreTroupeau*>(Fenetres::parNom(QStringLiteral("Mouvements_Troupeau")));
    f->charger();
    return *f;
}

void Elevage_Chargement(benchmark::State& etat) { chargement(etat, listeElevage, false); }
BENCHMARK(Elevage_Chargement)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Elevage_Recherche(benchmark::State& etat) { recherche(etat, listeElevage, false); }
BENCHMARK(Elevage_Recherche)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void Elevage_Tri(benchmark::State& etat) { tri(etat, listeElevage, false, 23); }
BENCHMARK(Elevage_Tri)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}  // namespace
