#include "store/DossierAnimal.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheProposition.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FichiersListes.h"
#include "store/Flux.h"
#include "store/PartageCommun.h"
#include "store/PartageParPlace.h"
#include "store/ReglesAnimaux.h"

namespace DossierAnimal {

using namespace Commun;

namespace {
// A text member set from the stored bytes of another: cut to its width, or padded with blanks.
template <int N, int M>
void copie(Texte<N>& vers, const Texte<M>& depuis) {
    constexpr int n = std::min(N, M);
    std::memcpy(vers.octets, depuis.octets, n);
    std::memset(vers.octets + n, ' ', N - n);
}

// Whether a member copying another of a wider or narrower width holds what it held: the first
// bytes they share, both trimmed.
template <int N, int M>
bool copieDe(const Texte<N>& copie, const Texte<M>& source) {
    return rogne(copie) == OctetsRognes(source.octets, std::min(N, M));
}

// The files whose records carry their animal's number.
bool numerote(Partage::Fichier f) {
    return f == Partage::Entrees || f == Partage::Pesees || f == Partage::Portees || f == Partage::Lactations;
}

// The key a lactation names: the sow's identification alone.
uint64_t cleLactation(QByteArrayView identification) {
    return Cle(identification, 0).hache();
}

// What pairs an older lactation with the farrowing or abortion that opened it: its day and parity.
uint64_t signe(const Texte<10>& date, int16_t rang) {
    return Cle::empreinte(rogne(date), uint64_t(uint16_t(rang)) + 1);
}

// A deleted litter event is all zero: no key of a litter.
bool evenementVide(const FichePortee& e) {
    return e.NumFiche == 0 && rogne(e.NumIdentification).isEmpty();
}
}  // namespace

bool creation(const FicheViande& f) {
    return f.NumFiche != 0 && f.NiveauAptitude == 0 && blanc(f.Aptitude) && blanc(f.Gmq) && blanc(f.EcartGmq) &&
           blanc(f.GainPoids) && blanc(f.EcartPoids) && blanc(f.Observation) && blanc(f.GmqObjectif) && blanc(f.DateObjectif) &&
           blanc(f.PoidsEstime) && blanc(f.PoidsObjectif) && blanc(f.DateEstimee);
}

bool renommee(const FicheIdentite& avant, const FicheIdentite& apres) {
    return rogne(avant.NumIdentification) != rogne(apres.NumIdentification) || avant.Bande != apres.Bande ||
           rogne(avant.Nom) != rogne(apres.Nom);
}

// ---- Partage ----

void Partage::litTroupeau(const std::function<void(int, const FicheIdentite&)>& f) {
    parcourt<FicheIdentite>(Animaux::Identites, [&](int m, const char* o) {
        const auto& id = vue<FicheIdentite>(o);
        animal(m, id);
        if (f && !id.NumIdentification.supprime()) f(m, id);
    });
}

void Partage::animal(int m, const FicheIdentite& identite) {
    if (m < 1) return;
    agrandit(animaux_, m);
    Animal& a = animaux_[size_t(m)];
    a.vivant = !identite.NumIdentification.supprime();
    a.cle = a.vivant ? cleAnimal(identite) : 0;
    a.depart = a.vivant ? depart(identite) : 0;
    etatsLus_ = false;
}

void Partage::donne(Fichier f, int k, uint64_t cle, int numero, uint64_t signe) {
    agrandit(cles_[f], k);
    cles_[f][size_t(k)] = cle;
    if (numerote(f)) {
        agrandit(numeros_[f], k);
        numeros_[f][size_t(k)] = static_cast<int16_t>(numero);
    }
    if (f != Portees && f != Actes && f != Lactations) return;
    agrandit(signes_[f], k);
    signes_[f][size_t(k)] = signe;
}

uint64_t Partage::entree(int k, const FicheAnimLot& entree) {
    if (k < 1 || entree.CleAnimal.supprime()) return 0;
    const uint64_t h = Cle::stockee(rogne(entree.CleAnimal)).hache();
    donne(Entrees, k, h, entree.Reserve1);
    return h;
}

uint64_t Partage::pesee(int k, const FicheViande& pesee) {
    if (k < 1 || pesee.NumIdentification.supprime()) return 0;
    const uint64_t h = Cle(rogne(pesee.NumIdentification), pesee.Bande).hache();
    donne(Pesees, k, h, pesee.Reserve1);
    return h;
}

uint64_t Partage::rappel(int k, const FicheAgenda& rappel) {
    if (k < 1 || rappel.Domaine.supprime() || deSource(rappel)) return 0;
    const std::optional<Cle> cle = Cle::duRappel(rogne(rappel.Animal));
    if (!cle) return 0;
    donne(Rappels, k, cle->hache(), 0);
    return cle->hache();
}

uint64_t Partage::portee(int k, const FichePortee& evenement) {
    if (k < 1 || evenementVide(evenement)) return 0;
    const uint64_t h = Cle(rogne(evenement.NumIdentification), evenement.Bande).hache();
    donne(Portees, k, h, evenement.Reserve1, jour(evenement.DateEvenement));
    return h;
}

uint64_t Partage::acte(int k, const FicheMedic& acte) {
    if (k < 1 || acte.NumIdentification.supprime() || acte.NumFicheAnimal != 0) return 0;
    const uint64_t h = Cle(rogne(acte.NumIdentification), acte.Bande).hache();
    donne(Actes, k, h, 0, jour(acte.DateIntervention));
    return h;
}

uint64_t Partage::lactation(int k, const FicheLacta& lactation) {
    if (k < 1 || lactation.NumIdentification.supprime()) return 0;
    const uint64_t h = cleLactation(rogne(lactation.NumIdentification));
    donne(Lactations, k, h, lactation.Reserve1, signe(lactation.DateDebut, lactation.RangPortee));
    return h;
}

void Partage::evenement(int, const FicheRepro& ev) {
    if (ev.NumIdentification.supprime() || ev.NumFicheAnimal < 1 ||
        (ev.TypeEvenement != Repros::Avortement && ev.TypeEvenement != Repros::MiseBas))
        return;
    naissances_.push_back({ev.NumFicheAnimal, signe(ev.DateEvenement, ev.RangPortee)});
}

int Partage::parNumero(Fichier f, size_t k) const {
    if (!numerote(f)) return 0;
    const int m = numeros_[f][k];
    if (m < 1 || size_t(m) >= animaux_.size()) return 0;
    // A lactation's key, the sow's identification alone, is the key of an animal of rank 0.
    const uint64_t cle = animaux_[size_t(m)].cle;
    return cle && cle == cles_[f][k] ? m : 0;
}

void Partage::litEtats() {
    // A deleted animal keeps the key her state record still gives her: her leftovers are never
    // another's.
    parcourt<FicheEtat>(Etats::Fichier, int(animaux_.size()) - 1, [&](int m, const char* o) {
        Animal& a = animaux_[size_t(m)];
        const auto& etat = vue<FicheEtat>(o);
        a.note = etat.Reserve1;
        if (!a.vivant && !etat.NumIdentification.supprime()) a.cle = cleAnimal(etat);
    });
    etatsLus_ = true;
}

void Partage::partage() {
    // The state records are read only when a record asks for a note or for a deleted animal's key.
    bool etats = notes_;
    for (int f = 0; f < NombreFichiers && !etats; ++f)
        for (size_t k = 1; k < cles_[f].size(); ++k)
            if (cles_[f][k] && (etats = !parNumero(Fichier(f), k))) break;
    if (etats && !etatsLus_) litEtats();

    // The live animals whose entry noted where their reminders begin, by key.
    std::vector<std::pair<uint64_t, int>> notees;
    if (!cles_[Rappels].empty())
        for (size_t m = 1; m < animaux_.size(); ++m)
            if (animaux_[m].cle && animaux_[m].vivant && animaux_[m].note > 0) notees.push_back({animaux_[m].cle, int(m)});
    std::sort(notees.begin(), notees.end());

    std::vector<int> restes[NombreFichiers];
    for (int f = 0; f < NombreFichiers; ++f) {
        const std::vector<uint64_t>& cles = cles_[f];
        std::vector<int>& proprietaires = proprietaires_[f];
        proprietaires.assign(cles.size(), 0);
        for (size_t k = 1; k < cles.size(); ++k) {
            if (!cles[k]) continue;
            int m = parNumero(Fichier(f), k);
            // A reminder by key alone: the latest of the noted animals of its key whose note is not
            // above its number.
            if (f == Rappels) {
                const auto debut = std::lower_bound(notees.begin(), notees.end(), std::pair<uint64_t, int>{cles[k], 0});
                for (auto it = debut; it != notees.end() && it->first == cles[k]; ++it)
                    if (animaux_[size_t(it->second)].note <= int(k)) m = it->second;
            }
            if (m) proprietaires[k] = m;
            else restes[f].push_back(int(k));
        }
    }
    ancienne(restes);
}

void Partage::ancienne(const std::vector<int> (&restes)[NombreFichiers]) {
    suivants_.clear();
    // Lot entries, growth records and reminders by their place, among the animals created before
    // notes were written.
    if (!restes[Entrees].empty() || !restes[Pesees].empty() || !restes[Rappels].empty()) {
        std::vector<ParPlace::Animal> vus(animaux_.size());
        for (size_t m = 1; m < animaux_.size(); ++m)
            if (animaux_[m].note == 0) vus[m] = {animaux_[m].cle, animaux_[m].vivant};
        suivants_ = ParPlace::place(vus,
                                    {{{&cles_[Entrees], &restes[Entrees], &proprietaires_[Entrees]},
                                      {&cles_[Pesees], &restes[Pesees], &proprietaires_[Pesees]},
                                      {&cles_[Rappels], &restes[Rappels], &proprietaires_[Rappels]}}},
                                    seulement_);
    }

    // Litter events and acts by the start of each animal; lactations by the events that opened them.
    // The older animals of the keys they name, ascending.
    QHash<uint64_t, std::vector<int>> anciens;
    for (Fichier f : {Portees, Actes, Lactations})
        for (int k : restes[f]) anciens.insert(cles_[f][size_t(k)], {});
    if (anciens.isEmpty()) return;
    for (size_t m = 1; m < animaux_.size(); ++m)
        if (animaux_[m].note == 0 && animaux_[m].cle)
            if (const auto it = anciens.find(animaux_[m].cle); it != anciens.end()) it->push_back(int(m));
    for (Fichier f : {Portees, Actes, Lactations}) {
        QHash<uint64_t, std::vector<int>> parCle;
        for (int k : restes[f]) parCle[cles_[f][size_t(k)]].push_back(k);
        for (auto it = parCle.cbegin(); it != parCle.cend(); ++it) {
            const std::vector<int>& animaux = anciens.value(it.key());
            if (animaux.empty()) continue;
            std::vector<uint64_t> signes;
            for (int k : it.value()) signes.push_back(signes_[f][size_t(k)]);
            std::vector<int> proprietaires;
            if (f == Lactations) {
                std::vector<std::pair<int, uint64_t>> evenements;
                for (const auto& n : naissances_)
                    if (std::binary_search(animaux.begin(), animaux.end(), n.first)) evenements.push_back(n);
                proprietaires = ParPlace::parEvenement(signes, evenements, animaux.size() == 1 ? animaux.front() : 0);
            } else {
                std::vector<std::pair<int, uint32_t>> departs;
                std::vector<uint32_t> dates;
                for (int m : animaux) departs.push_back({m, animaux_[size_t(m)].depart});
                for (uint64_t s : signes) dates.push_back(uint32_t(s));
                proprietaires = ParPlace::parDepart(departs, dates);
            }
            for (size_t j = 0; j < it.value().size(); ++j) proprietaires_[f][size_t(it.value()[j])] = proprietaires[j];
        }
    }
}

int Partage::proprietaire(Fichier f, int k) const {
    const std::vector<int>& p = proprietaires_[f];
    return k >= 1 && size_t(k) < p.size() ? p[size_t(k)] : 0;
}

std::vector<int> Partage::porteurs(QByteArrayView identification, int bande) const {
    std::vector<int> r;
    const uint64_t cle = Cle(identification, bande).hacheAnimal();
    for (size_t m = 1; cle && m < animaux_.size(); ++m)
        if (animaux_[m].cle == cle) r.push_back(int(m));
    return r;
}

int Partage::suivantRappel(QByteArrayView identification, int bande) const {
    // The latest noted live animal of the key: a reminder appended now is past every note.
    int notee = 0;
    std::vector<int> anciens;
    for (int m : porteurs(identification, bande)) {
        const Animal& a = animaux_[size_t(m)];
        if (a.note > 0 && a.vivant) notee = m;
        if (a.note == 0) anciens.push_back(m);
    }
    if (notee || anciens.empty()) return notee;
    // Else among the older animals, as the older rule goes on.
    return anciens.size() == 1 ? anciens.front() : suivants_.value(Cle(identification, bande).hache(), anciens.front());
}

std::vector<int> Partage::siens(Fichier f, int n, QByteArrayView identification, int bande) const {
    std::vector<int> r;
    const uint64_t cle = f == Lactations ? cleLactation(identification) : Cle(identification, bande).hache();
    const std::vector<uint64_t>& cles = cles_[f];
    for (size_t k = 1; k < cles.size(); ++k)
        if (cles[k] == cle && proprietaire(f, int(k)) == n) r.push_back(int(k));
    return r;
}

// ---- An animal's records ----

namespace {
// Streams into `p` what the animals of some keys ask of the files (`cles`: the keys, then the keys
// of their lactations): the herd, every lot entry, growth record and reminder (the older rule looks
// at the whole of those files), the litter events, acts written without a number and lactations of
// those keys, and every farrowing and abortion; with `tout` false, the herd, the lot entries and the
// growth records alone. `d`, when given, keeps what names animal d->n (`sienne`, her key): her lot
// entries, reminders, litter events and acts written without a number of her key, her acts and
// events by her number, the lactations of her state record's identification (`cles[1]`).
void litFichiers(Partage& p, const std::vector<uint64_t>& cles, const std::vector<int>& rangs, bool tout, Dossier* d, const Cle* sienne) {
    // A record of another rank than those keys' is told without hashing its key.
    auto garde = [&](QByteArrayView identification, int rang) {
        rang = std::max(rang, 0);
        if (std::find(rangs.begin(), rangs.end(), rang) == rangs.end()) return false;
        const uint64_t h = Cle(identification, rang).hache();
        return std::find(cles.begin(), cles.end(), h) != cles.end();
    };
    const uint64_t sa = d ? cles[0] : 0;
    p.litTroupeau();
    parcourt<FicheAnimLot>(Lots::AnimLots, [&](int k, const char* o) {
        if (const uint64_t h = p.entree(k, vue<FicheAnimLot>(o)); d && h == sa) d->entrees.push_back(k);
    });
    parcourt<FicheViande>(Viandes::Pesees, [&](int k, const char* o) { p.pesee(k, vue<FicheViande>(o)); });
    if (!tout) return;
    parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) {
        const auto& r = vue<FicheAgenda>(o);
        const uint64_t h = p.rappel(k, r);
        // Those of her key's hash, and those an act or event made (not shared out), told by their text.
        if (!d || r.Domaine.supprime() || (h && h != sa)) return;
        if (const auto c = Cle::duRappel(rogne(r.Animal)); c && c->octets() == sienne->octets())
            d->rappels.push_back({{k, depuis<FicheAgenda>(o)}, false, c->chiffres});
    });
    parcourt<FichePortee>(Portees::Fichier, [&](int k, const char* o) {
        const auto& e = vue<FichePortee>(o);
        if (evenementVide(e) || !garde(rogne(e.NumIdentification), e.Bande)) return;
        if (p.portee(k, e) == sa && d) d->portees.push_back({k, depuis<FichePortee>(o)});
    });
    parcourt<FicheMedic>(Medic::Actes, [&](int k, const char* o) {
        const auto& a = vue<FicheMedic>(o);
        if (a.NumIdentification.supprime()) return;
        if (d && a.NumFicheAnimal == d->n) d->actes.push_back({k, depuis<FicheMedic>(o)});
        if (a.NumFicheAnimal != 0 || !garde(rogne(a.NumIdentification), a.Bande)) return;
        if (p.acte(k, a) == sa && d) d->actes.push_back({k, depuis<FicheMedic>(o)});
    });
    parcourt<FicheRepro>(Repros::Fichier, [&](int k, const char* o) {
        const auto& ev = vue<FicheRepro>(o);
        p.evenement(k, ev);
        if (d && ev.NumFicheAnimal == d->n && !ev.NumIdentification.supprime()) d->evenements.push_back({k, depuis<FicheRepro>(o)});
    });
    parcourt<FicheLacta>(Lactations::Fichier, [&](int k, const char* o) {
        const auto& l = vue<FicheLacta>(o);
        if (l.NumIdentification.supprime() || !garde(rogne(l.NumIdentification), 0)) return;
        if (p.lactation(k, l) == (d ? cles[1] : 0) && d) d->lactations.push_back({k, depuis<FicheLacta>(o)});
    });
}

// Animal n's growth records of that identification and rank (n 0: those no animal's), as `p` shares
// them out, each read by its number.
std::vector<FichierCompteOps::Numerote<FicheViande>> siennes(const Partage& p, int n, QByteArrayView identification, int bande) {
    std::vector<FichierCompteOps::Numerote<FicheViande>> r;
    for (int k : p.siens(Partage::Pesees, n, identification, bande)) {
        FicheViande f{};
        if (Enregistrements::lit(Viandes::Pesees.fichier, k, f) && !f.NumIdentification.supprime() && f.Bande == bande &&
            rogne(f.NumIdentification) == identification)
            r.push_back({k, f});
    }
    return r;
}

// Those of `records` that are animal n's by `p`'s share-out of file f.
template <class T>
void garde(std::vector<FichierCompteOps::Numerote<T>>& records, const Partage& p, Partage::Fichier f, int n) {
    std::erase_if(records, [&](const auto& r) { return p.proprietaire(f, r.numero) != n; });
}

// The identification a sow's lactations name: her state record's.
QByteArray identificationEtat(int n, const FicheIdentite& identite) {
    if (FicheEtat etat{}; Enregistrements::lit(Etats::Fichier, n, etat) && !etat.NumIdentification.supprime())
        return rogne(etat.NumIdentification).toByteArray();
    return rogne(identite.NumIdentification).toByteArray();
}
}  // namespace

// Whether animal n's correction, her key becoming `cle` (her lactations' `cleLactation`), would change
// the animal any record of the keys `cles` is read as: `avant` shared out as things stand.
bool changeDeMains(const Partage& avant, int n, uint64_t cle, uint64_t cleLactation, const std::vector<uint64_t>& cles) {
    // The share-out once she and every record of hers take her new naming.
    Partage apres = avant;
    apres.animaux_[size_t(n)].cle = cle;
    for (int f = 0; f < Partage::NombreFichiers; ++f)
        for (size_t k = 1; k < apres.cles_[f].size(); ++k)
            if (avant.proprietaire(Partage::Fichier(f), int(k)) == n)
                apres.cles_[f][k] = f == Partage::Lactations ? cleLactation : cle;
    apres.partage();
    auto concerne = [&](uint64_t c) { return c && std::find(cles.begin(), cles.end(), c) != cles.end(); };
    for (int f = 0; f < Partage::NombreFichiers; ++f)
        for (size_t k = 1; k < avant.cles_[f].size(); ++k)
            if ((concerne(avant.cles_[f][k]) || concerne(apres.cles_[f][k])) &&
                avant.proprietaire(Partage::Fichier(f), int(k)) != apres.proprietaire(Partage::Fichier(f), int(k)))
                return true;
    return false;
}

Dossier lit(int n, const FicheIdentite& identite, bool tout, const FicheIdentite* apres) {
    Dossier d;
    d.n = n;
    d.identite = identite;
    const QByteArrayView identification = rogne(identite.NumIdentification);
    const Cle cle(identification, identite.Bande);
    if (cle.taille == 0 || identite.NumIdentification.supprime()) return d;

    Partage p;
    std::vector<uint64_t> cles = {cle.hache(), tout && identite.Bande == 0 ? cleLactation(identificationEtat(n, identite)) : 0};
    // A correction to another key reads that key's records too, to tell whether any would change hands.
    const Cle nouvelle = apres ? Cle(rogne(apres->NumIdentification), apres->Bande) : cle;
    const bool autreCle = tout && nouvelle.taille > 0 && nouvelle.hache() != cle.hache();
    const uint64_t nouvelleLactation = apres && apres->Bande == 0 ? cleLactation(rogne(apres->NumIdentification)) : 0;
    std::vector<int> rangs = {cle.bande, 0};
    if (autreCle) {
        cles.insert(cles.end(), {nouvelle.hache(), nouvelleLactation});
        rangs.push_back(nouvelle.bande);
    }
    litFichiers(p, cles, rangs, tout, &d, &cle);
    p.seulement(cles);
    if (autreCle) p.avecNotes();
    p.partage();
    if (autreCle) {
        const std::vector<int> porteurs = p.porteurs(rogne(apres->NumIdentification), apres->Bande);
        if (std::any_of(porteurs.begin(), porteurs.end(), [n](int m) { return m != n; }))
            d.changeDeMains = changeDeMains(p, n, nouvelle.hacheAnimal(), nouvelleLactation, cles);
    }
    std::erase_if(d.entrees, [&](int k) { return p.proprietaire(Partage::Entrees, k) != n; });
    d.pesees = siennes(p, n, identification, identite.Bande);
    if (!tout) return d;

    for (Dossier::Rappel& r : d.rappels) r.sien = p.proprietaire(Partage::Rappels, r.rappel.numero) == n;
    garde(d.portees, p, Partage::Portees, n);
    garde(d.lactations, p, Partage::Lactations, n);
    std::erase_if(d.actes, [&](const auto& a) { return a.fiche.NumFicheAnimal == 0 && p.proprietaire(Partage::Actes, a.numero) != n; });
    return d;
}

PeseesDuTroupeau::PeseesDuTroupeau() {
    partage_.litTroupeau();
    parcourt<FicheViande>(Viandes::Pesees, [&](int k, const char* o) { partage_.pesee(k, vue<FicheViande>(o)); });
    partage_.partage();
}

std::vector<FichierCompteOps::Numerote<FicheViande>> PeseesDuTroupeau::siennes(int n, const QString& identification, int bande) const {
    return DossierAnimal::siennes(partage_, n, CodePage::encode(RogneCle(identification)), bande);
}

std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const QString& identification, int bande) {
    return PeseesDuTroupeau().siennes(n, identification, bande);
}

int suivantRappel(const QString& animal) {
    const std::optional<Cle> cle = Cle::duRappel(CodePage::encode(animal.trimmed()));
    if (!cle) return 0;
    Partage p;
    p.litTroupeau();
    parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) { p.rappel(k, vue<FicheAgenda>(o)); });
    p.avecNotes();
    p.partage();
    return p.suivantRappel(cle->identification(), cle->bande);
}

namespace {
// Whether animal m carries a key: by her identity record, or, deleted, by her state record.
bool porte(int m, uint64_t cle) {
    FicheIdentite id{};
    if (m < 1 || !Enregistrements::lit(Animaux::Identites.fichier, m, id)) return false;
    if (!id.NumIdentification.supprime()) return cleAnimal(id) == cle;
    FicheEtat etat{};
    return Enregistrements::lit(Etats::Fichier, m, etat) && !etat.NumIdentification.supprime() && cleAnimal(etat) == cle;
}

// Animal n's records among `lus` (those of key `cle` of a file whose records carry their animal's
// number, in file order): those that carry her number. Where some carry none, or the number of no
// animal of the key, and her creation noted nothing, the share-out decides: `troupeau` gives it with
// the herd read, `donne` gives it the records and what else it needs.
template <class T, class Troupeau, class Donne>
std::vector<FichierCompteOps::Numerote<T>> duNumero(Partage::Fichier f, int n, uint64_t cle,
                                                    std::vector<FichierCompteOps::Numerote<T>> lus, Troupeau troupeau, Donne donne) {
    QHash<int, bool> portent;
    bool restes = false;
    for (const auto& l : lus) {
        const int m = l.fiche.Reserve1;
        if (m == n) continue;
        auto it = portent.constFind(m);
        if (it == portent.constEnd()) it = portent.insert(m, porte(m, cle));
        restes = restes || !*it;
    }
    FicheEtat etat{};
    if (!restes || (Enregistrements::lit(Etats::Fichier, n, etat) && etat.Reserve1 != 0)) {
        std::erase_if(lus, [n](const auto& l) { return l.fiche.Reserve1 != n; });
        return lus;
    }
    Partage& p = troupeau();
    donne(p);
    p.partage();
    garde(lus, p, f, n);
    return lus;
}
}  // namespace

Siens::Siens(int n, const QString& identification, int bande)
    : n_(n), identification_(CodePage::encode(RogneCle(identification))), bande_(bande) {}

Partage& Siens::troupeau() {
    if (!lu_) partage_.litTroupeau();
    lu_ = true;
    return partage_;
}

std::vector<FichierCompteOps::Numerote<FichePortee>> Siens::portees() {
    std::vector<FichierCompteOps::Numerote<FichePortee>> lus;
    if (identification_.isEmpty()) return lus;
    parcourt<FichePortee>(Portees::Fichier, [&](int k, const char* o) {
        const auto& e = vue<FichePortee>(o);
        if (e.Bande == bande_ && rogne(e.NumIdentification) == QByteArrayView(identification_)) lus.push_back({k, depuis<FichePortee>(o)});
    });
    return duNumero(
        Partage::Portees, n_, Cle(identification_, bande_).hache(), lus, [this]() -> Partage& { return troupeau(); },
        [&](Partage& p) {
            for (const auto& l : lus) p.portee(l.numero, l.fiche);
        });
}

std::vector<FichierCompteOps::Numerote<FicheAgenda>> Siens::rappels() {
    std::vector<FichierCompteOps::Numerote<FicheAgenda>> r;
    const Cle cle(identification_, bande_);
    if (cle.taille == 0) return r;
    bool aPartager = false;
    parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) {
        const auto& a = vue<FicheAgenda>(o);
        if (a.Domaine.supprime()) return;
        if (const auto c = Cle::duRappel(rogne(a.Animal)); c && c->octets() == cle.octets()) {
            r.push_back({k, depuis<FicheAgenda>(o)});
            aPartager = aPartager || !deSource(a);
        }
    });
    // Entered with a note, the reminders naming her by key alone are hers from her note on, but for
    // those a live animal of her key entered after her, with a note not above them, takes: the
    // animals entered after her read.
    FicheEtat etat{};
    const int note = aPartager && Enregistrements::lit(Etats::Fichier, n_, etat) ? etat.Reserve1 : 0;
    if (note > 0 && porte(n_, cle.hacheAnimal())) {
        std::vector<int> apres;
        const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
        FluxEnregistrements flux(Animaux::Identites.fichier, FicheIdentite::Longueur, n_ + 1);
        for (int m = n_ + 1; m <= nombre; ++m) {
            const char* o = flux.suivant();
            if (!o) break;
            const auto& id = vue<FicheIdentite>(o);
            if (id.NumIdentification.supprime() || cleAnimal(id) != cle.hacheAnimal()) continue;
            if (FicheEtat autre{}; Enregistrements::lit(Etats::Fichier, m, autre) && autre.Reserve1 > 0) apres.push_back(autre.Reserve1);
        }
        std::erase_if(r, [&](const auto& a) {
            return !deSource(a.fiche) && (a.numero < note || std::any_of(apres.begin(), apres.end(), [&](int q) { return q <= a.numero; }));
        });
        aPartager = false;
    }
    // Otherwise they are shared out, the herd and its notes read then. Her key's alone, but where
    // several animals of it were entered without a note: the older rule then places them among the
    // first records of the keys of the animals around them.
    if (aPartager) {
        for (const auto& a : r) partage_.rappel(a.numero, a.fiche);
        troupeau().avecNotes();
        partage_.partage();
        int anciens = 0;
        for (int m : partage_.porteurs(identification_, bande_)) anciens += partage_.animaux_[size_t(m)].note == 0;
        if (anciens > 1) {
            parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) { partage_.rappel(k, vue<FicheAgenda>(o)); });
            partage_.partage();
        }
    }
    std::erase_if(r, [&](const auto& a) {
        if (!deSource(a.fiche)) return aPartager && partage_.proprietaire(Partage::Rappels, a.numero) != n_;
        // One an act or an event made: its source's.
        if (rogne(a.fiche.Domaine) == "Sanitaire") {
            FicheMedic acte{};
            return !Enregistrements::lit(Medic::Actes.fichier, a.fiche.NumFicheSource, acte) || acte.NumFicheAnimal != n_;
        }
        FicheRepro ev{};
        return !Enregistrements::lit(Repros::Fichier.fichier, a.fiche.NumFicheSource, ev) || ev.NumFicheAnimal != n_;
    });
    return r;
}

std::vector<FichierCompteOps::Numerote<FichePortee>> portees(int n, const FicheIdentite& identite) {
    if (identite.NumIdentification.supprime()) return {};
    return Siens(n, identite.NumIdentification.trimmed(), identite.Bande).portees();
}

std::vector<FichierCompteOps::Numerote<FichePortee>> portees(int n, const QString& identification, int bande) {
    return Siens(n, identification, bande).portees();
}

std::vector<FichierCompteOps::Numerote<FicheAgenda>> rappels(int n, const QString& identification, int bande) {
    return Siens(n, identification, bande).rappels();
}

std::vector<FichierCompteOps::Numerote<FicheLacta>> lactations(int n) {
    std::vector<FichierCompteOps::Numerote<FicheLacta>> lus;
    FicheIdentite identite{};
    if (n < 1 || !Enregistrements::lit(Animaux::Identites.fichier, n, identite) || identite.NumIdentification.supprime() ||
        identite.Bande != 0)
        return lus;
    const QByteArray identification = identificationEtat(n, identite);
    if (identification.isEmpty()) return lus;
    parcourt<FicheLacta>(Lactations::Fichier, [&](int k, const char* o) {
        const auto& l = vue<FicheLacta>(o);
        if (!l.NumIdentification.supprime() && rogne(l.NumIdentification) == QByteArrayView(identification))
            lus.push_back({k, depuis<FicheLacta>(o)});
    });
    Partage p;
    return duNumero(
        Partage::Lactations, n, cleLactation(identification), lus,
        [&p]() -> Partage& {
            p.litTroupeau();
            return p;
        },
        [&](Partage& q) {
            for (const auto& l : lus) q.lactation(l.numero, l.fiche);
            parcourt<FicheRepro>(Repros::Fichier, [&](int k, const char* o) { q.evenement(k, vue<FicheRepro>(o)); });
        });
}

namespace {
// What is done to each record of hers: rewritten to name her anew, or marked deleted.
enum class Mode { Renomme, Supprime };

class Report {
public:
    Report(Ecritures& e, const Dossier& d, const FicheIdentite& apres, Mode mode)
        : e_(e), d_(d), avant_(d.identite), apres_(apres), mode_(mode),
          identification_(rogne(d.identite.NumIdentification).toByteArray()) {}

    void fait() {
        const bool nomme = renommee(avant_, apres_);
        const bool race = rogne(avant_.Race) != rogne(apres_.Race);
        if (mode_ == Mode::Renomme && !nomme && !race) return;
        if (identification_.isEmpty()) return;
        if (mode_ == Mode::Supprime || nomme) {
            entrees();
            for (FichierCompteOps::Numerote<FicheViande> p : d_.pesees) {
                if (mode_ == Mode::Supprime)
                    p.fiche.NumIdentification.marqueSupprime();
                else
                    renomme(p.fiche);
                e_.enregistrement(Viandes::Pesees.fichier, p.numero, p.fiche);
            }
        }
        fiches();
        if (mode_ == Mode::Supprime || nomme) {
            actes();
            evenements();
            lactations();
            portees();
            rappels();
        }
        if (mode_ == Mode::Renomme && avant_.Bande == 0) {
            genealogies();
            cartes(Reproducteurs::Femelles);
            cartes(Reproducteurs::Verrats);
        }
    }

private:
    template <int N>
    bool estSonIdentification(const Texte<N>& t) const {
        return rogne(t) == QByteArrayView(identification_);
    }

    // Her identification and rank put where the record copies them, her new name and breed where
    // it copied her old ones.
    template <class T>
    void renomme(T& f) const {
        copie(f.NumIdentification, apres_.NumIdentification);
        if constexpr (requires { f.Bande; }) f.Bande = apres_.Bande;
        if constexpr (requires { f.Nom; })
            if (copieDe(f.Nom, avant_.Nom)) copie(f.Nom, apres_.Nom);
        if constexpr (requires { f.Race; })
            if (copieDe(f.Race, avant_.Race)) copie(f.Race, apres_.Race);
    }

    void entrees() {
        const QString cle = Lots::CleAnimal(apres_);
        for (int k : d_.entrees) {
            FicheAnimLot entree{};
            if (!Enregistrements::lit(Lots::AnimLots.fichier, k, entree) || entree.CleAnimal.supprime()) continue;
            if (mode_ == Mode::Supprime)
                entree.CleAnimal.marqueSupprime();
            else
                entree.CleAnimal = cle;
            e_.enregistrement(Lots::AnimLots.fichier, k, entree);
        }
    }

    // Her state, pedigree and exit records, at her number, renamed (a deletion replaces the last two
    // and leaves the first).
    void fiches() {
        if (FicheEtat etat{}; mode_ == Mode::Renomme && Enregistrements::lit(Etats::Fichier, d_.n, etat)) {
            renomme(etat);
            e_.enregistrement(Etats::Fichier, d_.n, etat);
        }
        if (mode_ == Mode::Supprime) return;
        if (FicheGenea genea{}; Enregistrements::lit(Animaux::Genea, d_.n, genea) && !genea.NumIdentification.supprime()) {
            renomme(genea);
            e_.enregistrement(Animaux::Genea, d_.n, genea);
        }
        if (FicheSortie sortie{}; Enregistrements::lit(Animaux::Sorties, d_.n, sortie) && !sortie.NumIdentification.supprime()) {
            renomme(sortie);
            e_.enregistrement(Animaux::Sorties, d_.n, sortie);
        }
    }

    // Her acts, as `lit` found them.
    void actes() {
        for (FichierCompteOps::Numerote<FicheMedic> a : d_.actes) {
            actes_.insert(a.numero);
            if (mode_ == Mode::Supprime)
                a.fiche.NumIdentification.marqueSupprime();
            else
                renomme(a.fiche);
            e_.enregistrement(Medic::Actes.fichier, a.numero, a.fiche);
        }
    }

    // Her reproduction events and her lactations, as `lit` found them.
    void evenements() {
        for (FichierCompteOps::Numerote<FicheRepro> ev : d_.evenements) {
            evenements_.insert(ev.numero);
            if (mode_ == Mode::Supprime)
                ev.fiche.NumIdentification.marqueSupprime();
            else
                renomme(ev.fiche);
            e_.enregistrement(Repros::Fichier.fichier, ev.numero, ev.fiche);
        }
    }
    void lactations() {
        for (FichierCompteOps::Numerote<FicheLacta> l : d_.lactations) {
            if (mode_ == Mode::Supprime)
                l.fiche.NumIdentification.marqueSupprime();
            else
                renomme(l.fiche);
            e_.enregistrement(Lactations::Fichier.fichier, l.numero, l.fiche);
        }
    }

    // The events of her litter or group log, as `lit` found them.
    void portees() {
        for (const FichierCompteOps::Numerote<FichePortee>& e : d_.portees) {
            FichePortee ev = mode_ == Mode::Supprime ? Portees::supprimee() : e.fiche;
            if (mode_ == Mode::Renomme) renomme(ev);
            e_.enregistrement(Portees::Fichier.fichier, e.numero, ev);
        }
    }

    // Her reminders: those naming her that her acts and events made, and those no act or event made
    // that are hers by the rule above.
    void rappels() {
        for (const Dossier::Rappel& lu : d_.rappels) {
            FicheAgenda r = lu.rappel.fiche;
            // One an act or event made is its animal's; another, hers by its place.
            if (deSource(r)) {
                if (!(rogne(r.Domaine) == "Sanitaire" ? actes_ : evenements_).contains(r.NumFicheSource)) continue;
            } else if (!lu.sien) {
                continue;
            }
            if (mode_ == Mode::Supprime) {
                r.Domaine.marqueSupprime();
            } else {
                // Her rank written as the reminder wrote it (three digits when it had none).
                QString animal = apres_.NumIdentification.trimmed();
                if (apres_.Bande > 0)
                    animal += u' ' + QString::number(apres_.Bande).rightJustified(lu.chiffres > 0 ? lu.chiffres : 3, u'0');
                r.Animal = animal;
            }
            e_.enregistrement(Agendas::Rappels.fichier, lu.rappel.numero, r);
        }
    }

    // The pedigree slots of a pedigree or a card that name her: her old identification and name.
    template <class G, class A>
    bool renommeAncetres(G& g, A ancetre) const {
        bool change = false;
        for (int k = 0; k < 14; ++k) {
            Ancetre* a = ancetre(g, k);
            if (!estSonIdentification(a->NumIdentification) || !copieDe(a->Nom, avant_.Nom)) continue;
            const Ancetre avant = *a;
            renomme(*a);
            change = change || std::memcmp(&avant, a, sizeof avant) != 0;
        }
        return change;
    }
    template <class G>
    bool nommeeDans(const G& g) const {
        if (g.NumIdentification.supprime()) return false;
        const Ancetre* parents[] = {&g.Mere, &g.Pere};
        for (const Ancetre* a : parents)
            if (estSonIdentification(a->NumIdentification)) return true;
        for (const Ancetre& a : g.Ancetres)
            if (estSonIdentification(a.NumIdentification)) return true;
        return false;
    }

    void genealogies() {
        const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
        parcourt<FicheGenea>(Animaux::Genea, nombre, [&](int k, const char* o) {
            if (k == d_.n || !nommeeDans(vue<FicheGenea>(o))) return;
            FicheGenea g = depuis<FicheGenea>(o);
            if (renommeAncetres(g, [](FicheGenea& f, int j) { return Animaux::ancetre(f, j); }))
                e_.enregistrement(Animaux::Genea, k, g);
        });
    }

    void cartes(const FichierCompte& liste) {
        parcourt<FicheReproducteur>(liste, [&](int k, const char* o) {
            if (!nommeeDans(vue<FicheReproducteur>(o))) return;
            FicheReproducteur c = depuis<FicheReproducteur>(o);
            if (renommeAncetres(c, [](FicheReproducteur& f, int j) { return ancetre(f, j); })) e_.enregistrement(liste.fichier, k, c);
        });
    }

    Ecritures& e_;
    const Dossier& d_;
    const FicheIdentite& avant_;
    const FicheIdentite& apres_;
    const Mode mode_;
    const QByteArray identification_;  // her old identification, trimmed, as stored
    QSet<int> actes_, evenements_;
};
}  // namespace

void reporte(Ecritures& e, const Dossier& d, const FicheIdentite& apres) {
    Report(e, d, apres, Mode::Renomme).fait();
}

Suppression supprime(int n) {
    // Begun before anything is read: a save left waiting is completed first.
    Ecritures e;
    Suppression r;
    const std::optional<FicheIdentite> identite = Animaux::vivant(n);
    if (!identite) return r;
    const Dossier d = lit(n, *identite);
    Report(e, d, *identite, Mode::Supprime).fait();
    // The dependants first, the identity record last: until it is written the animal stays whole.
    Animaux::ecritSupprime(e, n);
    r.ecriture = e.execute();
    if (r.ecriture.ok()) r.cle = Lots::CleAnimal(*identite);
    return r;
}

void reporteCarte(Ecritures& e, const FichierCompte& liste, int numero, const FicheReproducteur& avant,
                  const FicheReproducteur& apres) {
    // Events and pedigree slots copy 20 bytes of the card's identification.
    const QByteArray ancienne = OctetsRognes(avant.NumIdentification.octets, 20).toByteArray();
    const bool identification = ancienne != OctetsRognes(apres.NumIdentification.octets, 20);
    const bool race = rogne(avant.Race) != rogne(apres.Race);
    if (ancienne.isEmpty() || avant.NumIdentification.supprime() || (!identification && !race)) return;
    bool autre = false;
    parcourt<FicheReproducteur>(liste, [&](int k, const char* o) {
        const auto& c = vue<FicheReproducteur>(o);
        autre = autre || (k != numero && !c.NumIdentification.supprime() && OctetsRognes(c.NumIdentification.octets, 20) == ancienne);
    });
    if (autre) return;

    // A copy of the card's identification and breed made to read as the card now does; whether it changed.
    auto nommeCarte = [&](Texte<20>& ident, Texte<40>& raceCopiee) {
        if (rogne(ident) != QByteArrayView(ancienne)) return false;
        const Texte<20> identAvant = ident;
        const Texte<40> raceAvant = raceCopiee;
        copie(ident, apres.NumIdentification);
        if (copieDe(raceCopiee, avant.Race)) copie(raceCopiee, apres.Race);
        return std::memcmp(&identAvant, &ident, sizeof ident) != 0 || std::memcmp(&raceAvant, &raceCopiee, sizeof raceCopiee) != 0;
    };
    if (liste.fichier == Reproducteurs::Verrats.fichier) {
        parcourt<FicheRepro>(Repros::Fichier, [&](int k, const char* o) {
            const auto& lu = vue<FicheRepro>(o);
            if (lu.NumIdentification.supprime() || rogne(lu.Male) != QByteArrayView(ancienne)) return;
            FicheRepro ev = depuis<FicheRepro>(o);
            if (nommeCarte(ev.Male, ev.RaceMale)) e.enregistrement(Repros::Fichier.fichier, k, ev);
        });
    }
    auto ancetres = [&](auto& g, auto ancetre) {
        bool change = false;
        for (int j = 0; j < 14; ++j) {
            Ancetre* a = ancetre(g, j);
            change = nommeCarte(a->NumIdentification, a->Race) || change;
        }
        return change;
    };
    parcourt<FicheGenea>(Animaux::Genea, FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites), [&](int k, const char* o) {
        if (vue<FicheGenea>(o).NumIdentification.supprime()) return;
        FicheGenea g = depuis<FicheGenea>(o);
        if (ancetres(g, [](FicheGenea& f, int j) { return Animaux::ancetre(f, j); })) e.enregistrement(Animaux::Genea, k, g);
    });
    for (const FichierCompte* cartes : {&Reproducteurs::Femelles, &Reproducteurs::Verrats}) {
        parcourt<FicheReproducteur>(*cartes, [&](int k, const char* o) {
            if ((cartes->fichier == liste.fichier && k == numero) || vue<FicheReproducteur>(o).NumIdentification.supprime()) return;
            FicheReproducteur c = depuis<FicheReproducteur>(o);
            if (ancetres(c, [](FicheReproducteur& f, int j) { return ancetre(f, j); })) e.enregistrement(cartes->fichier, k, c);
        });
    }
}
}  // namespace DossierAnimal
