#pragma once
#include <QString>

// The three-letter name of a weekday number, 1 = "Dim" ... 7 = "Sam"; empty for any other number.
inline QString JourSemaine(int jour) {
    static const char* const noms[] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
    return jour >= 1 && jour <= 7 ? QString::fromLatin1(noms[jour - 1]) : QString();
}

// The full name of a day given by its three-letter name, followed by one blank ("Lun" gives
// "Lundi "); empty for any other text.
inline QString NomJourComplet(const QString& abrege) {
    static const char* const noms[] = {"Dimanche ", "Lundi ", "Mardi ", "Mercredi ", "Jeudi ", "Vendredi ", "Samedi "};
    for (int j = 1; j <= 7; ++j)
        if (JourSemaine(j) == abrege) return QString::fromLatin1(noms[j - 1]);
    return {};
}
