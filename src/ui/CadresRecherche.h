#pragma once
// The search frames of a herd grid, `FrameRecherche(1)` to `FrameRecherche(10)`, and their
// searches. "Recherche" on a column shows the frame of the column's search kind (its column table
// says which), with its caption and its choice list or grid of lots; the frame remembers that
// column, and its "Chercher" runs that column's test on the current list of the herd grid. Every
// "X" hides all the frames. The date frame carries the calendar frame of its two date boxes.
#include <QObject>
#include <QVector>
#include <array>

class CadreCalendrier;
class ChampDateMasque;
class Grille;
class GrilleTroupeau;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
struct CritereRecherche;

class CadresRecherche : public QObject {
    Q_OBJECT

public:
    // Builds the hidden frames on the window's surface.
    CadresRecherche(QWidget* surface, GrilleTroupeau& troupeau);

    // "Recherche" on a column: shows its frame (an open frame of another column stays open).
    void OuvreRecherche(int colonne);
    // Any "X": hides every frame.
    void FermeRecherches();
    // "Chercher" of frame k: the entry check of the frame, then the test of the column the frame
    // was opened for.
    void Chercher(int k);

    QGroupBox* FrameRecherche(int k) const { return k >= 1 && k <= 10 ? cadres_[size_t(k)] : nullptr; }
    // The column frame k was last opened for (-1 before).
    int colonneDuCadre(int k) const { return k >= 1 && k <= 10 ? colonnes_[size_t(k)] : -1; }
    CadreCalendrier* calendrier() const { return calendrier_; }

private:
    void construit(QWidget* surface);
    QGroupBox* cadre(QWidget* surface, int k, const QString& legende, int gauche, int haut, int largeur, int hauteur,
                     int gaucheChercher, int hautChercher, int indexFermer);
    void remplitListe(int colonne);
    void remplitLots();
    bool critere(int k, CritereRecherche& c);

    GrilleTroupeau& troupeau_;
    std::array<QGroupBox*, 11> cadres_{};
    std::array<int, 11> colonnes_;
    QLineEdit* pays_ = nullptr;       // Text(1)
    QLineEdit* numero_ = nullptr;     // TextNb(1)
    QLineEdit* bande_ = nullptr;      // TextNb(2)
    QLineEdit* nom_ = nullptr;        // Text(3)
    QVector<QRadioButton*> sexes_;    // Option4
    QListWidget* liste_ = nullptr;    // ListeRecherches
    std::array<QRadioButton*, 2> destinations_{};     // Option6
    std::array<QRadioButton*, 2> destinationsBis_{};  // Option7
    std::array<ChampDateMasque*, 2> dates_{};         // MaskEdBoxDate
    std::array<QRadioButton*, 3> unites_{};           // Option9
    QLineEdit* ageDe_ = nullptr;      // TextNb(9)
    QLineEdit* ageA_ = nullptr;       // TextNb(10)
    Grille* lots_ = nullptr;          // Grid10
    CadreCalendrier* calendrier_ = nullptr;
};
