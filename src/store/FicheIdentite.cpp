/*
 * Creates, deletes and reads animals across the parallel files by animal number. Creation and
 * deletion queue their writes in an Ecritures save that execute commits, and cree stamps the
 * number from the identity append on the other records. AnimauxLus either holds whole files in
 * memory or streams records to a callback.
 */
#include "store/FicheIdentite.h"

#include <algorithm>

#include "store/Flux.h"

Ancetre* Animaux::ancetre(FicheGenea& g, int k) {
    if (k == 0) return &g.Mere;
    if (k == 1) return &g.Pere;
    // Slots 2 to 13 map to Ancetres[0] to Ancetres[11]; slot 7 is Ancetres[5].
    if (k >= 2 && k <= 13) return &g.Ancetres[k - 2];
    return nullptr;
}

const Ancetre* Animaux::ancetre(const FicheGenea& g, int k) {
    return ancetre(const_cast<FicheGenea&>(g), k);
}

int Animaux::cree(Ecritures& e, FicheIdentite& identite, FicheEtat& etat, FicheGenea& genea, FicheSortie& sortie) {
    const int n = e.ajoute(Identites, identite);
    // A refused append queues none of the other three records, so nothing is written at a bad
    // number.
    if (n == 0) return 0;
    etat.NumFiche = genea.NumFiche = sortie.NumFiche = static_cast<int16_t>(n);
    e.enregistrement(Etats::Fichier, n, etat);
    e.enregistrement(Genea, n, genea);
    e.enregistrement(Sorties, n, sortie);
    return n;
}

ResultatAjout Animaux::cree(FicheIdentite& identite, FicheEtat& etat, FicheGenea& genea, FicheSortie& sortie) {
    Ecritures e;
    const int n = cree(e, identite, etat, genea, sortie);
    ResultatAjout r = e.execute();
    if (r.ok()) r.premier = r.dernier = n;
    return r;
}

namespace {
FicheIdentite identiteSupprimee() {
    FicheIdentite identite{};
    identite.NumIdentification.marqueSupprime();
    return identite;
}
FicheGenea geneaSupprimee() {
    FicheGenea genea{};
    genea.NumIdentification.marqueSupprime();
    return genea;
}
FicheSortie sortieSupprimee() {
    FicheSortie sortie{};
    sortie.NumIdentification.marqueSupprime();
    return sortie;
}
}  // namespace

std::optional<FicheIdentite> Animaux::vivant(int n) {
    if (n < 1 || n > FichierCompteOps::lisibles<FicheIdentite>(Identites)) return std::nullopt;
    FicheIdentite id{};
    if (!Enregistrements::lit(Identites.fichier, n, id)) return std::nullopt;
    // A blank identification counts as no animal, just as "@@@" does.
    if (id.NumIdentification.supprime() || id.NumIdentification.trimmed().isEmpty()) return std::nullopt;
    return id;
}

bool Animaux::ecritSupprime(int n) {
    Ecritures e;
    ecritSupprime(e, n);
    return e.execute().ok();
}

void Animaux::ecritSupprime(Ecritures& e, int n) {
    // Etat.fic is not touched, so lookups in the state file must skip these animals themselves.
    e.enregistrement(Genea, n, geneaSupprimee());
    e.enregistrement(Sorties, n, sortieSupprimee());
    e.enregistrement(Identites.fichier, n, identiteSupprimee());
}

AnimauxLus AnimauxLus::lit(bool avecGenea, bool avecSorties) {
    AnimauxLus r;
    r.identites_ = Fichiers::litTout(Animaux::Identites.fichier);
    // The count is taken with the size of the bytes just read, so it matches identites_.
    r.nombre_ = FichierCompteOps::lisibles(Animaux::Identites, r.identites_.size(), FicheIdentite::Longueur);
    // With no animal, the pedigree and exit files are not read at all.
    if (r.nombre_ == 0) return r;
    if (avecGenea) r.geneas_ = Fichiers::litTout(Animaux::Genea);
    if (avecSorties) r.sorties_ = Fichiers::litTout(Animaux::Sorties);
    return r;
}

bool AnimauxLus::existe(int n) const {
    // The slot test matters when the counter exceeds the file: n = 3 with 2576 bytes has its slot
    // starting at 2576, outside.
    return n >= 1 && n <= nombre_ && qint64(n - 1) * FicheIdentite::Longueur < identites_.size();
}

int AnimauxLus::parcourt(bool avecGenea, bool avecSorties, const Parcours& f) {
    const int nombre = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
    parcourtPlage(1, nombre, avecGenea, avecSorties, f);
    return nombre;
}

void AnimauxLus::parcourtPlage(int premier, int dernier, bool avecGenea, bool avecSorties, const Parcours& f) {
    // A start below 1 is raised to 1; an empty or inverted range reads nothing.
    premier = std::max(1, premier);
    if (dernier < premier) return;
    FluxEnregistrements identites(Animaux::Identites.fichier, FicheIdentite::Longueur, premier);
    FluxEnregistrements geneas(Animaux::Genea, FicheGenea::Longueur, premier);
    FluxEnregistrements sorties(Animaux::Sorties, FicheSortie::Longueur, premier);
    // The records are packed: read in place from the buffers.
    static const FicheGenea geneaVide{};
    static const FicheSortie sortieVide{};
    for (int n = premier; n <= dernier; ++n) {
        const char* i = identites.suivant();
        // A stream advances only when its file was asked for.
        const char* g = avecGenea ? geneas.suivant() : nullptr;
        const char* s = avecSorties ? sorties.suivant() : nullptr;
        f(n, reinterpret_cast<const FicheIdentite*>(i),
          avecGenea ? (g ? reinterpret_cast<const FicheGenea*>(g) : &geneaVide) : nullptr,
          avecSorties ? (s ? reinterpret_cast<const FicheSortie*>(s) : &sortieVide) : nullptr);
    }
}

bool AnimauxLus::litUn(int n, const Parcours& f) {
    FicheIdentite identite{};
    FicheGenea genea{};
    FicheSortie sortie{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, n, identite)) return false;
    // Only the identity read decides the result; the pedigree and exit reads are unchecked and
    // their records start value-initialized.
    Enregistrements::lit(Animaux::Genea, n, genea);
    Enregistrements::lit(Animaux::Sorties, n, sortie);
    f(n, &identite, &genea, &sortie);
    return true;
}
