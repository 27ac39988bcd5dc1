#pragma once
// The installation content of a working folder: the record side (farm sheet, record folders and
// their counters) and the reference side (the whole "\Propos" tree). Failures are ignored step by
// step: a step that fails is skipped without a message and the next one runs. Each returns the
// relative path of the first file or folder that failed ("\Identite\CourLots.fic"), empty when
// everything was written.
#include <QString>

namespace Initialisation {
// Each half writes a marker first ("Tramivo.reinitialisation" in the working folder, naming the
// half) and removes it last, once every step went well and is durable: a half stopped part way (a
// kill, a power cut, a step that failed) leaves it for the next start to tell.
// Both halves, in order: the first start of a working folder.
QString PremierDemarrage();
// The farm sheet emptied; "\Sanitaire", "\Identite", "\Production", "\Agendas" created, emptied of
// their files and given their counter files and the empty hand-over file.
QString InitialiseEnregistrements();
// The herd filter reset; the settings files of "\Propos\Paramètres" rewritten; the four list
// folders emptied of their files and given their counters, settings lines and default lists.
QString InitialisePropositions();
// True when one of the folders that the two halves empty ("\Sanitaire", "\Identite",
// "\Production", "\Agendas", "\Propos\Admin", "\Propos\Animaux", "\Propos\Sanitaire",
// "\Propos\Agendas") holds at least one file: a first start there would wipe a farm's data.
bool dossiersContiennentDonnees();
// The half whose marker was left (the caption of its menu item); empty when none was.
QString reinitialisationInterrompue();
inline const QString Marque = QStringLiteral("\\Tramivo.reinitialisation");
}  // namespace Initialisation
