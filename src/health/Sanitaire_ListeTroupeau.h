#pragma once
// The herd picker of the health register: the farm's animals under the register's herd filter,
// newest first, each with its latest health act (the act of the highest number). The right button
// copies the selected animals into the register's list of animals for the next intervention,
// leaving out those already listed; the picker stays open for further picks.
#include "ui/FenetreTroupeau.h"

namespace Soins {
// The animals with their latest act, both files read once.
std::unique_ptr<FichesLues> LitTroupeau(const Lecture& lecture);
}  // namespace Soins

class Sanitaire_ListeTroupeau : public FenetreTroupeau {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_ListeTroupeau"); }
    Sanitaire_ListeTroupeau();

    static const ConfigFenetreTroupeau& config();

    // The rows from the selection's anchor to its end, in ascending order, into the register's list.
    void SelectionTroupeau() override;
};
