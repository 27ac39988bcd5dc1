#include "store/EnregistrementSortie.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

#include "store/Conversions.h"
#include "store/EnregistrementAnimal.h"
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

// Every file of the list can be written, and the event log can take `ajouts` more events.
std::optional<Resultat> verifie(const QStringList& fichiers, int ajouts) {
    for (const QString& f : fichiers)
        if (!EnregistrementAnimal::inscriptible(f)) return echec(Resultat::Erreur, f);
    if (ajouts > 0) {
        const ResultatAjout r = FichierCompteOps::prepareAjout<FichePortee>(Portees::Fichier, ajouts);
        if (r.etat == ResultatAjout::Complet) return echec(Resultat::Complet, r.fichier);
        if (r.etat == ResultatAjout::Illisible) return echec(Resultat::Illisible, r.fichier);
    }
    return std::nullopt;
}

// The exit record at n, from the card's, with its number and reserved members.
bool ecritFiche(int n, const Sortie& s) {
    FicheSortie f = s.fiche;
    f.NumFiche = static_cast<int16_t>(n);
    f.Reserve1 = f.Reserve2 = 0;
    f.ReserveDate = QString();
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    return Enregistrements::ecrit(Animaux::Sorties, n, f);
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

// The counts after m males and f females leave.
Effectifs apresSortie(Effectifs e, int m, int f) {
    e[Effectifs::Sortis] += m + f;
    e[Effectifs::ResteMales] -= m;
    e[Effectifs::ResteFemelles] -= f;
    return e;
}

// The age of the litter on the working date, in days; 0 without a birth date.
int16_t ageDuJour(const FicheIdentite& id) {
    const auto jours = JoursDAge(id.DateNaissance.texte(), Module1.DateJour.texte());
    return static_cast<int16_t>(std::min(jours.value_or(0), int(INT16_MAX)));
}

bool appendEvenement(FichePortee& e, Resultat& r) {
    const ResultatAjout a = Portees::ajoute(e);
    if (!a.ok()) {
        r = echec(a.etat == ResultatAjout::Complet ? Resultat::Complet : Resultat::Erreur, a.fichier);
        return false;
    }
    r.evenement = a.premier;
    return true;
}

const QStringList FichesAnimal = {Animaux::Sorties, Animaux::Identites.fichier};
const QStringList AvecEvenements = {Animaux::Sorties, Animaux::Identites.fichier, Portees::Fichier.fichier,
                                    Portees::Fichier.compteur};
}  // namespace

ResultatAjout Resultat::ajout() const {
    ResultatAjout r;
    r.etat = etat == Ok          ? ResultatAjout::Ok
             : etat == Complet   ? ResultatAjout::Complet
             : etat == Illisible ? ResultatAjout::Illisible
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

std::optional<FicheIdentite> animal(int n) {
    if (n < 1 || n > FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites)) return std::nullopt;
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, n, id)) return std::nullopt;
    if (id.NumIdentification.supprime() || id.NumIdentification.trimmed().isEmpty()) return std::nullopt;
    return id;
}

std::optional<FichePortee> sortieDe(int n, int e) {
    const auto id = animal(n);
    if (!id) return std::nullopt;
    const auto ev = Portees::lit(e);
    if (!ev || !Portees::appartient(*ev, id->NumIdentification.texte(), id->Bande) ||
        ev->Evenement.trimmed() != Portees::Sortie)
        return std::nullopt;
    return ev;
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

Resultat enregistreReproducteur(int n, const Sortie& s) {
    auto lu = animal(n);
    if (!lu) return echec(Resultat::Introuvable);
    FicheIdentite id = *lu;
    const auto precedent = Portees::dernier(id.NumIdentification.texte(), id.Bande);
    if (auto refus = verifie(precedent ? AvecEvenements : FichesAnimal, precedent ? 1 : 0)) return *refus;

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

    if (!ecritFiche(n, s)) return echec(Resultat::Erreur, Animaux::Sorties);
    id.CodeSortie = codeDe(s.type);
    if (comptes) id.Effectifs = apres.texte();
    if (!Enregistrements::ecrit(Animaux::Identites.fichier, n, id)) return echec(Resultat::Erreur, Animaux::Identites.fichier);

    Resultat r;
    if (!precedent) return r;
    Sortie evenement = s;
    evenement.males = m;
    evenement.femelles = f;
    evenement.prixKgVif = evenement.prixKgCarcasse = evenement.gras = 0;
    evenement.localisation.clear();
    FichePortee e = evenementDe(id, apres, evenement);
    e.AgeJours = precedent->fiche.AgeJours;
    e.Categorie = precedent->fiche.Categorie.texte();
    appendEvenement(e, r);
    return r;
}

Resultat corrigeReproducteur(int n, const Sortie& s) {
    auto lu = animal(n);
    if (!lu) return echec(Resultat::Introuvable);
    FicheIdentite id = *lu;
    if (auto refus = verifie(FichesAnimal, 0)) return *refus;
    if (!ecritFiche(n, s)) return echec(Resultat::Erreur, Animaux::Sorties);
    id.CodeSortie = codeDe(s.type);
    if (!Enregistrements::ecrit(Animaux::Identites.fichier, n, id)) return echec(Resultat::Erreur, Animaux::Identites.fichier);
    return {};
}

Resultat enregistrePortee(int n, const Sortie& s) {
    auto lu = animal(n);
    if (!lu) return echec(Resultat::Introuvable);
    FicheIdentite id = *lu;
    const Effectifs e = avant(id);
    const int m = entier(s.males), f = entier(s.femelles);
    if (m < 0 || f < 0 || m > e[Effectifs::ResteMales] || f > e[Effectifs::ResteFemelles]) return echec(Resultat::Depassement);
    if (auto refus = verifie(AvecEvenements, 1)) return *refus;
    const auto precedent = Portees::dernier(id.NumIdentification.texte(), id.Bande);
    const Effectifs apres = apresSortie(e, m, f);

    if (!ecritFiche(n, s)) return echec(Resultat::Erreur, Animaux::Sorties);
    id.CodeSortie = codeDe(s.type);
    id.Effectifs = apres.texte();
    if (!Enregistrements::ecrit(Animaux::Identites.fichier, n, id)) return echec(Resultat::Erreur, Animaux::Identites.fichier);

    FichePortee ev = evenementDe(id, apres, s);
    ev.AgeJours = precedent ? precedent->fiche.AgeJours : ageDuJour(id);
    ev.Categorie = precedent ? precedent->fiche.Categorie.texte() : QString();
    Resultat r;
    appendEvenement(ev, r);
    return r;
}

Resultat corrigePortee(int n, int numero, const Sortie& s) {
    auto lu = animal(n);
    if (!lu) return echec(Resultat::Introuvable);
    const auto ancien = sortieDe(n, numero);
    if (!ancien) return echec(Resultat::Introuvable);
    FicheIdentite id = *lu;
    const Effectifs e = avant(id, numero);
    const int m = entier(s.males), f = entier(s.femelles);
    if (m < 0 || f < 0 || m > e[Effectifs::ResteMales] || f > e[Effectifs::ResteFemelles]) return echec(Resultat::Depassement);
    if (auto refus = verifie(AvecEvenements, 0)) return *refus;
    const auto derniere = Portees::dernier(id.NumIdentification.texte(), id.Bande, Portees::Sortie);
    const bool laDerniere = derniere && derniere->numero == numero;
    const Effectifs apres = apresSortie(e, m, f);

    if (laDerniere && !ecritFiche(n, s)) return echec(Resultat::Erreur, Animaux::Sorties);
    if (laDerniere) id.CodeSortie = codeDe(s.type);
    id.Effectifs = apres.texte();
    if (!Enregistrements::ecrit(Animaux::Identites.fichier, n, id)) return echec(Resultat::Erreur, Animaux::Identites.fichier);

    // The event keeps its number, its age and its category; an older exit keeps its own type.
    FichePortee ev = evenementDe(id, apres, s);
    ev.AgeJours = ancien->AgeJours;
    ev.Categorie = ancien->Categorie.texte();
    if (!laDerniere) std::memcpy(ev.Type.octets, ancien->Type.octets, sizeof ev.Type.octets);
    if (!Portees::reecrit(numero, ev)) return echec(Resultat::Erreur, Portees::Fichier.fichier);
    Resultat r;
    r.evenement = numero;
    return r;
}

}  // namespace EnregistrementSortie
