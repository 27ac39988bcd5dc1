/*
 * Implements the litter head-count rules and the litter record's save. appliqueRegles moves every
 * counter except "A sevrer" by a signed event, and aSevrerApres moves "A sevrer"; applique joins
 * the two for a new event. A correction or deletion goes through modifie: it takes the old event
 * back out, puts the new one in, and moves "A sevrer" by the gap that rejoue finds when it replays
 * the litter's log twice from aSevrerAuDebut. enregistre queues the event appends, the rewrite,
 * the deletion, the hand-over line and the identity record in one Ecritures, then commits them
 * once.
 */
#include "store/EnregistrementPortee.h"

#include <algorithm>
#include <cstdlib>

#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/Ecritures.h"
#include "store/FicheCourAnimal.h"
#include "store/ReglesAnimaux.h"

namespace EnregistrementPortee {

std::optional<Genre> genreDe(const QString& evenement) {
    const QString nom = evenement.trimmed();
    if (nom == QStringLiteral("Mort")) return Genre::Mort;
    if (nom == QStringLiteral("Adoption")) return Genre::Adoption;
    if (nom == QStringLiteral("Retrait")) return Genre::Retrait;
    if (nom == QStringLiteral("Sevrage")) return Genre::Sevrage;
    if (nom == Portees::Sortie) return Genre::Sortie;
    return std::nullopt;
}

bool mortPrecoce(const QString& naissance, const QString& mort) {
    const auto n = LitDateStockee(naissance);
    const auto m = LitDateStockee(mort);
    // The abs makes the test symmetric: a birth on 01/03 with a death on 03/03 is 2 days apart and
    // early, while 04/03 is 3 days apart and is not.
    return n && m && std::abs(n->daysTo(*m)) < 3;
}

void appliqueRegles(Effectifs& e, Genre g, int males, int femelles, bool precoce, int sens) {
    // Counts far out of range stay out of range (dansLimites refuses them), never overflowing.
    const qint64 m = qint64(males) * sens, f = qint64(femelles) * sens, t = m + f;
    using E = Effectifs;
    // Each sum is clamped to the int range rather than wrapping.
    auto ajoute = [](int& x, qint64 d) { x = Conversions::Sature<int>(qint64(x) + d); };
    // The living and the remaining: a death or removal takes them away, an adoption brings them.
    auto vivants = [&](qint64 signe) {
        ajoute(e[E::Vivants], signe * t);
        ajoute(e[E::Males], signe * m);
        ajoute(e[E::Femelles], signe * f);
        ajoute(e[E::ResteMales], signe * m);
        ajoute(e[E::ResteFemelles], signe * f);
    };
    // Example: a death of 2 males and 1 female gives Vivants -3, Males -2, Femelles -1, ResteMales
    // -2, ResteFemelles -1 and Morts +3. A weaning leaves the living as they are. An exit lowers
    // the remaining but not Vivants, Males or Femelles.
    switch (g) {
        case Genre::Mort:
            vivants(-1);
            ajoute(e[E::Morts], t);
            if (precoce) ajoute(e[E::MortsMoins48h], t);
            break;
        case Genre::Adoption:
            vivants(1);
            ajoute(e[E::Adoptes], t);
            break;
        case Genre::Retrait:
            vivants(-1);
            ajoute(e[E::Retires], t);
            break;
        case Genre::Sevrage: ajoute(e[E::Sevres], t); break;
        case Genre::Sortie:
            ajoute(e[E::Sortis], t);
            ajoute(e[E::ResteMales], -m);
            ajoute(e[E::ResteFemelles], -f);
            break;
    }
}

int aSevrerApres(int aSevrer, Genre g, int t) {
    switch (g) {
        case Genre::Adoption: return Conversions::Sature<int>(qint64(aSevrer) + t);
        case Genre::Sevrage: return Conversions::Sature<int>(qint64(aSevrer) - t);
        case Genre::Mort:
        case Genre::Retrait:
        // A negative t counts as 0. With 5 to wean, a death of 7 gives 5 - 5 = 0. With 0 to wean,
        // nothing changes.
        case Genre::Sortie: return aSevrer > 0 ? aSevrer - std::clamp(t, 0, aSevrer) : aSevrer;
    }
    return aSevrer;
}

void applique(Effectifs& e, Genre g, int m, int f, bool precoce) {
    appliqueRegles(e, g, m, f, precoce);
    // The piglet total is saturated before it reaches aSevrerApres.
    e[Effectifs::ASevrer] = aSevrerApres(e[Effectifs::ASevrer], g, Conversions::Sature<int>(qint64(m) + f));
}

std::optional<Evenement> evenementDe(const FichePortee& e) {
    const auto genre = genreDe(e.Evenement.texte());
    if (!genre) return std::nullopt;
    // Each count is rounded, then saturated, then floored at 0. A log record carries no early flag
    // here, so precoce is false.
    auto nombre = [](float x) { return std::max(0, Conversions::Sature<int>(Conversions::Arrondi(x))); };
    return Evenement{*genre, nombre(e.NbMales), nombre(e.NbFemelles), false};
}

std::vector<int> aSevrerRejoue(int depart, const std::vector<Evenement>& journal) {
    std::vector<int> r{depart};
    r.reserve(journal.size() + 1);
    for (const Evenement& e : journal)
        r.push_back(aSevrerApres(r.back(), e.genre, Conversions::Sature<int>(qint64(e.males) + e.femelles)));
    return r;
}

int aSevrerAuDebut(const Effectifs& e, const std::vector<Evenement>& journal) {
    Effectifs debut = e;
    // The events are undone newest first with sens -1. Only Vivants, Sortis and Sevres are read
    // afterwards, so precoce false does no harm here.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) appliqueRegles(debut, it->genre, it->males, it->femelles, false, -1);
    // Example: after the undo, Vivants 10, Sortis 2 and Sevres 3 give 5 to wean. A negative
    // counter counts as 0, and the result is never below 0.
    const qint64 n = qint64(debut[Effectifs::Vivants]) - std::max(0, debut[Effectifs::Sortis]) - std::max(0, debut[Effectifs::Sevres]);
    return Conversions::Sature<int>(std::max<qint64>(0, n));
}

Effectifs modifie(const Effectifs& e, int n, const QString& identification, int bande, int numero, const Evenement& ancien,
                  const std::optional<Evenement>& nouveau) {
    Effectifs r = e;
    // The old event is taken back with its own early flag, so MortsMoins48h moves back too.
    appliqueRegles(r, ancien.genre, ancien.males, ancien.femelles, ancien.precoce, -1);
    if (nouveau) appliqueRegles(r, nouveau->genre, nouveau->males, nouveau->femelles, nouveau->precoce);
    // The litter's log as DossierAnimal::portees returns it for that number, identification and
    // rank.
    const Rejeu rejeu = rejoue(e, DossierAnimal::portees(n, identification, bande), numero, nouveau);
    // Example: a death of 1 before a weaning of 5 from 6 replays as 6, 5, 0. Without the death it
    // replays as 6, 1, so the gap is 1. A death after the weaning replays as 5, 0, 0 against 5, 0,
    // a gap of 0.
    const qint64 ecart = qint64(rejeu.change.back()) - rejeu.tel.back();
    r[Effectifs::ASevrer] = Conversions::Sature<int>(r[Effectifs::ASevrer] + ecart);
    return r;
}

Rejeu rejoue(const Effectifs& e, const std::vector<FichierCompteOps::Numerote<FichePortee>>& evenements, int numero,
             const std::optional<Evenement>& nouveau) {
    std::vector<Evenement> avant, apres;
    // Records of an unknown kind are skipped in both lists. Record `numero` is replaced, or
    // dropped, only in the changed list.
    for (const auto& [n, fiche] : evenements) {
        const auto ev = evenementDe(fiche);
        if (!ev) continue;
        avant.push_back(*ev);
        if (n != numero) apres.push_back(*ev);
        else if (nouveau) apres.push_back(*nouveau);
    }
    // Both replays share one start, so their gap holds only the effect of the change.
    const int depart = aSevrerAuDebut(e, avant);
    return {aSevrerRejoue(depart, avant), aSevrerRejoue(depart, apres)};
}

bool dansLimites(const Effectifs& e) {
    // Every counter is checked, "A sevrer" included, so a negative count is refused too.
    for (int x : e.v)
        if (x < 0 || x > EffectifMaximum) return false;
    return true;
}

ResultatAjout enregistre(Sauvegarde& s) {
    const int n = s.numFicheAnimal;
    // Begun before anything is read: a save left waiting is completed first.
    Ecritures e;
    e.verifie(s.charges);
    FicheIdentite id{};
    // n is checked against the readable count before the read.
    const bool lu = n >= 1 && n <= FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) &&
                    Enregistrements::lit(Animaux::Identites.fichier, n, id);
    if (!lu || id.NumIdentification.supprime()) {
        // The litter the window loaded, deleted since: the commit, with nothing to write, says so.
        if (lu && !s.charges.animaux().empty())
            if (ResultatAjout r = e.execute(); r.etat == ResultatAjout::Supprime) return r;
        ResultatAjout r;
        r.etat = ResultatAjout::Erreur;
        r.fichier = Animaux::Identites.fichier;
        return r;
    }
    // The window's members go over the record as read now, and NumFiche is then forced back to n.
    if (s.carte) s.carte(id);
    id.NumFiche = static_cast<int16_t>(n);

    // Reserve1 ties each appended event to the litter.
    for (FichePortee& a : s.ajouts) a.Reserve1 = static_cast<int16_t>(n);
    if (!s.ajouts.empty()) e.ajoute(Portees::Fichier, s.ajouts);
    if (s.numReecrit > 0) {
        s.reecrit.NumFiche = static_cast<int16_t>(s.numReecrit);
        // The event rewritten keeps the animal number it carried.
        FichePortee lu{};
        // When the stored event cannot be read, its animal number becomes 0.
        s.reecrit.Reserve1 = Enregistrements::lit(Portees::Fichier.fichier, s.numReecrit, lu) ? lu.Reserve1 : int16_t(0);
        e.enregistrement(Portees::Fichier.fichier, s.numReecrit, s.reecrit);
    }
    // A deleted event is overwritten in place by the record Portees::supprimee returns.
    if (s.numSupprime > 0) e.enregistrement(Portees::Fichier.fichier, s.numSupprime, Portees::supprimee());
    // The hand-over line holds the number, the trimmed identification, the rank, the trimmed name
    // and the trimmed lot.
    const FicheCourAnimal courant{QString::number(n), id.NumIdentification.trimmed(), s.bande, id.Nom.trimmed(), s.lot.trimmed()};
    e.remplace(FicheCourAnimal::Fichier, courant.ligne());
    e.enregistrement(Animaux::Identites.fichier, n, id);
    ResultatAjout r = e.execute();
    // On success, both premier and dernier hold the litter's number.
    if (r.ok()) r.premier = r.dernier = n;
    return r;
}
}  // namespace EnregistrementPortee
