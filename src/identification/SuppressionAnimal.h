#pragma once
// The deletion of an animal with its linked records: its identity, pedigree and exit records are
// replaced by deleted records, its lot entries and its health acts are marked deleted. Its state,
// growth and reproduction records, its reminders and every counter stay as they are.
#include <QString>

namespace SuppressionAnimal {
// Deletes animal n. Its key is taken from its identity record (the trimmed identification, then
// the rank in three digits when it is above 0); the lot entries of the animal itself (the entry
// written with it and the moves that follow it, never those of another animal of the same key)
// are marked, and so are the health acts of animal n: those written with its number, and those
// written without a number (0) that carry its identification and rank. Nothing is done when
// animal n does not exist or is already deleted. Returns the key (empty when nothing was deleted).
QString supprime(int n);
}  // namespace SuppressionAnimal
