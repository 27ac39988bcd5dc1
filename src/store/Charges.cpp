/*
 * Keeps byte snapshots of records a window loaded and the identity keys of the animals it loaded,
 * and compares them with the files at save time. `retientOctets` and `animal` replace an earlier
 * snapshot of the same place, so each place is kept once. `intacts` and `animalParti` check the
 * snapshots through `Journal::tient` and `etatAnimal`. `identiteActuelle` rereads an identity
 * record and compares it with the facts a window showed.
 */
#include "store/Charges.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "store/FicheIdentite.h"

void Charges::retientOctets(const QString& fichier, qint64 position, const QByteArray& octets) {
    // A record read again replaces what was kept of it.
    auto meme = [&](const Journal::Ecriture& e) {
        // The size must match as well, so snapshots of different lengths at one position are kept
        // apart.
        return e.fichier == fichier && e.position == position && e.contenu.size() == octets.size();
    };
    if (auto i = std::find_if(lus_.begin(), lus_.end(), meme); i != lus_.end()) {
        i->contenu = octets;
        return;
    }
    lus_.push_back({fichier, position, octets});
}

Journal::Ecriture Charges::cleAnimal(int n, const FicheIdentite& identite) {
    // The record's first members, up to the name: number, country code, identification ("@@@" once
    // deleted) and rank.
    constexpr qsizetype Cle = offsetof(FicheIdentite, Nom);
    // Record n starts at (n - 1) * `Longueur`; e.g. n = 3 gives 2 * `Longueur`. The key is the
    // record's prefix up to `Nom`.
    return {Animaux::Identites.fichier, qint64(n - 1) * FicheIdentite::Longueur,
            QByteArray(reinterpret_cast<const char*>(&identite), Cle)};
}

ResultatAjout Charges::etatAnimal(const Journal::Ecriture& cle) {
    ResultatAjout r;
    FicheIdentite charge{};
    // Copies at most one record's worth of bytes; the members past the key stay zero.
    std::memcpy(static_cast<void*>(&charge), cle.contenu.constData(), std::min<size_t>(size_t(cle.contenu.size()), sizeof charge));
    // Ok only when the key was not already deleted at load and the file still holds those exact
    // bytes.
    if (!charge.NumIdentification.supprime() && Journal::tient(cle)) return r;
    // Recovers the record number from the position; e.g. 2 * `Longueur` gives 3.
    const int n = int(cle.position / FicheIdentite::Longueur) + 1;
    FicheIdentite lu{};
    const bool nomme = Enregistrements::lit(cle.fichier, n, lu) && !lu.NumIdentification.supprime() &&
                       !lu.NumIdentification.trimmed().isEmpty();
    r.fichier = cle.fichier;
    // Deleted at load, or no longer readable, live and named now, gives `Supprime`. Different
    // bytes under a record that still names an animal give `Modifie`.
    if (charge.NumIdentification.supprime() || !nomme) {
        r.etat = ResultatAjout::Supprime;
        r.premier = r.dernier = n;
    } else {
        r.etat = ResultatAjout::Modifie;
    }
    return r;
}

ResultatAjout Charges::identiteActuelle(const AnimalMontre& montre, FicheIdentite& identite) {
    ResultatAjout r;
    const int n = montre.numero;
    identite = FicheIdentite{};
    // An n outside 1..readable count is not read, and gives `Supprime` with that n, e.g. 0.
    const bool lue = n >= 1 && n <= FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) &&
                     Enregistrements::lit(Animaux::Identites.fichier, n, identite);
    if (!lue || identite.NumIdentification.supprime() || identite.NumIdentification.trimmed().isEmpty()) {
        r.etat = ResultatAjout::Supprime;
        r.fichier = Animaux::Identites.fichier;
        r.premier = r.dernier = n;
        return r;
    }
    // A fact the window left unset never counts as a difference.
    auto differe = [](const std::optional<QString>& montre, const auto& texte) {
        return montre && montre->trimmed() != texte.trimmed();
    };
    if (differe(montre.identification, identite.NumIdentification) || (montre.bande && *montre.bande != identite.Bande) ||
        differe(montre.nom, identite.Nom) || differe(montre.lot, identite.Lot) ||
        differe(montre.categorie, identite.Categorie) || differe(montre.sexe, identite.Sexe)) {
        r.etat = ResultatAjout::Modifie;
        r.fichier = Animaux::Identites.fichier;
    }
    return r;
}

void Charges::animal(int n, const FicheIdentite& identite) {
    // Numbers below 1 keep nothing.
    if (n < 1) return;
    Journal::Ecriture cle = cleAnimal(n, identite);
    // Replaces the key kept at the same position, so each identity record is kept at most once.
    for (Journal::Ecriture& e : animaux_)
        if (e.position == cle.position) {
            e = std::move(cle);
            return;
        }
    animaux_.push_back(std::move(cle));
}

bool Charges::intacts() const {
    // True when nothing is kept, since `all_of` holds on empty ranges.
    return std::all_of(lus_.begin(), lus_.end(), [](const Journal::Ecriture& e) { return Journal::tient(e); }) &&
           std::all_of(animaux_.begin(), animaux_.end(), [](const Journal::Ecriture& e) { return etatAnimal(e).ok(); });
}

ResultatAjout Charges::animalParti() const {
    for (const Journal::Ecriture& a : animaux_)
        if (ResultatAjout r = etatAnimal(a); !r.ok()) return r;
    return {};
}
