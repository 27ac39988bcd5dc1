#pragma once
// A save driven through every interruption of its file operations: killed before each one in turn,
// then the folder started again (the start-up completes or drops the journal), every file must hold
// all of the save or none of it; failed at each one (a full disk, a failed sync), the save must
// report a failure and change nothing, or report itself made and be whole once started again.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "store/Fichiers.h"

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

// What a power cut right before operation `avant` of a trace could undo: each file written and not
// synced since ("écrit \\A.fic"), each creation, rename or removal whose folder was not synced
// since ("entrée \\A.fic"). Empty when everything done so far is durable.
QStringList nonDurables(const std::vector<Fichiers::Trace>& trace, size_t avant);
// The place of the first operation of that kind on that file (a folder's sync names the folder);
// the trace's size when there is none.
size_t position(const std::vector<Fichiers::Trace>& trace, Fichiers::Operation operation, const QString& fichier);
}  // namespace Coupures
