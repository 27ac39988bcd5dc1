#pragma once
// The deletion of an animal with its linked records: its identity, pedigree and exit records are
// replaced by deleted records, its lot entries and its health acts are marked deleted. Its state,
// growth and reproduction records, its reminders and every counter stay as they are.
#include <QString>

namespace SuppressionAnimal {
struct Resultat {
    QString cle;      // the animal's key; empty when nothing was deleted
    QString fichier;  // the file that could not be written; empty when every write went through
};

// Deletes animal n. Its key is taken from its identity record (the trimmed identification, then
// the rank in three digits when it is above 0); the lot entries of the animal itself (the entry
// written with it and the moves that follow it, never those of another animal of the same key)
// are marked, and so are the health acts of animal n: those written with its number, and those
// written without a number (0) that carry its identification and rank. The dependants are written
// first, the identity record last: until it is written the animal stays whole in the register.
// Nothing is done when animal n does not exist or is already deleted.
Resultat supprime(int n);
}  // namespace SuppressionAnimal
