#pragma once
// The strip of animals to weigh of the growth register: under the label "  Animaux concernés" and
// beside "Elevage", the grid `Grid2` of growth rows with one data row, the animal, group or litter
// that the weighing sheet weighs. Filling it always overwrites row 1. It remembers where its row
// came from: column 0 holds a weighing's record number for a row of the register, an animal's
// record number for a row of the herd picker.
#include <QObject>

class Grille;
class QWidget;

class BandePesee : public QObject {
    Q_OBJECT

public:
    enum class Origine { Aucune, Registre, Troupeau };

    // Builds `Label3`, "Elevage" (`Command0(0)`) and `Grid2` on the register's surface.
    explicit BandePesee(QWidget* surface);

    Grille* grille() const { return grille_; }
    Origine origine() const { return origine_; }
    // No animal: the number in row 1, column 0 is 0.
    bool estVide() const;

    // Laid out afresh and empty.
    void prepare();
    // Row `ligne` of a growth grid copied into row 1, every column, hidden ones included. False,
    // the strip unchanged, when the weighing sheet is open on the strip's animal and does not close.
    bool copie(const Grille& source, int ligne, Origine origine);

    // "Elevage": the strip emptied, then the herd picker shown.
    void Elevage();
    // The right button on the strip: the weighing sheet for its animal (nothing when it is empty).
    void ouvrePesee();

private:
    // The weighing sheet shows the strip's animal: it closes before the strip changes, so that no
    // weighing is saved with one animal's identity and another's figures. False when it stays open.
    bool libere();

    Grille* grille_ = nullptr;
    Origine origine_ = Origine::Aucune;
};
