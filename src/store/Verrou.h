#pragma once
// One running program per working folder: the program holds a lock on the working folder itself
// (flock on a descriptor of the folder) until it ends; a second start on the same folder finds it
// held. No file is created for it, and the system drops the lock of a program that ends, killed or
// not, so a lock never outlives its program.
#include <QString>

namespace Verrou {
enum class Etat {
    Pris,        // this program holds the folder
    DejaOuvert,  // another running program holds it
    Impossible,  // no lock could be taken (the folder cannot be opened): the start goes on
};

// Takes the lock of the working folder for the rest of the run (a lock held on another folder is
// let go first).
Etat prend();
// Lets it go (tests, which start the program many times in one process).
void rend();
}  // namespace Verrou
