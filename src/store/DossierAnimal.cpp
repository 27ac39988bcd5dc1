#include "store/DossierAnimal.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include "store/CodePage.h"
#include "store/Ecritures.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/Flux.h"
#include "store/ReglesAnimaux.h"

namespace DossierAnimal {

namespace {
template <int N>
QByteArrayView rogne(const Texte<N>& t) {
    return OctetsRognes(t.octets, N);
}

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

// An animal's key as lot entries store it (Lots::CleAnimal), in `tampon`: her trimmed
// identification, then her rank in at least three digits when it is above 0. A growth record's
// identification and rank make the same key.
struct Cle {
    char tampon[48];
    int taille = 0;

    Cle() = default;
    Cle(QByteArrayView identification, int bande) {
        taille = int(std::min<qsizetype>(identification.size(), 20));
        std::memcpy(tampon, identification.data(), size_t(taille));
        if (bande <= 0) return;
        char chiffres[8];
        int n = 0;
        for (int b = bande; b > 0 || n < 3; b /= 10) chiffres[n++] = char('0' + b % 10);
        while (n > 0) tampon[taille++] = chiffres[--n];
    }
    // A key as a lot entry stores it, trimmed.
    static Cle stockee(QByteArrayView octets) {
        Cle c;
        c.taille = int(std::min<qsizetype>(octets.size(), sizeof c.tampon));
        std::memcpy(c.tampon, octets.data(), size_t(c.taille));
        return c;
    }
    QByteArrayView octets() const { return QByteArrayView(tampon, taille); }
    // A record's key, never zero: an empty one too, which no animal carries.
    uint64_t hache() const { return empreinte(octets()); }
    // An animal's key, zero when it is empty: she then carries none.
    uint64_t hacheAnimal() const { return taille == 0 ? 0 : hache(); }

    // The bytes' hash, eight at a time, never zero; `h` carries on from the hash of bytes before them.
    static uint64_t empreinte(QByteArrayView o, uint64_t h = 1469598103934665603ull) {
        auto melange = [&h](uint64_t mot) {
            h = (h ^ mot) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        };
        qsizetype i = 0;
        for (; i + 8 <= o.size(); i += 8) {
            uint64_t mot;
            std::memcpy(&mot, o.data() + i, 8);
            melange(mot);
        }
        uint64_t reste = 0;
        if (i < o.size()) std::memcpy(&reste, o.data() + i, size_t(o.size() - i));
        melange(reste ^ uint64_t(o.size()) << 56);
        return h ? h : 1;
    }
};

// A name as a growth record copies it: its first 20 bytes, trimmed.
template <int N>
uint64_t nom(const Texte<N>& t) {
    return Cle::empreinte(OctetsRognes(t.octets, std::min<int>(N, sizeof FicheViande::Nom)));
}

// A stored date "dd/mm/yyyy" as the number yyyymmdd; 0 when it is no date.
uint32_t jour(const Texte<10>& t) {
    const char* o = t.octets;
    uint32_t r = 0;
    for (int i : {6, 7, 8, 9, 3, 4, 0, 1}) {
        if (o[i] < '0' || o[i] > '9') return 0;
        r = r * 10 + uint32_t(o[i] - '0');
    }
    return r;
}

// A lot and the day the animal came into it, as an identity record and a lot entry store them.
uint64_t lot(const Texte<40>& lot, const Texte<10>& depuis) {
    const QByteArrayView l = rogne(lot);
    if (l.isEmpty()) return 0;
    return Cle::empreinte(QByteArrayView(depuis.octets, 10), Cle::empreinte(l));
}

// Records 1 to `nombre` of a file streamed through one reused buffer: `f(k, octets)`, the bytes
// valid during the call.
template <class T, class F>
void parcourt(const QString& fichier, int nombre, F f) {
    FluxEnregistrements flux(fichier, T::Longueur);
    for (int k = 1; k <= nombre; ++k) {
        const char* octets = flux.suivant();
        if (!octets) break;
        f(k, octets);
    }
}
template <class T, class F>
void parcourt(const FichierCompte& fichier, F f) {
    parcourt<T>(fichier.fichier, FichierCompteOps::lisibles<T>(fichier), f);
}

template <class T>
T depuis(const char* octets) {
    T f;
    std::memcpy(static_cast<void*>(&f), octets, sizeof f);
    return f;
}

template <class T>
const T& vue(const char* octets) {
    return *reinterpret_cast<const T*>(octets);
}

// How many animals are looked at on each side of an animal for the first record of a key carried
// by one animal only.
constexpr int Reperes = 8;

// Whether a text member is blank (blanks or the zero bytes of a member never written).
template <int N>
bool blanc(const Texte<N>& t) {
    return rogne(t).isEmpty();
}

QString depart(const FicheIdentite& id) {
    const QString naissance = CleDate(id.DateNaissance.texte());
    return naissance.isEmpty() ? CleDate(id.DateEntree.texte()) : naissance;
}

template <class T>
void agrandit(std::vector<T>& v, int k) {
    if (k >= 0 && size_t(k) >= v.size()) v.resize(size_t(k) + 1);
}

// An animal of a key several carry, with the bounds of her creation record: after record `bas`,
// before record `haut`.
struct Bornee {
    int animal, bas, haut;
};

// How well a record fits an animal as her creation record, below `Paire`: her name (growth
// records), her date or current lot (growth records: her birth or entry; lot entries: her lot and
// its start), her being live.
constexpr int Nom = 4, Trace = 2, Vivante = 1, Paire = 8;

// The creation record of each animal of one key: the animals in the order they were created, the
// candidates (indices in `numeros`, the key's records) in the order they were written, so that an
// animal's record comes after the previous animal's. Of the ways of pairing them, the one that finds
// the most animals their record, then the records that best fit their animal (`accord(animal, j)`);
// where that leaves a choice, a later animal (a record missing is most often that of an animal
// deleted, or entered before the files kept them, before a number was used again) and an earlier
// record. Pairs of (index in `numeros`, animal), ascending.
template <class Accord>
std::vector<std::pair<size_t, int>> apparie(const std::vector<Bornee>& animaux, const std::vector<size_t>& candidats,
                                            const std::vector<int>& numeros, Accord accord) {
    std::vector<std::pair<size_t, int>> r;
    const size_t k = animaux.size(), c = candidats.size();
    auto permis = [&](size_t i, size_t j) {
        const int numero = numeros[candidats[j]];
        return numero > animaux[i].bas && numero < animaux[i].haut;
    };
    // Past what a pairing of every way can hold (a key carried by thousands of animals), each animal
    // takes the first record left within her bounds, hers by name first.
    if (k * c > (size_t(1) << 22)) {
        size_t suivant = 0;
        for (size_t i = 0; i < k; ++i) {
            std::optional<size_t> pris;
            for (size_t j = suivant; j < c; ++j) {
                if (!permis(i, j)) continue;
                if (!pris) pris = j;
                if (accord(animaux[i].animal, candidats[j]) >= Nom) {
                    pris = j;
                    break;
                }
            }
            if (!pris) continue;
            r.push_back({candidats[*pris], animaux[i].animal});
            suivant = *pris + 1;
        }
        return r;
    }
    // Best value from animal i and candidate j on.
    std::vector<int> valeur((k + 1) * (c + 1), 0);
    auto v = [&](size_t i, size_t j) -> int& { return valeur[i * (c + 1) + j]; };
    auto paire = [&](size_t i, size_t j) {
        return permis(i, j) ? Paire + accord(animaux[i].animal, candidats[j]) + v(i + 1, j + 1) : -1;
    };
    for (size_t i = k; i-- > 0;)
        for (size_t j = c; j-- > 0;) v(i, j) = std::max({v(i + 1, j), v(i, j + 1), paire(i, j)});
    for (size_t i = 0, j = 0; i < k && j < c;) {
        if (v(i + 1, j) == v(i, j)) {
            ++i;
        } else if (paire(i, j) == v(i, j)) {
            r.push_back({candidats[j], animaux[i].animal});
            ++i;
            ++j;
        } else {
            ++j;
        }
    }
    return r;
}
}  // namespace

bool creation(const FicheViande& f) {
    return f.NumFiche != 0 && f.NiveauAptitude == 0 && blanc(f.Aptitude) && blanc(f.Gmq) && blanc(f.EcartGmq) &&
           blanc(f.GainPoids) && blanc(f.EcartPoids) && blanc(f.Observation) && blanc(f.GmqObjectif) && blanc(f.DateObjectif) &&
           blanc(f.PoidsEstime) && blanc(f.PoidsObjectif) && blanc(f.DateEstimee);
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
    a.cle = a.vivant ? Cle(rogne(identite.NumIdentification), identite.Bande).hacheAnimal() : 0;
}

void Partage::entree(int k, const FicheAnimLot& entree) {
    if (k < 1 || entree.CleAnimal.supprime()) return;
    agrandit(cles_[Entrees], k);
    cles_[Entrees][size_t(k)] = Cle::stockee(rogne(entree.CleAnimal)).hache();
}

void Partage::pesee(int k, const FicheViande& pesee) {
    if (k < 1 || pesee.NumIdentification.supprime()) return;
    agrandit(cles_[Pesees], k);
    cles_[Pesees][size_t(k)] = Cle(rogne(pesee.NumIdentification), pesee.Bande).hache();
}

std::vector<int> Partage::siens(Fichier f, int n, QByteArrayView identification, int bande) const {
    std::vector<int> r;
    const uint64_t cle = Cle(identification, bande).hache();
    const std::vector<uint64_t>& cles = cles_[f];
    for (size_t k = 1; k < cles.size(); ++k)
        if (cles[k] == cle && proprietaire(f, int(k)) == n) r.push_back(int(k));
    return r;
}

int Partage::proprietaire(Fichier f, int k) const {
    const std::vector<int>& p = proprietaires_[f];
    return k >= 1 && size_t(k) < p.size() ? p[size_t(k)] : 0;
}

namespace {
// How many animals carry each key, and the first of them: an open-addressing table sized for the
// herd.
class Porteurs {
public:
    explicit Porteurs(size_t animaux) {
        size_t n = 16;
        while (n < animaux * 2) n *= 2;
        cases_.assign(n, Case{});
    }
    void ajoute(uint64_t cle, int m) {
        Case& c = cases_[place(cle)];
        if (c.nombre++ == 0) {
            c.cle = cle;
            c.premier = m;
        }
    }
    int nombre(uint64_t cle) const { return cases_[place(cle)].nombre; }
    int premier(uint64_t cle) const { return cases_[place(cle)].premier; }

private:
    struct Case {
        uint64_t cle = 0;
        int premier = 0, nombre = 0;
    };
    // The case of the key, or the empty one where it would go.
    size_t place(uint64_t cle) const {
        const size_t masque = cases_.size() - 1;
        size_t i = size_t(cle * 0x9E3779B97F4A7C15ull >> 32) & masque;
        while (cases_[i].nombre != 0 && cases_[i].cle != cle) i = (i + 1) & masque;
        return i;
    }
    std::vector<Case> cases_;
};

// What tells the animals of one key apart, read only where several animals carry it: an animal's
// name, birth and entry dates and lot; a record's form, name, date and lot.
struct Signes {
    uint64_t nom = 0, lot = 0;
    uint32_t naissance = 0, entree = 0;
    bool vivant = false;
};
struct Forme {
    bool lue = false, creation = false, nomme = false;
    uint64_t nom = 0, lot = 0;
    uint32_t date = 0;
};

Signes signes(int m, bool vivant) {
    Signes s;
    s.vivant = vivant;
    if (FicheIdentite id{}; vivant && Enregistrements::lit(Animaux::Identites.fichier, m, id)) {
        s.nom = nom(id.Nom);
        s.naissance = jour(id.DateNaissance);
        s.entree = jour(id.DateEntree);
        s.lot = lot(id.Lot, id.DateDebutLot);
    } else if (FicheEtat etat{}; !vivant && Enregistrements::lit(Etats::Fichier, m, etat)) {
        s.nom = nom(etat.Nom);
    }
    return s;
}

Forme forme(Partage::Fichier f, int k) {
    Forme r;
    r.lue = true;
    if (f == Partage::Entrees) {
        FicheAnimLot e{};
        r.creation = true;
        if (Enregistrements::lit(Lots::AnimLots.fichier, k, e)) r.lot = lot(e.Lot, e.DateMouvement);
    } else if (FicheViande v{}; Enregistrements::lit(Viandes::Pesees.fichier, k, v)) {
        r.creation = creation(v);
        r.nomme = true;
        r.nom = nom(v.Nom);
        r.date = jour(v.DatePesee);
    }
    return r;
}
}  // namespace

void Partage::partage() {
    // A deleted animal keeps the key her state record still gives her.
    bool supprimes = false;
    for (size_t m = 1; m < animaux_.size(); ++m) supprimes = supprimes || !animaux_[m].vivant;
    if (supprimes) {
        parcourt<FicheEtat>(Etats::Fichier, int(animaux_.size()) - 1, [&](int m, const char* o) {
            Animal& a = animaux_[size_t(m)];
            if (a.vivant) return;
            const auto& etat = vue<FicheEtat>(o);
            if (!etat.NumIdentification.supprime()) a.cle = Cle(rogne(etat.NumIdentification), etat.Bande).hacheAnimal();
        });
    }

    // The animals by key, and which keys one animal alone carries.
    Porteurs porteurs(animaux_.size());
    for (size_t m = 1; m < animaux_.size(); ++m)
        if (animaux_[m].cle) porteurs.ajoute(animaux_[m].cle, int(m));
    std::vector<bool> seule(animaux_.size(), false);
    QHash<uint64_t, std::vector<int>> membres;  // of the keys several animals carry, ascending
    for (size_t m = 1; m < animaux_.size(); ++m) {
        if (!animaux_[m].cle) continue;
        if (porteurs.nombre(animaux_[m].cle) == 1) seule[m] = true;
        else membres[animaux_[m].cle].push_back(int(m));
    }
    // The nearest animals before (`pas` -1) or after (1) animal m whose key no other animal
    // carries, nearest first, a few at most.
    auto voisins = [&](int m, int pas) {
        std::vector<int> r;
        for (int b = m + pas; b >= 1 && size_t(b) < animaux_.size() && r.size() < Reperes; b += pas)
            if (seule[size_t(b)]) r.push_back(b);
        return r;
    };
    QHash<int, Signes> signesDe;

    for (Fichier f : {Entrees, Pesees}) {
        const std::vector<uint64_t>& enr = cles_[f];
        std::vector<int>& proprietaires = proprietaires_[f];
        proprietaires.assign(enr.size(), 0);
        // A record of a key one animal carries is hers; those of a key several carry are told apart below.
        QHash<uint64_t, std::vector<int>> partages;
        for (size_t k = 1; k < enr.size(); ++k) {
            if (!enr[k]) continue;
            const int nombre = porteurs.nombre(enr[k]);
            if (nombre == 1) proprietaires[k] = porteurs.premier(enr[k]);
            else if (nombre > 1) partages[enr[k]].push_back(int(k));
        }
        if (partages.isEmpty()) continue;

        // The first record of the form of a creation of each key whose animal bounds another's creation.
        QSet<uint64_t> reperes;
        for (auto it = partages.cbegin(); it != partages.cend(); ++it) {
            for (int m : membres[it.key()]) {
                if (!signesDe.contains(m)) signesDe.insert(m, signes(m, animaux_[size_t(m)].vivant));
                for (int pas : {-1, 1})
                    for (int b : voisins(m, pas)) reperes.insert(animaux_[size_t(b)].cle);
            }
        }
        QHash<uint64_t, int> premiers;
        for (size_t k = 1; k < enr.size(); ++k)
            if (reperes.contains(enr[k]) && !premiers.contains(enr[k]) && (f == Entrees || forme(f, int(k)).creation))
                premiers.insert(enr[k], int(k));
        // The first record of the nearest of those animals that has one: a bound of animal m's creation.
        auto repere = [&](int m, int pas) {
            for (int b : voisins(m, pas))
                if (const auto p = premiers.constFind(animaux_[size_t(b)].cle); p != premiers.constEnd()) return p.value();
            return pas < 0 ? 0 : INT_MAX;
        };

        for (auto it = partages.cbegin(); it != partages.cend(); ++it) {
            const std::vector<int>& numeros = it.value();
            // Each animal's creation record, of that form, within the bounds her neighbours set.
            std::vector<Bornee> animaux;
            for (int m : membres[it.key()]) animaux.push_back({m, repere(m, -1), repere(m, 1)});
            std::vector<Forme> formes;
            std::vector<size_t> candidats;
            for (size_t j = 0; j < numeros.size(); ++j) {
                formes.push_back(forme(f, numeros[j]));
                if (formes.back().creation) candidats.push_back(j);
            }
            const std::vector<std::pair<size_t, int>> creations = apparie(animaux, candidats, numeros, [&](int m, size_t j) {
                const Signes& a = signesDe[m];
                const Forme& e = formes[j];
                const bool trace = f == Pesees ? e.date && (e.date == a.naissance || e.date == a.entree) : e.lot && e.lot == a.lot;
                return Nom * (e.nomme && e.nom == a.nom) + Trace * trace + Vivante * a.vivant;
            });
            // Hers run from her creation record up to the next animal's; those before the first
            // creation found are no animal's.
            for (size_t i = 0; i < creations.size(); ++i) {
                const size_t jusqua = i + 1 < creations.size() ? creations[i + 1].first : numeros.size();
                for (size_t j = creations[i].first; j < jusqua; ++j) proprietaires[size_t(numeros[j])] = creations[i].second;
            }
        }
    }
}

// ---- An animal's records ----

bool Dossier::dateSienne(const QString& date) const {
    if (!autre) return true;
    const QString cle = CleDate(date);
    return !cle.isEmpty() && !debut.isEmpty() && cle >= debut && (fin.isEmpty() || cle < fin);
}

namespace {
// The growth file streamed into `p`.
void litPesees(Partage& p) {
    parcourt<FicheViande>(Viandes::Pesees, [&](int k, const char* o) { p.pesee(k, vue<FicheViande>(o)); });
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
}  // namespace

Dossier lit(int n, const FicheIdentite& identite) {
    Dossier d;
    d.n = n;
    d.identite = identite;
    const Cle cle(rogne(identite.NumIdentification), identite.Bande);
    if (cle.taille == 0 || identite.NumIdentification.supprime()) return d;

    // The live animals of her key, each from her birth (else her entry).
    Partage p;
    std::vector<std::pair<QString, int>> departs;
    p.litTroupeau([&](int m, const FicheIdentite& id) {
        if (Cle(rogne(id.NumIdentification), id.Bande).octets() != cle.octets()) return;
        if (m != n) d.autre = true;
        if (const QString debut = depart(id); !debut.isEmpty()) departs.push_back({debut, m});
    });
    std::vector<int> entrees;
    parcourt<FicheAnimLot>(Lots::AnimLots, [&](int k, const char* o) {
        const auto& entree = vue<FicheAnimLot>(o);
        p.entree(k, entree);
        if (!entree.CleAnimal.supprime() && rogne(entree.CleAnimal) == cle.octets()) entrees.push_back(k);
    });
    litPesees(p);
    p.partage();
    for (int k : entrees)
        if (p.proprietaire(Partage::Entrees, k) == n) d.entrees.push_back(k);
    d.pesees = siennes(p, n, rogne(identite.NumIdentification), identite.Bande);

    // The dated records: while another live animal carries her key, from her start to the next one.
    if (d.autre) {
        std::sort(departs.begin(), departs.end());
        for (size_t i = 0; i < departs.size(); ++i) {
            if (departs[i].second != n) continue;
            d.debut = departs[i].first;
            if (i + 1 < departs.size()) d.fin = departs[i + 1].first;
            if (d.fin == d.debut) d.debut.clear();
        }
    }
    return d;
}

PeseesDuTroupeau::PeseesDuTroupeau() {
    partage_.litTroupeau();
    litPesees(partage_);
    partage_.partage();
}

std::vector<FichierCompteOps::Numerote<FicheViande>> PeseesDuTroupeau::siennes(int n, const QString& identification, int bande) const {
    return DossierAnimal::siennes(partage_, n, CodePage::encode(RogneCle(identification)), bande);
}

std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const QString& identification, int bande) {
    return PeseesDuTroupeau().siennes(n, identification, bande);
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
        const bool nomme = rogne(avant_.NumIdentification) != rogne(apres_.NumIdentification) || avant_.Bande != apres_.Bande ||
                           rogne(avant_.Nom) != rogne(apres_.Nom);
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
        const QByteArray identificationEtat = fiches();
        if (mode_ == Mode::Supprime || nomme) {
            actes();
            evenements();
            lactations(identificationEtat);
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
    // and leaves the first); the identification her state record carried, which her lactations copy.
    QByteArray fiches() {
        QByteArray identification = identification_;
        if (FicheEtat etat{}; Enregistrements::lit(Etats::Fichier, d_.n, etat)) {
            identification = rogne(etat.NumIdentification).toByteArray();
            if (mode_ == Mode::Renomme) {
                renomme(etat);
                e_.enregistrement(Etats::Fichier, d_.n, etat);
            }
        }
        if (mode_ == Mode::Supprime) return identification;
        if (FicheGenea genea{}; Enregistrements::lit(Animaux::Genea, d_.n, genea) && !genea.NumIdentification.supprime()) {
            renomme(genea);
            e_.enregistrement(Animaux::Genea, d_.n, genea);
        }
        if (FicheSortie sortie{}; Enregistrements::lit(Animaux::Sorties, d_.n, sortie) && !sortie.NumIdentification.supprime()) {
            renomme(sortie);
            e_.enregistrement(Animaux::Sorties, d_.n, sortie);
        }
        return identification;
    }

    // Her acts: those written with her number, and those written without one that carry her key
    // and whose date is hers.
    void actes() {
        const QString identification = avant_.NumIdentification.trimmed();
        parcourt<FicheMedic>(Medic::Actes, [&](int k, const char* o) {
            // Most acts are another animal's: told by their number, nothing copied.
            const auto& lu = vue<FicheMedic>(o);
            if (lu.NumFicheAnimal != d_.n && lu.NumFicheAnimal != 0) return;
            FicheMedic acte = depuis<FicheMedic>(o);
            if (!Medic::acteDe(acte, d_.n, identification, avant_.Bande)) return;
            if (acte.NumFicheAnimal == 0 && !d_.dateSienne(acte.DateIntervention.texte())) return;
            actes_.insert(k);
            if (mode_ == Mode::Supprime)
                acte.NumIdentification.marqueSupprime();
            else
                renomme(acte);
            e_.enregistrement(Medic::Actes.fichier, k, acte);
        });
    }

    void evenements() {
        parcourt<FicheRepro>(Repros::Fichier, [&](int k, const char* o) {
            const auto& lu = vue<FicheRepro>(o);
            if (lu.NumFicheAnimal != d_.n || lu.NumIdentification.supprime()) return;
            FicheRepro ev = depuis<FicheRepro>(o);
            evenements_.insert(k);
            if (ev.TypeEvenement == Repros::Avortement || ev.TypeEvenement == Repros::MiseBas)
                ouvertures_.push_back({rogne(ev.DateEvenement).toByteArray(), ev.RangPortee});
            if (mode_ == Mode::Supprime)
                ev.NumIdentification.marqueSupprime();
            else
                renomme(ev);
            e_.enregistrement(Repros::Fichier.fichier, k, ev);
        });
    }

    // Her lactations: each opened by one of her abortions or farrowings, under the identification
    // of her state record.
    void lactations(const QByteArray& identification) {
        if (ouvertures_.empty() || identification.isEmpty()) return;
        parcourt<FicheLacta>(Lactations::Fichier, [&](int k, const char* o) {
            FicheLacta l = depuis<FicheLacta>(o);
            if (l.NumIdentification.supprime() || rogne(l.NumIdentification) != QByteArrayView(identification)) return;
            const std::pair<QByteArray, int16_t> ouverture{rogne(l.DateDebut).toByteArray(), l.RangPortee};
            if (std::find(ouvertures_.begin(), ouvertures_.end(), ouverture) == ouvertures_.end()) return;
            if (mode_ == Mode::Supprime)
                l.NumIdentification.marqueSupprime();
            else
                renomme(l);
            e_.enregistrement(Lactations::Fichier.fichier, k, l);
        });
    }

    // The events of her litter or group log whose date is hers.
    void portees() {
        parcourt<FichePortee>(Portees::Fichier, [&](int k, const char* o) {
            const auto& lu = vue<FichePortee>(o);
            if (lu.Bande != avant_.Bande || !estSonIdentification(lu.NumIdentification) || !d_.dateSienne(lu.DateEvenement.texte()))
                return;
            FichePortee ev = mode_ == Mode::Supprime ? Portees::supprimee() : depuis<FichePortee>(o);
            if (mode_ == Mode::Renomme) renomme(ev);
            e_.enregistrement(Portees::Fichier.fichier, k, ev);
        });
    }

    // How a reminder names her: her identification alone (rank 0), or followed by a blank and her
    // rank's digits. The number of those digits (0 for none); nothing when it names another.
    std::optional<int> chiffresDuRang(QByteArrayView animal) const {
        if (!animal.startsWith(identification_)) return std::nullopt;
        const QByteArrayView reste = animal.sliced(identification_.size());
        if (reste.isEmpty()) return avant_.Bande == 0 ? std::optional<int>(0) : std::nullopt;
        if (reste.size() < 2 || reste.size() > 6 || reste[0] != ' ' || avant_.Bande == 0) return std::nullopt;
        int rang = 0;
        for (char c : reste.sliced(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            rang = rang * 10 + (c - '0');
        }
        return rang == avant_.Bande ? std::optional<int>(int(reste.size()) - 1) : std::nullopt;
    }

    // Her reminders: those naming her that her acts and events made, and those no act or event made
    // whose date is hers.
    void rappels() {
        const QString acte = QStringLiteral("Sanitaire"), repro = QStringLiteral("Repro"), psg = QStringLiteral("PSG");
        parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) {
            const auto& lu = vue<FicheAgenda>(o);
            if (lu.Domaine.supprime()) return;
            const std::optional<int> chiffres = chiffresDuRang(rogne(lu.Animal));
            if (!chiffres) return;
            // One an act or event made is its animal's; another, hers by its date.
            const QString domaine = lu.Domaine.trimmed();
            const bool sanitaire = domaine == acte, reproduction = domaine == repro || domaine == psg;
            if (lu.NumFicheSource > 0 && (sanitaire || reproduction)) {
                if (!(sanitaire ? actes_ : evenements_).contains(lu.NumFicheSource)) return;
            } else if (!d_.dateSienne(lu.DateAgenda.texte())) {
                return;
            }
            FicheAgenda r = depuis<FicheAgenda>(o);
            if (mode_ == Mode::Supprime) {
                r.Domaine.marqueSupprime();
            } else {
                // Her rank written as the reminder wrote it (three digits when it had none).
                QString animal = apres_.NumIdentification.trimmed();
                if (apres_.Bande > 0)
                    animal += u' ' + QString::number(apres_.Bande).rightJustified(*chiffres > 0 ? *chiffres : 3, u'0');
                r.Animal = animal;
            }
            e_.enregistrement(Agendas::Rappels.fichier, k, r);
        });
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
    std::vector<std::pair<QByteArray, int16_t>> ouvertures_;  // date and parity of her abortions and farrowings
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
