#pragma once
// One row of the herd grid, written from the members of an animal that the grid shows. The
// register's listings use it through the herd reader, and so do the cards that write the row of the
// animal they create or correct. Every cell of the row is written: a cell whose rule gives nothing
// is emptied.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <cstdint>
#include <utility>

#include "store/FicheIdentite.h"

class ModeleGrille;

// The members of an animal that the herd grid shows or searches, as stored without the blanks and
// zero bytes at either end, and the animals it stands for on the farm ("Nb": the remaining head
// count of every listing, EffectifRestant).
struct ChampsAnimal {
    enum Champ {
        NumIdentification, Nom, Sexe, Race, Categorie,
        MereNumero, MereNom, MereRace, PereNumero, PereNom, PereRace,
        Lot, Localisation, SiteBatiment,
        TypeEntree, DateEntree, Origine, OrigineAchat, ObservationEntree,
        DateNaissance, DateNotification, InterventionNaissance, ObservationNaissance,
        TypeSortie, DateSortie, DestinationSortie, NotificationSortie, PasseportSortie, ObservationSortie,
        Photo,
        Nombre
    };
    QByteArrayView champs[Nombre];
    int16_t numero = 0, bande = 0, destination = 0, destinationBis = 0;
    int effectif = 0;  // the animals on the farm, 0 for one gone
    bool notifie = false;  // the birth notification flag

    // From the records as stored (the views point into them).
    static ChampsAnimal depuis(const FicheIdentite& identite, const FicheGenea& genea, const FicheSortie& sortie);
};

struct OptionsLigneTroupeau {
    // The unfiltered "Ensemble du Troupeau" listing and the sorts: column 2 always holds the rank as
    // "000" and column 3 the name.
    bool ensemble = false;
    // The rows of a search: column 14 holds "Repro" or "Engraissement" after the second destination.
    bool destinationBis = false;
    // The filtered reload's "Bande": 0, nothing for no group and "000" otherwise; else the group
    // number on at least that many digits.
    int chiffresBande = 0;
};

// The ages of one fill by birth date: the age rule runs once per distinct date.
class AgesTroupeau {
public:
    // Ages on the day of the reading that makes it (rows may be written later, when painted).
    AgesTroupeau();
    QByteArrayView age(QByteArrayView naissance);

private:
    QString jour_;
    // Dates of up to 15 bytes (every stored date) are looked up by their bytes packed in two
    // words, without a copy; longer texts by themselves.
    QHash<std::pair<quint64, quint64>, QByteArray> courtes_;
    QHash<QByteArray, QByteArray> ages_;
};

void LigneTroupeau(ModeleGrille& modele, int ligne, const ChampsAnimal& animal, const OptionsLigneTroupeau& options,
                   AgesTroupeau& ages);
