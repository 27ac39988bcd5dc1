#include "store/DossierAnimal.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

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
// identification, then her rank in at least three digits when it is above 0.
struct Cle {
    char tampon[48];
    int taille = 0;

    Cle() = default;
    Cle(QByteArrayView identification, int bande) {
        taille = int(std::min<qsizetype>(identification.size(), 20));
        std::memcpy(tampon, identification.data(), size_t(taille));
        if (bande > 0) taille += std::snprintf(tampon + taille, sizeof tampon - size_t(taille), "%03d", bande);
    }
    // A key as a lot entry stores it, trimmed.
    static Cle stockee(QByteArrayView octets) {
        Cle c;
        c.taille = int(std::min<qsizetype>(octets.size(), sizeof c.tampon));
        std::memcpy(c.tampon, octets.data(), size_t(c.taille));
        return c;
    }
    QByteArrayView octets() const { return QByteArrayView(tampon, taille); }
    // Zero for no key.
    uint64_t hache() const {
        if (taille == 0) return 0;
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < taille; ++i) h = (h ^ static_cast<unsigned char>(tampon[i])) * 1099511628211ull;
        return h ? h : 1;
    }
};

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

// An animal that carries her key: live, or deleted from the register while her state record still
// names her (records of hers may remain under the key).
struct Membre {
    int numero = 0;
    bool vivant = false;
    QString depart;  // date key of her birth, else her entry; empty when none
    QByteArray nom;  // her name as a growth record copies it (20 bytes, trimmed)
};

// The animals of a key, and the key of every animal of the file.
struct Troupeau {
    std::vector<uint64_t> cles;  // by animal number (index 0 unused); 0 for none
    std::vector<uint64_t> triees;  // `cles` in order, where several animals carry her key
    std::vector<Membre> membres;

    bool seule(int m) const {
        const uint64_t h = cles[size_t(m)];
        if (h == 0) return false;
        const auto [d, f] = std::equal_range(triees.begin(), triees.end(), h);
        return f - d == 1;
    }
    // The nearest animals before (`pas` -1) or after (1) animal m whose key no other animal
    // carries, nearest first, a few at most.
    std::vector<int> voisins(int m, int pas) const;
};

QString depart(const FicheIdentite& id) {
    const QString naissance = CleDate(id.DateNaissance.texte());
    return naissance.isEmpty() ? CleDate(id.DateEntree.texte()) : naissance;
}

Troupeau troupeau(int n, const FicheIdentite& sienne, const Cle& cle) {
    Troupeau t;
    const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
    t.cles.assign(size_t(std::max(nombre, n)) + 1, 0);
    FluxEnregistrements identites(Animaux::Identites.fichier, FicheIdentite::Longueur);
    FluxEnregistrements etats(Etats::Fichier, FicheEtat::Longueur);
    for (int m = 1; m <= nombre; ++m) {
        const char* o = identites.suivant();
        const char* e = etats.suivant();
        if (!o) break;
        const auto& id = m == n ? sienne : vue<FicheIdentite>(o);
        Membre membre{m, !id.NumIdentification.supprime(), {}, {}};
        Cle c;
        const FicheEtat* etat = e ? &vue<FicheEtat>(e) : nullptr;
        if (membre.vivant)
            c = Cle(rogne(id.NumIdentification), id.Bande);
        else if (etat && !etat->NumIdentification.supprime())
            c = Cle(rogne(etat->NumIdentification), etat->Bande);
        t.cles[size_t(m)] = c.hache();
        if (c.taille == 0 || c.octets() != cle.octets()) continue;
        if (membre.vivant) membre.depart = depart(id);
        membre.nom = OctetsRognes(membre.vivant ? id.Nom.octets : etat->Nom.octets, sizeof FicheViande::Nom).toByteArray();
        t.membres.push_back(membre);
    }
    // Which keys one animal alone carries matters only where several carry hers.
    if (t.membres.size() > 1) {
        t.triees = t.cles;
        std::sort(t.triees.begin(), t.triees.end());
    }
    return t;
}

// How many animals are looked at on each side of an animal for the first record of a key carried
// by one animal only.
constexpr int Reperes = 8;

std::vector<int> Troupeau::voisins(int m, int pas) const {
    std::vector<int> r;
    for (int b = m + pas; b >= 1 && size_t(b) < cles.size() && r.size() < Reperes; b += pas)
        if (seule(b)) r.push_back(b);
    return r;
}

// The records of her key in a file every animal's creation appends one record to, told apart.
// `numeros` are the live records of the key, ascending; `premiers` give, for the keys of the animals
// of `reperes`, the first record of theirs (of the form of a creation record) in the same file.
// Each member's creation record is the first record of the key, of that form, after the first
// record of the nearest earlier animal whose key no other animal carries, before that of the nearest
// later one, and after the previous member's; a record whose form and name are hers is taken first.
// Her records run from hers up to the next member's.
template <class Candidat, class Forme>
std::vector<size_t> siens(int n, const Troupeau& t, const std::vector<int>& numeros, const QHash<uint64_t, int>& premiers,
                          Candidat estCandidat, Forme estSien) {
    std::vector<size_t> r;
    if (numeros.empty()) return r;
    const std::vector<Membre>& membres = t.membres;
    const auto moi = std::find_if(membres.begin(), membres.end(), [n](const Membre& m) { return m.numero == n; });
    if (membres.size() <= 1 || moi == membres.end()) {
        for (size_t i = 0; i < numeros.size(); ++i) r.push_back(i);
        return r;
    }
    // The first record of the nearest of those animals that has one: a bound of animal m's creation.
    auto repere = [&](int m, int pas) {
        for (int b : t.voisins(m, pas))
            if (const auto p = premiers.constFind(t.cles[size_t(b)]); p != premiers.constEnd()) return p.value();
        return pas < 0 ? 0 : INT_MAX;
    };
    // The index in `numeros` of each member's creation record, or none.
    std::vector<std::optional<size_t>> creations(membres.size());
    int precedent = 0;
    for (size_t i = 0; i < membres.size(); ++i) {
        const int bas = std::max(repere(membres[i].numero, -1), precedent), haut = repere(membres[i].numero, 1);
        std::optional<size_t> premier;
        for (size_t j = 0; j < numeros.size(); ++j) {
            if (numeros[j] <= bas) continue;
            if (numeros[j] >= haut) break;
            if (!estCandidat(j)) continue;
            if (!premier) premier = j;
            if (estSien(j, membres[i])) {
                premier = j;
                break;
            }
        }
        creations[i] = premier;
        if (premier) precedent = numeros[*premier];
    }
    // Before the first creation found, the records are the first member's when hers was not found.
    const size_t sienne = size_t(moi - membres.begin());
    size_t debut;
    if (creations[sienne]) {
        debut = *creations[sienne];
    } else {
        for (size_t i = 0; i < sienne; ++i)
            if (creations[i]) return r;
        debut = 0;
    }
    size_t fin = numeros.size();
    for (size_t i = 0; i < membres.size(); ++i)
        if (creations[i] && *creations[i] > debut) fin = std::min(fin, *creations[i]);
    for (size_t j = debut; j < fin; ++j) r.push_back(j);
    return r;
}

// The keys whose first record the members' creations are told from.
QSet<uint64_t> clesReperes(const Troupeau& t) {
    QSet<uint64_t> r;
    if (t.membres.size() <= 1) return r;
    for (const Membre& m : t.membres)
        for (int pas : {-1, 1})
            for (int b : t.voisins(m.numero, pas)) r.insert(t.cles[size_t(b)]);
    return r;
}

std::vector<int> entrees(int n, const Troupeau& t, const Cle& cle, const QSet<uint64_t>& reperes) {
    std::vector<int> numeros;
    QHash<uint64_t, int> premiers;
    parcourt<FicheAnimLot>(Lots::AnimLots, [&](int k, const char* o) {
        const auto& entree = vue<FicheAnimLot>(o);
        if (entree.CleAnimal.supprime()) return;
        const QByteArrayView c = rogne(entree.CleAnimal);
        if (c == cle.octets()) numeros.push_back(k);
        if (reperes.isEmpty() || c.isEmpty()) return;
        if (const uint64_t h = Cle::stockee(c).hache(); reperes.contains(h) && !premiers.contains(h)) premiers.insert(h, k);
    });
    std::vector<int> r;
    for (size_t j : siens(n, t, numeros, premiers, [](size_t) { return true; }, [](size_t, const Membre&) { return false; }))
        r.push_back(numeros[j]);
    return r;
}

std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const Troupeau& t, const FicheIdentite& id,
                                                            const QSet<uint64_t>& reperes) {
    const QByteArrayView identification = rogne(id.NumIdentification);
    std::vector<FichierCompteOps::Numerote<FicheViande>> toutes;
    std::vector<int> numeros;
    QHash<uint64_t, int> premiers;
    parcourt<FicheViande>(Viandes::Pesees, [&](int k, const char* o) {
        const auto& v = vue<FicheViande>(o);
        if (v.NumIdentification.supprime()) return;
        const QByteArrayView c = rogne(v.NumIdentification);
        if (v.Bande == id.Bande && c == identification) {
            toutes.push_back({k, depuis<FicheViande>(o)});
            numeros.push_back(k);
        }
        if (reperes.isEmpty() || c.isEmpty() || !creation(v)) return;
        if (const uint64_t h = Cle(c, v.Bande).hache(); reperes.contains(h) && !premiers.contains(h)) premiers.insert(h, k);
    });
    std::vector<FichierCompteOps::Numerote<FicheViande>> r;
    const auto sesPesees = siens(
        n, t, numeros, premiers, [&](size_t j) { return creation(toutes[j].fiche); },
        [&](size_t j, const Membre& m) { return rogne(toutes[j].fiche.Nom) == QByteArrayView(m.nom); });
    for (size_t j : sesPesees) r.push_back(toutes[j]);
    return r;
}

// Whether a text member is blank (blanks or the zero bytes of a member never written).
template <int N>
bool blanc(const Texte<N>& t) {
    return rogne(t).isEmpty();
}
}  // namespace

bool creation(const FicheViande& f) {
    return f.NumFiche != 0 && f.NiveauAptitude == 0 && blanc(f.Aptitude) && blanc(f.Gmq) && blanc(f.EcartGmq) &&
           blanc(f.GainPoids) && blanc(f.EcartPoids) && blanc(f.Observation) && blanc(f.GmqObjectif) && blanc(f.DateObjectif) &&
           blanc(f.PoidsEstime) && blanc(f.PoidsObjectif) && blanc(f.DateEstimee);
}

bool Dossier::dateSienne(const QString& date) const {
    if (!autre) return true;
    const QString cle = CleDate(date);
    return !cle.isEmpty() && !debut.isEmpty() && cle >= debut && (fin.isEmpty() || cle < fin);
}

Dossier lit(int n, const FicheIdentite& identite) {
    Dossier d;
    d.n = n;
    d.identite = identite;
    const Cle cle(rogne(identite.NumIdentification), identite.Bande);
    if (cle.taille == 0 || identite.NumIdentification.supprime()) return d;
    const Troupeau t = troupeau(n, identite, cle);
    const QSet<uint64_t> reperes = clesReperes(t);
    d.entrees = entrees(n, t, cle, reperes);
    d.pesees = pesees(n, t, identite, reperes);

    // The dated records: while another live animal carries her key, from her start to the next one.
    std::vector<std::pair<QString, int>> departs;
    for (const Membre& m : t.membres) {
        if (!m.vivant) continue;
        if (m.numero != n) d.autre = true;
        if (!m.depart.isEmpty()) departs.push_back({m.depart, m.numero});
    }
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
