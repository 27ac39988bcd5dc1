#pragma once
// The saves of the reproduction events: an event recorded for a female (the reminders it makes
// obsolete cancelled, her state and lactation, her previous term closed, the event and its
// follow-up reminders), the farrowing's share of the birth sheet's save, the correction of a
// recorded event and its deletion with what it set in motion. Every save checks the event date,
// its files and the 32,767-record limits before any write, then writes through one `Ecritures`.
#include <QString>

#include "store/Charges.h"
#include "store/Ecritures.h"
#include "store/FicheRepro.h"

namespace EnregistrementRepro {

// The female as the register's female grid hands her over, or as her identity record holds her.
struct Femelle {
    int numero = 0;          // her animal number, that of her state record
    QString identification;  // as the grid shows it
    int bande = 0;
    QString nom;
    QString lot;  // her lot text
    QString categorie;

    // What the window showed of her, which her save compares with her identity record.
    AnimalMontre montre() const;
    // Her facts as identity record `numero` holds them, trimmed.
    static Femelle depuis(int numero, const FicheIdentite& identite);
};

// The event as the entry window holds it.
struct Evenement {
    int type = 0;  // 1 to 10
    QString libelle;
    QString date;   // "dd/mm/yyyy"
    QString voir;   // check date, "__/__/____" when none
    QString terme;  // expected farrowing, "__/__/____" when none
    QString male, complementMale, raceMale;
    QString intervenant;
    QString observation;  // as records keep it (CR LF between lines)
    int rang = 0;         // the parity
};

struct Resultat {
    enum Etat {
        Ok,
        DateAbsente,    // the event date is no real date: nothing written
        SansLactation,  // a weaning of a female not in lactation: nothing written
        Echec,          // a file could not be written or is full: see `ecriture`
    };
    Etat etat = Ok;
    ResultatAjout ecriture;
    int numero = 0;  // the event appended
    bool ok() const { return etat == Ok; }
};

// What a window that saves for female n keeps of her when it loads: what names her in her identity
// record, so that its save writes nothing once she is deleted, whether already when the window loads
// or since (nothing either when her record is missing). Nothing for no female (n below 1).
Charges femelleChargee(int numero);

// The date plus a number of days, "dd/mm/yyyy"; empty when the date is no real date.
QString datePlusJours(const QString& date, double jours);
// Whether a text is a real date "dd/mm/yyyy" (31/02 is not).
bool dateReelle(const QString& date);

// The event record of the female (its number and links 0, its reserves empty), as the entry window
// holds it; the birth sheet completes a farrowing's with its litter.
FicheRepro fiche(const Femelle& femelle, const Evenement& evenement);
// The event members of a record (type to remarks) set from the event; the rest left as it is.
void poseEvenement(FicheRepro& f, const Evenement& evenement);

// Records an event of any type but the farrowing (which the birth sheet records whole, see
// `miseBas`): the obsolete reminders cancelled, the state and lactation, the previous term closed,
// the event appended, its "Repro" follow-up and "PSG" gestation-plan reminders. `charges` is what the
// window loaded (`femelleChargee`). The female's facts written are read from her identity record by
// the save (Ecritures::animal): when she was deleted since, nothing is written (Echec, `ecriture`
// Supprime); when what `femelle` shows of her was changed since, nothing either (Echec, `ecriture`
// Modifie).
Resultat enregistre(const Femelle& femelle, const Evenement& evenement, const Charges& charges = {});

// The checks of a farrowing's share before the birth sheet's own: a real date.
Resultat::Etat controleMiseBas(const Evenement& evenement);
// Adds to the birth sheet's writes the farrowing's share: the female's reminders it makes obsolete
// cancelled, her state, identity category and a new lactation, the weaning reminder (its source the
// farrowing event `numeroMiseBas`, which the sheet appends), and her card in the breeding-female
// list when she has none. `femelle` holds her facts as the save read them (Femelle::depuis).
void miseBas(Ecritures& e, const Femelle& femelle, const Evenement& evenement, int numeroMiseBas);

// Rewrites recorded event n from the consultation window: `fiche` as the window leaves it (the
// identity and link members as read). The reminders it replaces are cancelled (the event's "Repro"
// ones; for a farrowing the female's "Sevrage" ones), then its follow-up reminders planned again.
// `charges` is what the window loaded: the record as it read it and its female (`femelleChargee`).
// When another save changed the record since, nothing is written (Echec, `ecriture` Modifie); when
// the female was deleted since, nothing either (Echec, `ecriture` Supprime).
Resultat corrige(int n, const Charges& charges, const FicheRepro& fiche);

// Deletes event n of animal `animal` with its "Repro" and "PSG" reminders; a farrowing, abortion or
// weaning that opened or closed the female's latest lactation undoes it in her state and lactation.
// Nothing is written when n holds no live event of that animal (the result is then Ok with `premier`
// 0); `premier` is n when the event was deleted.
ResultatAjout supprime(int n, int animal);
}  // namespace EnregistrementRepro
