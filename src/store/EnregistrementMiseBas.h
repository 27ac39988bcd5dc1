#pragma once
// The sow's side of a farrowing, recorded by the litter birth sheet in the same save as the litter:
// the farrowing event (type 9) linked to the litter, her reproduction and gestation-plan reminders
// cancelled, her state, lactation and category, the planned weaning reminder, and her card in the
// list of breeding females when she has none. Every write goes into the save's `Ecritures`, so
// that a farrowing is written whole or not at all.
#include <QString>

class Ecritures;

namespace EnregistrementMiseBas {

// The farrowing as the reproduction register (the chosen female's row) and the event entry give it.
struct Evenement {
    // The female: her animal number, identification, group number, name, lot, category and breed.
    int numFicheAnimal = 0;
    QString identification, nom, lot, categorie, race;
    int bande = 0;
    // The event: its type (9 for "Mise bas"), label, parity, dates, boar, attendant, observation.
    int type = 9;
    QString libelle = QStringLiteral("Mise bas");
    int rang = 0;
    QString dateEvenement, dateVoir = QStringLiteral("__/__/____"), dateTerme = QStringLiteral("__/__/____");
    QString male, complementMale, raceMale, intervenant, observation;
    // Saved with "Enregistrer avec Intervention sanitaire": the intervention window follows.
    bool avecIntervention = false;
};

// Puts the farrowing event of litter `portee` and the sow's side in `e`. The number of the
// farrowing event, 0 when its append is refused (the refusal is then `e`'s result).
int prepare(Ecritures& e, const Evenement& ev, int portee);

// The sow's card: the number of her live card in the list of breeding females (its trimmed
// national number is her identification cut to 15 characters, or its trimmed identification is
// hers), 0 when she has none.
int carteTruie(const QString& identification);
}  // namespace EnregistrementMiseBas
