#include "store/FicheReproducteur.h"

#include <QFile>
#include <cstring>

#include "store/Chemins.h"
#include "store/Flux.h"

namespace {
// The head of a card: all that its lists need.
#pragma pack(push, 1)
struct TeteReproducteur {
    static constexpr int Longueur = FicheReproducteur::Longueur;
    int16_t NumFiche;
    Texte<40> NumIdentification;
    Texte<2> CodePays;
    Texte<15> NumeroNational;
    Texte<40> Race;
};
#pragma pack(pop)
static_assert(offsetof(TeteReproducteur, Race) == offsetof(FicheReproducteur, Race));
}  // namespace

namespace {
// The heads of the live cards 1 to the counter, in order, through one reused buffer (the file can
// reach 67 MB); `chaque(numero, tete)` returns false to stop.
template <class F>
void parcourtTetes(const FichierCompte& f, F chaque) {
    const int n = Compteur::litOuZero(f.compteur);
    if (n <= 0) return;
    FluxEnregistrements flux(f.fichier, TeteReproducteur::Longueur);
    for (int k = 1; k <= n; ++k) {
        const char* octets = flux.suivant();
        if (!octets) return;
        TeteReproducteur t{};
        std::memcpy(&t, octets, sizeof t);
        if (t.NumIdentification.supprime()) continue;
        if (!chaque(k, t)) return;
    }
}
}  // namespace

std::vector<Reproducteurs::Element> Reproducteurs::liste(const FichierCompte& f) {
    std::vector<Element> r;
    r.reserve(size_t(std::min<qint64>(Compteur::litOuZero(f.compteur),
                                      Fichiers::taille(f.fichier) / TeteReproducteur::Longueur + 1)));
    // Cards of one breed and one country follow one another: each is decoded only when it changes.
    TeteReproducteur precedente{};
    QString race, pays;
    bool premiere = true;
    parcourtTetes(f, [&](int k, const TeteReproducteur& t) {
        if (premiere || std::memcmp(t.Race.octets, precedente.Race.octets, sizeof t.Race.octets) != 0) {
            precedente.Race = t.Race;
            race = t.Race.trimmed();
        }
        if (premiere || std::memcmp(t.CodePays.octets, precedente.CodePays.octets, sizeof t.CodePays.octets) != 0) {
            precedente.CodePays = t.CodePays;
            pays = t.CodePays.texte();
            pays.replace(QChar(0), u' ');
        }
        premiere = false;
        r.push_back({k, t.NumIdentification.trimmed(), race, t.NumeroNational.trimmed(), pays});
        return true;
    });
    return r;
}

bool Reproducteurs::aCarte(const FichierCompte& f, const QString& identification, const QString& numeroNational) {
    // One byte a character: a member of another length holds another text, left undecoded.
    const auto egal = [](const auto& membre, const QString& texte) {
        return OctetsRognes(membre.octets, int(sizeof membre.octets)).size() == texte.size() && membre.trimmed() == texte;
    };
    bool trouvee = false;
    parcourtTetes(f, [&](int, const TeteReproducteur& t) {
        trouvee = egal(t.NumIdentification, identification) || egal(t.NumeroNational, numeroNational);
        return !trouvee;
    });
    return trouvee;
}

void Reproducteurs::parcours(const FichierCompte& f, const std::function<void(int, const FicheReproducteur&)>& chaque) {
    QFile fichier(Chemins::chemin(f.fichier));
    if (!fichier.open(QIODevice::ReadOnly)) return;
    const int n = FichierCompteOps::lisibles(f, fichier.size(), FicheReproducteur::Longueur);
    constexpr int ParBloc = 256;
    QByteArray bloc(qsizetype(ParBloc) * FicheReproducteur::Longueur, '\0');
    for (int premier = 1; premier <= n; premier += ParBloc) {
        const qint64 lus = fichier.read(bloc.data(), bloc.size());
        if (lus <= 0) break;
        for (int k = 0; k < ParBloc && premier + k <= n; ++k) {
            const qint64 debut = qint64(k) * FicheReproducteur::Longueur;
            if (debut >= lus) break;
            FicheReproducteur c{};
            std::memcpy(&c, bloc.constData() + debut, std::min<qint64>(sizeof c, lus - debut));
            if (!c.NumIdentification.supprime()) chaque(premier + k, c);
        }
        if (lus < bloc.size()) break;
    }
}

bool Reproducteurs::aFiche(const FichierCompte& liste, const QString& numIdentification) {
    const QString cle = RogneCle(numIdentification);
    for (const auto& v : FichierCompteOps::litVivants(liste, &FicheReproducteur::NumIdentification))
        if (v.fiche.NumIdentification.trimmed() == cle) return true;
    return false;
}

Ancetre* ancetre(FicheReproducteur& f, int k) {
    if (k == 0) return &f.Mere;
    if (k == 1) return &f.Pere;
    if (k >= 2 && k <= 13) return &f.Ancetres[k - 2];
    return nullptr;
}

const Ancetre* ancetre(const FicheReproducteur& f, int k) { return ancetre(const_cast<FicheReproducteur&>(f), k); }
