#pragma once
// The deletion of an animal with its linked records: its identity, pedigree and exit records are
// replaced by deleted records, its lot entries and its health acts are marked deleted. Its state,
// growth and reproduction records, its reminders and every counter stay as they are.
#include <QString>

namespace SuppressionAnimal {
// The animal's key in the lot entries, taken from its identity record: the trimmed identification
// followed by the rank in three digits when it is above 0.
QString cle(int n);

// Deletes animal n. The lot entries whose trimmed key is the animal's key are marked; so are the
// health acts of animal n: those written with its number, and those written without a number
// (0) that carry its identification and rank. Nothing is done when animal n does not exist or is
// already deleted. Returns the key (empty when nothing was deleted).
QString supprime(int n);
}  // namespace SuppressionAnimal
