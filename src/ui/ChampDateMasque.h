#pragma once
// The masked date box "##/##/####", empty as "__/__/____". Enter moves to the next field, Backspace
// beeps and empties the whole box, and leaving the box checks the date: a box that is not empty
// must hold a real calendar date with all eight digits and a year from 1900, else it is emptied,
// with beeps, and takes the focus back.
#include "ui/ChampMasque.h"

class ChampDateMasque : public ChampMasque {
    Q_OBJECT

public:
    static inline const QString Masque = QStringLiteral("##/##/####");
    static inline const QString Vide = QStringLiteral("__/__/____");

    explicit ChampDateMasque(QWidget* parent = nullptr);

    // The check run when the box is left (the rest colours are set by the box). False when the
    // date was refused: the box is then empty. It beeps once for each of its
    // range checks that fails (they go on over the emptied box, so a wrong day gives three, a
    // wrong month or a day beyond its month two, a year before 1900 one), and one for a date those
    // checks let through that is not a full calendar date (29/02/2023, 1_/06/2024). A date the
    // program set and the user did not type over (a stored date, even partial) passes as it stands.
    bool ControleDate();

    // A full date "dd/mm/yyyy" that the calendar holds, year from 1900.
    static bool dateComplete(const QString& texte);

protected:
    bool controle() override { return ControleDate(); }
};
