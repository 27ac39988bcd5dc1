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
struct Lecture {
    // The register's date range ("dd/mm/yyyy" texts), empty when it has none.
    QString debut, fin;
    // Above 0: only that record is wanted (an entry card writing its row).
    int seule = 0;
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

struct ConfigTroupeau {
    std::vector<ColonneTroupeau> colonnes;  // column i of the grid is colonnes[i]
    QString fichierReglages;  // one line of flags: flag i (from 1) governs column i
    int nombreReglages = 0;   // flags the file holds
    int colonnesReglees = 0;  // flags 1 to this govern columns
    int premiereColonneReglee = 1;  // the column flag 1 governs, the next flags the next columns
    // Reads the files for one operation.
    std::function<std::unique_ptr<FichesLues>(const Lecture&)> lit;

    // Where registers differ in their looks and listings (the defaults are the herd's):
    // the first row the filtered reload tints (every second row from it);
    int premiereTeinte = 2;
    // the cell alignment of each column in the reload and the full layout (general-left for those
    // the table lacks);
    std::vector<int> alignements;
    // whether the reload turns the indicator red when the settings hide a column (else only
    // "Détails" and the settings' "OK" change it);
    bool rechargeColoreIndicateur = true;
    // whether "Détails" back to the full layout lays the settings' widths rather than the reload's;
    bool detailsLargeursReglage = false;
    // whether searches and sorts lay the reload's widths and alignments again, without the settings;
    bool rangementSansReglages = false;
    // whether the searches follow the rows: the current list in the order of the rows, the rows
    // found in that order (else in the reverse order of the listing, as the herd's do);
    bool rechercheOrdreDesLignes = false;
    // whether the next search examines what a search found in the order it found it, whatever the
    // listing's order (a listing kept in record order however its rows show it);
    bool rechercheGardeOrdre = false;
    // whether the searches examine every record that is not deleted, the highest number first,
    // rather than the current list (a picker whose herd filter does not bind its searches);
    bool rechercheToutes = false;
    // whether a search that finds nothing reloads the grid after its message;
    bool rechercheVideRecharge = false;
    // whether a search, found or not, hides every search frame.
    bool rechercheFermeCadres = false;
    // The first flag the reload applies, and the first the other layouts apply (sorts, searches,
    // "Détails", the column settings' "OK").
    int premiereRegleeRecharge = 1;
    int premiereReglee = 1;
    // The reload lists its rows in the ascending order of this column's sort key rather than newest
    // first; its searches then examine the records from the highest number down. -1: newest first.
    int colonneOrdre = -1;
    // A search shows its rows in the order of the rows it searched (the next one reverses them),
    // rather than in the order it examined them.
    bool rechercheDansLOrdre = false;
    // A search lays the grid out again (the widths `largeurRecherche`, then the settings), a sort
    // the widths of the reload with the settings; otherwise both keep the widths as they are.
    bool disposeRecherche = false;
    bool disposeTri = false;
    // The layout of a search leaves the column settings aside (every column at its search width).
    bool rechercheSansReglages = false;
    // A search that finds nothing: the text after the value in its message, and whether the grid is
    // left with its heading and one empty row (otherwise the rows stay).
    QString rienEnFichier = QStringLiteral(" Rien en fichier");
    bool videSiRien = false;
    // The grid of lots of the lot search lists the newest lot first.
    bool lotsRecentsEnHaut = false;
    // "Chercher" of the date frame refuses a start after the end.
    bool controleDatesRecherche = true;
    // The reload lists the records first to last (else newest first) and a sort starts from record
    // order, so that equal keys stay in record order.
    bool ordreFiches = false;
    // A sort on a column with a key starts from record order, whatever the order of the listing:
    // equal keys stay in record order.
    bool triOrdreFiches = false;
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
    void Recharge();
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
    std::unique_ptr<FichesLues> lit(int seule = 0) const;
    void remplit(const FichesLues& lu, const std::vector<int>& animaux, bool dernierEnHaut, ModeLigne mode);
    void teinte(int premiere, int pas);

    Grille* grille_;
    QLabel* indicateur_;
    const ConfigTroupeau& config_;
    std::vector<int> courante_;
    bool rouge_ = false;
    QString debut_, fin_;
};
