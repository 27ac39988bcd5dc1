#pragma once
// The masked time box "##:##", empty as "__:__". Enter moves to the next field, Backspace beeps and
// empties the whole box, and leaving the box checks the time: an hour above 23 or a minute above 59
// is refused with one beep, and so is a time partly typed; the box is emptied and takes the focus
// back.
#include "ui/ChampMasque.h"

class ChampHeureMasque : public ChampMasque {
    Q_OBJECT

public:
    static inline const QString Masque = QStringLiteral("##:##");
    static inline const QString Vide = QStringLiteral("__:__");

    explicit ChampHeureMasque(QWidget* parent = nullptr);

    // The check run when the box is left. False when the time was refused: the box is then empty. A
    // time the program set and the user did not type over passes as it stands.
    bool ControleHeure();

protected:
    bool controle() override { return ControleHeure(); }
};
