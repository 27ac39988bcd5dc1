#pragma once
// The search frames of a register, `FrameRecherche(1)` to `FrameRecherche(10)`, and their searches.
// The frames come from one table, one row per kind of search (its number, caption, place, inputs,
// entry check and test); a register builds only the frames its grids' columns name. "Recherche" on
// a column shows the frame of the column's search kind, with its caption and its choice list or
// grid of lots; the frame remembers that grid and column, and its "Chercher" runs the kind's test
// on the current list of that grid. Every "X" hides all the frames. The date frame carries the
// calendar frame of its two date boxes. A window whose frames differ from the registers' (places,
// captions, messages, the lot grid's widths, the tab order) gives its own `VarianteCadres`.
#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <vector>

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
enum class GenreRecherche;

// Where a window's search frames differ from the registers'; the defaults are the registers'.
struct VarianteCadres {
    // A frame's place over the window (twips) and its "Chercher" inside it.
    struct Place {
        int k = 0;  // FrameRecherche(k)
        int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
        int gaucheChercher = 0, hautChercher = 0;
    };
    std::vector<Place> places;  // the frames not at the registers' places
    // The calendar frame the date frame makes for itself, when the window gives none (twips).
    int gaucheCalendrier = 5760, hautCalendrier = 5520;
    // The picture buttons beside the two dates open the calendar frame (else they do nothing).
    bool calendrierDates = true;
    // The sex frame: the captions of Option4(0) to Option4(7) and the left of its two columns of
    // four buttons (the registers' second column lies beyond the frame's width, out of sight).
    std::array<const char16_t*, 8> sexes{u"M", u"F", u"MF", u"FF", u"MF", u"FM", u"AM", u"AF"};
    std::array<int, 2> gaucheSexes{360, 2160};
    // Frame 7: its caption and the captions of Option7(0) and Option7(1).
    QString legendeDestinationBis = QStringLiteral("Destination");
    std::array<QString, 2> destinationsBis{QStringLiteral("Reproduction"), QStringLiteral("Engraissement")};
    // The message of a refused rank.
    QString messageBande = QStringLiteral("ANNEE - Nombre incorrect");
    // The widths of the eight columns of the grid of lots (twips).
    std::array<int, 8> largeursLots{0, 500, 2000, 0, 2600, 1000, 1000, 2000};
    // The most characters Text(3) takes; 0: no limit.
    int longueurNom = 0;
    // Tab (and Enter) runs through each frame's controls in the order of the herd lists: the boxes
    // of frames 1 and 2 then their "Chercher", the "X" of frame 3 before its box and "Chercher".
    bool ordreTabListes = false;
};

class CadresRecherche : public QObject {
    Q_OBJECT

public:
    // Builds, hidden on the window's surface, the frames that the columns of the grids name. The
    // date frame's boxes take indexes 0 and 1 of the window's calendar frame (one of its own when
    // none is given).
    CadresRecherche(QWidget* surface, const std::vector<GrilleTroupeau*>& grilles, CadreCalendrier* calendrier = nullptr,
                    const VarianteCadres& variante = {});

    // "Recherche" on a column of a grid: shows its frame (an open frame of another column stays
    // open). Without a grid, the first one.
    void OuvreRecherche(GrilleTroupeau& grille, int colonne);
    void OuvreRecherche(int colonne);
    // Any "X": hides every frame.
    void FermeRecherches();
    // "Chercher" of frame k: the entry check of the frame, then the test of the column the frame
    // was opened for, on the grid it was opened for.
    void Chercher(int k);

    // Frame k, null when the register's columns name no search of its kind.
    QGroupBox* FrameRecherche(int k) const { return k >= 1 && k <= 10 ? cadres_[size_t(k)] : nullptr; }
    // The column frame k was last opened for (-1 before).
    int colonneDuCadre(int k) const { return k >= 1 && k <= 10 ? ouvertures_[size_t(k)].colonne : -1; }
    CadreCalendrier* calendrier() const { return calendrier_; }

private:
    struct Ouverture {
        GrilleTroupeau* grille = nullptr;
        int colonne = -1;
    };
    // One row of the table of frames (defined with the table).
    struct Genre;
    static const std::vector<Genre>& genres();
    static const Genre* genreDe(GenreRecherche g);
    QGroupBox* cadre(QWidget* surface, const Genre& g);

    // The inputs of each kind of frame, its opening, its entry check and its test.
    void construitIdentification(QGroupBox* f);
    void construitBande(QGroupBox* f);
    void construitTexte(QGroupBox* f);
    void construitSexe(QGroupBox* f);
    void construitListe(QGroupBox* f);
    void construitDestination(QGroupBox* f);
    void construitDestinationBis(QGroupBox* f);
    void construitDate(QGroupBox* f);
    void construitAge(QGroupBox* f);
    void construitLot(QGroupBox* f);
    void ouvreIdentification(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreBande(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreTexte(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreListe(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreDate(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreAge(QGroupBox* f, const QString& entete, const Ouverture& o);
    void ouvreLot(QGroupBox* f, const QString& entete, const Ouverture& o);
    bool controleIdentification();
    bool controleBande();
    bool controleDate();
    bool critereIdentification(CritereRecherche& c);
    bool critereBande(CritereRecherche& c);
    bool critereTexte(CritereRecherche& c);
    bool critereSexe(CritereRecherche& c);
    bool critereListe(CritereRecherche& c);
    bool critereDestination(CritereRecherche& c);
    bool critereDestinationBis(CritereRecherche& c);
    bool critereDate(CritereRecherche& c);
    bool critereAge(CritereRecherche& c);
    bool critereLot(CritereRecherche& c);

    void remplitListe(const Ouverture& o);
    void remplitLots(const Ouverture& o);

    void ordonneTab();

    std::vector<GrilleTroupeau*> grilles_;
    QWidget* surface_;
    VarianteCadres variante_;
    std::array<QGroupBox*, 11> cadres_{};
    std::array<const Genre*, 11> genres_{};
    std::array<Ouverture, 11> ouvertures_{};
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
