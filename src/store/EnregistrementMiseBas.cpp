#include "store/EnregistrementMiseBas.h"

namespace EnregistrementMiseBas {

int prepare(Ecritures& e, const EnregistrementRepro::Femelle& femelle, const EnregistrementRepro::Evenement& ev, int portee) {
    FicheRepro f = Repros::vierge();
    f.NumFicheAnimal = static_cast<int16_t>(femelle.numero);
    f.NumIdentification = femelle.identification;
    f.Bande = static_cast<int16_t>(femelle.bande);
    f.Nom = femelle.nom;
    f.Lot = femelle.lot;
    f.Categorie = femelle.categorie;
    f.TypeEvenement = static_cast<int16_t>(ev.type);
    f.LibelleEvenement = ev.libelle;
    f.RangPortee = static_cast<int16_t>(ev.rang);
    f.DateEvenement = ev.date;
    f.DateVoir = ev.voir;
    f.DateTerme = ev.terme;
    f.Male = ev.male;
    f.ComplementMale = ev.complementMale;
    f.RaceMale = ev.raceMale;
    f.Intervenant = ev.intervenant;
    f.Observation = ev.observation;
    f.NumFicheAnimalPortee = static_cast<int16_t>(portee);
    f.TypeEvenementCopie = static_cast<int16_t>(ev.type);
    f.NumFicheMedic = f.NumFicheOrdo = f.Reserve1 = f.Reserve2 = 0;
    const int r = e.ajoute(Repros::Fichier, f);
    if (r == 0) return 0;
    EnregistrementRepro::miseBas(e, femelle, ev, r);
    return r;
}
}  // namespace EnregistrementMiseBas
