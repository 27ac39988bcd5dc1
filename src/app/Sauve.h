#pragma once
// The backup window: copies the data folders of the working folder, with the farm sheet, the
// first-run flag and the marker of a reset stopped part way, into "KESTRANESAV" on the drive picked.
// A backup folder that is the working folder or holds it, or lies in a data folder, is refused before
// anything is written: nothing the backup removes or replaces is the working folder, a folder above
// it, a data folder or anything in one, and it writes nothing there but the "Sauve.bat" of each data
// folder. The copy is made beside an earlier backup and put in its place once whole and synced, so
// that a backup that fails leaves the earlier one whole; it is refused before anything is copied
// when the drive lacks the room, counted in the drive's blocks once the backup's own leftovers are
// removed, and an earlier backup is deleted only once a whole one stands in its place and the
// drive's folder is synced. Each data folder first receives its "Sauve.bat", the one-line xcopy
// command that describes its copy, when the folder can be written; the copy itself is done here.
#include <functional>
#include <utility>
#include <vector>

#include "ui/Fenetre.h"

class QComboBox;
class QLabel;

class Sauve : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sauve"); }
    Sauve() : Fenetre(nom()) {}

    // The backup folder of a drive: its mount point followed by "/KESTRANESAV/".
    static QString dossierSauvegarde(const QString& lecteur);
    // The room of the volume that holds a folder: the bytes left on it (negative when unknown) and the
    // size of its blocks, of which every file and every folder takes whole ones. The volume's own
    // figures unless a test sets this.
    struct Place {
        qint64 libre = -1;
        qint64 bloc = 1;
    };
    static inline Place (*place)(const QString& dossier) = nullptr;
    // Syncs a file or a folder to the disk: true when done. The system's sync unless a test sets this.
    static inline bool (*synchronisation)(const QString& chemin, bool dossier) = nullptr;

protected:
    void construire() override;
    void Form_Load() override;

private:
    void Drive1_Change();
    void Command1_Click();
    // The whole backup into `dossier` (ending with "/"): the cause of the first failure, or empty.
    // `attente` tells whether a waiting save that could not be completed was copied with its journal.
    QString sauvegarde(const QString& dossier, bool& attente);
    // The folders a backup into `dossier` removes and replaces: the backup folder, the copy in the
    // making beside it, and the earlier backup moved aside while the new copy takes its place where
    // the drive cannot swap two folders at once.
    struct Emplacements {
        QString cible, preparee, ancienne;
    };
    static Emplacements emplacements(const QString& dossier);
    // Whether one of them is the working folder or holds it, or lies in one of the data folders.
    static bool atteintLeDossierDeTravail(const QString& dossier);
    static QString copie(const QString& preparee, const std::vector<QString>& dossiers,
                         const std::vector<std::pair<QString, QString>>& fichiers,
                         const std::function<QString(const QString&)>& nomme);
    static QString metEnPlace(const QString& preparee, const QString& cible, const QString& ancienne,
                              const std::function<QString(const QString&)>& nomme);
    static QString remetEnPlace(const QString& ancienne, const QString& cible,
                                const std::function<QString(const QString&)>& nomme);
    static Place placeDu(const QString& dossier);
    static bool synchronise(const QString& chemin, bool dossier);

    QComboBox* drive1_ = nullptr;
    QLabel* label4_ = nullptr;

    QString Lecteur;  // the mount point of the chosen drive
};
