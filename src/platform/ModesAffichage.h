#pragma once
// The display modes of the screen in use: listing them and switching the screen to one of them.
// Behind it stands "xrandr" where the program finds it; elsewhere there is no mode and a change
// does nothing.
#include <QList>
#include <QString>
#include <cstdint>

namespace ModesAffichage {
// Which fields of a mode a change applies.
enum Champ : uint32_t {
    ChampLargeur = 0x80000,    // bit 19
    ChampHauteur = 0x100000,   // bit 20
    ChampFrequence = 0x400000, // bit 22
};

struct Mode {
    uint32_t champs = 0;
    int largeur = 0;     // pixels
    int hauteur = 0;     // pixels
    double frequence = 0; // hertz
};

// The modes of the screen in use, in the system's order; none where there is no xrandr. One
// reading of the display gives them all.
QList<Mode> liste();
// Switches the screen in use at once to the fields of `mode` that `champs` marks; the others keep
// the screen's current values. The outcome is not reported.
void change(const Mode& mode);

// A screen as `xrandr --query` describes it: its output (the primary one when marked, else the
// first connected one), its modes in the listed order (one per size and rate), the one in use.
struct Ecran {
    QString sortie;
    QList<Mode> modes;
    int actuel = -1;
};
Ecran ecranXrandr(const QString& texte);

// Tests replace the display (nullptr puts the real one back).
struct Services {
    virtual ~Services() = default;
    virtual QList<Mode> liste() = 0;
    virtual void change(const Mode& mode) = 0;
};
void installe(Services* services);
}  // namespace ModesAffichage
