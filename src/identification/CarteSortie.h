#pragma once
// The exit cards are one design: the exit of a breeding animal, the exit of animals from a litter,
// and the edit cards of either. This class builds the design and carries every handler; each card
// gives its table (ModeleSortie).
//
// Each card keeps the animal (and event) number it loaded and saves there, whatever animal becomes
// current meanwhile: only its opener, showing it again for another animal (or event), makes it load
// afresh. A card whose animal or event cannot be found says "Fiche introuvable" and closes.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "identification/CarteAnimal.h"
#include "store/Charges.h"
#include "store/EnregistrementPortee.h"
#include "store/EnregistrementSortie.h"

class QPushButton;
class QTextEdit;

class CarteSortie : public CarteAnimal {
    Q_OBJECT

public:
    enum class Genre {
        Reproducteur,      // "Ident_Sorties": a breeding animal leaves (every animal left, for a group)
        Portee,            // "Ident_Sorties_Engr": some animals of a litter leave
        CorrectionPortee,  // "Ident_Sorties_Engr_Cons": a litter's exit event corrected
        Correction,        // "Ident_Sorties_Cons": a breeding animal's exit corrected
    };

    // The table of one card.
    struct ModeleSortie {
        Genre genre = Genre::Reproducteur;
        QString legende{};
        QString etiquetteBande{};        // beside TextGris(1)
        int largeurBande = 450;          // of TextGris(1)
        bool dateEntree = true;          // " Date Entrée" and TextGris(4)
        bool prixKgEtiquettes = true;    // the labels " Px/Kg vif" and " Px/Kg car"
        int cadre2Gauche = 960;          // Frame2
        int calendrierGauche = 2310, calendrierHaut = 1470;
        bool deplaceAuChargement = true;  // to left 1500, top 3500
        QStringList listesPlus{};         // the list window each "+" opens (empty: none)
        QStringList ordreTab{};  // empty: the order of the exit cards (ordreSortie)
    };

    static inline const QString Introuvable = QStringLiteral("Fiche introuvable");
    static inline const QString TypeVide = QStringLiteral("Type - Veuillez choisir le Type");
    static inline const QString DateVide = EnregistrementPortee::DateVide;
    static inline const QString NombreVide = QStringLiteral("Nb animaux - Veuillez renseigner le nombre d'animaux");
    static inline const QString TropDeSorties = QStringLiteral("Le nombre de Sorties est supérieur aux animaux restant");
    static inline const QString TitreSorties = QStringLiteral("Sorties");

    Genre genre() const { return m_.genre; }
    // The animal (or litter) it shows (0 while not loaded).
    int numeroFiche() const { return estChargee() ? numFiche_ : 0; }

    // Shown by its opener ("Sortie" of the edit card or of the litter record) for the current
    // animal (and, for the correction of a litter's exit, the current event): a card loaded for
    // another one loads afresh; one loaded for these comes to the front with what was typed.
    // Invokable by name from the litter record's module.
    Q_INVOKABLE void ouvre();

    QLineEdit* TextGris(int i);
    QTextEdit* RichTextBox();
    QPushButton* Command1();

    // The litter's "Sortis", remaining males and remaining females before this exit.
    int16_t SortisAvant = 0, ResteMalesAvant = 0, ResteFemellesAvant = 0;

protected:
    CarteSortie(const QString& nom, const ModeleSortie& modele);

    void construire() override;
    void Form_Load() override;

private:
    bool dePortee() const { return m_.genre == Genre::Portee || m_.genre == Genre::CorrectionPortee; }
    // The event of the working state that this card shows (the correction of a litter's exit).
    int evenementCourant() const;
    void construitIdentite(QWidget* s);
    void construitCadre2(QWidget* s);
    void lieRegles();

    // ChargeFicheSortie: the lists, then what the card shows of its animal (and event).
    void ChargeFicheSortie();
    bool chargeIdentite();
    bool chargeSortie();
    bool chargeEvenement();
    void fermeIntrouvable();

    void AfficheLieuLot(int index);
    void TotalSortiesPortee(int index);
    // The count check of the male and female boxes: false when it refused.
    bool ControleNombreSorties(int index);
    void CalculeUnitaires(int index);

    void Command1_Click();
    bool controleSaisie();
    EnregistrementSortie::Sortie sortie();
    void apresEnregistrement();

    const ModeleSortie& m_;
    int numFiche_ = 0;      // the animal it loaded, where its save writes
    int numEvenement_ = 0;  // the litter event it loaded (edit card of a litter exit)
    // What the card loaded: the animal, which its save must find still there, and the records the
    // edit cards rewrite (the exit record, the litter's event), which it must find unchanged.
    Charges charges_;
};
