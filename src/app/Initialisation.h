#pragma once
// The installation content of a working folder: the record side (farm sheet, record folders and
// their counters) and the reference side (the whole "\Propos" tree). Failures are ignored step by
// step: a step that fails is skipped without a message and the next one runs. Each returns the
// relative path of the first file or folder that failed ("\Identite\CourLots.fic"), empty when
// everything was written.
#include <QString>
#include <QStringList>

namespace Initialisation {
// The first-run flag: 0 in a folder never started, 1 once its first run has begun.
inline const QString Drapeau = QStringLiteral("\\Init.fic");
// The marker of the halves still to be made ("Tramivo.reinitialisation" in the working folder, one
// value per half: the caption of its menu item). A half adds itself to it first (durably) and takes
// itself out last, once every step went well: a half stopped part way (a kill, a power cut, a step
// that failed) stays named there for the next start.
inline const QString Marque = QStringLiteral("\\Tramivo.reinitialisation");

// What kept a first run from building the folder: the first file or folder that failed (relative
// path, empty when everything was written), the folder where it failed (relative, empty for the
// working folder itself) and the system's reason for it (empty when it gave none).
struct Echec {
    QString chemin;
    QString dossier;
    QString raison;
    bool vide() const { return chemin.isEmpty(); }
};
// The first start of a working folder: the marker naming both halves, then the flag 1, then both
// halves. A first run stopped anywhere thus leaves its marker, even before the flag. A folder where
// the marker cannot be written (read-only, full) is left as it was, the flag included: nothing else
// is tried.
Echec PremierDemarrage();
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
// A first run stopped part way (the marker names both halves) in a folder that holds nothing but
// installation content (every file the halves write missing or as they write it, no other file in
// the folders they empty): no farm data can have been made since, so it is run again as it was.
bool premierDemarrageARefaire();
// The halves the marker names, in order; "Initialisation" for a marker that names none it knows.
// Empty when there is no marker.
QStringList reinitialisationInterrompue();
// What the start tells of them ("Réinitialisation incomplète : … interrompue" and what to do);
// empty when there is no marker.
QString avisInterruption();
}  // namespace Initialisation
