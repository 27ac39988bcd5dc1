#pragma once
// One running program per working folder: the first start holds a lock on "Tramivo.verrou" in the
// working folder (beside the journal, outside the data folders) until it ends; a second start on the
// same folder finds it held. The system drops the lock of a program that ends, killed or not, so a
// lock left behind never blocks the next start.
#include <QString>

namespace Verrou {
enum class Etat {
    Pris,        // this program holds the folder
    DejaOuvert,  // another running program holds it
    Impossible,  // no lock could be taken (a read-only folder without the lock file): the start goes on
};
inline const QString Fichier = QStringLiteral("\\Tramivo.verrou");

// Takes the lock of the working folder for the rest of the run (a lock held on another folder is
// let go first).
Etat prend();
// Lets it go (tests, which start the program many times in one process).
void rend();
}  // namespace Verrou
