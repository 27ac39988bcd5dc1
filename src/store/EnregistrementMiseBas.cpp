#include "store/EnregistrementMiseBas.h"

#include "store/FicheIdentite.h"

namespace EnregistrementMiseBas {

int prepare(Ecritures& e, const EnregistrementRepro::Femelle& montree, const EnregistrementRepro::Evenement& ev, int portee,
            const Charges& charges) {
    e.verifie(charges);
    // What is written of the sow comes from her identity record as it now stands.
    FicheIdentite identite{};
    if (!e.animal(montree.montre(), identite)) return 0;
    const auto femelle = EnregistrementRepro::Femelle::depuis(montree.numero, identite);
    FicheRepro f = EnregistrementRepro::fiche(femelle, ev);
    f.NumFicheAnimalPortee = static_cast<int16_t>(portee);
    f.TypeEvenementCopie = static_cast<int16_t>(ev.type);
    const int r = e.ajoute(Repros::Fichier, f);
    if (r == 0) return 0;
    EnregistrementRepro::miseBas(e, femelle, ev, r);
    return r;
}
}  // namespace EnregistrementMiseBas
