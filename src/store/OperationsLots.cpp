#include "store/OperationsLots.h"

#include <algorithm>
#include <cstddef>

#include "store/Ecritures.h"
#include "store/FicheIdentite.h"
#include "store/FicheTiers.h"
#include "store/ReglesAnimaux.h"

namespace {
const QString MasqueVide = QStringLiteral("__/__/____");

// The reserves of every record written: 0 and blanks.
void reserves(FicheLot& f) {
    f.Reserve1 = 0;
    f.ReserveDate1 = QString();
    f.ReserveTexte1 = QString();
}

// The stay's places, first day and remarks (the first 200 characters); the end date apart.
void place(FicheLot& f, const Lots::Sejour& s) {
    f.Localisation = s.localisation;
    f.SiteBatiment = s.siteBatiment;
    f.DateDebut = s.du;
    f.Observation = s.observation;
    reserves(f);
}

// Whether movement k is one the counter gives the readers.
bool mouvementLisible(int k) {
    return k >= 1 && k <= FichierCompteOps::lisibles<FicheLot>(Lots::Mouvements);
}

// The lot of that number when it is one the lot list shows.
std::optional<FicheLot> lotVivant(int numLot) {
    if (numLot < 1 || numLot > FichierCompteOps::lisibles<FicheLot>(Lots::Fichier)) return std::nullopt;
    std::optional<FicheLot> lot = Lots::lit(numLot);
    if (!lot || !Lots::Vivant(*lot)) return std::nullopt;
    return lot;
}

// A save that cannot be made on the records as they stand: `Modifie` when what the window loaded
// was changed since (the lot or movement deleted or moved away), else an error on that file.
ResultatAjout refusAjout(const QString& fichier, const Charges& charges = Charges()) {
    ResultatAjout r;
    r.etat = charges.intacts() ? ResultatAjout::Erreur : ResultatAjout::Modifie;
    r.fichier = fichier;
    return r;
}
Lots::ResultatLot refus(const QString& fichier, const Charges& charges = Charges()) {
    Lots::ResultatLot r;
    r.ecriture = refusAjout(fichier, charges);
    return r;
}

// The lot block of an animal's identity record: its lot, places, first and last days and remarks.
constexpr qint64 DebutBlocLot = offsetof(FicheIdentite, Lot);
constexpr qint64 FinBlocLot = offsetof(FicheIdentite, ObservationLot) + sizeof(FicheIdentite::ObservationLot);
// The members a change of lot writes: the lot, its places and the first day.
constexpr qint64 FinEntreeLot = offsetof(FicheIdentite, DateDebutLot) + sizeof(FicheIdentite::DateDebutLot);

qint64 positionAnimal(int n, qint64 membre) { return qint64(n - 1) * FicheIdentite::Longueur + membre; }
QByteArray octetsAnimal(const FicheIdentite& id, qint64 debut, qint64 fin) {
    return QByteArray(reinterpret_cast<const char*>(&id) + debut, qsizetype(fin - debut));
}

// A first movement of lot `numLot` appended to the save: linked to the lot, its "Au" blank.
int premierMouvement(Ecritures& e, int numLot, const QString& nom, const Lots::Sejour& s) {
    FicheLot m{};
    m.NumFicheLien = int16_t(numLot);
    m.NumLot = int16_t(numLot);
    m.NomLot = nom;
    place(m, s);
    m.DateFin = QString();
    return e.ajoute(Lots::Mouvements, m);
}

// The lot number of an animal's lot text (`NumeroLot`), read from the bytes when the number before
// the first blank is plain digits, as every lot text writes it.
int numeroLotDe(const Texte<40>& lot) {
    int i = 0;
    while (i < 40 && lot.octets[i] == ' ') ++i;
    int n = 0, chiffres = 0;
    for (; i < 40 && lot.octets[i] >= '0' && lot.octets[i] <= '9' && chiffres < 9; ++i, ++chiffres) n = n * 10 + (lot.octets[i] - '0');
    if (chiffres > 0 && (i == 40 || lot.octets[i] == ' ' || lot.octets[i] == 0)) return n;
    return Lots::NumeroLot(lot.texte());
}

std::vector<Lots::Lieu> lieux(const FichierCompte& f, bool avecBatiment) {
    std::vector<Lots::Lieu> r;
    Tiers::parcours(f, [&](const FicheTiers& t) {
        r.push_back({avecBatiment ? Lots::TexteLieu(t.Libelle.trimmed(), t.Nom.trimmed()) : t.Libelle.trimmed(), t.NumFiche});
    });
    return r;
}
}  // namespace

int Lots::ProchainNumeroLot() {
    int dernier = std::max(0, Compteur::litOuZero(Fichier.compteur));
    const std::vector<ElementLot> lots = liste();
    if (!lots.empty()) dernier = std::max(dernier, lots.back().numLot);
    return dernier + 1;
}

Lots::ResultatLot Lots::creeLot(const QString& nom, const Sejour& sejour) {
    ResultatLot r;
    const int compteur = std::max(0, Compteur::litOuZero(Fichier.compteur));
    const int n = ProchainNumeroLot();
    Ecritures e;
    r.mouvement = premierMouvement(e, n, nom, sejour);
    // Record number = lot number: the slots a higher number would skip are written as deleted lots.
    std::vector<FicheLot> lots(size_t(std::clamp(n - compteur, 1, MaxEnregistrements + 1)));
    for (FicheLot& vide : lots) {
        vide = FicheLot{};
        vide.NomLot.marqueSupprime();
        reserves(vide);
    }
    FicheLot& lot = lots.back();
    lot.NumFicheLien = int16_t(r.mouvement);
    lot.NumLot = int16_t(n);
    lot.NomLot = nom;
    place(lot, sejour);
    lot.DateFin = MasqueVide;
    r.lot = e.ajoute(Fichier, lots) + int(lots.size()) - 1;
    r.ecriture = e.execute();
    if (r.ecriture.ok() && r.lot != n) return refus(Fichier.compteur);
    return r;
}

Lots::ResultatLot Lots::modifieLot(int numLot, const QString& nom, const Sejour& sejour, const Charges& charges) {
    std::optional<FicheLot> lu = lotVivant(numLot);
    if (!lu) return refus(Fichier.fichier, charges);
    FicheLot lot = *lu;
    Ecritures e;
    e.verifie(charges);
    ResultatLot r;
    r.lot = numLot;
    const int k = lot.NumFicheLien;
    std::optional<FicheLot> courant = mouvementLisible(k) ? litMouvement(k) : std::nullopt;
    if (courant) {
        FicheLot& m = *courant;
        m.NumFiche = int16_t(k);
        m.NumFicheLien = int16_t(numLot);
        m.NumLot = int16_t(numLot);
        m.NomLot = nom;
        place(m, sejour);  // "Au" kept
        e.enregistrement(Mouvements.fichier, k, m);
        r.mouvement = k;
    } else {
        r.mouvement = premierMouvement(e, numLot, nom, sejour);
    }
    lot.NumFiche = int16_t(numLot);
    lot.NumFicheLien = int16_t(r.mouvement);
    lot.NumLot = int16_t(numLot);
    lot.NomLot = nom;
    place(lot, sejour);  // "Au" kept
    e.enregistrement(Fichier.fichier, numLot, lot);
    r.ecriture = e.execute();
    return r;
}

Lots::ResultatLot Lots::deplaceLot(int numLot, const QString& fin, const QString& observationFin, const Sejour& nouveau,
                                   const Charges& charges) {
    std::optional<FicheLot> lu = lotVivant(numLot);
    if (!lu) return refus(Fichier.fichier, charges);
    FicheLot lot = *lu;
    Ecritures e;
    e.verifie(charges);
    ResultatLot r;
    r.lot = numLot;

    FicheLot m{};
    m.NumFicheLien = 0;
    m.NumLot = int16_t(numLot);
    m.NomLot = lot.NomLot.texte();
    place(m, nouveau);
    m.DateFin = nouveau.au;
    r.mouvement = e.ajoute(Mouvements, m);

    // The stay closed: the movement the lot record named before the move.
    const int p = lot.NumFicheLien;
    if (mouvementLisible(p) && p != r.mouvement)
        if (std::optional<FicheLot> precedent = litMouvement(p)) {
            precedent->DateFin = fin;
            precedent->Observation = observationFin;
            e.enregistrement(Mouvements.fichier, p, *precedent);
        }

    // The animals present in the lot follow it: the new lot block encoded once, copied into each.
    FicheIdentite bloc{};
    bloc.Localisation = nouveau.localisation;
    bloc.SiteBatiment = nouveau.siteBatiment;
    bloc.DateDebutLot = nouveau.du;
    bloc.DateFinLot = nouveau.au;
    bloc.ObservationLot = CoupeAuChamp(nouveau.observation, int(sizeof bloc.ObservationLot.octets));
    // Only those five members are written: the rest of each record stays as it is.
    constexpr qint64 debutBloc = offsetof(FicheIdentite, Localisation);
    const QByteArray octetsBloc = octetsAnimal(bloc, debutBloc, FinBlocLot);
    AnimauxLus::parcourt(false, false, [&](int n, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
        if (!id || numeroLotDe(id->Lot) != numLot || !TestPresence(*id, 0)) return;
        e.octets(Animaux::Identites.fichier, positionAnimal(n, debutBloc), octetsBloc);
    });

    // The lot record commits the move: until it is written the lot keeps its former stay.
    lot.NumFicheLien = int16_t(r.mouvement);
    place(lot, nouveau);
    lot.DateFin = nouveau.au;
    e.enregistrement(Fichier.fichier, numLot, lot);
    r.ecriture = e.execute();
    return r;
}

Lots::ResultatLot Lots::corrigeMouvement(int numMvt, const Sejour& sejour, const Charges& charges) {
    std::optional<FicheLot> lu = mouvementLisible(numMvt) ? litMouvement(numMvt) : std::nullopt;
    if (!lu || !Vivant(*lu)) return refus(Mouvements.fichier, charges);
    FicheLot m = *lu;
    place(m, sejour);
    m.DateFin = sejour.au;
    Ecritures e;
    e.verifie(charges);
    ResultatLot r;
    r.mouvement = numMvt;
    r.lot = m.NumLot;
    e.enregistrement(Mouvements.fichier, numMvt, m);
    if (std::optional<FicheLot> lot = lotVivant(m.NumLot); lot && lot->NumFicheLien == numMvt) {
        place(*lot, sejour);
        lot->DateFin = sejour.au;
        e.enregistrement(Fichier.fichier, m.NumLot, *lot);
    }
    r.ecriture = e.execute();
    return r;
}

ResultatAjout Lots::changeLot(int numAnimal, const QString& lot, const QString& localisation, const QString& siteBatiment,
                              const QString& date, const Charges& charges) {
    Ecritures e;
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, numAnimal, id)) return refusAjout(Animaux::Identites.fichier, charges);
    // Deleted before its change was shown: there is no animal to move.
    if (id.NumIdentification.supprime()) {
        ResultatAjout r;
        r.etat = ResultatAjout::Supprime;
        r.fichier = Animaux::Identites.fichier;
        r.premier = r.dernier = numAnimal;
        return r;
    }
    id.Lot = lot;
    id.Localisation = localisation;
    id.SiteBatiment = siteBatiment;
    id.DateDebutLot = date;
    FicheAnimLot entree{};
    entree.CleAnimal = CleAnimal(id);
    entree.Lot = lot;
    entree.Mouvement = QStringLiteral("E");
    entree.DateMouvement = date;
    entree.Localisation = localisation;
    entree.SiteBatiment = siteBatiment;
    entree.Reserve1 = int16_t(numAnimal);
    entree.ReserveDate = QString();
    entree.ReserveTexte = QString();
    e.verifie(charges);
    // Only the members the change gives: what other windows wrote into the record stays.
    e.octets(Animaux::Identites.fichier, positionAnimal(numAnimal, DebutBlocLot), octetsAnimal(id, DebutBlocLot, FinEntreeLot));
    e.ajoute(AnimLots, entree);
    return e.execute();
}

std::optional<FicheLot> Lots::chargeLot(Charges& charges, int numLot) {
    FicheLot lot{};
    if (numLot < 1 || !charges.lit(Fichier.fichier, numLot, lot)) return std::nullopt;
    const int k = lot.NumFicheLien;
    FicheLot courant{};
    if (mouvementLisible(k)) charges.lit(Mouvements.fichier, k, courant);
    return lot;
}

std::optional<FicheLot> Lots::chargeMouvement(Charges& charges, int numMvt) {
    FicheLot m{};
    if (numMvt < 1 || !charges.lit(Mouvements.fichier, numMvt, m)) return std::nullopt;
    if (std::optional<FicheLot> lot = lotVivant(m.NumLot); lot && lot->NumFicheLien == numMvt) charges.retient(Fichier.fichier, m.NumLot, *lot);
    return m;
}

std::optional<FicheLot> Lots::chargeChangement(Charges& charges, int numAnimal, int numLot) {
    FicheIdentite id{};
    if (numAnimal >= 1 && Enregistrements::lit(Animaux::Identites.fichier, numAnimal, id)) {
        charges.retientOctets(Animaux::Identites.fichier, positionAnimal(numAnimal, DebutBlocLot), octetsAnimal(id, DebutBlocLot, FinBlocLot));
        charges.animal(numAnimal, id);
    }
    FicheLot lot{};
    if (numLot < 1 || !charges.lit(Fichier.fichier, numLot, lot) || !Vivant(lot)) return std::nullopt;
    return lot;
}

std::vector<Lots::Lieu> Lots::Batiments() {
    return lieux(Tiers::Batiments, true);
}

std::vector<Lots::Lieu> Lots::Parcelles() {
    return lieux(Tiers::Parcelles, false);
}
