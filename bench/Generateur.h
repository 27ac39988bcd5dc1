#pragma once
// Fills a working folder with large amounts of data through the store layer.
#include <QDate>
#include <QByteArray>
#include <QString>
#include <type_traits>

#include "store/FicheIdentite.h"
#include "store/FichierCompte.h"

namespace Generateur {
// A working folder after its first start, captured as the current working folder.
void dossierInitialise(const QString& dossier);
// Appends n reminders spread over the days of a year, of every kind the planner paints.
void rappels(int n, int annee);
// Writes a day note for each of the first n days of a year.
void notes(int n, int annee);
// Creates n animals through the store (identity, state, pedigree and exit records): breeding
// animals with their pedigree, fattening groups and litters in turn, one in ten having left.
void animaux(int n);
// Appends n weighings of animals and groups dated over the year that ends on `fin`, one in ten an
// entry record (its weight the birth weight).
void pesees(int n, const QDate& fin);
// Gives animal `vers` animal `de`'s identification and rank, in its identity and state records: a
// number used again.
void numeroRepris(int de, int vers);
// Appends n growth records naming the animals already created, as their entries and weighings leave
// them: the entry record of animals 1, 2, … in turn, each followed by a weighing of an animal
// entered before it (animals 1 and 1, then 2 and 2, …), dated over the year that ends on `fin`.
void peseesAnimaux(int n, const QDate& fin);
// Appends n reproduction events of every type, spread over the breeding females already created
// and over the year before 14/03/2026, as the event entry would leave them.
void evenements(int n);
// Appends n health acts spread over the animals already created and over the year before
// 14/03/2026, one in twenty deleted, as the intervention entry would leave them.
void actes(int n);
// Appends n stored prescription lines, line i under the prescription number of the i-th act that
// `actes` writes (acts without a number leave theirs unclaimed).
void ordonnances(int n);
// Creates lots 1 to `lots` (each with its first movement), then moves them in turn until the
// movement file holds `mouvements` movements, all through the store's append.
void lots(int lots, int mouvements);
// Puts the first n animals in lot `lot` (its label as the lot file gives it).
void lotAnimaux(int n, int lot);
// The lot animal lists' folder: n animals, all in lot 1 of 300 lots (one movement each).
void animauxEnLot(int n);
// The litter record's folder: n animals, animal `portee` (a litter of `animaux`) with its head
// counts; n litter events and n reminders, one in a hundred the litter's, spread over the files;
// n lots.
void portee(int n, int portee);
// The head counts of litter `portee` (an animal already written) set to `effectifs`, and n events in
// the litters' log, one in a hundred its own; the litter's identity record.
FicheIdentite evenementsPortee(int n, int portee, const QString& effectifs);
// Writes n cards of a breeding-animal list, one in ten deleted, identifications beginning with
// `tete` in scattered order.
void reproducteurs(const FichierCompte& liste, int n, const QString& tete);
// Writes n medicines into the catalogue, one in ten deleted.
void medicaments(int n);
// Writes n addresses into an address list, one in ten deleted.
void adresses(const FichierCompte& liste, int n);
// Writes a record file whole, records 1 to n as `fiche(i)` makes them (each in its slot), then its
// counter.
template <class F>
void ecritFiches(const FichierCompte& f, int n, F fiche) {
    using T = std::decay_t<std::invoke_result_t<F&, int>>;
    // A record whose slot is longer than its members is padded with zeros to its slot.
    constexpr qsizetype longueur = [] {
        if constexpr (requires { T::Longueur; }) return qsizetype(T::Longueur);
        else return qsizetype(sizeof(T));
    }();
    static_assert(longueur >= qsizetype(sizeof(T)));
    QByteArray contenu;
    contenu.reserve(qsizetype(n) * longueur);
    for (int i = 1; i <= n; ++i) {
        const T t = fiche(i);
        contenu.append(reinterpret_cast<const char*>(&t), sizeof t);
        contenu.append(longueur - qsizetype(sizeof t), '\0');
    }
    Fichiers::remplace(f.fichier, contenu);
    Compteur::ecrit(f.compteur, n);
}
}  // namespace Generateur
