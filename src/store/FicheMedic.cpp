#include "store/FicheMedic.h"

#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"

void Medic::marqueActesAnimal(Ecritures& e, int n, const FicheIdentite& identite) {
    const QByteArray contenu = Fichiers::litTout(Actes.fichier);
    const int nombre = FichierCompteOps::lisibles(Actes, contenu.size(), FicheMedic::Longueur);
    const QString ident = identite.NumIdentification.trimmed();
    Texte<20> marque;
    marque.marqueSupprime();
    for (int i = 1; i <= nombre; ++i) {
        const FicheMedic acte = Enregistrements::depuis<FicheMedic>(contenu, i);
        if (acte.NumIdentification.supprime()) continue;
        const bool sien = acte.NumFicheAnimal == n ||
                          (acte.NumFicheAnimal == 0 && !ident.isEmpty() && acte.NumIdentification.trimmed() == ident &&
                           acte.Bande == identite.Bande);
        if (!sien) continue;
        e.octets(Actes.fichier, qint64(i - 1) * FicheMedic::Longueur + offsetof(FicheMedic, NumIdentification),
                 QByteArray(marque.octets, sizeof marque.octets));
    }
}
