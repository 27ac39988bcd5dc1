#pragma once
// The column settings window (`ReglageColonnes`): a window kept above the others with one check box
// per flag of a window's settings file (`Check(1)` for the first flag, unless the window numbers its
// boxes from another index) and an "OK" button `Command1`. Loading
// ticks the boxes from the file; "OK" writes the boxes back as one line, lays the window that shows
// the columns out again when it is open, and closes. A file that cannot be written is reported
// ("Enregistrement impossible : " and the file) and the window stays open.
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/Fenetre.h"

class QCheckBox;

// A window whose columns follow a settings file: told of the flags just saved into it.
class ReglagesAppliques {
public:
    virtual ~ReglagesAppliques() = default;
    virtual void appliqueReglages(const QString& fichier, const std::vector<int>& valeurs) = 0;
};

struct ConfigReglageColonnes {
    QString legende;       // caption
    QString fichier;       // the settings file, one line of flags
    QStringList libelles;  // caption of box i at index i - 1
    int colonnesReglees = 0;  // flags 1 to this are columns: shown when the file lacks them
    QString registre;      // the window laid out again by "OK" (a ReglagesAppliques)
    // Flags before this one have no box shown: "OK" writes them as empty fields (read as 0).
    int premiereCase = 1;
    // The index in the name of the first flag's box (`Check(premiereBoite)`), the next flags' boxes
    // following.
    int premiereBoite = 1;
};

class ReglageColonnes : public Fenetre {
    Q_OBJECT

public:
    // The box of that index in its name.
    QCheckBox* Check(int i);
    // "OK".
    void Command1_Click();

protected:
    ReglageColonnes(const QString& nom, const ConfigReglageColonnes& config);
    void construire() override;
    void Form_Load() override;

private:
    const ConfigReglageColonnes& config_;
    std::vector<QCheckBox*> cases_;  // index i for box i (0 unused)
};
