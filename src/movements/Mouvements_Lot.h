#pragma once
// The two lists of the animals of a lot, `Mouvements_Lot` (the first list, above) and
// `Mouvements_Lot0` (the second, below): one window class given each instance's table. A list shows
// the animals present in the lot of the register's selected row when it opens, in the columns of
// the lot settings; a double-click offers the animal's entry card, the sorts and the search of the
// whole herd on the clicked column. Each keeps its open flag in the working state while it is loaded.
#include <QColor>
#include <array>

#include "store/Charges.h"
#include "store/Module1.h"
#include "movements/ListeAnimaux.h"

class ChampDateMasque;
class QGroupBox;
class QLineEdit;
class QPushButton;

class ListeLot : public ListeAnimaux {
    Q_OBJECT

public:
    // What the two lists differ in.
    struct Instance {
        QString nom;
        int16_t EtatTravail::*drapeau;  // its own open flag
        QString autre;                   // the other list, target of a change of lot
        int16_t EtatTravail::*drapeauAutre;
        int gauche = 0, haut = 0;       // twips
        bool bandeTroisChiffres = false;  // the load writes "Bande" on three digits
        QColor fondEntete, texteEntete;
        QString messageBande;               // a refused rank in the search
        std::array<int, 8> largeursLots;    // the grid of lots of the lot search
    };

    // The lot the list was opened on (its number; 0 for the animals in no lot).
    int lot() const { return *lot_; }
    // The right button: with the other list open, the change of lot of the selected row's animal to
    // the lot selected in the register (`OuvreChangementLot`).
    void SelectionTroupeau() override;
    // "Enregistrer" of the change of lot.
    void EnregistreChangementLot();

    QGroupBox* Frame1();
    QLineEdit* TextF1(int i);
    ChampDateMasque* MaskEdBoxDate(int i);

protected:
    // `lot`: where the list keeps its lot, which its reader reads.
    ListeLot(const Instance& instance, const ConfigFenetreTroupeau& config, int* lot);
    void construire() override;
    void Form_Load() override;
    void Form_Unload(bool& annule) override;
    // The clock keeps the lot's number and name at the head of the caption.
    QString legendeHorloge() const override { return legendeLot_ + QStringLiteral(" -  "); }

private:
    const Instance& instance_;
    int* lot_;
    QString legendeLot_;
    // The target lot of the change read as it stands into the frame, the animal's lot block and the
    // lot's record kept as loaded for the save.
    void chargeChangement();

    // What the change of lot keeps from the right button: the animal and the target lot, its texts
    // from its record.
    struct Changement {
        int animal = 0;
        int lot = 0;
        QString texteLot, localisation, siteBatiment;
    } changement_;
    Charges charges_;
};

class Mouvements_Lot : public ListeLot {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lot"); }
    Mouvements_Lot();
};

class Mouvements_Lot0 : public ListeLot {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mouvements_Lot0"); }
    Mouvements_Lot0();
};
