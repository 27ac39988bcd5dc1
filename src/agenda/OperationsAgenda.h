#pragma once
// What the agenda windows write to the reminder file, and the messages they share.
#include <QString>

#include "store/FicheAgenda.h"

namespace OperationsAgenda {

// Writes the deleted reminder (every byte zero but the kind, "@@@" and 17 blanks) at record n.
// False, reported, when the record is not in the file or the write failed.
bool supprimeRappel(int n);

enum class Deplacement { Fait, Disparu, Echec };
// Gives record n a new day, every other byte kept. Refused (Disparu, nothing written) when the
// record is missing or was deleted meanwhile; Echec when the write failed (reported).
Deplacement deplaceRappel(int n, const QString& jour);

// Appends a reminder through the agenda counter; a full file or a failed write is reported
// (SignaleAjout).
bool ajouteRappel(FicheAgenda& fiche);

// A "Repro" reminder is deleted from the reproduction register only: true (after the refusal
// message) when the kind begins with "Repro".
bool refuseSuppressionRepro(const QString& domaine);
}  // namespace OperationsAgenda
