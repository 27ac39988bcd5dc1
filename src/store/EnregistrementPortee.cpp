#include "store/EnregistrementPortee.h"

#include <cstdlib>

#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheCourAnimal.h"
#include "store/ReglesAnimaux.h"

namespace EnregistrementPortee {

std::optional<Genre> genreDe(const QString& evenement) {
    const QString nom = evenement.trimmed();
    if (nom == QStringLiteral("Mort")) return Genre::Mort;
    if (nom == QStringLiteral("Adoption")) return Genre::Adoption;
    if (nom == QStringLiteral("Retrait")) return Genre::Retrait;
    if (nom == QStringLiteral("Sevrage")) return Genre::Sevrage;
    return std::nullopt;
}

bool mortPrecoce(const QString& naissance, const QString& mort) {
    const auto n = LitDateStockee(naissance);
    const auto m = LitDateStockee(mort);
    return n && m && std::abs(n->daysTo(*m)) < 3;
}

void appliqueRegles(Effectifs& e, Genre g, int males, int femelles, bool precoce, int sens) {
    // Counts far out of range stay out of range (dansLimites refuses them), never overflowing.
    const qint64 m = qint64(males) * sens, f = qint64(femelles) * sens, t = m + f;
    using E = Effectifs;
    auto ajoute = [](int& x, qint64 d) { x = Conversions::Sature<int>(qint64(x) + d); };
    switch (g) {
        case Genre::Mort:
            ajoute(e[E::Vivants], -t);
            ajoute(e[E::Males], -m);
            ajoute(e[E::Femelles], -f);
            ajoute(e[E::Morts], t);
            if (precoce) ajoute(e[E::MortsMoins48h], t);
            ajoute(e[E::ASevrer], -t);
            ajoute(e[E::ResteMales], -m);
            ajoute(e[E::ResteFemelles], -f);
            break;
        case Genre::Adoption:
            ajoute(e[E::Vivants], t);
            ajoute(e[E::Males], m);
            ajoute(e[E::Femelles], f);
            ajoute(e[E::ASevrer], t);
            ajoute(e[E::Adoptes], t);
            ajoute(e[E::ResteMales], m);
            ajoute(e[E::ResteFemelles], f);
            break;
        case Genre::Retrait:
            ajoute(e[E::Vivants], -t);
            ajoute(e[E::Males], -m);
            ajoute(e[E::Femelles], -f);
            ajoute(e[E::Retires], t);
            ajoute(e[E::ASevrer], -t);
            ajoute(e[E::ResteMales], -m);
            ajoute(e[E::ResteFemelles], -f);
            break;
        case Genre::Sevrage:
            ajoute(e[E::Sevres], t);
            ajoute(e[E::ASevrer], -t);
            break;
    }
}

bool dansLimites(const Effectifs& e) {
    for (int x : e.v)
        if (x < 0 || x > EffectifMaximum) return false;
    return true;
}

ResultatAjout enregistre(Sauvegarde& s) {
    const int n = s.numFicheAnimal;
    // Begun before anything is read: a save left waiting is completed first.
    Ecritures e;
    e.verifie(s.charges);
    FicheIdentite id{};
    const bool lu = n >= 1 && n <= FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) &&
                    Enregistrements::lit(Animaux::Identites.fichier, n, id);
    if (!lu || id.NumIdentification.supprime()) {
        // The litter the window loaded, deleted since: the commit, with nothing to write, says so.
        if (lu && !s.charges.animaux().empty())
            if (ResultatAjout r = e.execute(); r.etat == ResultatAjout::Supprime) return r;
        ResultatAjout r;
        r.etat = ResultatAjout::Erreur;
        r.fichier = Animaux::Identites.fichier;
        return r;
    }
    if (s.carte) s.carte(id);
    id.NumFiche = static_cast<int16_t>(n);

    if (!s.ajouts.empty()) e.ajoute(Portees::Fichier, s.ajouts);
    if (s.numReecrit > 0) {
        s.reecrit.NumFiche = static_cast<int16_t>(s.numReecrit);
        e.enregistrement(Portees::Fichier.fichier, s.numReecrit, s.reecrit);
    }
    if (s.numSupprime > 0) e.enregistrement(Portees::Fichier.fichier, s.numSupprime, Portees::supprimee());
    const FicheCourAnimal courant{QString::number(n), id.NumIdentification.trimmed(), s.bande, id.Nom.trimmed(), s.lot.trimmed()};
    e.remplace(FicheCourAnimal::Fichier, courant.ligne());
    e.enregistrement(Animaux::Identites.fichier, n, id);
    ResultatAjout r = e.execute();
    if (r.ok()) r.premier = r.dernier = n;
    return r;
}
}  // namespace EnregistrementPortee
