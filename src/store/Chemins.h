#pragma once
// Every data path is the working folder, captured once at start-up, followed by a fixed relative
// path written with backslashes ("\Identite\Généa.fic").
#include <QString>

namespace Chemins {
void fixeDossierTravail(const QString& dossier);
QString dossierTravail();
// The host path of a data file or folder given by its relative path.
QString chemin(const QString& relatif);
}  // namespace Chemins
