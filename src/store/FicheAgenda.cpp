/*
 * Builds a day's note path from the day as numbers or as "dd/mm/yyyy" text.
 */
#include "store/FicheAgenda.h"

QString Agendas::fichierNote(int annee, int mois, int jour) {
    return QStringLiteral("\\Agendas\\%1%2%3.rtf")
        .arg(annee, 4, 10, QChar(u'0'))
        .arg(mois, 2, 10, QChar(u'0'))
        .arg(jour, 2, 10, QChar(u'0'));
}

QString Agendas::fichierNote(const QString& jour) {
    // Slices year (6 to 9), month (3 to 4) and day (0 to 1) without checking the text.
    return QStringLiteral("\\Agendas\\") + jour.mid(6, 4) + jour.mid(3, 2) + jour.left(2) + QStringLiteral(".rtf");
}
