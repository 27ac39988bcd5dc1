#include "store/EnregistrementSortie.h"

#include <algorithm>
#include <cstring>

#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/Ecritures.h"
#include "store/EnregistrementPortee.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"

namespace EnregistrementSortie {

namespace {
Resultat echec(Resultat::Etat etat, const QString& fichier = {}) {
    Resultat r;
    r.etat = etat;
    r.fichier = fichier;
    return r;
}

int entier(double v) { return Conversions::Sature<int>(Conversions::Arrondi(v)); }

// The exit record at n, from the card's, with its number and reserved members.
FicheSortie ficheDe(int n, const Sortie& s) {
    FicheSortie f = s.fiche;
    f.NumFiche = static_cast<int16_t>(n);
    f.Reserve1 = f.Reserve2 = 0;
    f.ReserveDate = QString();
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    return f;
}

// The outcome of a save's writes; `evenement` is the event appended or rewritten.
Resultat resultatDe(const ResultatAjout& a, int evenement) {
    if (!a.ok())
        return echec(a.etat == ResultatAjout::Complet    ? Resultat::Complet
                     : a.etat == ResultatAjout::Illisible ? Resultat::Illisible
                     : a.etat == ResultatAjout::Modifie   ? Resultat::Modifie
                     : a.etat == ResultatAjout::Supprime  ? Resultat::Supprime
                                                          : Resultat::Erreur,
                     a.fichier);
    Resultat r;
    r.evenement = evenement;
    return r;
}

// No live animal n for a save: deleted since the card loaded it (`Supprime`), or never there.
Resultat absent(const Charges& charges) {
    const auto& animaux = charges.animaux();
    const bool supprime = std::any_of(animaux.begin(), animaux.end(),
                                      [](const Journal::Ecriture& a) { return Charges::etatAnimal(a).etat == ResultatAjout::Supprime; });
    return echec(supprime ? Resultat::Supprime : Resultat::Introuvable, supprime ? Animaux::Identites.fichier : QString());
}

QString codeDe(const QString& type) { return type.isEmpty() ? QStringLiteral(" ") : type.left(1); }

// The "Sortie" event of a card: the litter's key as stored, its counts after the exit, the card's
// members; the age and category are the caller's.
FichePortee evenementDe(const FicheIdentite& id, const Effectifs& apres, const Sortie& s) {
    FichePortee e = Portees::vierge();
    e.NumIdentification = id.NumIdentification.texte();
    e.Bande = id.Bande;
    apres.poste(e);
    e.Evenement = Portees::Sortie;
    e.DateEvenement = s.date;
    e.NbMales = float(s.males);
    e.NbFemelles = float(s.femelles);
    e.PrixKgVif = float(s.prixKgVif);
    e.PrixKgCarcasse = float(s.prixKgCarcasse);
    e.Gras = float(s.gras);
    e.Lot = s.lot;
    e.SiteBatiment = s.siteBatiment;
    e.Type = s.type;
    e.Localisation = s.localisation;
    e.Observation = s.observation;
    return e;
}

using EnregistrementPortee::Genre;

// The counts after m males and f females leave.
Effectifs apresSortie(Effectifs e, int m, int f) {
    EnregistrementPortee::applique(e, Genre::Sortie, m, f, false);
    return e;
}

// The age of the litter on the working date, in days; 0 without a birth date.
int16_t ageDuJour(const FicheIdentite& id) {
    const auto jours = JoursDAge(id.DateNaissance.texte(), Module1.DateJour.texte());
    return static_cast<int16_t>(std::min(jours.value_or(0), int(INT16_MAX)));
}

// Counts m males and f females leaving changed for an event's or a litter's counts, and the piglets
// to wean by `aSevrer`; false, nothing changed, when a remaining, exited or to-wean count the change
// lowers would fall below 0.
bool decale(Effectifs& e, int m, int f, int aSevrer) {
    Effectifs d = e;
    EnregistrementPortee::appliqueRegles(d, Genre::Sortie, m, f, false);
    d[Effectifs::ASevrer] = Conversions::Sature<int>(qint64(d[Effectifs::ASevrer]) + aSevrer);
    for (int k : {Effectifs::Sortis, Effectifs::ResteMales, Effectifs::ResteFemelles, Effectifs::ASevrer})
        if (d[k] < 0 && d[k] < e[k]) return false;
    e = d;
    return true;
}

// Animal n as her identity record stands now, read by the save itself: `Introuvable` when no live
// animal is there (or `Supprime`, deleted since the card loaded her); the save refused as changed
// since shown when the identification, rank or name the card showed (those of its exit record) are
// no longer hers.
std::optional<FicheIdentite> actuelle(Ecritures& e, int n, const Sortie& s, const Charges& charges, Resultat& refus) {
    if (!Animaux::vivant(n)) {
        refus = absent(charges);
        return std::nullopt;
    }
    AnimalMontre montre;
    montre.numero = n;
    // A fact the card showed empty is not compared: what the save writes comes from her record.
    if (const QString ident = s.fiche.NumIdentification.trimmed(); !ident.isEmpty()) {
        montre.identification = ident;
        montre.bande = s.fiche.Bande;
    }
    if (const QString nom = s.fiche.Nom.trimmed(); !nom.isEmpty()) montre.nom = nom;
    FicheIdentite id{};
    if (!e.animal(montre, id)) {
        refus = resultatDe(e.execute(), 0);
        return std::nullopt;
    }
    return id;
}

// The exit record: the animal's identification, rank, name and breed as her identity record holds
// them now, whatever the card showed when it loaded.
Sortie commeIlEst(const Sortie& s, const FicheIdentite& id) {
    Sortie r = s;
    r.fiche.NumIdentification = id.NumIdentification.texte();
    r.fiche.Bande = id.Bande;
    r.fiche.Nom = id.Nom.texte();
    r.fiche.Race = id.Race.texte();
    return r;
}

// The exit record and the identity record, with the exit code of the card, gathered into a save.
void ecritAnimal(Ecritures& e, int n, const Sortie& s, FicheIdentite& id) {
    e.enregistrement(Animaux::Sorties, n, ficheDe(n, s));
    id.CodeSortie = codeDe(s.type);
    e.enregistrement(Animaux::Identites.fichier, n, id);
}
}  // namespace

ResultatAjout Resultat::ajout() const {
    ResultatAjout r;
    r.etat = etat == Ok          ? ResultatAjout::Ok
             : etat == Complet   ? ResultatAjout::Complet
             : etat == Illisible ? ResultatAjout::Illisible
             : etat == Modifie   ? ResultatAjout::Modifie
             : etat == Supprime  ? ResultatAjout::Supprime
                                 : ResultatAjout::Erreur;
    r.fichier = fichier;
    r.premier = r.dernier = evenement;
    return r;
}

FicheSortie Sortie::ficheVierge() {
    FicheSortie f;
    std::memset(static_cast<void*>(&f), ' ', sizeof f);
    f.NumFiche = f.Bande = f.Notification = f.Passeport = f.Reserve1 = f.Reserve2 = 0;
    return f;
}

std::optional<FichierCompteOps::Numerote<FichePortee>> dernier(int n, const FicheIdentite& id, const QString& evenement) {
    const auto siens = DossierAnimal::portees(n, id);
    for (auto it = siens.rbegin(); it != siens.rend(); ++it)
        if (evenement.isEmpty() || it->fiche.Evenement.trimmed() == evenement) return *it;
    return std::nullopt;
}

std::optional<FichePortee> sortieDe(int n, int e) {
    const auto id = Animaux::vivant(n);
    if (!id) return std::nullopt;
    for (const auto& [numero, ev] : DossierAnimal::portees(n, *id))
        if (numero == e) return ev.Evenement.trimmed() == Portees::Sortie ? std::optional<FichePortee>(ev) : std::nullopt;
    return std::nullopt;
}

Effectifs avant(const FicheIdentite& identite, int e) {
    Effectifs r = Effectifs::depuis(identite.Effectifs.texte());
    if (e <= 0) return r;
    const auto ev = Portees::lit(e);
    if (!ev) return r;
    const int m = std::max(0, entier(ev->NbMales)), f = std::max(0, entier(ev->NbFemelles));
    r[Effectifs::Sortis] = std::max(0, r[Effectifs::Sortis] - m - f);
    r[Effectifs::ResteMales] += m;
    r[Effectifs::ResteFemelles] += f;
    return r;
}

Resultat enregistreReproducteur(int n, const Sortie& s, const Charges& charges) {
    Ecritures ecritures;
    ecritures.verifie(charges);
    Resultat refus;
    const auto lu = actuelle(ecritures, n, s, charges, refus);
    if (!lu) return refus;
    FicheIdentite id = *lu;
    const auto precedent = dernier(n, id);

    // A group or a litter with head counts: every animal that remains leaves.
    const QString stockes = id.Effectifs.texte();
    const bool comptes = id.Bande > 0 && Effectifs::renseignes(stockes);
    Effectifs apres;
    int m = 0, f = 0;
    if (comptes) {
        const Effectifs e = Effectifs::depuis(stockes);
        m = std::max(0, e[Effectifs::ResteMales]);
        f = std::max(0, e[Effectifs::ResteFemelles]);
        apres = apresSortie(e, m, f);
    } else if (precedent) {
        apres = Effectifs::depuis(precedent->fiche);
    }
    if (comptes) id.Effectifs = apres.texte();

    int numero = 0;
    if (precedent) {
        Sortie evenement = s;
        evenement.males = m;
        evenement.femelles = f;
        evenement.prixKgVif = evenement.prixKgCarcasse = evenement.gras = 0;
        evenement.localisation.clear();
        FichePortee e = evenementDe(id, apres, evenement);
        e.AgeJours = precedent->fiche.AgeJours;
        e.Categorie = precedent->fiche.Categorie.texte();
        e.Reserve1 = static_cast<int16_t>(n);
        numero = ecritures.ajoute(Portees::Fichier, e);
    }
    ecritAnimal(ecritures, n, commeIlEst(s, id), id);
    return resultatDe(ecritures.execute(), numero);
}

Resultat corrigeReproducteur(int n, const Sortie& s, const Charges& charges) {
    Ecritures ecritures;
    ecritures.verifie(charges);
    Resultat refus;
    const auto lu = actuelle(ecritures, n, s, charges, refus);
    if (!lu) return refus;
    FicheIdentite id = *lu;
    ecritAnimal(ecritures, n, commeIlEst(s, id), id);
    return resultatDe(ecritures.execute(), 0);
}

Resultat enregistrePortee(int n, const Sortie& s, const Charges& charges) {
    Ecritures ecritures;
    ecritures.verifie(charges);
    Resultat refus;
    const auto lu = actuelle(ecritures, n, s, charges, refus);
    if (!lu) return refus;
    FicheIdentite id = *lu;
    const Effectifs e = avant(id);
    const int m = entier(s.males), f = entier(s.femelles);
    if (m < 0 || f < 0 || m > e[Effectifs::ResteMales] || f > e[Effectifs::ResteFemelles]) return echec(Resultat::Depassement);
    const auto precedent = dernier(n, id);
    const Effectifs apres = apresSortie(e, m, f);
    id.Effectifs = apres.texte();

    FichePortee ev = evenementDe(id, apres, s);
    ev.AgeJours = precedent ? precedent->fiche.AgeJours : ageDuJour(id);
    ev.Categorie = precedent ? precedent->fiche.Categorie.texte() : QString();
    ev.Reserve1 = static_cast<int16_t>(n);
    const int numero = ecritures.ajoute(Portees::Fichier, ev);
    ecritAnimal(ecritures, n, commeIlEst(s, id), id);
    return resultatDe(ecritures.execute(), numero);
}

Resultat corrigePortee(int n, int numero, const Sortie& s, const Charges& charges) {
    Ecritures ecritures;
    ecritures.verifie(charges);
    Resultat refus;
    const auto lu = actuelle(ecritures, n, s, charges, refus);
    if (!lu) return refus;
    const auto ancien = sortieDe(n, numero);
    if (!ancien) return echec(Resultat::Introuvable);
    FicheIdentite id = *lu;
    const Effectifs e = avant(id, numero);
    const int m = entier(s.males), f = entier(s.femelles);
    if (m < 0 || f < 0 || m > e[Effectifs::ResteMales] || f > e[Effectifs::ResteFemelles]) return echec(Resultat::Depassement);
    const auto derniere = dernier(n, id, Portees::Sortie);
    const bool laDerniere = derniere && derniere->numero == numero;

    // The piglets to wean after each event, replayed over her log as it is and as corrected: each
    // event's count moves by the difference (the exit moved before the weaning takes piglets to wean,
    // one after it none).
    auto evenements = DossierAnimal::portees(n, id);
    const EnregistrementPortee::Rejeu rejeu = EnregistrementPortee::rejoue(Effectifs::depuis(id.Effectifs.texte()), evenements, numero,
                                                                           EnregistrementPortee::Evenement{Genre::Sortie, m, f, false});
    auto ecartApres = [&](size_t k) { return Conversions::Sature<int>(qint64(rejeu.change[k]) - rejeu.tel[k]); };

    // The litter: the exit taken back, the corrected one made.
    Effectifs totaux = e;
    EnregistrementPortee::appliqueRegles(totaux, Genre::Sortie, m, f, false);
    totaux[Effectifs::ASevrer] = Conversions::Sature<int>(qint64(totaux[Effectifs::ASevrer]) + ecartApres(rejeu.tel.size() - 1));
    if (totaux[Effectifs::ASevrer] < 0 && totaux[Effectifs::ASevrer] < e[Effectifs::ASevrer]) return echec(Resultat::Depassement);
    id.Effectifs = totaux.texte();

    // The correction: the animals leaving now less those the event held. The event and every later
    // one keep their number, age and category, and their counts change by the correction: they still
    // tell the litter after them. An older exit keeps its own type.
    const int dm = m - std::max(0, entier(ancien->NbMales)), df = f - std::max(0, entier(ancien->NbFemelles));
    size_t k = 0;  // the events of the replay up to the one met
    for (auto& [numeroLu, fiche] : evenements) {
        if (EnregistrementPortee::evenementDe(fiche)) ++k;
        if (numeroLu < numero || (numeroLu > numero && dm == 0 && df == 0)) continue;
        Effectifs c = Effectifs::depuis(fiche);
        if (!decale(c, dm, df, ecartApres(k))) return echec(Resultat::Depassement);
        if (numeroLu > numero) {
            c.poste(fiche);
            ecritures.enregistrement(Portees::Fichier.fichier, numeroLu, fiche);
            continue;
        }
        FichePortee ev = evenementDe(id, c, s);
        ev.NumFiche = static_cast<int16_t>(numero);
        ev.Reserve1 = ancien->Reserve1;
        ev.AgeJours = ancien->AgeJours;
        ev.Categorie = ancien->Categorie.texte();
        if (!laDerniere) std::memcpy(ev.Type.octets, ancien->Type.octets, sizeof ev.Type.octets);
        ecritures.enregistrement(Portees::Fichier.fichier, numero, ev);
    }

    if (laDerniere) ecritAnimal(ecritures, n, commeIlEst(s, id), id);
    else ecritures.enregistrement(Animaux::Identites.fichier, n, id);
    return resultatDe(ecritures.execute(), numero);
}

}  // namespace EnregistrementSortie
