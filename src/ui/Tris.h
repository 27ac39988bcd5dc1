#pragma once
// The ordering of a register's animals by one column: each animal's key is built once from its
// records, then the animals are put in order. Texts compare alphabetically without regard to case,
// numbers as numbers, dates by their "yyyymmdd" key, ages by their days. An animal that lacks the
// value (no date, no age) keeps its place in the listing: first in the ascending order, last in the
// descending one. Animals with equal keys keep the order they had.
#include <QString>
#include <functional>
#include <vector>

enum class GenreCle {
    Aucune,  // no key: the order stays as it is
    Texte,   // the text, alphabetically without regard to case
    Nombre,  // the leading number of the text
    Date,    // a stored date "dd/mm/yyyy"; no key when it is no full date
    Age,     // a stored birth date, by the days from it to the working date; no key when none
};

namespace Tris {
// The animals in the order of their keys; `valeur` gives the key's source text of an animal.
std::vector<int> ordonne(const std::vector<int>& animaux, GenreCle genre, const std::function<QString(int)>& valeur,
                         bool croissant);
}  // namespace Tris
