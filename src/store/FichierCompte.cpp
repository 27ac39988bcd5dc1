#include "store/FichierCompte.h"

#include "store/Journal.h"

namespace {
// The counter's value, or nothing when it is damaged: missing, empty, negative or not a number
// while the record file holds records. A missing or unreadable counter beside an empty file is 0.
std::optional<int> compteur(const FichierCompte& f, qint64 taille) {
    const std::optional<int> n = Compteur::lit(f.compteur);
    if (n && *n >= 0) return n;
    if (taille <= 0) return 0;
    return std::nullopt;
}
}  // namespace

int FichierCompteOps::lisibles(const FichierCompte& f, qint64 taille, int longueur) {
    const qint64 tenus = taille <= 0 ? 0 : (taille + longueur - 1) / longueur;
    const qint64 plafond = std::min<qint64>(tenus, MaxEnregistrements);
    const std::optional<int> n = compteur(f, taille);
    return int(n ? std::min<qint64>(*n, plafond) : plafond);
}

int FichierCompteOps::lisibles(const FichierCompte& f, int longueur) {
    return lisibles(f, Fichiers::taille(f.fichier), longueur);
}

ResultatAjout FichierCompteOps::prepareAjout(const FichierCompte& f, int longueur, int nombre) {
    ResultatAjout r;
    // A save left waiting is completed before the counter is read: its records would otherwise take
    // the same numbers.
    if (QString attente = Journal::termine(); !attente.isEmpty()) {
        r.etat = Journal::depassee() ? ResultatAjout::Modifie : ResultatAjout::Erreur;
        r.fichier = attente;
        return r;
    }
    const qint64 taille = Fichiers::taille(f.fichier);
    const std::optional<int> n = compteur(f, taille);
    if (!n) {
        r.etat = ResultatAjout::Illisible;
        r.fichier = f.compteur;
        return r;
    }
    // In 64 bits: a counter near the top of int cannot overflow the sum.
    if (qint64(*n) + nombre > MaxEnregistrements) {
        r.etat = ResultatAjout::Complet;
        r.fichier = f.fichier;
        return r;
    }
    // A counter past the records its file holds is damaged too: the append would land past the end
    // and pad the file with empty records.
    const int l = std::max(1, longueur);
    if (*n > (std::max<qint64>(taille, 0) + l - 1) / l) {
        r.etat = ResultatAjout::Illisible;
        r.fichier = f.compteur;
        return r;
    }
    r.premier = *n + 1;
    r.dernier = *n + nombre;
    return r;
}

ResultatAjout FichierCompteOps::ecritAjout(const FichierCompte& f, ResultatAjout r, const std::vector<Fichiers::Bloc>& blocs) {
    if (blocs.empty()) return r;
    // The counter counts records that survive a power cut: a record file created here must have its
    // folder synced first, or the records stay uncounted (and the append failed).
    bool cree = false;
    if (!Fichiers::ecritBlocs(f.fichier, blocs, cree) || (cree && !Fichiers::synchroniseDossier(f.fichier))) {
        r.etat = ResultatAjout::Erreur;
        r.fichier = f.fichier;
        return r;
    }
    // Once the new counter is in place the records are counted: the append is made, even when the
    // counter's folder could not be synced (then told by confirmeDossier).
    if (!Compteur::ecrit(f.compteur, r.dernier)) {
        r.etat = ResultatAjout::Erreur;
        r.fichier = f.compteur;
    }
    return r;
}
