#include "store/EnregistrementAnimal.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "store/Chemins.h"
#include "store/Ecritures.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheProposition.h"
#include "store/FichiersListes.h"
#include "store/Flux.h"
#include "store/ParametresLogiciel.h"
#include "store/ReglesAnimaux.h"

namespace EnregistrementAnimal {

namespace {
// Every byte a blank: the text members of a record that its writer assigns empty.
template <class T>
T blanc() {
    T f;
    std::memset(static_cast<void*>(&f), ' ', sizeof f);
    return f;
}

// A blank record of the animal: its number, identification, rank and name, as its identity holds them.
template <class T>
T blancDe(const FicheIdentite& id) {
    T f = blanc<T>();
    f.NumFiche = id.NumFiche;
    f.NumIdentification = id.NumIdentification.texte();
    f.Bande = id.Bande;
    f.Nom = id.Nom.texte();
    return f;
}

FicheEtat etatDe(const FicheIdentite& id) {
    FicheEtat e = blancDe<FicheEtat>(id);
    e.Destination = id.Destination;
    e.DestinationBis = id.DestinationBis;
    e.Lactation = e.Rang = e.Reserve1 = e.Reserve2 = 0;
    return e;
}

FicheGenea geneaDe(const FicheIdentite& id) {
    FicheGenea g = blancDe<FicheGenea>(id);
    g.Reserve1 = g.RangPortee = g.Inscription = g.Reserve2 = 0;
    for (int k = 0; k < 14; ++k) Animaux::ancetre(g, k)->Inscription = 0;
    return g;
}

FicheSortie sortieDe(const FicheIdentite& id) {
    FicheSortie s = blancDe<FicheSortie>(id);
    s.Race = id.Race.texte();
    s.Notification = s.Passeport = s.Reserve1 = s.Reserve2 = 0;
    return s;
}

ResultatAjout echec(const QString& fichier, bool complet = false) {
    ResultatAjout r;
    r.etat = complet ? ResultatAjout::Complet : ResultatAjout::Erreur;
    r.fichier = fichier;
    return r;
}

// The one record an operation created or corrected.
ResultatAjout fait(int numero) {
    ResultatAjout r;
    r.premier = r.dernier = numero;
    return r;
}

// The first file of the list that cannot be written, empty when all can.
QString premierNonInscriptible(const QStringList& fichiers) {
    for (const QString& f : fichiers)
        if (!Fichiers::inscriptible(f)) return f;
    return {};
}

// One reminder per item of a plan list, dated from the birth date by the item's code in days.
void ajouteRappels(std::vector<FicheAgenda>& rappels, const QString& plan, const QString& domaine,
                   const QString& naissance, const NouvelAnimal& a) {
    for (const ElementListe& e : Listes::lit(plan)) {
        FicheAgenda f{};
        f.NumFiche = 0;
        f.DateAgenda = datePlusJours(naissance, Conversions::Sature<int>(Conversions::Val(e.code)));
        f.Domaine = domaine;
        f.NumFicheSource = 0;
        f.Objet = e.libelle;
        f.Animal = a.animalAgenda;
        f.LotAgenda = a.lotAgenda;
        f.Note = a.noteAgenda;
        rappels.push_back(f);
    }
}
}  // namespace

FicheIdentite identiteVierge() {
    FicheIdentite f = blanc<FicheIdentite>();
    f.NumFiche = f.Bande = f.Destination = f.DestinationBis = 0;
    f.Notification = f.Passeport = f.Reserve1 = f.AideNaissance = 0;
    f.Reserve2 = f.Reserve3 = f.Reserve4 = 0;
    return f;
}

FicheAnimLot entreeLotVierge() {
    FicheAnimLot f = blanc<FicheAnimLot>();
    f.NumFiche = f.Reserve1 = 0;
    return f;
}

FicheViande viandeVierge() {
    FicheViande f = blanc<FicheViande>();
    f.NumFiche = f.Bande = f.NiveauAptitude = f.AgeJours = f.NbAnimaux = 0;
    f.Reserve1 = f.Reserve2 = 0;
    return f;
}

FicheGenea geneaVierge() { return geneaDe(identiteVierge()); }

bool inscriptible(const QString& relatif) {
    return Fichiers::inscriptible(relatif);
}

QString datePlusJours(const QString& date, int jours) {
    const auto d = LitDateStockee(date);
    return d ? Conversions::TexteDate(d->addDays(jours)) : QString();
}

ResultatAjout cree(NouvelAnimal& a) {
    // One commit: an interruption leaves no animal or a whole one. Begun before anything is read, so
    // that a save left waiting is completed first.
    Ecritures e;
    // The reminders are made first: they only read the plan lists.
    std::vector<FicheAgenda> rappels;
    const QString naissance = a.identite.DateNaissance.texte();
    if (Conversions::Val(naissance) > 0 && LitDateStockee(naissance)) {
        // A plan's reminders are made only while its switch is 1.
        const ParametresPlans plans = ParametresPlans::lit();
        if (a.planSanitaire && plans.PlanSanitaireActif == 1)
            ajouteRappels(rappels, FichiersListes::PlanSanitaire, QStringLiteral("PSP"), naissance, a);
        if (plans.PlanProductionActif == 1)
            ajouteRappels(rappels, FichiersListes::PlanProduction, QStringLiteral("Viande"), naissance, a);
    }

    QStringList fichiers = {FicheCourAnimal::Fichier, Animaux::Identites.fichier, Animaux::Identites.compteur,
                            Etats::Fichier,           Animaux::Genea,             Animaux::Sorties,
                            Lots::AnimLots.compteur,  Lots::AnimLots.fichier,     Viandes::Pesees.compteur,
                            Viandes::Pesees.fichier};
    if (!rappels.empty()) fichiers << Agendas::Rappels.fichier << Agendas::Rappels.compteur;
    if (const QString f = premierNonInscriptible(fichiers); !f.isEmpty()) return echec(f);
    FicheEtat etat = etatDe(a.identite);
    // Where her reminders begin: every reminder by her key from there on is hers, until another
    // animal of her key is created.
    etat.Reserve1 = static_cast<int16_t>(e.prochain(Agendas::Rappels, FicheAgenda::Longueur));
    FicheGenea genea = a.genea ? *a.genea : geneaDe(a.identite);
    FicheSortie sortie = sortieDe(a.identite);
    const int n = Animaux::cree(e, a.identite, etat, genea, sortie);
    a.entreeLot.Reserve1 = a.viande.Reserve1 = static_cast<int16_t>(n);
    e.ajoute(Lots::AnimLots, a.entreeLot);
    e.ajoute(Viandes::Pesees, a.viande);
    if (a.suite && n > 0) {
        const int source = a.suite(e, n);
        for (FicheAgenda& f : rappels) f.NumFicheSource = static_cast<int16_t>(source);
    }
    if (!rappels.empty()) e.ajoute(Agendas::Rappels, rappels);
    const FicheCourAnimal courant{QString::number(n), a.identite.NumIdentification.trimmed(), a.ordre,
                                  a.identite.Nom.trimmed(), a.complementCourant};
    e.remplace(FicheCourAnimal::Fichier, courant.ligne());
    if (const ResultatAjout r = e.execute(); !r.ok()) return r;
    return fait(n);
}

bool existe(int n) {
    FicheIdentite id{};
    return n >= 1 && n <= FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) &&
           Enregistrements::lit(Animaux::Identites.fichier, n, id) && !id.NumIdentification.supprime();
}

namespace {
// A run of members of the identity record, by bytes.
struct Plage {
    size_t debut, taille;
};
#define PLAGE(premier, dernier) \
    Plage { offsetof(FicheIdentite, premier), offsetof(FicheIdentite, dernier) + sizeof(FicheIdentite::dernier) - offsetof(FicheIdentite, premier) }

// The members the edit card writes and no other window does.
const Plage Propres[] = {
    PLAGE(CodePays, Destination),      PLAGE(TypeEntree, TypeEntree),          PLAGE(DateEntree, PoidsNaissance),
    PLAGE(ObservationNaissance, ObservationNaissance), PLAGE(Origine, AideNaissance), PLAGE(OrigineAchat, ObservationEntree),
};
// The members the edit card writes that other windows write too: the lot block (the lot windows'
// moves and changes of lot), the category (a farrowing or an abortion).
const Plage Partages[] = {PLAGE(Categorie, Categorie), PLAGE(Lot, ObservationLot)};
// What her lot entry and her birth growth record copy of her: each carried there only where the
// card changed it.
namespace Copies {
const Plage Identification = PLAGE(NumIdentification, NumIdentification), Rang = PLAGE(Bande, Bande), Nom = PLAGE(Nom, Nom),
            Naissance = PLAGE(DateNaissance, DateNaissance), PoidsNaissance = PLAGE(PoidsNaissance, PoidsNaissance),
            Categorie = PLAGE(Categorie, Categorie), Lot = PLAGE(Lot, Lot), LotEntree = PLAGE(Lot, DateDebutLot);
}
#undef PLAGE

bool egal(const FicheIdentite& a, const FicheIdentite& b, Plage p) {
    return std::memcmp(reinterpret_cast<const char*>(&a) + p.debut, reinterpret_cast<const char*>(&b) + p.debut, p.taille) == 0;
}
void copie(FicheIdentite& vers, const FicheIdentite& depuis, Plage p) {
    std::memcpy(reinterpret_cast<char*>(&vers) + p.debut, reinterpret_cast<const char*>(&depuis) + p.debut, p.taille);
}

// A correction refused because the identity record changed (`Modifie`) or its animal is gone
// (`Supprime`): nothing written.
ResultatAjout refuse(ResultatAjout::Etat etat, int n) {
    ResultatAjout r;
    r.etat = etat;
    r.fichier = Animaux::Identites.fichier;
    if (etat == ResultatAjout::Supprime) r.premier = r.dernier = n;
    return r;
}

// What a card makes of the record it loaded: `voulu` what it saves, `montre` what it showed (what
// a save with nothing typed would save); what differs between them is what the farmer corrected.
struct Carte {
    FicheIdentite voulu{}, montre{};
};

// The correction: `carte` gives the identity record to write from the record as it stands now,
// and fills in what the card made of the record it loaded (the dependants are written from it).
// `charge`, when given, is the record as the card loaded it: the animal it names must still be
// there when the correction commits.
ResultatAjout corrigeDepuis(int n, const FicheIdentite* charge,
                            const std::function<std::optional<FicheIdentite>(const FicheIdentite&, Carte&)>& carte) {
    // Begun before anything is read: a save left waiting is completed first.
    Ecritures e;
    if (charge) e.verifieAnimal(n, *charge);
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, n, id)) return echec(Animaux::Identites.fichier);
    if (id.NumIdentification.supprime())
        return charge ? refuse(ResultatAjout::Supprime, n) : echec(Animaux::Identites.fichier);
    const FicheIdentite actuel = id;
    // A group or a litter keeps its growth records as they are but for its naming: only an
    // individual's first one is its entry record, written again from the card.
    const bool individuel = id.Bande == 0;

    Carte c;
    const std::optional<FicheIdentite> resultat = carte(actuel, c);
    if (!resultat) return refuse(ResultatAjout::Modifie, n);
    id = *resultat;
    id.NumFiche = static_cast<int16_t>(n);
    const FicheIdentite& voulu = c.voulu;
    const FicheIdentite& montre = c.montre;

    const QStringList fichiers = {Animaux::Identites.fichier, Lots::AnimLots.fichier, FicheCourAnimal::Fichier, Viandes::Pesees.fichier};
    if (const QString f = premierNonInscriptible(fichiers); !f.isEmpty()) return echec(f);

    // Found before the identity record changes, so that the other animals of the same key are
    // told from this one; all of them when she is renamed.
    DossierAnimal::Dossier dossier = DossierAnimal::lit(n, actuel, DossierAnimal::renommee(actuel, id), &id);
    // Onto a number another animal carries: refused where a record would pass from one to the other.
    if (dossier.changeDeMains) {
        ResultatAjout r;
        r.etat = ResultatAjout::ChangeDeMains;
        r.fichier = Animaux::Identites.fichier;
        r.premier = r.dernier = n;
        return r;
    }

    // The dependants first, the identity record last: it commits the correction. They take the
    // card's values: a lot or category that another window changed since stays that window's in
    // the identity record only.
    // The record as read must still stand when the correction commits.
    e.verifie(Animaux::Identites.fichier, n, actuel);
    // Her lot entry only when the card changed her lot: the latest of hers, which holds her current
    // lot, its movement kept. Otherwise her entries only follow her naming, with her other records.
    std::vector<int>& entrees = dossier.entrees;
    auto change = [&](Plage p) { return !egal(voulu, montre, p); };
    if (FicheAnimLot entree{}; change(Copies::LotEntree) && !entrees.empty() && Enregistrements::lit(Lots::AnimLots.fichier, entrees.back(), entree)) {
        const int numero = entrees.back();
        entree.NumFiche = static_cast<int16_t>(numero);
        entree.CleAnimal = Lots::CleAnimal(id);
        entree.Lot = voulu.Lot.texte();
        entree.DateMouvement = voulu.DateDebutLot.texte();
        entree.Localisation = voulu.Localisation.texte();
        entree.SiteBatiment = voulu.SiteBatiment.texte();
        // The number the entry carried stays: it tells whose it is.
        entree.ReserveDate = QString();
        entree.ReserveTexte = QString();
        e.enregistrement(Lots::AnimLots.fichier, numero, entree);
        entrees.pop_back();
    }

    // Her entry growth record, never a weighing: what the card changed of her naming, birth,
    // category and lot.
    std::vector<FichierCompteOps::Numerote<FicheViande>>& pesees = dossier.pesees;
    if (individuel && !pesees.empty() && DossierAnimal::creation(pesees.front().fiche)) {
        const int naissance = pesees.front().numero;
        FicheViande v = pesees.front().fiche;
        v.NumFiche = static_cast<int16_t>(naissance);
        if (change(Copies::Identification)) v.NumIdentification = id.NumIdentification.texte();
        if (change(Copies::Rang)) v.Bande = id.Bande;
        if (change(Copies::Nom)) v.Nom = id.Nom.texte();
        if (change(Copies::Categorie)) v.Categorie = voulu.Categorie.texte();
        if (change(Copies::Lot)) v.Lot = voulu.Lot.texte();
        if (change(Copies::Naissance)) {
            v.DatePesee = id.DateNaissance.texte();
            v.AgeJours = 1;
        }
        if (change(Copies::PoidsNaissance)) {
            v.PoidsNaissance = id.PoidsNaissance.texte();
            v.PoidsTotal = id.PoidsNaissance.texte();
            v.Poids = id.PoidsNaissance.texte();
            v.NbAnimaux = 1;
        }
        if (std::memcmp(&v, &pesees.front().fiche, sizeof v) != 0) e.enregistrement(Viandes::Pesees.fichier, naissance, v);
        pesees.erase(pesees.begin());
    }

    // Every other record of hers follows her new identification, rank, name and breed.
    DossierAnimal::reporte(e, dossier, id);

    const FicheCourAnimal courant{QString::number(n), id.NumIdentification.trimmed(), QString::number(id.Bande),
                                  id.Nom.trimmed(), QString()};
    e.remplace(FicheCourAnimal::Fichier, courant.ligne());
    e.enregistrement(Animaux::Identites.fichier, n, id);
    if (const ResultatAjout r = e.execute(); !r.ok()) return r;
    return fait(n);
}
}  // namespace

ResultatAjout corrige(int n, const std::function<void(FicheIdentite&)>& carte) {
    return corrigeDepuis(n, nullptr, [&](const FicheIdentite& actuel, Carte& c) -> std::optional<FicheIdentite> {
        c.montre = actuel;
        c.voulu = actuel;
        carte(c.voulu);
        return c.voulu;
    });
}

ResultatAjout corrige(int n, const FicheIdentite& charge, const FicheIdentite& montre, const FicheIdentite& voulu) {
    return corrigeDepuis(n, &charge, [&](const FicheIdentite& actuel, Carte& c) -> std::optional<FicheIdentite> {
        c.voulu = voulu;
        c.montre = montre;
        // The record as it stands now, with what the card changed of what it showed.
        FicheIdentite id = actuel;
        for (const Plage& p : Propres) {
            if (!egal(actuel, charge, p)) return std::nullopt;
            copie(id, voulu, p);
        }
        for (const Plage& p : Partages) {
            if (egal(voulu, montre, p)) continue;
            if (!egal(actuel, charge, p)) return std::nullopt;
            copie(id, voulu, p);
        }
        return id;
    });
}

namespace {
// Animals 1 to the count whose identification, trimmed, is `cle`, as `f(n, identite)`: the identity
// file is streamed and, one byte a character, a member of another length is left undecoded.
template <class F>
void parcourtIdentification(const QString& cle, F f) {
    AnimauxLus::parcourt(false, false, [&](int n, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
        if (!id || OctetsRognes(id->NumIdentification.octets, int(sizeof id->NumIdentification.octets)).size() != cle.size() ||
            id->NumIdentification.trimmed() != cle)
            return;
        f(n, *id);
    });
}
}  // namespace

bool identificationPresente(const QString& numIdentification, int bande, int sauf) {
    bool presente = false;
    parcourtIdentification(RogneCle(numIdentification), [&](int n, const FicheIdentite& id) {
        presente = presente || (n != sauf && id.Bande == bande && TestPresence(id, 0));
    });
    return presente;
}

int prochainRang(const QString& identifiantGroupe) {
    int plusGrand = 0;
    parcourtIdentification(RogneCle(identifiantGroupe), [&](int, const FicheIdentite& id) {
        if (!id.NumIdentification.supprime()) plusGrand = std::max<int>(plusGrand, id.Bande);
    });
    return plusGrand + 1;
}

}  // namespace EnregistrementAnimal
