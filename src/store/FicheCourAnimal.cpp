/*
 * Writes the hand-over record as one line of five values and reads it back in field order.
 */
#include "store/FicheCourAnimal.h"

#include "store/FichierLigne.h"
#include "store/Fichiers.h"

QByteArray FicheCourAnimal::ligne() const {
    using V = FichierLigne::Valeur;
    // An empty text becomes an empty value rather than a pair of quotes.
    auto valeur = [](const QString& t) { return t.isEmpty() ? V::V() : V::T(t); };
    return FichierLigne::ligne({valeur(NumFiche), valeur(NumIdentification), valeur(Bande), valeur(Nom), valeur(Complement)});
}

bool FicheCourAnimal::ecrit() const {
    return Fichiers::remplace(Fichier, ligne());
}

std::optional<FicheCourAnimal> FicheCourAnimal::lit() {
    const auto v = FichierLigne::lit(Fichier, 5);
    if (!v) return std::nullopt;
    return FicheCourAnimal{v->at(0), v->at(1), v->at(2), v->at(3), v->at(4)};
}
