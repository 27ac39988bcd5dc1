#pragma once
// A save driven through every interruption of its file operations: killed before each one in turn,
// then the folder started again (the start-up completes or drops the journal), every file must hold
// all of the save or none of it; failed at each one (a full disk, a failed sync), the save must
// report a failure and change nothing, or report itself made and be whole once started again.
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

namespace Coupures {
// Every file below the working folder with its bytes, by path relative to it.
using Etat = std::map<QString, QByteArray>;
Etat etat();
// Puts the working folder back as it was: files written back, files added since removed.
void remet(const Etat& avant);

// `enregistre` makes the save from the folder's current state and returns whether it reports itself
// made. Checks it under every kill and every failure; the folder is left as the whole save leaves it.
// The number of file operations the save makes.
int verifie(const std::function<bool()>& enregistre);
}  // namespace Coupures
