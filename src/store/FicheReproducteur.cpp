#include "store/FicheReproducteur.h"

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
    const QByteArray contenu = Fichiers::litTout(f.fichier);
    r.reserve(std::min(n, Enregistrements::nombre<TeteReproducteur>(contenu.size())));
    for (int i = 1; i <= n; ++i) {
        const TeteReproducteur t = Enregistrements::depuis<TeteReproducteur>(contenu, i);
        if (t.NumIdentification.supprime()) continue;
        r.push_back({i, t.NumIdentification.trimmed(), t.Race.trimmed()});
    }
    return r;
}

bool Reproducteurs::aFiche(const FichierCompte& liste, const QString& numIdentification) {
    const QString cle = numIdentification.trimmed();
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
