#include "store/FicheLacta.h"

#include "store/ReglesAnimaux.h"
#include "store/Conversions.h"

FicheLacta Lactations::ouverte(const QString& numIdentification, int rang, const QString& dateDebut, int retourChaleurs) {
    FicheLacta f{};
    f.NumFiche = 0;
    f.NumIdentification = numIdentification;
    f.RangPortee = Conversions::Sature<int16_t>(rang);
    f.Reserve1 = 0;
    f.ReserveDate1 = QString();
    f.DateDebut = dateDebut;
    f.DateSevrage = QString();
    const auto debut = LitDateStockee(dateDebut);
    f.DateSevragePrevue = debut ? Conversions::TexteDate(debut->addDays(retourChaleurs - 2)) : QString();
    f.ReserveDate2 = QString();
    f.ReserveDate3 = QString();
    return f;
}

int Lactations::courante(const QByteArray& contenu, const QString& numIdentification) {
    const QString cle = RogneCle(numIdentification);
    if (cle.isEmpty()) return 0;
    const int n = FichierCompteOps::lisibles(Fichier, contenu.size(), FicheLacta::Longueur);
    for (int k = n; k >= 1; --k) {
        const FicheLacta f = Enregistrements::depuis<FicheLacta>(contenu, k);
        if (!f.NumIdentification.supprime() && f.NumIdentification.trimmed() == cle) return k;
    }
    return 0;
}

int Lactations::courante(const QString& numIdentification) {
    return courante(Fichiers::litTout(Fichier.fichier), numIdentification);
}
