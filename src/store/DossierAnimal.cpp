#include "store/DossierAnimal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>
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
// identification and rank make the same key, and so does a reminder's animal text.
struct Cle {
    char tampon[48];
    int taille = 0;
    int chiffres = 0;  // a reminder's: the digits it writes her rank with (0: none)

    Cle() = default;
    Cle(QByteArrayView identification, int bande) {
        taille = int(std::min<qsizetype>(identification.size(), 20));
        std::memcpy(tampon, identification.data(), size_t(taille));
        if (bande <= 0) return;
        char inverses[8];
        int n = 0;
        for (int b = bande; b > 0 || n < 3; b /= 10) inverses[n++] = char('0' + b % 10);
        while (n > 0) tampon[taille++] = inverses[--n];
    }
    // A key as a lot entry stores it, trimmed.
    static Cle stockee(QByteArrayView octets) {
        Cle c;
        c.taille = int(std::min<qsizetype>(octets.size(), sizeof c.tampon));
        std::memcpy(c.tampon, octets.data(), size_t(c.taille));
        return c;
    }
    // How a reminder names an animal, trimmed: her identification alone, or followed by one blank
    // and her rank's digits (one to five, as many zeros in front as the writer put). Nothing when the
    // text names no key an animal could carry.
    static std::optional<Cle> duRappel(QByteArrayView texte) {
        qsizetype b = texte.size();
        int rang = 0;
        for (int puissance = 1; b > 0 && texte.size() - b < 5 && texte[b - 1] >= '0' && texte[b - 1] <= '9'; puissance *= 10, --b)
            rang += (texte[b - 1] - '0') * puissance;
        if (rang > 0 && b >= 2 && texte[b - 1] == ' ' && texte[b - 2] != ' ') {
            if (b - 1 > 20) return std::nullopt;
            Cle c(texte.first(b - 1), rang);
            c.chiffres = int(texte.size() - b);
            return c;
        }
        return !texte.isEmpty() && texte.size() <= 20 ? std::optional<Cle>(Cle(texte, 0)) : std::nullopt;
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

// The day yyyymmdd as a number of days, so that days can be counted between two dates; 0 when it is
// no date of the calendar.
int64_t quantieme(uint32_t jour) {
    const QDate d(int(jour / 10000), int(jour / 100 % 100), int(jour % 100));
    return jour && d.isValid() ? d.toJulianDay() : 0;
}

// A lot as a record stores it, trimmed (an empty one too: a card may leave the lot empty).
uint64_t libelle(const Texte<40>& lot) {
    return Cle::empreinte(rogne(lot));
}
// A lot and the day the animal came into it, as an identity record and a lot entry store them.
uint64_t lotDate(const Texte<40>& lot, const Texte<10>& depuis) {
    return Cle::empreinte(QByteArrayView(depuis.octets, 10), libelle(lot));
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

// An animal's start: her birth, else her entry (yyyymmdd; 0 for none).
uint32_t depart(const FicheIdentite& id) {
    const uint32_t naissance = jour(id.DateNaissance);
    return naissance ? naissance : jour(id.DateEntree);
}

template <class T>
void agrandit(std::vector<T>& v, int k) {
    if (k >= 0 && size_t(k) >= v.size()) v.resize(size_t(k) + 1);
}

// Whether a reminder was made by an act or an event: it is then its source's, whatever it names.
bool deSource(const FicheAgenda& r) {
    if (r.NumFicheSource <= 0) return false;
    const QByteArrayView domaine = rogne(r.Domaine);
    return domaine == "Sanitaire" || domaine == "Repro" || domaine == "PSG";
}
// Whether a reminder is of the kinds an animal's entry writes from its plans.
bool dePlan(const FicheAgenda& r) {
    const QByteArrayView domaine = rogne(r.Domaine);
    return domaine == "PSP" || domaine == "Viande";
}

// The items of the plans an entry dates its reminders from: by kind of reminder and label, the days
// after the birth their reminders fall.
class Plans {
public:
    Plans() {
        ajoute("PSP", FichiersListes::PlanSanitaire);
        ajoute("Viande", FichiersListes::PlanProduction);
    }
    const std::vector<int64_t>* jours(const FicheAgenda& r) const {
        const auto it = jours_.constFind(rogne(r.Domaine).toByteArray() + '\n' + rogne(r.Objet).toByteArray());
        return it == jours_.constEnd() ? nullptr : &it.value();
    }

private:
    void ajoute(const char* domaine, const QString& plan) {
        for (const ElementListe& e : Listes::lit(plan)) {
            const QByteArray libelle = CodePage::encode(e.libelle);
            jours_[QByteArray(domaine) + '\n' + OctetsRognes(libelle.constData(), int(libelle.size())).toByteArray()].push_back(
                Conversions::Sature<int>(Conversions::Val(e.code)));
        }
    }
    QHash<QByteArray, std::vector<int64_t>> jours_;
};

// ---- Placing the creations of the animals of one key among its records ----

// An animal of a key several carry, in creation order, with the bounds of her creation record:
// after record `bas`, before record `haut`.
struct Porteuse {
    int animal, bas, haut;
    bool vivant;
};

// How much a way of placing the creations is worth, compared member after member: the animals
// that find their creation (`paire` each) and the records that fit the animal they go to; then the
// later the creations (what lies between two animals' own records is the earlier one's: between
// her creation and the next one's, a record is hers); then the live animals among those that find
// their creation, and the later animals (a creation missing is most often an animal's deleted, or
// entered before the files kept them).
struct Valeur {
    int64_t points = 0, debuts = 0, vivants = 0, animaux = 0;
    Valeur operator+(const Valeur& o) const { return {points + o.points, debuts + o.debuts, vivants + o.vivants, animaux + o.animaux}; }
    bool operator<(const Valeur& o) const {
        return std::tie(points, debuts, vivants, animaux) < std::tie(o.points, o.debuts, o.vivants, o.animaux);
    }
};
// An animal's creation found: worth more than every record that fits, where a creation has a form
// of its own (growth records, plan reminders); worth nothing where any record may be one (lot
// entries), which then go by what fits.
constexpr int64_t Paire = int64_t(1) << 40;
// How well a record fits an animal: its name as hers (growth records), its date as her birth or
// entry or its lot as her creation's (the creation record), her lot and its start as her identity
// record holds them (her latest lot entry), its date from her birth by its plan's days (reminders).
constexpr int Nom = 4, Trace = 2, Actuel = 1;

constexpr size_t Aucun = SIZE_MAX;
// The best way for the animals from one on, her creation placed: its worth, and the next creation it
// places (none: she keeps every record from her creation on).
struct Etat {
    Valeur valeur;
    size_t animal = Aucun, debut = Aucun;
};

// Where each animal's records start: pairs of (index of her first record among the key's records,
// index of the animal), ascending; the first animal's records start at the first record.
using Debuts = std::vector<std::pair<size_t, size_t>>;

// How the records of one file fit the animals of a key: `candidat(i, j)`, whether record j may be
// animal i's creation by its form (her bounds are looked at apart); `accord(i, j)`, how well record
// j fits animal i when it is hers; `creation(i, j)`, how well it fits her as her creation;
// `dernier(i, j)`, how well it fits her as the last of hers.
template <class Candidat, class Accord, class Creation, class Dernier>
struct Accords {
    int64_t paire;
    Candidat candidat;
    Accord accord;
    Creation creation;
    Dernier dernier;
};
template <class Candidat, class Accord, class Creation, class Dernier>
Accords<Candidat, Accord, Creation, Dernier> accords(int64_t paire, Candidat c, Accord a, Creation cr, Dernier d) {
    return {paire, c, a, cr, d};
}

// The creations of the animals of one key placed among the key's records (`numeros`, in the order
// they were written), the way worth the most (`Valeur`). The first animal has every record up to
// the next creation placed: her creation counts as found when the first record may be it.
template <class A>
Debuts placeCreations(const std::vector<Porteuse>& animaux, const std::vector<int>& numeros, const A& a) {
    const size_t k = animaux.size(), n = numeros.size();
    auto permis = [&](size_t i, size_t j) {
        return numeros[j] > animaux[i].bas && numeros[j] < animaux[i].haut && a.candidat(i, j);
    };
    Debuts r;
    if (k == 0 || n == 0) return r;
    r.push_back({0, 0});
    // Past what the weighing of every way can hold (a key carried by hundreds of animals), each
    // later animal takes the first record left within her bounds, one fitting her as her creation
    // first.
    constexpr size_t Limite = size_t(1) << 18;
    if (k * (n + 1) > Limite) {
        size_t suivant = 1;
        for (size_t i = 1; i < k; ++i) {
            std::optional<size_t> pris;
            for (size_t j = suivant; j < n; ++j) {
                if (!permis(i, j)) continue;
                if (!pris) pris = j;
                if (a.creation(i, j) > 0) {
                    pris = j;
                    break;
                }
            }
            if (!pris) continue;
            r.push_back({*pris, i});
            suivant = *pris + 1;
        }
        return r;
    }

    // What records j to q (excluded) are worth to animal i when they are hers: `jusqua(i, q)` less
    // `depuis(i, j)`.
    std::vector<int64_t> prefixes(k * (n + 1), 0);
    for (size_t i = 0; i < k; ++i)
        for (size_t j = 0; j < n; ++j) prefixes[i * (n + 1) + j + 1] = prefixes[i * (n + 1) + j] + a.accord(i, j);
    auto depuis = [&](size_t i, size_t j) { return prefixes[i * (n + 1) + j]; };
    auto jusqua = [&](size_t i, size_t q) { return prefixes[i * (n + 1) + q] + (q > 0 ? a.dernier(i, q - 1) : 0); };

    std::vector<Etat> etats(k * n);
    std::vector<bool> places(k * n, false);
    // For each record q, the best way over the animals after the one being weighed, her creation
    // being q.
    std::vector<Etat> apres(n);
    std::vector<Valeur> suffixe(n + 1);
    std::vector<size_t> suffixeDebut(n + 1, Aucun);
    // The best next creation at q or after, the records before it going to animal i.
    auto suffixes = [&](size_t i) {
        suffixeDebut[n] = Aucun;
        for (size_t q = n; q-- > 0;) {
            suffixe[q] = suffixe[q + 1];
            suffixeDebut[q] = suffixeDebut[q + 1];
            if (apres[q].animal == Aucun) continue;
            Valeur v = apres[q].valeur;
            v.points += jusqua(i, q);
            if (suffixeDebut[q] == Aucun || suffixe[q] < v) {
                suffixe[q] = v;
                suffixeDebut[q] = q;
            }
        }
    };
    // Animal i's records from record j on (j < q): the rest of them, or up to the next creation.
    auto suite = [&](size_t i, size_t j, Etat& e) {
        Valeur meilleure{jusqua(i, n) - depuis(i, j), 0, 0, 0};
        e.animal = e.debut = Aucun;
        if (const size_t q = suffixeDebut[j + 1]; q != Aucun) {
            Valeur v = suffixe[j + 1];
            v.points -= depuis(i, j);
            if (meilleure < v) {
                meilleure = v;
                e.debut = q;
                e.animal = apres[q].animal;
            }
        }
        return meilleure;
    };
    auto trouvee = [&](size_t i, size_t j) {
        return Valeur{a.paire + a.creation(i, j), int64_t(j), animaux[i].vivant ? 1 : 0, int64_t(i)};
    };
    for (size_t i = k; i-- > 1;) {
        suffixes(i);
        for (size_t j = 0; j < n; ++j) {
            if (!permis(i, j)) continue;
            Etat& e = etats[i * n + j];
            places[i * n + j] = true;
            e.valeur = trouvee(i, j) + suite(i, j, e);
        }
        for (size_t j = 0; j < n; ++j)
            if (places[i * n + j] && (apres[j].animal == Aucun || apres[j].valeur < etats[i * n + j].valeur))
                apres[j] = {etats[i * n + j].valeur, i, Aucun};
    }
    // The first animal: from the first record on, or with none when the next creation is the first.
    suffixes(0);
    Etat premiere;
    Valeur v = suite(0, 0, premiere);
    if (permis(0, 0)) v = trouvee(0, 0) + v;
    if (apres[0].animal != Aucun && v < apres[0].valeur) {
        premiere.animal = apres[0].animal;
        premiere.debut = 0;
    }
    for (size_t animal = premiere.animal, debut = premiere.debut; animal != Aucun;) {
        r.push_back({debut, animal});
        const Etat& e = etats[animal * n + debut];
        animal = e.animal;
        debut = e.debut;
    }
    return r;
}

// Each record's animal (index in the key's animals) once the creations are placed, and the animal a
// record appended after them all would be read as: the first one when the key has no record.
struct Repartition {
    std::vector<int> animaux;
    int suivant = 0;
};
Repartition repartit(const Debuts& debuts, size_t records) {
    Repartition r;
    size_t d = 0;
    for (size_t j = 0; j < records; ++j) {
        while (d < debuts.size() && debuts[d].first == j) r.suivant = int(debuts[d++].second);
        r.animaux.push_back(r.suivant);
    }
    return r;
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
    a.cle = a.vivant ? Cle(rogne(identite.NumIdentification), identite.Bande).hacheAnimal() : 0;
    etatsLus_ = false;
}

uint64_t Partage::entree(int k, const FicheAnimLot& entree) {
    if (k < 1 || entree.CleAnimal.supprime()) return 0;
    agrandit(cles_[Entrees], k);
    return cles_[Entrees][size_t(k)] = Cle::stockee(rogne(entree.CleAnimal)).hache();
}

void Partage::pesee(int k, const FicheViande& pesee) {
    if (k < 1 || pesee.NumIdentification.supprime()) return;
    agrandit(cles_[Pesees], k);
    cles_[Pesees][size_t(k)] = Cle(rogne(pesee.NumIdentification), pesee.Bande).hache();
}

uint64_t Partage::rappel(int k, const FicheAgenda& rappel) {
    if (k < 1 || rappel.Domaine.supprime() || deSource(rappel)) return 0;
    const std::optional<Cle> cle = Cle::duRappel(rogne(rappel.Animal));
    if (!cle) return 0;
    agrandit(cles_[Rappels], k);
    return cles_[Rappels][size_t(k)] = cle->hache();
}

std::vector<int> Partage::siens(Fichier f, int n, QByteArrayView identification, int bande) const {
    std::vector<int> r;
    const uint64_t cle = Cle(identification, bande).hache();
    const std::vector<uint64_t>& cles = cles_[f];
    for (size_t k = 1; k < cles.size(); ++k)
        if (cles[k] == cle && proprietaire(f, int(k)) == n) r.push_back(int(k));
    return r;
}

void Partage::prolonge(Fichier f, int k, QByteArrayView identification, int bande) {
    agrandit(proprietaires_[f], k);
    proprietaires_[f][size_t(k)] = suivant(f, identification, bande);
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

int Partage::suivant(Fichier f, QByteArrayView identification, int bande) const {
    const std::vector<int> p = porteurs(identification, bande);
    if (p.size() < 2) return p.empty() ? 0 : p.front();
    // A key several animals carry and the file holds no record of: the first animal's.
    return suivants_[f].value(Cle(identification, bande).hache(), p.front());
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
// name, birth and entry dates, her lot and its start as her identity record holds them, and the lot
// the growth record of her creation names (once it is found); a record's form, name, date and lot,
// and for a reminder the days after a birth its plan dates it.
struct Signes {
    uint64_t nom = 0, lotActuel = 0, lotCreation = 0;
    bool creationTrouvee = false;
    uint32_t naissance = 0, entree = 0;
    int64_t quantiemeNaissance = 0;
};
struct Forme {
    bool creation = false;
    uint64_t nom = 0, lot = 0, lotDate = 0;
    uint32_t date = 0;
    int64_t quantieme = 0;
    const std::vector<int64_t>* jours = nullptr;
};

Signes signes(int m, bool vivant) {
    Signes s;
    if (FicheIdentite id{}; vivant && Enregistrements::lit(Animaux::Identites.fichier, m, id)) {
        s.nom = nom(id.Nom);
        s.naissance = jour(id.DateNaissance);
        s.entree = jour(id.DateEntree);
        s.quantiemeNaissance = quantieme(s.naissance);
        s.lotActuel = lotDate(id.Lot, id.DateDebutLot);
    } else if (FicheEtat etat{}; !vivant && Enregistrements::lit(Etats::Fichier, m, etat)) {
        s.nom = nom(etat.Nom);
    }
    return s;
}

Forme forme(Partage::Fichier f, int k, const Plans* plans) {
    Forme r;
    if (f == Partage::Entrees) {
        r.creation = true;
        if (FicheAnimLot e{}; Enregistrements::lit(Lots::AnimLots.fichier, k, e)) {
            r.lot = libelle(e.Lot);
            r.lotDate = lotDate(e.Lot, e.DateMouvement);
        }
    } else if (f == Partage::Pesees) {
        if (FicheViande v{}; Enregistrements::lit(Viandes::Pesees.fichier, k, v)) {
            r.creation = creation(v);
            r.nom = nom(v.Nom);
            r.date = jour(v.DatePesee);
            r.lot = libelle(v.Lot);
        }
    } else if (FicheAgenda a{}; Enregistrements::lit(Agendas::Rappels.fichier, k, a)) {
        r.creation = dePlan(a);
        r.quantieme = quantieme(jour(a.DateAgenda));
        if (r.creation && plans) r.jours = plans->jours(a);
    }
    return r;
}

// Whether a reminder is dated from an animal's birth by its plan's days.
bool dateDuPlan(const Forme& e, const Signes& s) {
    if (!e.jours || !e.quantieme || !s.quantiemeNaissance) return false;
    return std::find(e.jours->begin(), e.jours->end(), e.quantieme - s.quantiemeNaissance) != e.jours->end();
}
}  // namespace

void Partage::partage() {
    // A deleted animal keeps the key her state record still gives her.
    bool supprimes = false;
    for (size_t m = 1; m < animaux_.size(); ++m) supprimes = supprimes || !animaux_[m].vivant;
    if (supprimes && !etatsLus_) {
        parcourt<FicheEtat>(Etats::Fichier, int(animaux_.size()) - 1, [&](int m, const char* o) {
            Animal& a = animaux_[size_t(m)];
            if (a.vivant) return;
            const auto& etat = vue<FicheEtat>(o);
            if (!etat.NumIdentification.supprime()) a.cle = Cle(rogne(etat.NumIdentification), etat.Bande).hacheAnimal();
        });
    }
    etatsLus_ = true;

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
    std::optional<Plans> plans;

    // The growth records first: the lot entries of the animals of one key are told apart by the lot
    // their creations' growth records name.
    for (Fichier f : {Pesees, Entrees, Rappels}) {
        const std::vector<uint64_t>& enr = cles_[f];
        std::vector<int>& proprietaires = proprietaires_[f];
        proprietaires.assign(enr.size(), 0);
        suivants_[f].clear();
        // A record of a key one animal carries is hers; those of a key several carry are told apart below.
        QHash<uint64_t, std::vector<int>> partages;
        for (size_t k = 1; k < enr.size(); ++k) {
            if (!enr[k]) continue;
            const int nombre = porteurs.nombre(enr[k]);
            if (nombre == 1) proprietaires[k] = porteurs.premier(enr[k]);
            else if (nombre > 1) partages[enr[k]].push_back(int(k));
        }
        if (partages.isEmpty()) continue;
        if (f == Rappels && !plans) plans.emplace();
        const Plans* jours = plans ? &*plans : nullptr;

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
            if (reperes.contains(enr[k]) && !premiers.contains(enr[k]) && (f == Entrees || forme(f, int(k), jours).creation))
                premiers.insert(enr[k], int(k));
        // The first record of the nearest of those animals that has one: a bound of animal m's creation.
        auto repere = [&](int m, int pas) {
            for (int b : voisins(m, pas))
                if (const auto p = premiers.constFind(animaux_[size_t(b)].cle); p != premiers.constEnd()) return p.value();
            return pas < 0 ? 0 : INT_MAX;
        };

        for (auto it = partages.cbegin(); it != partages.cend(); ++it) {
            const std::vector<int>& numeros = it.value();
            std::vector<Porteuse> animaux;
            std::vector<const Signes*> s;
            for (int m : membres[it.key()]) {
                animaux.push_back({m, repere(m, -1), repere(m, 1), animaux_[size_t(m)].vivant});
                s.push_back(&signesDe[m]);
            }
            std::vector<Forme> formes;
            for (int k : numeros) formes.push_back(forme(f, k, jours));
            Debuts debuts;
            if (f == Pesees) {
                debuts = placeCreations(
                    animaux, numeros,
                    accords(
                        Paire, [&](size_t, size_t j) { return formes[j].creation; },
                        [&](size_t i, size_t j) { return Nom * (formes[j].nom == s[i]->nom); },
                        [&](size_t i, size_t j) {
                            return Trace * (formes[j].date && (formes[j].date == s[i]->naissance || formes[j].date == s[i]->entree));
                        },
                        [](size_t, size_t) { return 0; }));
                for (const auto& [j, i] : debuts) {
                    if (!formes[j].creation) continue;
                    Signes& a = signesDe[animaux[i].animal];
                    a.lotCreation = formes[j].lot;
                    a.creationTrouvee = true;
                }
            } else if (f == Entrees) {
                debuts = placeCreations(
                    animaux, numeros,
                    accords(
                        0, [](size_t, size_t) { return true; }, [](size_t, size_t) { return 0; },
                        [&](size_t i, size_t j) { return Trace * (s[i]->creationTrouvee && formes[j].lot == s[i]->lotCreation); },
                        [&](size_t i, size_t j) { return Actuel * (formes[j].lotDate == s[i]->lotActuel); }));
            } else {
                debuts = placeCreations(animaux, numeros,
                                        accords(
                                            Paire, [&](size_t i, size_t j) { return dateDuPlan(formes[j], *s[i]); },
                                            [&](size_t i, size_t j) { return Trace * dateDuPlan(formes[j], *s[i]); },
                                            [](size_t, size_t) { return 0; }, [](size_t, size_t) { return 0; }));
            }
            const Repartition r = repartit(debuts, numeros.size());
            for (size_t j = 0; j < numeros.size(); ++j) proprietaires[size_t(numeros[j])] = animaux[size_t(r.animaux[j])].animal;
            suivants_[f].insert(it.key(), animaux[size_t(r.suivant)].animal);
        }
    }
}

// ---- An animal's records ----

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

// The records of a key of a file no creation writes to (acts written without a number, litter
// events), in the order they were written, each with its date (yyyymmdd): each one's animal among
// the animals of the key (ascending, each with her start, 0 for none). The first animal's, until the
// first record dated from a later animal's start; then that animal's, until one dated from the start
// of an animal after her; and so on.
std::vector<int> parDepart(const std::vector<std::pair<int, uint32_t>>& animaux, const std::vector<uint32_t>& dates) {
    std::vector<int> r;
    size_t courant = 0;
    for (uint32_t d : dates) {
        for (size_t j = animaux.size(); d && j-- > courant + 1;) {
            if (animaux[j].second && d >= animaux[j].second) {
                courant = j;
                break;
            }
        }
        r.push_back(animaux.empty() ? 0 : animaux[courant].first);
    }
    return r;
}
}  // namespace

Dossier lit(int n, const FicheIdentite& identite, bool tout) {
    Dossier d;
    d.n = n;
    d.identite = identite;
    const QByteArrayView identification = rogne(identite.NumIdentification);
    const Cle cle(identification, identite.Bande);
    if (cle.taille == 0 || identite.NumIdentification.supprime()) return d;

    Partage p;
    p.litTroupeau();
    const uint64_t sienne = cle.hache();
    std::vector<int> entrees;
    parcourt<FicheAnimLot>(Lots::AnimLots, [&](int k, const char* o) {
        if (p.entree(k, vue<FicheAnimLot>(o)) == sienne) entrees.push_back(k);
    });
    litPesees(p);
    // Everything else that names her: her acts, her litter's or group's events, the reminders naming
    // her, each kept with its number.
    std::vector<FichierCompteOps::Numerote<FicheMedic>> sansNumero;
    if (tout) {
        parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) {
            const auto& r = vue<FicheAgenda>(o);
            const uint64_t h = p.rappel(k, r);
            // Those of her key's hash, and those an act or event made (not shared out), told by
            // their text.
            if (r.Domaine.supprime() || (h && h != sienne)) return;
            if (const auto c = Cle::duRappel(rogne(r.Animal)); c && c->octets() == cle.octets())
                d.rappels.push_back({{k, depuis<FicheAgenda>(o)}, false, c->chiffres});
        });
        parcourt<FichePortee>(Portees::Fichier, [&](int k, const char* o) {
            const auto& e = vue<FichePortee>(o);
            if (e.Bande == identite.Bande && rogne(e.NumIdentification) == identification) d.portees.push_back({k, depuis<FichePortee>(o)});
        });
        parcourt<FicheMedic>(Medic::Actes, [&](int k, const char* o) {
            const auto& a = vue<FicheMedic>(o);
            if (a.NumIdentification.supprime() || (a.NumFicheAnimal != n && a.NumFicheAnimal != 0)) return;
            if (a.NumFicheAnimal == n) d.actes.push_back({k, depuis<FicheMedic>(o)});
            else if (a.Bande == identite.Bande && rogne(a.NumIdentification) == identification) sansNumero.push_back({k, depuis<FicheMedic>(o)});
        });
    }
    p.partage();
    for (int k : entrees)
        if (p.proprietaire(Partage::Entrees, k) == n) d.entrees.push_back(k);
    d.pesees = siennes(p, n, identification, identite.Bande);
    if (!tout) return d;

    for (Dossier::Rappel& r : d.rappels) r.sien = p.proprietaire(Partage::Rappels, r.rappel.numero) == n;
    // The records no creation writes to, among the animals of her key, live or deleted, each with her
    // start.
    std::vector<std::pair<int, uint32_t>> animaux;
    for (int m : p.porteurs(identification, identite.Bande)) {
        FicheIdentite id{};
        const bool vivante = Enregistrements::lit(Animaux::Identites.fichier, m, id) && !id.NumIdentification.supprime();
        animaux.push_back({m, vivante ? depart(id) : 0});
    }
    auto garde = [&](auto& records, auto date) {
        std::vector<uint32_t> dates;
        for (const auto& e : records) dates.push_back(jour(date(e.fiche)));
        const std::vector<int> proprietaires = parDepart(animaux, dates);
        std::decay_t<decltype(records)> siens;
        for (size_t i = 0; i < records.size(); ++i)
            if (proprietaires[i] == n) siens.push_back(records[i]);
        return siens;
    };
    d.portees = garde(d.portees, [](const FichePortee& e) { return e.DateEvenement; });
    for (const auto& a : garde(sansNumero, [](const FicheMedic& a) { return a.DateIntervention; })) d.actes.push_back(a);
    std::sort(d.actes.begin(), d.actes.end(), [](const auto& a, const auto& b) { return a.numero < b.numero; });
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

int PeseesDuTroupeau::suivant(const QString& identification, int bande) const {
    return partage_.suivant(Partage::Pesees, CodePage::encode(RogneCle(identification)), bande);
}

void PeseesDuTroupeau::ajoute(int premier, const std::vector<FicheViande>& fiches) {
    // A weighing appended goes to the animal of its key's last record, where no creation moves.
    const bool creations = std::any_of(fiches.begin(), fiches.end(), [](const FicheViande& f) { return creation(f); });
    for (size_t i = 0; i < fiches.size(); ++i) {
        partage_.pesee(premier + int(i), fiches[i]);
        if (!creations) partage_.prolonge(Partage::Pesees, premier + int(i), OctetsRognes(fiches[i].NumIdentification.octets, 20), fiches[i].Bande);
    }
    if (creations) partage_.partage();
}

std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const QString& identification, int bande) {
    return PeseesDuTroupeau().siennes(n, identification, bande);
}

int suivant(Partage::Fichier f, QByteArrayView identification, int bande) {
    Partage p;
    p.litTroupeau();
    litPesees(p);
    if (f == Partage::Entrees)
        parcourt<FicheAnimLot>(Lots::AnimLots, [&](int k, const char* o) { p.entree(k, vue<FicheAnimLot>(o)); });
    if (f == Partage::Rappels)
        parcourt<FicheAgenda>(Agendas::Rappels, [&](int k, const char* o) { p.rappel(k, vue<FicheAgenda>(o)); });
    p.partage();
    return p.suivant(f, identification, bande);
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

    // The events of her litter or group log, as `lit` found them.
    void portees() {
        for (const FichierCompteOps::Numerote<FichePortee>& e : d_.portees) {
            FichePortee ev = mode_ == Mode::Supprime ? Portees::supprimee() : e.fiche;
            if (mode_ == Mode::Renomme) renomme(ev);
            e_.enregistrement(Portees::Fichier.fichier, e.numero, ev);
        }
    }

    // Her reminders: those naming her that her acts and events made, and those no act or event made
    // that are hers by their place.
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
