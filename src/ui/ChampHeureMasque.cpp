#include "ui/ChampHeureMasque.h"

ChampHeureMasque::ChampHeureMasque(QWidget* parent) : ChampMasque(Masque, parent) {
    setEntreePasseChamp(true);
    setCouleursFocus(true);
    setRetourArriereVide(true);
}

bool ChampHeureMasque::ControleHeure() {
    if (text() == Vide || !saisi()) return true;
    bool accepte = true;
    auto refus = [&] {
        refuse();
        accepte = false;
    };
    if (chiffresEnTete(text(), 0, 2) > 23) refus();
    // Read again: after a refusal the minutes of the empty box pass.
    if (chiffresEnTete(text(), 3, 2) > 59) refus();
    if (text() != Vide && text().contains(Invite)) refus();
    return accepte;
}
