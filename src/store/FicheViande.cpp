/*
 * Lookups and writes for weighing records. `estPesee` tells weighings apart from birth records.
 * `animal` finds the identity record that weighings refer to in one of three ways: by the given
 * number, by walking every identity, or by falling back to the state records of deleted animals.
 * `ajoute` and `supprime` run their checks and writes as one `Ecritures` batch, while
 * `ecritSupprime` writes the deleted record directly.
 */
#include "store/FicheViande.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/CodePage.h"
#include "store/Ecritures.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/Flux.h"

bool Viandes::estPesee(const FicheViande& f) {
    // A member never written holds zero bytes: blank like a member of blanks.
    QString poids = f.Poids.texte();
    poids.replace(QChar(u'\0'), QChar(u' '));
    // The stored texts are compared as they are, so only identical texts count as equal weights.
    return !poids.trimmed().isEmpty() && f.Poids.texte() != f.PoidsNaissance.texte();
}

int Viandes::animal(const QString& numIdentification, int bande, int n, FicheIdentite& identite) {
    const QString cle = RogneCle(numIdentification);
    // The identification and rank of an identity or a state record.
    auto nomme = [&](const auto& f) {
        return f.Bande == bande && MemeTexte(OctetsRognes(f.NumIdentification.octets, sizeof f.NumIdentification.octets), cle);
    };
    auto porte = [&](const FicheIdentite& f) { return !f.NumIdentification.supprime() && nomme(f); };
    if (n > 0) {
        FicheIdentite f{};
        // A number beyond the counter, an unreadable record or a record that does not carry the
        // key and rank gives 0.
        if (n > FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) ||
            !Enregistrements::lit(Animaux::Identites.fichier, n, f) || !porte(f))
            return 0;
        identite = f;
        return n;
    }
    int trouve = 0;
    std::vector<int> supprimes;
    AnimauxLus::parcourt(false, false, [&](int k, const FicheIdentite* f, const FicheGenea*, const FicheSortie*) {
        if (!f) return;
        if (f->NumIdentification.supprime()) supprimes.push_back(k);
        if (!porte(*f)) return;
        // The walk does not stop at a match, so the last live match wins.
        trouve = k;
        identite = *f;
    });
    // With an empty key, the search never falls back to deleted animals.
    if (trouve > 0 || supprimes.empty() || cle.isEmpty()) return trouve;
    // None live: a deleted animal's identity record no longer names it, but its state record, which
    // the deletion leaves in place, still does.
    const QByteArray etats = Fichiers::litTout(Etats::Fichier);
    // Walking from the end means the last deleted animal is tried first.
    for (auto k = supprimes.rbegin(); k != supprimes.rend(); ++k) {
        // Records are numbered from 1, so record k ends at k × Longueur. For example, k = 3 needs
        // at least three whole records of bytes.
        if (qint64(*k) * FicheEtat::Longueur > etats.size() || !nomme(Enregistrements::depuis<FicheEtat>(etats, *k))) continue;
        FicheIdentite f{};
        if (!Enregistrements::lit(Animaux::Identites.fichier, *k, f)) return 0;
        identite = f;
        return *k;
    }
    return 0;
}

ResultatAjout Viandes::ajoute(std::vector<FicheViande>& fiches, const Charges& charges) {
    Ecritures e;
    e.verifie(charges);
    const int premier = e.ajoute(Pesees, fiches);
    ResultatAjout r = e.execute();
    if (r.ok()) {
        r.premier = premier;
        // Three weighings appended from number 10 give premier 10 and dernier 12.
        r.dernier = premier + int(fiches.size()) - 1;
    }
    return r;
}

namespace {
FicheViande supprimee() {
    FicheViande f{};
    // Only the identification is marked; every other byte stays zero.
    f.NumIdentification.marqueSupprime();
    return f;
}
}  // namespace

bool Viandes::ecritSupprime(int k) {
    return Enregistrements::ecrit(Pesees.fichier, k, supprimee());
}

ResultatAjout Viandes::supprime(int k, const FicheViande& lue) {
    Ecritures e;
    // The check is queued before the write, so a changed record is refused before anything is
    // written.
    e.verifie(Pesees.fichier, k, lue);
    e.enregistrement(Pesees.fichier, k, supprimee());
    return e.execute();
}
