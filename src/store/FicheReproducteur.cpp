#include "store/FicheReproducteur.h"

#include <QFile>
#include <cstring>

#include "store/Chemins.h"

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

std::vector<Reproducteurs::Element> Reproducteurs::liste(const FichierCompte& f) {
    std::vector<Element> r;
    const int n = Compteur::litOuZero(f.compteur);
    if (n <= 0) return r;
    QFile fichier(Chemins::chemin(f.fichier));
    if (!fichier.open(QIODevice::ReadOnly)) return r;
    // Read in blocks of whole records through one buffer: the file can reach 67 MB.
    constexpr int ParBloc = 512;
    QByteArray bloc(qsizetype(ParBloc) * TeteReproducteur::Longueur, '\0');
    r.reserve(std::min<qint64>(n, fichier.size() / TeteReproducteur::Longueur + 1));
    // Cards of one breed and one country follow one another: each is decoded only when it changes.
    TeteReproducteur precedente{};
    QString race, pays;
    bool premiere = true;
    for (int premier = 1; premier <= n; premier += ParBloc) {
        const qint64 lus = fichier.read(bloc.data(), bloc.size());
        if (lus <= 0) break;
        for (int k = 0; k < ParBloc && premier + k <= n; ++k) {
            if (qint64(k) * TeteReproducteur::Longueur >= lus) break;
            TeteReproducteur t{};
            std::memcpy(&t, bloc.constData() + qsizetype(k) * TeteReproducteur::Longueur,
                        std::min<qint64>(sizeof t, lus - qint64(k) * TeteReproducteur::Longueur));
            if (t.NumIdentification.supprime()) continue;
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
            r.push_back({premier + k, t.NumIdentification.trimmed(), race, t.NumeroNational.trimmed(), pays});
        }
        if (lus < bloc.size()) break;
    }
    return r;
}

bool Reproducteurs::aCarte(const FichierCompte& f, const QString& identification, const QString& numeroNational) {
    const int n = Compteur::litOuZero(f.compteur);
    if (n <= 0) return false;
    QFile fichier(Chemins::chemin(f.fichier));
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    constexpr int ParBloc = 512;
    QByteArray bloc(qsizetype(ParBloc) * TeteReproducteur::Longueur, '\0');
    // One byte a character: a member of another length holds another text, left undecoded.
    const auto egal = [](const auto& membre, const QString& texte) {
        return OctetsRognes(membre.octets, int(sizeof membre.octets)).size() == texte.size() && membre.trimmed() == texte;
    };
    for (int premier = 1; premier <= n; premier += ParBloc) {
        const qint64 lus = fichier.read(bloc.data(), bloc.size());
        if (lus <= 0) break;
        for (int k = 0; k < ParBloc && premier + k <= n; ++k) {
            if (qint64(k) * TeteReproducteur::Longueur >= lus) break;
            TeteReproducteur t{};
            std::memcpy(&t, bloc.constData() + qsizetype(k) * TeteReproducteur::Longueur,
                        std::min<qint64>(sizeof t, lus - qint64(k) * TeteReproducteur::Longueur));
            if (t.NumIdentification.supprime()) continue;
            if (egal(t.NumIdentification, identification) || egal(t.NumeroNational, numeroNational)) return true;
        }
        if (lus < bloc.size()) break;
    }
    return false;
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
