/*
 * Reads and writes the address-book records. `avecMembre` maps a member index (0 to 11) onto one
 * of the twelve text members, for the readers `membre` and `octets` and for `fiche`, which builds
 * the record to be written. `parcours` streams records 1 to the counter, skipping deleted and
 * never-written slots, and stamps each record with its own number; `liste` collects those records.
 * `ajoute`, `reecrit` and `marqueSupprime` all build their record through `fiche` before handing
 * it to the shared write routines.
 */
#include "store/FicheTiers.h"

#include <algorithm>
#include <cstring>

#include "store/Flux.h"

namespace {
// The member of an index (0 the label to 11 the observation), for the reader and the writer.
template <class T, class F>
auto avecMembre(T& t, int index, F&& f) {
    switch (index) {
        case 0: return f(t.Libelle);
        case 1: return f(t.Reference);
        case 2: return f(t.Nom);
        case 3: return f(t.Adresse);
        case 4: return f(t.CodePostal);
        case 5: return f(t.Ville);
        case 6: return f(t.Telephone1);
        case 7: return f(t.Telephone2);
        case 8: return f(t.Mobile);
        case 9: return f(t.Fax);
        case 10: return f(t.Courriel);
        // Every index other than 0 to 10, including negative ones and those above 11, selects the
        // observation.
        default: return f(t.Observation);
    }
}

bool jamaisEcrit(const FicheTiers& t) {
    // Only the label is checked: a record whose label bytes are all zero counts as never written.
    return std::all_of(std::begin(t.Libelle.octets), std::end(t.Libelle.octets), [](char c) { return c == 0; });
}
}  // namespace

QString Tiers::membre(const FicheTiers& fiche, int index) {
    return avecMembre(fiche, index, [](auto& m) { return m.trimmed(); });
}

QByteArray Tiers::octets(const FicheTiers& fiche, int index) {
    return avecMembre(fiche, index, [](const auto& m) {
        auto vide = [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); };
        // Bytes that BlancDeCle accepts are cut from both ends. An all-blank member leaves debut
        // equal to fin, giving an empty array.
        int debut = 0, fin = int(sizeof m.octets);
        while (debut < fin && vide(m.octets[debut])) ++debut;
        while (fin > debut && vide(m.octets[fin - 1])) --fin;
        return QByteArray(m.octets + debut, fin - debut);
    });
}

FicheTiers Tiers::fiche(int numero, const Valeurs& valeurs) {
    FicheTiers t{};
    t.NumFiche = static_cast<int16_t>(numero);
    // Each of the twelve members is assigned from its text, in index order.
    for (int i = 0; i < NombreMembres; ++i) avecMembre(t, i, [&](auto& m) { m = valeurs[size_t(i)]; });
    t.ReserveTexte1 = QString();
    t.ReserveTexte2 = QString();
    t.ReserveDate1 = QString();
    t.ReserveDate2 = QString();
    return t;
}

void Tiers::parcours(const FichierCompte& f, const std::function<void(const FicheTiers&)>& chaque) {
    const int n = FichierCompteOps::lisibles<FicheTiers>(f);
    if (n <= 0) return;
    FluxEnregistrements flux(f.fichier, FicheTiers::Longueur);
    // One record is reused for every slot; each copy overwrites it whole, since its size equals
    // the record length.
    FicheTiers t;
    for (int i = 1; i <= n; ++i) {
        const char* octets = flux.suivant();
        // Past the end of the file there is no record.
        if (!octets) return;
        std::memcpy(&t, octets, sizeof t);
        // A slot never written (zero bytes) holds no entry; "@@@" marks a deleted one.
        if (t.Libelle.supprime() || jamaisEcrit(t)) continue;
        // Record i is entry i: the number its lists keep reads this very record again.
        t.NumFiche = static_cast<int16_t>(i);
        chaque(t);
    }
}

ResultatAjout Tiers::ajoute(const FichierCompte& f, const Valeurs& valeurs) {
    // The record is built with number 0 and handed to FichierCompteOps::ajoute.
    FicheTiers t = fiche(0, valeurs);
    return FichierCompteOps::ajoute(f, t);
}

bool Tiers::reecrit(const FichierCompte& f, int k, const Valeurs& valeurs) {
    return Enregistrements::ecrit(f.fichier, k, fiche(k, valeurs));
}

bool Tiers::marqueSupprime(const FichierCompte& f, int k) {
    Valeurs v;
    // The other eleven values stay empty, so only the label carries the deletion mark.
    v[0] = QStringLiteral("@@@");
    return Enregistrements::ecrit(f.fichier, k, fiche(k, v));
}

bool Tiers::lit(const FichierCompte& f, int k, FicheTiers& fiche) {
    fiche = FicheTiers{};
    return Enregistrements::lit(f.fichier, k, fiche);
}

std::vector<Tiers::Adresse> Tiers::liste(const FichierCompte& fichier) {
    std::vector<Adresse> r;
    parcours(fichier, [&](const FicheTiers& t) { r.push_back({t.NumFiche, t.Libelle.trimmed(), t.Reference.trimmed()}); });
    return r;
}
