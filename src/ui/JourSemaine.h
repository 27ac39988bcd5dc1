#pragma once
#include <QString>

// The three-letter name of a weekday number, 1 = "Dim" ... 7 = "Sam"; empty for any other number.
inline QString JourSemaine(int jour) {
    static const char* const noms[] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
    return jour >= 1 && jour <= 7 ? QString::fromLatin1(noms[jour - 1]) : QString();
}
