#pragma once
// What the files of the main window share: its colours, the years it can show, where each month's
// grids stand as the months scroll, and the first-run flag.
#include <QColor>
#include <QObject>
#include <QString>

#include "ui/Grille.h"

namespace AgendaPlanning {

// The first-run flag: missing, unreadable or empty, 0 (the folder awaits its first run) or another
// number (the folder has had it).
enum class EtatInit { Absent, Illisible, Vierge, Initialise };
EtatInit etatInit();

inline constexpr int AnneeMin = 1901;
inline constexpr int AnneeMax = 2099;
inline constexpr int DecalageMax = 45900;  // December in the right-hand place

inline const QColor Blanc(255, 255, 255);
inline const QColor Noir(0, 0, 0);
inline const QColor Rouge(255, 0, 0);
inline const QColor Teinte(255, 255, 225);  // odd days' label and note cells

// Names a control of an array; the planner's grids show no scroll bar.
inline void nomme(QObject* o, const QString& base, int i) {
    o->setObjectName(QStringLiteral("%1(%2)").arg(base).arg(i));
    if (auto* g = qobject_cast<Grille*>(o)) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// Home left of month grid i, twips: the twelve months side by side, the strip of the previous
// December (12) and of the next January (13) in the first and third places.
inline int gaucheMois(int i) {
    return i < 12 ? 5100 * i : (i == 12 ? 0 : 10200);
}

// The scroll offset that puts month m (1 to 12) in the middle of the three places, twips.
inline int decalageDuMois(int m) {
    return 5100 * m - 10200;
}

// Whether month i of the year lies in view with the months scrolled by `decalage` on `largeur`.
inline bool moisEnVue(int i, int decalage, int largeur) {
    const int gauche = gaucheMois(i) - decalage;
    return gauche < largeur && gauche + 5100 > 0;
}

}  // namespace AgendaPlanning
