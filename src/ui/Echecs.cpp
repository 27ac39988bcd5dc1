#include "ui/Echecs.h"

#include "platform/Messages.h"

bool SignaleAjout(const ResultatAjout& resultat, const QString& debut, const QString& titre) {
    if (resultat.ok()) return true;
    const QString texte = resultat.etat == ResultatAjout::Complet ? QStringLiteral("Fichier complet : enregistrement impossible")
                                                                   : debut + resultat.fichier;
    Messages::boite(texte, Messages::BoutonOK | Messages::IconeCritique, titre);
    return false;
}
