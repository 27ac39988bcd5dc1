#include "store/EnregistrementMiseBas.h"

namespace EnregistrementMiseBas {

int prepare(Ecritures& e, const EnregistrementRepro::Femelle& femelle, const EnregistrementRepro::Evenement& ev, int portee,
            const Charges& charges) {
    e.verifie(charges);
    FicheRepro f = EnregistrementRepro::fiche(femelle, ev);
    f.NumFicheAnimalPortee = static_cast<int16_t>(portee);
    f.TypeEvenementCopie = static_cast<int16_t>(ev.type);
    const int r = e.ajoute(Repros::Fichier, f);
    if (r == 0) return 0;
    EnregistrementRepro::miseBas(e, femelle, ev, r);
    return r;
}
}  // namespace EnregistrementMiseBas
