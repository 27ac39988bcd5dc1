#pragma once
// Records of the lot module written by hand, member by member, at the offsets of their tables: lots
// and movements, animals with their lot block, sites and buildings.
#include <QByteArray>
#include <QString>

#include "support/Octets.h"

// Records are written with the members they need; the others stay blank.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A lot or movement record (398 bytes).
struct Lot {
    int numFiche = 0;
    int lien = 0;
    int numLot = 0;
    QString nom, localisation, site, du, au, observation;
};
inline QByteArray ficheLot(const Lot& l) {
    return Octets(398)
        .entier(0, l.numFiche)
        .entier(2, l.lien)
        .entier(4, l.numLot)
        .texte(6, l.nom, 40)
        .texte(46, l.localisation, 40)
        .texte(86, l.site, 40)
        .texte(126, l.du, 10)
        .texte(136, l.au, 10)
        .texte(146, l.observation, 200)
        .entier(346, 0);
}

// An animal record (1288 bytes) with the members the lot module reads; the others zero.
struct Animal {
    int numero = 0;
    QString ident;
    int bande = 0;
    QString codeSortie = QStringLiteral(" ");
    QString nb, categorie, lot, localisation, site, du, au, observation;
    QString effectifs;  // a group's or litter's twelve head counts; none when empty
};
inline QByteArray ficheAnimal(const Animal& a) {
    return Octets(1288, '\0')
        .entier(0, a.numero)
        .texte(4, a.ident, 20)
        .entier(24, a.bande)
        .texte(150, a.codeSortie, 1)
        .texte(622, a.nb, 10)
        .texte(872, a.categorie, 40)
        .texte(914, a.lot, 40)
        .texte(954, a.localisation, 40)
        .texte(994, a.site, 40)
        .texte(1034, a.du, 10)
        .texte(1044, a.au, 10)
        .texte(1054, a.observation, 80)
        .texte(1198, a.effectifs, a.effectifs.isEmpty() ? 0 : 40);
}

// A site and building of the address book (568 bytes).
inline QByteArray ficheBatiment(int n, const QString& site, const QString& batiment) {
    return Octets(568).entier(0, n).texte(2, site, 40).texte(52, batiment, 40);
}
