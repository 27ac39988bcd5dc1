/*
 * Finds an animal by identification number by scanning the state file in memory against the
 * identity register.
 */
#include "store/FicheEtat.h"

#include "store/FicheIdentite.h"

int Etats::trouveParIdentification(const QString& numIdentification) {
    const QString cle = RogneCle(numIdentification);
    const AnimauxLus animaux = AnimauxLus::lit(false, false);
    const QByteArray etats = Fichiers::litTout(Fichier);
    for (int n = 1; n <= animaux.nombre(); ++n) {
        // Later slots lie further out, so the first one past the file ends the scan.
        if (qint64(n - 1) * FicheEtat::Longueur >= etats.size()) break;
        if (animaux.existe(n) && animaux.identite(n).NumIdentification.supprime()) continue;
        if (Enregistrements::depuis<FicheEtat>(etats, n).NumIdentification.trimmed() == cle) return n;
    }
    return 0;
}
