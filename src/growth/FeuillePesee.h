#pragma once
// The weighing sheet, one design with two sources: the animal, group or litter of the growth
// register's strip of animals to weigh ("Viande_Pesée"), or the litter shown in the litter record
// window ("Ident_Pesée"). It shows the reference growth curve, the aptitudes, the history of the
// animal's weighings and a chart of its growth against the curve; from the total weight typed it
// works out the individual weight, the gain and daily gain since birth, the deviations from the
// curve and two estimates; "Enregistrer" appends the weighing and a key in the history deletes one.
//
// The sheet keeps the identity it loaded: its save and its deletions always concern that animal,
// whatever its source shows meanwhile, and its reloads after them too. The litter record showing
// the sheet for another litter makes it load afresh, so that no weighing mixes two litters. A
// deletion is made from the weighing as the history loaded it: when another window deleted it
// since, nothing is written and the history is shown again. A save for an animal deleted since the
// sheet loaded, or before it (a weighing row of the register naming her), writes nothing, says so
// and closes the sheet.
//
// Its code: FeuillePesee.cpp the design, FeuillePeseeChargement.cpp the loading (source, lists,
// history, chart), FeuillePeseeCalculs.cpp the growth-type choice and the figures,
// FeuillePeseeEnregistrement.cpp the save and the deletion; FeuillePeseeInterne.h what they share.
#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/Charges.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "ui/Fenetre.h"

namespace DossierAnimal {
class PeseesDuTroupeau;
}
class CadreCalendrier;
class ChampDateMasque;
class GraphiqueCourbes;
class Grille;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class FeuillePesee : public Fenetre {
    Q_OBJECT

public:
    enum class Source {
        Bande,   // the strip of animals to weigh of the growth register
        Portee,  // the litter record window
    };

    // Messages of the sheet.
    static inline const QString SansAnimal = QStringLiteral("Veuillez choisir l'animal à peser");
    static inline const QString SansDate = QStringLiteral("Veuillez renseigner la date");
    static inline const QString SansPoids = QStringLiteral("Veuillez renseigner le poids total");
    static inline const QString ValeurIncorrecte = QStringLiteral("Valeur incorrecte");
    static inline const QString DatesNonConcordantes = QStringLiteral("Dates non concordantes");
    static inline const QString TitreEstimations = QStringLiteral("Estimations de croissance");
    static inline const QString Confirmation = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
    static inline const QString AvantNaissance = QStringLiteral("Date de pesée antérieure à la naissance");
    static inline const QString SansAnimaux = QStringLiteral("Aucun animal restant à la date de pesée");

    Source source() const { return source_; }

    // Controls by design name (loading the sheet when needed).
    QLabel* LabelTitre(int i);
    ChampDateMasque* MaskEdBoxDate(int i);
    QLineEdit* TextGris0(int i);
    QLineEdit* TextGris1(int i);
    QLineEdit* TextGris2(int i);
    QLineEdit* TextNb(int i);
    QComboBox* Combo1(int i);
    QTextEdit* RichTextBox(int i);
    QPushButton* Command1(int i);
    QPushButton* CommandPlus(int i);
    CadreCalendrier* FrameCalendrier();
    Grille* Grid1();
    GraphiqueCourbes* Graph1();

    // Window state.
    int NombreAnimaux() const { return nombreAnimaux_; }
    int AgeCourant() const { return ageCourant_; }
    QString DateAgeCourant() const { return dateAgeCourant_; }
    float PoidsNaissanceMoyen() const { return poidsNaissanceMoyen_; }
    int PoidsIndividuel() const { return poidsIndividuel_; }
    int GmqPesee() const { return gmqPesee_; }

    // The loader, run when the sheet loads and after each save or deletion: every box emptied, the
    // source read again, the lists, the history and the chart rebuilt.
    void ChargePesee();
    // "Enregistrer".
    void Enregistre();
    // Loaded by the litter record for the litter it shows: a sheet loaded for another litter loads
    // afresh, one loaded for this litter keeps what was typed. False when the sheet could not be
    // unloaded. Invokable by name from the litter record.
    Q_INVOKABLE bool chargePourPortee();
    // The history's deletion: confirmation, then the weighing of the selected row marked deleted.
    void SupprimePesee();

protected:
    FeuillePesee(const QString& nom, Source source);

    void construire() override;
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // One animal or group as its weighing record identifies it.
    struct Identite {
        QString identification;
        QString bande;  // the text the number is read from
        QString nom, categorie, lot;
    };
    // A weighing of the history, as the chart reads it.
    struct Ligne {
        int age = 0;
        double poids = 0, gmq = 0;
    };

    void lisBande(const DossierAnimal::PeseesDuTroupeau& pesees);
    void lisPortee(const DossierAnimal::PeseesDuTroupeau& pesees);
    // The animal of an identity kept with its number, once per loading of the sheet; `numero` is the
    // animal's number when the source gives it or the sheet found it before (0: the animal whose
    // weighing `pesee` is among the herd's `pesees`, the weighing a register row shows, none when it
    // is no animal's; without a weighing, found by its identification and rank, a deleted animal
    // through her state record).
    void retientAnimal(const Identite& id, int numero, const DossierAnimal::PeseesDuTroupeau& pesees, int pesee = 0);
    // The register's strip as the sheet read it when it loaded: the cells of its rows, and the animal
    // each row was found to be (0: none). The sheet's later reads, and its load again after a refused
    // save, keep these animals, whatever the strip shows by then; loaded again, each animal found is
    // named as her identity record now names her.
    struct BandeLue {
        std::vector<QStringList> lignes;
        std::vector<int> animaux;
        int origine = 0;
        // Cell c of row l (from 1).
        QString cellule(int l, int c) const;
    };
    BandeLue bandeLue_;
    // The age in days at the working date of row `ligne` of the strip, from the record its column 0
    // names (a weighing for a register row, an animal for a herd-picker row), else from its age text.
    static int ageLigneBande(const BandeLue& bande, int ligne);

    // The one animal weighed, as her identity record stands now, when the farm has her under the
    // identification and rank the sheet shows.
    std::optional<FicheIdentite> animalPese() const;
    // Her birth date, then the age and the number of animals on the weighing date.
    void litAnimalPese();
    // The age in days on the weighing date, from the birth date when the animal's record gives one:
    // shown when the animal was born by then, its daily gain worked out only then.
    void poseAge(int jours);
    bool avantNaissance() const;
    // The number of animals weighed on day `jour`: a group's or litter's head count that day, in
    // three digits as the litter record shows its counts, an individually identified animal alone
    // (`id`, the one animal weighed). Left as the source gave it when the animal is not on the
    // farm's records (no call then).
    void poseNombre(const FicheIdentite& id, const QDate& jour);

    void chargeCourbe();
    void chargeAptitudes();
    // The history: the first animal's own weighings (those no animal has when the sheet found none),
    // the latest first.
    void chargeHistorique(const DossierAnimal::PeseesDuTroupeau& pesees);
    void traceGraphique();

    // AfficheCroissanceType: the reference weight and gain of the chosen growth-type entry (empty
    // without an entry, or for an entry of age 0).
    void AfficheCroissanceType();
    // The entry nearest to an age (a tie goes to the older one) becomes the chosen one.
    void choisitEntree(int age);
    // Table index of the chosen entry; -1 without one.
    int entreeChoisie();

    // A number box left: its colours back, then what it works out.
    void CalculeCroissance(int i);
    void calculePesee();
    void estimePoids();
    void estimeDate();
    // A date box's text changed: nothing until it holds a complete date.
    void ControleDatePesee(int i);

    Source source_;

    // Window state.
    std::array<QString, 51> poidsTypes_{};
    std::array<int16_t, 51> gmqTypes_{};
    int nombreTypes_ = 0;
    int16_t nombreAnimaux_ = 0;
    int16_t ageCourant_ = 1;
    int ageJours_ = 0;                 // the age on DateAgeCourant, below 0 before the birth
    std::optional<QDate> naissance_;   // the animal's birth date on its record, when it gives one
    QString dateAgeCourant_;
    float poidsNaissanceMoyen_ = 0;
    int16_t poidsIndividuel_ = 0;
    int32_t gmqPesee_ = 0;

    // What the sheet loaded: the animals its save writes, the key of its history.
    std::vector<Identite> identites_;
    int porteeLue_ = 0;  // the litter record's litter when the sheet read it (0: none)
    // The litter record's texts as the sheet last read them for that litter: its reloads read them
    // there while the litter record shows another litter.
    QHash<QString, QString> porteeTextes_;
    bool sourceLue_ = false;  // read since the sheet loaded: its reloads keep the animals it found
    // The animals the sheet weighs as their identity records named them when it loaded. Each as the
    // sheet showed it, with its number (0: no animal of the farm bears it) and the weighing of the
    // register row it came from: its save writes what its identity record holds now.
    struct AnimalPese {
        int numero = 0;
        QString identification;
        int16_t bande = 0;
        int pesee = 0;
    };
    Charges charges_;
    std::vector<AnimalPese> animaux_;
    QString identHistorique_;
    int bandeHistorique_ = 0;
    std::vector<Ligne> historique_;
    std::vector<FichierCompteOps::Numerote<FicheViande>> pesees_;  // the history's weighings, as loaded
    bool chargement_ = false;
};
