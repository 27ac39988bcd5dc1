#pragma once
// The older rule: records that carry no animal number (written before the program wrote it) shared
// out among the animals of their key entered before it noted where an animal's reminders begin.
// The share-out (DossierAnimal::Partage) asks it for those records and those animals alone.
//
// Lot entries, growth records and reminders go by their place in their file: an animal's run from
// the record her creation wrote up to the one the next animal of her key wrote at its creation, the
// first animal having every record up to the next creation found. A creation record is told by its
// place (between the first records of the nearest animals created before and after her whose key no
// other animal carries) and by its form (an entry growth record; her entry's block of plan reminders
// dated from her birth by the plan's days); of the ways of placing the creations, the one is taken
// that finds the most, then under which most records fit their animal (her name, her birth or entry
// date, the lot of her creation, her lot and its start), then the later creations.
// Litter events and acts have no creation record: a later animal's run starts at the first record of
// the key dated from her start (her birth, else her entry). Lactations are paired with the animals'
// farrowings and abortions by start date and parity, then in order.
#include <QHash>
#include <array>
#include <cstdint>
#include <vector>

namespace DossierAnimal::ParPlace {

// An animal the rule shares out among (`cle` 0 for every other one), by animal number.
struct Animal {
    uint64_t cle = 0;  // her key's hash
    bool vivant = false;
};

enum Fichier { Entrees, Pesees, Rappels, NombreFichiers };

// The records of one file the rule places: every record's key hash by record number, the records to
// place (ascending), and where each one's animal is written (by record number; 0: no animal's).
struct Placement {
    const std::vector<uint64_t>* cles;
    const std::vector<int>* numeros;
    std::vector<int>* proprietaires;
};

// The records of the three files placed among `animaux`. The records' form, names and dates, and
// the animals' names, dates and lots, are read again by number from the files, for the keys several
// animals carry only. Of the reminders' keys several animals carry: the animal a reminder appended
// after them would be read as. With `seulement` (not empty), only the records of those keys are
// placed and no reminder's next animal is given: when no such key is carried by several animals, the
// herd's other records are not looked at.
QHash<uint64_t, int> place(const std::vector<Animal>& animaux, const std::array<Placement, NombreFichiers>& fichiers,
                           const std::vector<uint64_t>& seulement = {});

// The records of one key of a file no creation writes to (litter events, acts), in the order they
// were written, each with its date (yyyymmdd): each one's animal among the animals of the key
// (ascending, each with her start, 0 for none).
std::vector<int> parDepart(const std::vector<std::pair<int, uint32_t>>& animaux, const std::vector<uint32_t>& dates);

// The lactations of one key (in file order, each with its start and parity as `signe`) paired with
// the farrowings and abortions of its animals (in record order, each with its animal and the same
// `signe`): the j-th lactation of a sign goes to the animal of the j-th event of that sign; those no
// event of their sign pairs (an event corrected since) go to the events left, in order; past them to
// `seule`, the key's only animal (0 when it has several).
std::vector<int> parEvenement(const std::vector<uint64_t>& lactations, const std::vector<std::pair<int, uint64_t>>& evenements, int seule);
}  // namespace DossierAnimal::ParPlace
