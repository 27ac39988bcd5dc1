#pragma once
// An animal's records in the files that name her by her identification, rank or name: found from
// her animal number and the naming she had, and carried over to her new naming within a save, so
// that a correction of her identity leaves none of her records under a number that the next animal
// of that number would take for its own. Each file is streamed once.
#include <QString>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheViande.h"

class Ecritures;

namespace DossierAnimal {

// The animals of a key (Lots::CleAnimal) beside animal n: the next live animal after n that
// carries it (0 when none), and whether any live animal other than n carries it.
struct MemeCle {
    int suivant = 0;
    bool autre = false;
};
// `toutes`: the identity file is read from animal 1, so that `autre` is known; otherwise from n + 1
// up to the next one only, and `autre` tells only whether there is a next one.
MemeCle memeCle(int n, const QString& cle, bool toutes);

// Animal n's records among the ascending numbers of the live records of her key in a file that
// every animal's creation appends to (lot entries, growth records): from the first at or after her
// number n, up to the first at or after the number of the next live animal of her key, `suivant`
// (0: to the end of the file).
std::vector<int> siens(const std::vector<int>& numeros, int n, int suivant);

// Animal n's growth records: the live records of her identification and rank, in ascending number,
// by the rule of `siens` (`suivant` as there); for an individual, whose weighings copy her name,
// her first record is the first from her number on that carries her name (or none), and the next
// animal's the first from its number on that carries its own, where the names tell (not blank,
// not the same).
std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const FicheIdentite& identite, int suivant);

// Puts into `e` every record that names animal n by the identity she had (`avant`) rewritten to name
// her by the identity she now has (`apres`): her identification and rank where the record copies
// them, and her name where the record copied her old one; nothing else of the record changes:
// - `entrees`, lot entries of hers, take her new key; `pesees`, growth records of hers, her new
//   naming (those the correction writes itself left out);
// - her state, pedigree and exit records (record n of each);
// - her health acts (Medic::acteDe) and her reproduction events (those carrying her number);
// - her lactations: those of the identification of her state record that one of her abortions or
//   farrowings opened (its date and parity);
// - the litter events of her old identification and rank, while no other live animal carries
//   them (`autre`);
// - her reminders: those naming her old identification and rank that one of her acts or events made,
//   or that name her while no other live animal carries them;
// - for an animal of rank 0, the mother, father and ancestor entries of the other animals'
//   pedigrees and of the breeding cards that carry her old identification and name.
// Nothing is put when her identification, rank and name are unchanged.
void reporte(Ecritures& e, int n, const FicheIdentite& avant, const FicheIdentite& apres, bool autre, const std::vector<int>& entrees,
             const std::vector<FichierCompteOps::Numerote<FicheViande>>& pesees);
}  // namespace DossierAnimal
