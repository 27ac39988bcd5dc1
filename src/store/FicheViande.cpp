#include "store/FicheViande.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/CodePage.h"
#include "store/Ecritures.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/Flux.h"

std::vector<FichierCompteOps::Numerote<FicheViande>> Viandes::historique(const QString& numIdentification, int bande) {
    const QByteArray cle = CodePage::encode(RogneCle(numIdentification));
    std::vector<FichierCompteOps::Numerote<FicheViande>> r;
    // Streamed once; only the animal's records are kept. Its key compared as Texte::trimmed reads it.
    auto vide = [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); };
    const int n = FichierCompteOps::lisibles<FicheViande>(Pesees);
    FluxEnregistrements flux(Pesees.fichier, FicheViande::Longueur);
    for (int k = 1; k <= n; ++k) {
        const char* o = flux.suivant();
        if (!o) break;
        int16_t b;
        std::memcpy(&b, o + offsetof(FicheViande, Bande), sizeof b);
        if (b != bande) continue;
        const char* id = o + offsetof(FicheViande, NumIdentification);
        if (std::memcmp(id, "@@@", 3) == 0) continue;
        int debut = 0, fin = 20;
        while (debut < fin && vide(id[debut])) ++debut;
        while (fin > debut && vide(id[fin - 1])) --fin;
        if (QByteArrayView(id + debut, fin - debut) != QByteArrayView(cle)) continue;
        FicheViande f;
        std::memcpy(&f, o, sizeof f);
        r.push_back({k, f});
    }
    std::reverse(r.begin(), r.end());
    return r;
}

bool Viandes::estPesee(const FicheViande& f) {
    // A member never written holds zero bytes: blank like a member of blanks.
    QString poids = f.Poids.texte();
    poids.replace(QChar(u'\0'), QChar(u' '));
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
        trouve = k;
        identite = *f;
    });
    if (trouve > 0 || supprimes.empty() || cle.isEmpty()) return trouve;
    // None live: a deleted animal's identity record no longer names it, but its state record, which
    // the deletion leaves in place, still does.
    const QByteArray etats = Fichiers::litTout(Etats::Fichier);
    for (auto k = supprimes.rbegin(); k != supprimes.rend(); ++k) {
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
        r.dernier = premier + int(fiches.size()) - 1;
    }
    return r;
}

namespace {
FicheViande supprimee() {
    FicheViande f{};
    f.NumIdentification.marqueSupprime();
    return f;
}
}  // namespace

bool Viandes::ecritSupprime(int k) {
    return Enregistrements::ecrit(Pesees.fichier, k, supprimee());
}

ResultatAjout Viandes::supprime(int k, const FicheViande& lue) {
    Ecritures e;
    e.verifie(Pesees.fichier, k, lue);
    e.enregistrement(Pesees.fichier, k, supprimee());
    return e.execute();
}
