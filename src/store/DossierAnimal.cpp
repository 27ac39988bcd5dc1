#include "store/DossierAnimal.h"

#include <QSet>
#include <algorithm>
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

namespace DossierAnimal {

MemeCle memeCle(int n, const QString& cle, bool toutes) {
    MemeCle r;
    const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
    const int premier = toutes ? 1 : n + 1;
    FluxEnregistrements identites(Animaux::Identites.fichier, FicheIdentite::Longueur, premier);
    for (int m = premier; m <= nombre; ++m) {
        const char* octets = identites.suivant();
        if (!octets) break;
        if (m == n) continue;
        // The key begins with the identification: most records are told apart without building it.
        const auto& id = *reinterpret_cast<const FicheIdentite*>(octets);
        if (id.NumIdentification.supprime() ||
            !DebutDuTexte(OctetsRognes(id.NumIdentification.octets, sizeof id.NumIdentification.octets), cle) ||
            Lots::CleAnimal(id) != cle)
            continue;
        r.autre = true;
        if (m > n) {
            r.suivant = m;
            break;
        }
    }
    return r;
}

std::vector<int> siens(const std::vector<int>& numeros, int n, int suivant) {
    const auto debut = std::lower_bound(numeros.begin(), numeros.end(), n);
    if (debut == numeros.end()) return {};
    const auto fin = suivant > 0 ? std::lower_bound(debut + 1, numeros.end(), suivant) : numeros.end();
    return std::vector<int>(debut, fin);
}

namespace {
// A name as a growth record copies it: its first 20 bytes, trimmed.
QByteArrayView nomCopie(const Texte<40>& nom) {
    return OctetsRognes(nom.octets, sizeof FicheViande::Nom);
}
}  // namespace

std::vector<FichierCompteOps::Numerote<FicheViande>> pesees(int n, const FicheIdentite& identite, int suivant) {
    std::vector<FichierCompteOps::Numerote<FicheViande>> toutes = Viandes::historique(identite.NumIdentification.texte(), identite.Bande);
    std::reverse(toutes.begin(), toutes.end());
    // The first record at or after `depuis`, after `apres` records; with a name, the first of them
    // that carries it (or, `sansNom`, no name), when one does.
    auto premier = [&](size_t apres, int depuis, QByteArrayView nom, bool sansNom) {
        size_t i = apres;
        while (i < toutes.size() && toutes[i].numero < depuis) ++i;
        if (nom.isEmpty()) return i;
        for (size_t j = i; j < toutes.size(); ++j) {
            const QByteArrayView porte = OctetsRognes(toutes[j].fiche.Nom.octets, sizeof toutes[j].fiche.Nom.octets);
            if (porte == nom || (sansNom && porte.isEmpty())) return j;
        }
        return i;
    };
    // An individual's weighings copy her name: where the names tell, her first record is the
    // first from her number on that carries her name or none, and the next animal's first record
    // the first from its number on that carries its own.
    const bool individuel = identite.Bande == 0;
    const QByteArrayView sonNom = individuel ? nomCopie(identite.Nom) : QByteArrayView();
    const size_t debut = premier(0, n, sonNom, true);
    if (debut == toutes.size()) return {};
    size_t fin = toutes.size();
    if (suivant > 0) {
        FicheIdentite autre{};
        QByteArrayView autreNom;
        if (individuel && Enregistrements::lit(Animaux::Identites.fichier, suivant, autre) && nomCopie(autre.Nom) != sonNom)
            autreNom = nomCopie(autre.Nom);
        fin = premier(debut + 1, suivant, autreNom, false);
    }
    return std::vector<FichierCompteOps::Numerote<FicheViande>>(toutes.begin() + qsizetype(debut), toutes.begin() + qsizetype(fin));
}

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

// The correction of one animal: how her records named her, and how they name her now.
class Report {
public:
    Report(Ecritures& e, int n, const FicheIdentite& avant, const FicheIdentite& apres, bool autre)
        : e_(e), n_(n), avant_(avant), apres_(apres), autre_(autre), identification_(rogne(avant.NumIdentification).toByteArray()) {}

    void fait(const std::vector<int>& entrees, const std::vector<FichierCompteOps::Numerote<FicheViande>>& pesees) {
        const QString cle = Lots::CleAnimal(apres_);
        for (int k : entrees) {
            FicheAnimLot entree{};
            if (!Enregistrements::lit(Lots::AnimLots.fichier, k, entree) || entree.CleAnimal.supprime()) continue;
            entree.CleAnimal = cle;
            e_.enregistrement(Lots::AnimLots.fichier, k, entree);
        }
        for (FichierCompteOps::Numerote<FicheViande> p : pesees) {
            renomme(p.fiche);
            e_.enregistrement(Viandes::Pesees.fichier, p.numero, p.fiche);
        }
        const QByteArray identificationEtat = etatEtFiches();
        actes();
        evenements();
        if (!identification_.isEmpty()) {
            lactations(identificationEtat);
            portees();
            rappels();
            if (avant_.Bande == 0) {
                genealogies();
                cartes(Reproducteurs::Femelles);
                cartes(Reproducteurs::Verrats);
            }
        }
    }

private:
    // Whether a copy of her name of N bytes is her old name: its first N bytes, both trimmed.
    template <int N>
    bool estSonNom(const Texte<N>& t) const {
        constexpr int n = std::min<int>(N, sizeof avant_.Nom.octets);
        return rogne(t) == OctetsRognes(avant_.Nom.octets, n);
    }
    template <int N>
    bool estSonIdentification(const Texte<N>& t) const {
        return rogne(t) == QByteArrayView(identification_);
    }

    // Her identification and rank put where the record copies them, her new name where it copied
    // her old one.
    template <class T>
    void renomme(T& f) const {
        copie(f.NumIdentification, apres_.NumIdentification);
        if constexpr (requires { f.Bande; }) f.Bande = apres_.Bande;
        if constexpr (requires { f.Nom; })
            if (estSonNom(f.Nom)) copie(f.Nom, apres_.Nom);
    }

    // Her state, pedigree and exit records, at her number; the identification her state record
    // carried, which her lactations copy.
    QByteArray etatEtFiches() {
        QByteArray identification = identification_;
        if (FicheEtat etat{}; Enregistrements::lit(Etats::Fichier, n_, etat)) {
            identification = rogne(etat.NumIdentification).toByteArray();
            renomme(etat);
            e_.enregistrement(Etats::Fichier, n_, etat);
        }
        if (FicheGenea genea{}; Enregistrements::lit(Animaux::Genea, n_, genea) && !genea.NumIdentification.supprime()) {
            renomme(genea);
            e_.enregistrement(Animaux::Genea, n_, genea);
        }
        if (FicheSortie sortie{}; Enregistrements::lit(Animaux::Sorties, n_, sortie) && !sortie.NumIdentification.supprime()) {
            renomme(sortie);
            e_.enregistrement(Animaux::Sorties, n_, sortie);
        }
        return identification;
    }

    void actes() {
        const QString identification = avant_.NumIdentification.trimmed();
        parcourt<FicheMedic>(Medic::Actes.fichier, FichierCompteOps::lisibles<FicheMedic>(Medic::Actes), [&](int k, const char* o) {
            // Most acts are another animal's: told by their number, nothing copied.
            const auto& lu = vue<FicheMedic>(o);
            if (lu.NumFicheAnimal != n_ && lu.NumFicheAnimal != 0) return;
            FicheMedic acte = depuis<FicheMedic>(o);
            if (!Medic::acteDe(acte, n_, identification, avant_.Bande)) return;
            actes_.insert(k);
            renomme(acte);
            e_.enregistrement(Medic::Actes.fichier, k, acte);
        });
    }

    void evenements() {
        parcourt<FicheRepro>(Repros::Fichier.fichier, FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier), [&](int k, const char* o) {
            const auto& lu = vue<FicheRepro>(o);
            if (lu.NumFicheAnimal != n_ || lu.NumIdentification.supprime()) return;
            FicheRepro ev = depuis<FicheRepro>(o);
            evenements_.insert(k);
            if (ev.TypeEvenement == Repros::Avortement || ev.TypeEvenement == Repros::MiseBas)
                ouvertures_.push_back({rogne(ev.DateEvenement).toByteArray(), ev.RangPortee});
            renomme(ev);
            e_.enregistrement(Repros::Fichier.fichier, k, ev);
        });
    }

    // Her lactations: each opened by one of her abortions or farrowings, under the identification
    // of her state record.
    void lactations(const QByteArray& identification) {
        if (ouvertures_.empty() || identification.isEmpty()) return;
        parcourt<FicheLacta>(Lactations::Fichier.fichier, FichierCompteOps::lisibles<FicheLacta>(Lactations::Fichier),
                             [&](int k, const char* o) {
                                 FicheLacta l = depuis<FicheLacta>(o);
                                 if (l.NumIdentification.supprime() || rogne(l.NumIdentification) != QByteArrayView(identification))
                                     return;
                                 const std::pair<QByteArray, int16_t> ouverture{rogne(l.DateDebut).toByteArray(), l.RangPortee};
                                 if (std::find(ouvertures_.begin(), ouvertures_.end(), ouverture) == ouvertures_.end()) return;
                                 renomme(l);
                                 e_.enregistrement(Lactations::Fichier.fichier, k, l);
                             });
    }

    // The events of her litter or group log, while no other live animal carries her old key.
    void portees() {
        if (autre_) return;
        parcourt<FichePortee>(Portees::Fichier.fichier, FichierCompteOps::lisibles<FichePortee>(Portees::Fichier),
                              [&](int k, const char* o) {
                                  const auto& lu = vue<FichePortee>(o);
                                  if (lu.Bande != avant_.Bande || !estSonIdentification(lu.NumIdentification)) return;
                                  FichePortee ev = depuis<FichePortee>(o);
                                  renomme(ev);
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

    // Her reminders: those that her acts and events made, and, while no other live animal carries
    // her old key, every one that names her.
    void rappels() {
        const QString sanitaire = QStringLiteral("Sanitaire"), repro = QStringLiteral("Repro"), psg = QStringLiteral("PSG");
        parcourt<FicheAgenda>(Agendas::Rappels.fichier, FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels),
                              [&](int k, const char* o) {
                                  const auto& lu = vue<FicheAgenda>(o);
                                  if (lu.Domaine.supprime()) return;
                                  const std::optional<int> chiffres = chiffresDuRang(rogne(lu.Animal));
                                  if (!chiffres) return;
                                  if (autre_) {
                                      const QString domaine = lu.Domaine.trimmed();
                                      const bool fait = domaine == sanitaire ? actes_.contains(lu.NumFicheSource)
                                                                             : (domaine == repro || domaine == psg) &&
                                                                                   evenements_.contains(lu.NumFicheSource);
                                      if (!fait) return;
                                  }
                                  FicheAgenda r = depuis<FicheAgenda>(o);
                                  // Her rank written as the reminder wrote it (three digits when it had none).
                                  QString animal = apres_.NumIdentification.trimmed();
                                  if (apres_.Bande > 0)
                                      animal += u' ' + QString::number(apres_.Bande).rightJustified(*chiffres > 0 ? *chiffres : 3, u'0');
                                  r.Animal = animal;
                                  e_.enregistrement(Agendas::Rappels.fichier, k, r);
                              });
    }

    // The pedigree slots of a pedigree or a card that name her: her old identification and name.
    template <class G, class A>
    bool renommeAncetres(G& g, A ancetre) const {
        bool change = false;
        for (int k = 0; k < 14; ++k) {
            Ancetre* a = ancetre(g, k);
            if (!estSonIdentification(a->NumIdentification) || !estSonNom(a->Nom)) continue;
            copie(a->NumIdentification, apres_.NumIdentification);
            copie(a->Nom, apres_.Nom);
            change = true;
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
            if (k == n_ || !nommeeDans(vue<FicheGenea>(o))) return;
            FicheGenea g = depuis<FicheGenea>(o);
            if (renommeAncetres(g, [](FicheGenea& f, int j) { return Animaux::ancetre(f, j); }))
                e_.enregistrement(Animaux::Genea, k, g);
        });
    }

    void cartes(const FichierCompte& liste) {
        parcourt<FicheReproducteur>(liste.fichier, FichierCompteOps::lisibles<FicheReproducteur>(liste), [&](int k, const char* o) {
            if (!nommeeDans(vue<FicheReproducteur>(o))) return;
            FicheReproducteur c = depuis<FicheReproducteur>(o);
            if (renommeAncetres(c, [](FicheReproducteur& f, int j) { return ancetre(f, j); })) e_.enregistrement(liste.fichier, k, c);
        });
    }

    Ecritures& e_;
    const int n_;
    const FicheIdentite& avant_;
    const FicheIdentite& apres_;
    const bool autre_;
    const QByteArray identification_;  // her old identification, trimmed, as stored
    QSet<int> actes_, evenements_;
    std::vector<std::pair<QByteArray, int16_t>> ouvertures_;  // date and parity of her abortions and farrowings
};
}  // namespace

void reporte(Ecritures& e, int n, const FicheIdentite& avant, const FicheIdentite& apres, bool autre, const std::vector<int>& entrees,
             const std::vector<FichierCompteOps::Numerote<FicheViande>>& pesees) {
    if (rogne(avant.NumIdentification) == rogne(apres.NumIdentification) && avant.Bande == apres.Bande &&
        rogne(avant.Nom) == rogne(apres.Nom))
        return;
    Report(e, n, avant, apres, autre).fait(entrees, pesees);
}
}  // namespace DossierAnimal
