#include "store/Charges.h"

#include <algorithm>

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

bool Charges::intacts() const {
    return std::all_of(lus_.begin(), lus_.end(), [](const Journal::Ecriture& e) { return Journal::tient(e); });
}
