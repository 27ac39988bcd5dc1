#pragma once
// The herd picker of the growth register: the farm's animals under the register's herd filter
// ("Ensemble", "Reproducteurs", "Engraissement" and "Sortis", read from the working state), newest
// animal first, each with the figures of its latest weighing. A double-click on an identity column
// opens the pop-up menu of its sorts, its search and the full reload; the right button sends the
// selected animal to the strip of animals to weigh and opens the weighing sheet.
#include "ui/FenetreTroupeau.h"

namespace Croissance {
// The animals with their latest weighing, both files read once: for each animal the weighing of
// the highest record number that is not deleted and has its trimmed identification and its rank.
std::unique_ptr<FichesLues> LitTroupeau(const Lecture& lecture);
}  // namespace Croissance

class Viande_ListeTroupeau : public FenetreTroupeau {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Viande_ListeTroupeau"); }
    Viande_ListeTroupeau();

    // The grid's table: the growth row's columns, the picker's searches and sort keys.
    static const ConfigTroupeau& config();

    // The right button: the selected animal into the strip, the weighing sheet, the picker closed.
    void SelectionTroupeau() override;

private:
    static const ConfigFenetreTroupeau& configFenetre();
};
