/*
 * Formats the dosage text of a prescription line and appends a pending line through a single
 * Ecritures batch.
 */
#include "store/FicheOrdonnance.h"

#include "store/Ecritures.h"

QString Ordonnances::TextePosologie(const QString& quantite, const QString& unite, const QString& unitePar,
                                    const QString& frequence, int modeDuree, const QString& nbJours) {
    // With "2", "ml", "10kg", "1", mode 0 and "5" this gives "2 ml /10kg 1 fois/jr pdt  5 jrs",
    // with two blanks before the days.
    return quantite.trimmed() + u' ' + unite.trimmed() + QStringLiteral(" /") + unitePar.trimmed() + u' ' + frequence.trimmed() +
           (modeDuree == 0 ? QStringLiteral(" fois/jr pdt ") : QStringLiteral(" fois/jr ts ")) + u' ' + nbJours.trimmed() +
           QStringLiteral(" jrs");
}

QString Ordonnances::TextePosologie(const FicheOrdonnance& l) {
    return TextePosologie(l.Quantite.trimmed(), l.Unite.trimmed(), l.UnitePar.trimmed(), l.Frequence.trimmed(), l.ModeDuree,
                          l.NbJours.trimmed());
}

ResultatAjout Ordonnances::ajouteProvisoire(const FicheOrdonnance& ligne, int& numero, const Charges& animaux) {
    Ecritures e;
    e.verifie(animaux);
    FicheOrdonnance f = ligne;
    numero = e.ajoute(Provisoires, f);
    // Zeroes the two leading bytes of the appended record, its NumFiche; for numero 3 they sit at
    // offset 2 × 746 = 1492.
    if (numero > 0) e.octets(Provisoires.fichier, qint64(numero - 1) * FicheOrdonnance::Longueur, QByteArray(2, '\0'));
    const ResultatAjout r = e.execute();
    // A failed batch reports number 0.
    if (!r.ok()) numero = 0;
    return r;
}
