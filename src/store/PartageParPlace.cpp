#include "store/PartageParPlace.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheEtat.h"
#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FicheViande.h"
#include "store/FichiersListes.h"
#include "store/PartageCommun.h"

namespace DossierAnimal::ParPlace {

using namespace Commun;

namespace {
// A name as a growth record copies it: its first 20 bytes, trimmed.
template <int N>
uint64_t nom(const Texte<N>& t) {
    return Cle::empreinte(OctetsRognes(t.octets, std::min<int>(N, sizeof FicheViande::Nom)));
}

// A lot as a record stores it, trimmed (an empty one too: a card may leave the lot empty).
uint64_t libelle(const Texte<40>& lot) {
    return Cle::empreinte(rogne(lot));
}
// A lot and the day the animal came into it, as an identity record and a lot entry store them.
uint64_t lotDate(const Texte<40>& lot, const Texte<10>& depuis) {
    return Cle::empreinte(QByteArrayView(depuis.octets, 10), libelle(lot));
}

// How many animals are looked at on each side of an animal for the first record of a key carried
// by one animal only.
constexpr int Reperes = 8;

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

Forme forme(Fichier f, int k, const Plans* plans) {
    Forme r;
    if (f == Entrees) {
        r.creation = true;
        if (FicheAnimLot e{}; Enregistrements::lit(Lots::AnimLots.fichier, k, e)) {
            r.lot = libelle(e.Lot);
            r.lotDate = lotDate(e.Lot, e.DateMouvement);
        }
    } else if (f == Pesees) {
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

namespace {
// The records of the keys `seulement`, none of which several animals carry: each given to the one
// animal that carries its key, else to none. False, nothing given, when one of them is carried by
// several.
bool seulesPorteuses(const std::vector<Animal>& vus, const std::array<Placement, NombreFichiers>& fichiers,
                     const std::vector<uint64_t>& seulement) {
    std::vector<int> porteuse(seulement.size(), 0);
    for (size_t m = 1; m < vus.size(); ++m) {
        if (!vus[m].cle) continue;
        for (size_t j = 0; j < seulement.size(); ++j) {
            if (vus[m].cle != seulement[j]) continue;
            if (porteuse[j]) return false;
            porteuse[j] = int(m);
        }
    }
    for (const Placement& f : fichiers)
        for (const int k : *f.numeros) {
            const auto j = std::find(seulement.begin(), seulement.end(), (*f.cles)[size_t(k)]);
            (*f.proprietaires)[size_t(k)] = j == seulement.end() ? 0 : porteuse[size_t(j - seulement.begin())];
        }
    return true;
}
}  // namespace

QHash<uint64_t, int> place(const std::vector<Animal>& vus, const std::array<Placement, NombreFichiers>& fichiers,
                           const std::vector<uint64_t>& seulement) {
    QHash<uint64_t, int> suivants;
    if (!seulement.empty() && seulesPorteuses(vus, fichiers, seulement)) return suivants;
    auto aPlacer = [&](uint64_t cle) { return seulement.empty() || std::find(seulement.begin(), seulement.end(), cle) != seulement.end(); };
    // The animals by key, and which keys one animal alone carries.
    Porteurs porteurs(vus.size());
    for (size_t m = 1; m < vus.size(); ++m)
        if (vus[m].cle) porteurs.ajoute(vus[m].cle, int(m));
    std::vector<bool> seule(vus.size(), false);
    QHash<uint64_t, std::vector<int>> membres;  // of the keys several animals carry, ascending
    for (size_t m = 1; m < vus.size(); ++m) {
        if (!vus[m].cle) continue;
        if (porteurs.nombre(vus[m].cle) == 1) seule[m] = true;
        else membres[vus[m].cle].push_back(int(m));
    }
    // The nearest animals before (`pas` -1) or after (1) animal m whose key no other animal
    // carries, nearest first, a few at most.
    auto voisins = [&](int m, int pas) {
        std::vector<int> v;
        for (int b = m + pas; b >= 1 && size_t(b) < vus.size() && v.size() < Reperes; b += pas)
            if (seule[size_t(b)]) v.push_back(b);
        return v;
    };
    QHash<int, Signes> signesDe;
    std::optional<Plans> plans;

    // The growth records first: the lot entries of the animals of one key are told apart by the lot
    // their creations' growth records name.
    for (Fichier f : {Pesees, Entrees, Rappels}) {
        const std::vector<uint64_t>& enr = *fichiers[f].cles;
        const std::vector<int>& restes = *fichiers[f].numeros;
        std::vector<int>& proprietaires = *fichiers[f].proprietaires;
        // A record of a key one animal carries is hers; those of a key several carry are told apart below.
        QHash<uint64_t, std::vector<int>> partages;
        for (const int k : restes) {
            const int nombre = porteurs.nombre(enr[size_t(k)]);
            proprietaires[size_t(k)] = nombre == 1 ? porteurs.premier(enr[size_t(k)]) : 0;
            if (nombre > 1 && aPlacer(enr[size_t(k)])) partages[enr[size_t(k)]].push_back(k);
        }
        if (partages.isEmpty()) continue;
        if (f == Rappels && !plans) plans.emplace();
        const Plans* jours = plans ? &*plans : nullptr;

        // The first record of the form of a creation of each key whose animal bounds another's creation.
        QSet<uint64_t> reperes;
        for (auto it = partages.cbegin(); it != partages.cend(); ++it) {
            for (int m : membres[it.key()]) {
                if (!signesDe.contains(m)) signesDe.insert(m, signes(m, vus[size_t(m)].vivant));
                for (int pas : {-1, 1})
                    for (int b : voisins(m, pas)) reperes.insert(vus[size_t(b)].cle);
            }
        }
        QHash<uint64_t, int> premiers;
        for (const int k : restes)
            if (const uint64_t c = enr[size_t(k)]; reperes.contains(c) && !premiers.contains(c) && (f == Entrees || forme(f, k, jours).creation))
                premiers.insert(c, k);
        // The first record of the nearest of those animals that has one: a bound of animal m's creation.
        auto repere = [&](int m, int pas) {
            for (int b : voisins(m, pas))
                if (const auto p = premiers.constFind(vus[size_t(b)].cle); p != premiers.constEnd()) return p.value();
            return pas < 0 ? 0 : INT_MAX;
        };

        for (auto it = partages.cbegin(); it != partages.cend(); ++it) {
            const std::vector<int>& numeros = it.value();
            std::vector<Porteuse> animaux;
            std::vector<const Signes*> s;
            for (int m : membres[it.key()]) {
                animaux.push_back({m, repere(m, -1), repere(m, 1), vus[size_t(m)].vivant});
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
            const Repartition rep = repartit(debuts, numeros.size());
            for (size_t j = 0; j < numeros.size(); ++j) proprietaires[size_t(numeros[j])] = animaux[size_t(rep.animaux[j])].animal;
            if (f == Rappels) suivants.insert(it.key(), animaux[size_t(rep.suivant)].animal);
        }
    }
    return suivants;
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

std::vector<int> parEvenement(const std::vector<uint64_t>& lactations, const std::vector<std::pair<int, uint64_t>>& evenements, int seule) {
    // The events of each sign in record order; each lactation of that sign takes the next one.
    QHash<uint64_t, std::vector<size_t>> parSigne;
    for (size_t e = 0; e < evenements.size(); ++e) parSigne[evenements[e].second].push_back(e);
    QHash<uint64_t, size_t> pris;
    std::vector<bool> pairs(evenements.size(), false);
    std::vector<int> r(lactations.size(), 0);
    std::vector<size_t> restes;
    for (size_t l = 0; l < lactations.size(); ++l) {
        const auto it = parSigne.constFind(lactations[l]);
        size_t& j = pris[lactations[l]];
        if (it != parSigne.constEnd() && j < it->size()) {
            pairs[(*it)[j]] = true;
            r[l] = evenements[(*it)[j++]].first;
        } else {
            restes.push_back(l);
        }
    }
    // Those whose event was corrected since: the lactations left and the events left, in order; past
    // them, the only animal of the key's.
    size_t e = 0;
    for (size_t l : restes) {
        while (e < evenements.size() && pairs[e]) ++e;
        r[l] = e < evenements.size() ? evenements[e++].first : seule;
    }
    return r;
}
}  // namespace DossierAnimal::ParPlace
