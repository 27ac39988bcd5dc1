#pragma once
// What the user is told when a write could not be done.
#include <QString>

#include "store/FichierCompte.h"

// "Fichier complet : enregistrement impossible" when the file already holds its 32,767 records,
// otherwise `debut` followed by the file that failed; critical icon, OK. Nothing when it went well.
// Returns whether it went well.
bool SignaleAjout(const ResultatAjout& resultat, const QString& debut = QStringLiteral("Enregistrement impossible : "),
                  const QString& titre = {});
