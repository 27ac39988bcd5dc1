#pragma once
// The register grid (`GrilleTroupeau`): a grid of a register window, one row per numbered record
// (an animal, an event, an act, a lot, a weighing), filled from the register's files. A register
// gives it a table of its columns (headings, widths, the search frame and the sort key of each) and
// a reader of its numbered records; the grid does the rest, the same for every register: the
// filtered reload (`Recharge`), the unfiltered listing "Ensemble du Troupeau", the searches that
// narrow the current list, the sorts, the column settings and the "Détails" layout switch with its
// indicator, and the one row an entry card writes.
//
// Files are read once per operation; a fill is published to the view as one change.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "store/LectureEnAvance.h"
#include "ui/Tris.h"

class Grille;
class QLabel;

// How a row is written (a register's row writer may differ between its listings).
enum class ModeLigne {
    Filtre,     // the filtered reload
    Ensemble,   // the unfiltered listing and the sorts
    Recherche,  // the rows a search finds
};

// The search frame a column opens, which decides its test.
enum class GenreRecherche {
    Aucune,          // no frame: the column has no search
    Identification,  // country code and national number, equal
    Bande,           // the rank, as a number
    Texte,           // a text, equal
    Sexe,            // the sex begins with the caption chosen
    Liste,           // equal to one of the items chosen in a list
    Destination,     // "Repro" / "Engraissement" of a destination value
    DestinationBis,  // the same, on the second destination
    Date,            // a date range
    Age,             // an age range
    Lot,             // the lot chosen in the grid of lots
};

// The choice list of a list search: a reference list (88-byte records, read up to its end mark), or
// an address list when it has a counter (568-byte records 1 to the counter, deleted ones left out).
struct SourceListe {
    QString fichier;
    QString compteur;
};

struct ColonneTroupeau {
    QString titre;           // heading of the reloads
    QString titreRecherche;  // heading written by a search
    QString titreTri;        // heading written by a sort
    int largeur = 0;           // twips, the reload and the full layout of "Détails"
    int largeurEnsemble = 0;   // twips, "Ensemble du Troupeau"
    int largeurReglage = 0;    // twips, laid by the column settings' "OK"
    GenreRecherche recherche = GenreRecherche::Aucune;
    SourceListe liste;  // for GenreRecherche::Liste
    GenreCle cle = GenreCle::Aucune;
    int largeurRecherche = 0;  // twips, the layout of a search where the grid has one of its own
    int largeurDetails = -1;   // twips, the full layout of "Détails" where it has one of its own
};

// What a reader reads for one operation.
// What the reads of one operation share (the grids of a register reloaded together): a reader may
// leave there what the next one reuses, such as the members of a file they both read, so that the
// file is read once. `genre` tells whose it is.
struct PartageLectures {
    const void* genre = nullptr;
    std::shared_ptr<const void> donnees;
};

struct Lecture {
    // The register's date range ("dd/mm/yyyy" texts), empty when it has none.
    QString debut, fin;
    // Above 0: only that record is wanted (an entry card writing its row).
    int seule = 0;
    // Shared with the other reads of the same operation; null when the read is alone.
    PartageLectures* partage = nullptr;
};

// A register's numbered records (numbered 1 to `nombre`), read once for one operation. Column 0 of
// every row holds the record's number.
class FichesLues {
public:
    virtual ~FichesLues() = default;
    // The last record number (the counter).
    virtual int nombre() const = 0;
    // Deleted, or with no record (or left out by the date range).
    virtual bool supprime(int n) const = 0;
    // The optional herd filter of the filtered reload, for records that are animals: listed for
    // that "Sortis" switch (deleted ones aside), and the destination the herd options read (0
    // breeding, 1 fattening; -1 passes every option).
    virtual bool present(int /*n*/, int /*optionSortis*/) const { return true; }
    virtual int destination(int /*n*/) const { return -1; }
    // Writes row `ligne` of the grid for record n (no colour).
    virtual void ecritLigne(Grille& grille, int ligne, int n, ModeLigne mode) const = 0;
    // The values a search on a column compares (trimmed; several when the test takes either).
    virtual QStringList valeurs(int n, int colonne) const = 0;
    // The source text of the sort key of a column.
    virtual QString cle(int n, int colonne) const = 0;
};

// How a register's grid behaves, one setting per operation (the fields of ConfigTroupeau that take
// these): each value names one of the ways in which the registers differ, the first being the
// identification register's.

// The order of the reload's rows, and the order a sort starts from (equal keys keep it).
enum class OrdreTroupeau {
    RecentsEnHaut,           // newest first; a sort starts from the rows as they stand
    RecentsEnHautTriFiches,  // the same, a sort on a column with a key starting from record order (health)
    Fiches,                  // first to last, and a sort starts from record order (record-order lists)
};

// The layout indicator (green: the full layout; red: columns hidden by the settings) and "Détails",
// where the grid has them (the first grid of a register with "Détails").
enum class IndicateurTroupeau {
    // The reload turns it red when the settings hide a column; "Détails" back to the full layout
    // lays the reload's widths (identification, health).
    Recharge,
    // The same, "Détails" laying the settings' widths (reproduction events).
    RechargeDetailsReglage,
    // Only "Détails" and the settings' "OK" change it; "Détails" lays the settings' widths (growth).
    DetailsReglage,
};

// What a search examines, and the order of the rows it shows.
enum class ParcoursRecherche {
    // The current list, in the reverse order of its rows; the rows found shown in the order
    // examined, which the next search examines in reverse (identification, health).
    Alterne,
    // The same, the rows found shown in the reverse of the order examined (reproduction).
    AlterneInverse,
    // As `Alterne`, the next search examining the rows found in the order they were found: a
    // listing kept in record order however its rows show it (health).
    AlterneGardeOrdre,
    // The current list in the order of its rows; the rows found in that order (growth register).
    Lignes,
    // Every record that is not deleted, the highest number first, rather than the current list:
    // a picker whose herd filter does not bind its searches.
    Toutes,
};

// How a search lays the grid out before its rows.
enum class DispositionRecherche {
    Garde,                  // the widths as they are
    Registre,               // the reload's widths and alignments, without the settings (growth register)
    Recherche,              // the search widths, then the settings
    RechercheSansReglages,  // the search widths, every column shown (health register)
};

// A search that finds nothing, once its message is shown (the value searched, a carriage return,
// `rienEnFichier`).
enum class RechercheVaine {
    GardeLesLignes,  // the rows stay
    Recharge,        // the grid is reloaded (growth, the pickers of growth and health)
    // The grid is left with its heading and one empty row, laid out as the search lays it, before
    // the message (reproduction).
    Vide,
};

// How a sort lays the grid out before its rows.
enum class DispositionTri {
    Garde,               // the widths as they are
    Registre,            // the reload's widths and alignments, without the settings (growth register)
    RegistreEtReglages,  // the reload's widths and alignments, then the settings (reproduction)
};

// The search frames over the grid.
enum class CadresTroupeau {
    // They stay open after a search, the lot search lists the oldest lot first, and "Chercher" of
    // the date frame refuses a start after the end.
    Registre,
    FermesApresRecherche,    // a search, found or not, hides every search frame
    FermesLotsRecentsEnHaut,  // the same, the lot search listing the newest lot first (growth register)
    LotsRecentsEnHaut,       // the lot search lists the newest lot first (pickers, whole-herd list)
    LotsRecentsDatesLibres,  // the same, and the date frame takes a start after the end (reproduction)
};

struct ConfigTroupeau {
    std::vector<ColonneTroupeau> colonnes;  // column i of the grid is colonnes[i]
    QString fichierReglages;  // one line of flags: flag i (from 1) governs column i
    int nombreReglages = 0;   // flags the file holds
    int colonnesReglees = 0;  // flags 1 to this govern columns
    int premiereColonneReglee = 1;  // the column flag 1 governs, the next flags the next columns
    // Reads the files for one operation.
    std::function<std::unique_ptr<FichesLues>(const Lecture&)> lit;

    // Where registers differ in their looks and behaviour (the defaults are the herd's), one setting
    // per operation. The reload: the first row it tints (every second row from it), the cell
    // alignment of each column in it and in the full layout (general-left for those the table
    // lacks), the order of its rows, and the layout indicator.
    int premiereTeinte = 2;
    std::vector<int> alignements;
    OrdreTroupeau ordre = OrdreTroupeau::RecentsEnHaut;
    IndicateurTroupeau indicateur = IndicateurTroupeau::Recharge;
    // The first flag the reload applies, and the first the other layouts apply (sorts, searches,
    // "Détails", the column settings' "OK").
    int premiereRegleeRecharge = 1;
    int premiereReglee = 1;
    // The reload lists its rows in the ascending order of this column's sort key rather than as
    // `ordre` says; its searches then examine the records from the highest number down. -1: none.
    int colonneOrdre = -1;
    // The searches: what they examine, their layout, a search that finds nothing and the text after
    // the value in its message, the search frames.
    ParcoursRecherche parcours = ParcoursRecherche::Alterne;
    DispositionRecherche dispositionRecherche = DispositionRecherche::Garde;
    RechercheVaine rechercheVaine = RechercheVaine::GardeLesLignes;
    QString rienEnFichier = QStringLiteral(" Rien en fichier");
    CadresTroupeau cadres = CadresTroupeau::Registre;
    // The sorts' layout.
    DispositionTri dispositionTri = DispositionTri::Garde;
};

// A grid's first read, started on a worker thread while its window is built and painted
// (`LectureEnAvance`). The reload takes it only when its date range is the reload's; otherwise,
// when the read failed or a file changed since it started, the reload reads again itself. Only a
// reader that touches nothing of the windows may read so.
class LectureAnticipee {
public:
    LectureAnticipee() = default;
    LectureAnticipee(const std::function<std::unique_ptr<FichesLues>(const Lecture&)>& lit, const Lecture& lecture);
    // What was read for this date range, taken once; null when there is nothing to take.
    std::unique_ptr<FichesLues> prend(const QString& debut, const QString& fin);

private:
    LectureEnAvance<std::unique_ptr<FichesLues>> lu_;
    QString debut_, fin_;
};

// A search: the value it looks for, shown when nothing is found, and its test of an animal's values.
struct CritereRecherche {
    QString valeur;
    std::function<bool(const QStringList& valeurs)> accepte;  // empty: every animal matches
};

class GrilleTroupeau {
public:
    static const QColor& Teinte();      // RGB(255,255,225), the tinted rows
    static const QColor& Vert();        // the indicator: the full layout
    static const QColor& Rouge();       // the indicator: columns hidden by the settings

    GrilleTroupeau(Grille* grille, QLabel* indicateur, const ConfigTroupeau& config);

    Grille* grille() const { return grille_; }
    const ConfigTroupeau& config() const { return config_; }

    // The filtered reload: the herd filter `OptionTroupeau` and the presence rule with
    // `OptionSortis`, newest animal first, even rows tinted; the column settings applied. The
    // animals listed become the current list of the searches.
    // `partage`: what the reloads of a register's grids share.
    void Recharge(PartageLectures* partage = nullptr);
    // The next reload's read, started already (its window opened to be shown).
    void anticipe(LectureAnticipee lecture) { anticipee_ = std::move(lecture); }
    // "Ensemble du Troupeau": every animal that is not deleted, newest first, odd rows tinted; it
    // also becomes the current list of the searches.
    void Ensemble();
    // Examines the animals of the current list with the test; those that pass replace the rows
    // and become the current list. Nothing found: the message (the search value, a carriage
    // return, " Rien en fichier") and the rows stay. The number of animals found.
    int cherche(int colonne, const CritereRecherche& critere);
    // Sorts the animals of the rows by a column, their records read again; deleted ones leave.
    void trie(int colonne, bool croissant);

    // "Détails": from the full layout to the settings' layout (indicator red) and back (green).
    void Details();
    // The column settings just saved: the settings' layout, the indicator green, then red for
    // each column hidden.
    void appliqueReglages(const std::vector<int>& valeurs);
    // The indicator's colour.
    bool indicateurRouge() const { return rouge_; }
    void indicateur(bool rouge);

    // An entry card's row for record n: a new record on the last row when it is empty, else on a
    // row added below; a corrected one on the row that lists it (none: nothing). Even rows are
    // tinted; row 1 becomes current. False when nothing was written.
    bool ecritLigne(int n, bool nouvelle);

    // The date range the next reads take ("dd/mm/yyyy" texts).
    void periode(const QString& debut, const QString& fin);

    // The current list of the searches, in its order.
    const std::vector<int>& listeCourante() const { return courante_; }

    // The settings file's flags, 1 for those it lacks.
    std::vector<int> litReglages() const;

private:
    enum class Largeurs { Registre, Ensemble, Reglage, Recherche, Details };
    void disposition(Largeurs largeurs, bool alignementCellules);
    void enTetes(QString ColonneTroupeau::*titre);
    // The layout and headings of a search's rows.
    void dispositionRecherche();
    void masqueColonnes(const std::vector<int>& reglages, int premiere, bool colore = true);
    void vide();
    std::shared_ptr<const FichesLues> lit(int seule = 0, PartageLectures* partage = nullptr) const;
    // Rows 1 to the animals' count for these animals; each row is written when first needed (painted,
    // sorted, read), the read kept with the grid till then.
    void remplit(const std::shared_ptr<const FichesLues>& lu, const std::vector<int>& animaux, bool dernierEnHaut, ModeLigne mode);
    void teinte(int premiere, int pas);

    Grille* grille_;
    QLabel* indicateur_;
    const ConfigTroupeau& config_;
    std::vector<int> courante_;
    bool rouge_ = false;
    QString debut_, fin_;
    LectureAnticipee anticipee_;
};
