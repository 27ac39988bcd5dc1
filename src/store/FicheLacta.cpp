/*
 * Builds a new lactation record opened on a date, with its planned weaning date derived.
 */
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
    // Start plus retourChaleurs − 2 days: the 1st with 28 gives the 27th; an unreadable start
    // leaves it blank.
    f.DateSevragePrevue = debut ? Conversions::TexteDate(debut->addDays(retourChaleurs - 2)) : QString();
    f.ReserveDate2 = QString();
    f.ReserveDate3 = QString();
    return f;
}
