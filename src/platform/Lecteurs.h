#pragma once
// The drives of the machine: the mounted volumes, where a backup can be written, and the copy of
// folders and files onto them.
#include <QStringList>

namespace Lecteurs {
// The mount points of the mounted volumes that the user can write: the removable ones first (under
// /media, /run/media or /mnt), then the others, each in path order ("/media/usb", "/", "/home").
QStringList liste();

// A mounted volume as the list sees it.
struct Volume {
    QString racine;
    bool inscriptible = false;
};
// The list made of these volumes (the rule above), each mount point once.
QStringList ordonne(const QList<Volume>& volumes);

// Copies a folder with all its sub-folders, empty ones included, into `cible`, which is created
// when missing; files already there are replaced; the names that `omis` gives are left out. The
// cause of the first failure, or empty.
QString copieDossier(const QString& source, const QString& cible, bool (*omis)(const QString& nom) = nullptr);
// Copies one file over any earlier copy, through a temporary file renamed over it once whole, so that
// a failed copy leaves the earlier one as it was. The cause of the failure, or empty.
QString copieFichier(const QString& source, const QString& cible);

// Tests replace the list (nullptr puts the real one back).
struct Services {
    virtual ~Services() = default;
    virtual QStringList liste() = 0;
};
void installe(Services* services);
}  // namespace Lecteurs
