#include "store/FicheIdentite.h"

#include "store/Flux.h"

Ancetre* Animaux::ancetre(FicheGenea& g, int k) {
    if (k == 0) return &g.Mere;
    if (k == 1) return &g.Pere;
    if (k >= 2 && k <= 13) return &g.Ancetres[k - 2];
    return nullptr;
}

const Ancetre* Animaux::ancetre(const FicheGenea& g, int k) {
    return ancetre(const_cast<FicheGenea&>(g), k);
}

ResultatAjout Animaux::cree(FicheIdentite& identite, FicheEtat& etat, FicheGenea& genea, FicheSortie& sortie) {
    ResultatAjout r = FichierCompteOps::ajoute(Identites, identite);
    if (!r.ok()) return r;
    const int n = r.premier;
    etat.NumFiche = genea.NumFiche = sortie.NumFiche = static_cast<int16_t>(n);
    auto echec = [&r](const QString& fichier) {
        r.etat = ResultatAjout::Erreur;
        r.fichier = fichier;
        return r;
    };
    if (!Enregistrements::ecrit(Etats::Fichier, n, etat)) return echec(Etats::Fichier);
    if (!Enregistrements::ecrit(Genea, n, genea)) return echec(Genea);
    if (!Enregistrements::ecrit(Sorties, n, sortie)) return echec(Sorties);
    return r;
}

bool Animaux::ecritSupprime(int n) {
    FicheIdentite identite{};
    identite.NumIdentification.marqueSupprime();
    FicheGenea genea{};
    genea.NumIdentification.marqueSupprime();
    FicheSortie sortie{};
    sortie.NumIdentification.marqueSupprime();
    // Each file is tried even when an earlier one failed, so that as much as possible is marked.
    bool ok = Enregistrements::ecrit(Identites.fichier, n, identite);
    ok = Enregistrements::ecrit(Genea, n, genea) && ok;
    ok = Enregistrements::ecrit(Sorties, n, sortie) && ok;
    return ok;
}

AnimauxLus AnimauxLus::lit(bool avecGenea, bool avecSorties) {
    AnimauxLus r;
    r.nombre_ = std::max(0, Compteur::litOuZero(Animaux::Identites.compteur));
    if (r.nombre_ == 0) return r;
    r.identites_ = Fichiers::litTout(Animaux::Identites.fichier);
    if (avecGenea) r.geneas_ = Fichiers::litTout(Animaux::Genea);
    if (avecSorties) r.sorties_ = Fichiers::litTout(Animaux::Sorties);
    return r;
}

bool AnimauxLus::existe(int n) const {
    return n >= 1 && n <= nombre_ && qint64(n - 1) * FicheIdentite::Longueur < identites_.size();
}

int AnimauxLus::parcourt(bool avecGenea, bool avecSorties, const Parcours& f) {
    const int nombre = std::max(0, Compteur::litOuZero(Animaux::Identites.compteur));
    if (nombre == 0) return 0;
    FluxEnregistrements identites(Animaux::Identites.fichier, FicheIdentite::Longueur);
    FluxEnregistrements geneas(Animaux::Genea, FicheGenea::Longueur);
    FluxEnregistrements sorties(Animaux::Sorties, FicheSortie::Longueur);
    // The records are packed: read in place from the buffers.
    static const FicheGenea geneaVide{};
    static const FicheSortie sortieVide{};
    for (int n = 1; n <= nombre; ++n) {
        const char* i = identites.suivant();
        const char* g = avecGenea ? geneas.suivant() : nullptr;
        const char* s = avecSorties ? sorties.suivant() : nullptr;
        f(n, reinterpret_cast<const FicheIdentite*>(i),
          avecGenea ? (g ? reinterpret_cast<const FicheGenea*>(g) : &geneaVide) : nullptr,
          avecSorties ? (s ? reinterpret_cast<const FicheSortie*>(s) : &sortieVide) : nullptr);
    }
    return nombre;
}

bool AnimauxLus::litUn(int n, const Parcours& f) {
    FicheIdentite identite{};
    FicheGenea genea{};
    FicheSortie sortie{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, n, identite)) return false;
    Enregistrements::lit(Animaux::Genea, n, genea);
    Enregistrements::lit(Animaux::Sorties, n, sortie);
    f(n, &identite, &genea, &sortie);
    return true;
}
