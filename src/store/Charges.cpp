#include "store/Charges.h"

#include <algorithm>
#include <cstddef>

#include "store/FicheIdentite.h"

void Charges::retientOctets(const QString& fichier, qint64 position, const QByteArray& octets) {
    // A record read again replaces what was kept of it.
    auto meme = [&](const Journal::Ecriture& e) {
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
    return {Animaux::Identites.fichier, qint64(n - 1) * FicheIdentite::Longueur,
            QByteArray(reinterpret_cast<const char*>(&identite), Cle)};
}

void Charges::animal(int n, const FicheIdentite& identite) {
    if (n < 1) return;
    Journal::Ecriture cle = cleAnimal(n, identite);
    for (Journal::Ecriture& e : animaux_)
        if (e.position == cle.position) {
            e = std::move(cle);
            return;
        }
    animaux_.push_back(std::move(cle));
}

bool Charges::intacts() const {
    auto tient = [](const Journal::Ecriture& e) { return Journal::tient(e); };
    return std::all_of(lus_.begin(), lus_.end(), tient) && std::all_of(animaux_.begin(), animaux_.end(), tient);
}
