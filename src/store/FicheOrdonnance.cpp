#include "store/FicheOrdonnance.h"

QString Ordonnances::TextePosologie(const QString& quantite, const QString& unite, const QString& unitePar,
                                    const QString& frequence, int modeDuree, const QString& nbJours) {
    return quantite.trimmed() + u' ' + unite.trimmed() + QStringLiteral(" /") + unitePar.trimmed() + u' ' + frequence.trimmed() +
           (modeDuree == 0 ? QStringLiteral(" fois/jr pdt ") : QStringLiteral(" fois/jr ts ")) + u' ' + nbJours.trimmed() +
           QStringLiteral(" jrs");
}

QString Ordonnances::TextePosologie(const FicheOrdonnance& l) {
    return TextePosologie(l.Quantite.trimmed(), l.Unite.trimmed(), l.UnitePar.trimmed(), l.Frequence.trimmed(), l.ModeDuree,
                          l.NbJours.trimmed());
}
