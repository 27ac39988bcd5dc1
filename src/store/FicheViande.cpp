#include "store/FicheViande.h"

std::vector<FichierCompteOps::Numerote<FicheViande>> Viandes::historique(const QString& numIdentification, int bande) {
    const QString cle = numIdentification.trimmed();
    std::vector<FichierCompteOps::Numerote<FicheViande>> r;
    const auto vivants = FichierCompteOps::litVivants(Pesees, &FicheViande::NumIdentification);
    for (auto it = vivants.rbegin(); it != vivants.rend(); ++it)
        if (it->fiche.Bande == bande && it->fiche.NumIdentification.trimmed() == cle) r.push_back(*it);
    return r;
}

bool Viandes::estPesee(const FicheViande& f) {
    // A member never written holds zero bytes: blank like a member of blanks.
    QString poids = f.Poids.texte();
    poids.replace(QChar(u'\0'), QChar(u' '));
    return !poids.trimmed().isEmpty() && f.Poids.texte() != f.PoidsNaissance.texte();
}

ResultatAjout Viandes::ajoute(std::vector<FicheViande>& fiches) {
    return FichierCompteOps::ajoute(Pesees, fiches);
}

bool Viandes::ecritSupprime(int k) {
    FicheViande f{};
    f.NumIdentification.marqueSupprime();
    return Enregistrements::ecrit(Pesees.fichier, k, f);
}
