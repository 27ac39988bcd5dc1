#pragma once
// The routines that the event entry windows share, those of the reproduction events and of the
// health acts: the follow-up dates of an event, the interveners of the health address list with
// their quick add, and the parity box.
#include <QString>

class QComboBox;
class QLineEdit;

// `CalculeDatesRepro`: the follow-up dates of an event of `type` on `date`. The check date (types 1
// to 5) is the date plus the return-to-heat delay, the expected farrowing (types 2 to 4) the date
// plus the gestation length; both are empty ("__/__/____") when the date is no real date or the type
// has none. `valide` tells whether the date is a real date.
struct DatesRepro {
    bool valide = false;
    QString voir;
    QString terme;
};
DatesRepro CalculeDatesRepro(int type, const QString& date);

// `RechargeVeterinaires` steps 3 to 6: the live health third parties in file order, trimmed, their
// record number as item data.
void RemplitVeterinaires(QComboBox* c);
// `RechargeVeterinaires`, on the activation of the window: after a quick add of the health address
// list ("PropTiersSanit" in the quick-add tag) the list is read again, the user's choice kept, and
// the tag emptied.
void RechargeVeterinaires(QComboBox* c);
// `OuvreListeVeterinaires`: the "+" beside the interveners opens the health address list.
void OuvreListeVeterinaires();

// `FiltreRang` and `ColoreTexteFocus` on the parity box: digits pass, anything else empties it.
void FiltreRang(QLineEdit* rang);
