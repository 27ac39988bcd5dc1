#pragma once
// The farrowing's record in the litter birth sheet's save: the sow's farrowing event (type 9),
// linked to the litter, and the sow's share of the farrowing (EnregistrementRepro::miseBas), all put
// in the save's `Ecritures`, so that a farrowing is written whole or not at all.
#include "store/EnregistrementRepro.h"

namespace EnregistrementMiseBas {

// Puts in `e` the farrowing event of litter `portee` with the sow's share. `charges` is what the
// sheet loaded of the sow (EnregistrementRepro::femelleChargee); her facts are read from her identity
// record (Ecritures::animal): deleted since, or changed from what `femelle` shows of her, the save
// writes nothing. The number of the farrowing event, 0 when its append is refused (the refusal is then
// `e`'s result).
int prepare(Ecritures& e, const EnregistrementRepro::Femelle& femelle, const EnregistrementRepro::Evenement& ev, int portee,
            const Charges& charges = {});
}  // namespace EnregistrementMiseBas
