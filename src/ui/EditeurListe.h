#pragma once
// The reference-list editor. A list window reads its whole list file when it loads, every edit then
// happens in its list box, and the file is written again, whole, when the window closes.
//
// Two flavours: label and code (the item's text is its code, a separator and its label; the code
// travels with the item) and label only. Each list window is a table, `ModeleListe`, read by one
// window class, `FenetreListe`, whose routines live in `EditeurListe`. A window that holds a list
// among other controls (the aptitudes of the growth parameters) uses `EditeurListe` on its own
// controls.
//
// Items of `List1` carry their number (`NumAnimal`) as Qt::UserRole and their code as RoleCode.
// An item whose number is above 0 was read from the file: it is an official item. Items added
// since the window opened have number 0.
//
// Quick add (`AjoutRapide`, the list side): a window of another module shows the list window and
// puts the list's tag in `Module1.ListeAppelee`; after an addition that passes every test the list
// window closes itself when the tag is its own, which writes the file. While the animal-lists
// shell is open the tag is "PropAnim": the list windows then close only by hand, and when one
// closes it shows a set of the shell's list windows again.
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <functional>

#include "store/FicheProposition.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Fenetre.h"
#include "ui/ListesChoix.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Liste {
// Item data of List1: the roles of every choice list.
using ListesChoix::RoleCode;
using ListesChoix::RoleNumero;

// A rectangle of the design, in twips.
using Rect = Controles::Rect;

enum class Saveur { LibelleCode, LibelleSeul };

// The delete keys (Backspace, Delete, Cancel) of List1.
enum class Suppression {
    // ConfirmationSuppression: any selected item, after the two-line warning (critical icon).
    Avertissement,
    // SupprimeElementCode, SupprimeElementListe: after a mouse press on the list, "CONFIRMATION DE
    // LA SUPPRESSION ?" (exclamation icon).
    Confirmation,
    // SupprimeCodeListe: as Confirmation, official items refused.
    HorsOfficiels,
};

// The code test of "Enregistrer" (label-and-code flavour): the code, blanks removed, must hold
// `minimum` to `maximum` characters and, when `nonNul`, a numeric value other than 0.
struct ControleCode {
    bool nonNul = true;
    int minimum = 2;
    int maximum = 2;
    QString message = QStringLiteral("Veuillez renseigner le Code (2 chiffres)");
};

// What writing a label-only list puts into CodeAnimal.
enum class CodeEcrit { Blancs, Zeros };

// What writing a list puts into NumAnimal: the item's position from 1, or the item's own number
// (so that the official items, numbered 1 or more, stay official and those added stay 0).
enum class Numerotation { Position, Donnee };

// The name of the animal-lists shell, held by ListeAppelee while it is open.
inline const QString Coquille = QStringLiteral("PropAnim");

// True when a label would end the list at its next reading: its first character is below "0".
bool finParCaractere(const QString& libelle);

// The table of one list window.
struct ModeleListe {
    QString nom{};      // window name
    QString titre{};    // caption
    QString fichier{};  // list file, relative to the working folder
    Saveur saveur = Saveur::LibelleCode;
    Rect fenetre{};   // designed left, top, width, height of the window

    // Controls; the design of the animal types by default.
    Rect liste{120, 360, 2640, 2595};
    QString legendeLibelle = QStringLiteral(" Intitulé");
    Rect etiquetteLibelle{120, 3120, 735, 255};
    Rect champLibelle{120, 3360, 2640, 285};  // the label box (the characters it holds: longueurLibelle)
    QString legendeCode = QStringLiteral(" Code");
    Rect etiquetteCode{120, 3840, 735, 255};
    Rect champCode{840, 3840, 240, 285};
    int longueurCode = 2;
    // A weeks field `Text3` under the day count of the plan lists, kept in step with it
    // (lieJoursSemaines).
    bool semaines = false;
    Rect etiquetteSemaines{120, 4200, 1335, 255};
    Rect champSemaines{1560, 4200, 495, 285};
    Rect bouton{1680, 3840, 1095, 375};

    // Label-and-code flavour.
    QString separateur = QStringLiteral(" ");  // between the code and the label in the item's text
    bool prefixeCode = true;                   // false: the item's text is the label alone
    ConventionsSaisie::Filtre filtreCode = ConventionsSaisie::Filtre::CodeNumerique;
    bool controleValeurCode = false;
    ControleCode controleCode{};

    QString messageLibelleVide = QStringLiteral("Veuillez renseigner l'Intitulé");
    bool protegeOfficiels = true;  // modification of an official item refused
    Suppression suppression = Suppression::Avertissement;
    bool bipAvantRefusOfficiel = false;  // HorsOfficiels: the beep also precedes the refusal
    CodeEcrit codeEcrit = CodeEcrit::Zeros;
    Numerotation numerotation = Numerotation::Position;
    bool trie = false;  // items kept in ascending text order
    // After an addition the window closes itself when ListeAppelee holds this tag (empty: never).
    QString etiquetteAjoutRapide{};
    // Shown again when the window closes while ListeAppelee holds "PropAnim".
    QStringList reaffichees{};

    // The reading rule and its end-of-list test (a label the editor refuses to store).
    QList<ElementListe> (*lecture)(const QString& fichier) = &Listes::lit;
    bool (*finDeListe)(const QString& libelle) = &finParCaractere;
};

// What the label box holds: the record's label, less the longest code and its separator where the
// item's text begins with its code (so that what the box shows is what the record keeps).
int longueurLibelle(const ModeleListe& m);

// The age of a plan item in days (`jours`) and in weeks (`semaines`), kept in step: a change of
// the days writes the whole weeks (JoursVersSemaines); a change of the weeks, while the weeks field
// holds the focus, writes weeks x 7 days (SemainesVersJours). The weeks field takes the focus
// colours (EntreeSemaines, SortieSemaines); in it Enter moves on and presses "Enregistrer", digits
// pass, and any other character empties the days field.
void lieJoursSemaines(QLineEdit* jours, QLineEdit* semaines, QAbstractButton* enregistrer);

// The place of a text in a list box kept in ascending text order, after the equal ones.
int placeTriee(const QListWidget* liste, const QString& texte);

// `ConfirmationSuppression`: one beep, then "CONFIRMATION DE LA SUPPRESSION ?" with Yes and No, the
// warning icon, No the default and the title "Suppression d'un élément de la liste"; true on Yes.
bool ConfirmationSuppression();

// Shows again, loading when needed, each window of the set that exists in the program.
void reaffiche(const QStringList& noms);
// When the shell is open (ListeAppelee holds "PropAnim"), shows the set again.
void reafficheSiCoquille(const QStringList& noms);
// The animal lists a list window shows again as it closes (`reaffichees`), in the order they are
// shown, but those named in `sauf` (the window itself, as a rule).
QStringList listesReaffichees(const QStringList& sauf = {});
// Rewrites a list file whole; a failure is reported (SignaleEchec) and gives false.
bool ecrit(const QString& fichier, const QList<FicheProposition>& fiches);

// The routines of a list box whose double-click loads an item into fields.
struct Gestes {
    std::function<void()> appui;          // a mouse button pressed on the list
    std::function<void()> doubleClic;     // a double-click on the list
    std::function<void(int)> effacement;  // Backspace, Delete or Cancel, by key code; the key goes no further
};
// Routes the mouse and the delete keys of a list box to its routines. A double-click is one gesture
// with the click before it and belongs to the item that click pressed: the routine reads the item
// highlighted, and the list box itself never sees the double-click (Qt's item views take one that
// lands on another item for a press there, and move the highlight), nor the pointer's moves while
// its button stays down (which would drag the highlight).
void installeGestes(QListWidget* liste, Gestes gestes);

// The item a double-click loaded into the fields, for modification. While it is loaded,
// "Enregistrer", "Supprimer" and the delete keys act on it, whatever the list highlights since;
// otherwise on the item highlighted.
class ElementEdite {
public:
    // The highlighted item becomes the loaded one; false, and nothing changed, when none is.
    bool charge(const QListWidget* liste);
    void libere();
    // The edit flag: an item is loaded.
    bool actif() const { return actif_; }
    // The loaded item (invalid when none).
    const QPersistentModelIndex& element() const { return element_; }
    // The row acted on, -1 when none.
    int cible(const QListWidget* liste) const;

private:
    QPersistentModelIndex element_;
    bool actif_ = false;
};
}  // namespace Liste

// The routines of one list on its controls (List1, Text1, Text2 for the code, Command1).
class EditeurListe {
public:
    struct Controles {
        QListWidget* liste = nullptr;
        QLineEdit* libelle = nullptr;
        QLineEdit* code = nullptr;  // null in the label-only flavour
        QPushButton* enregistrer = nullptr;
    };

    EditeurListe(Fenetre* fenetre, const Liste::ModeleListe& modele) : fenetre_(fenetre), m_(modele) {}

    // Binds the routines to the controls of a fresh load: mouse press, double-click and delete keys
    // of the list; the label box stops at what the record keeps of a label (longueurLibelle). The
    // fields' key conventions are the window's.
    void attache(const Controles& c);
    const Controles& controles() const { return c_; }
    const Liste::ModeleListe& modele() const { return m_; }

    // ChargeListeCode / ChargeListe: flags false, List1 filled from the file.
    void charge();
    // SauveListeCode / SauveListe: the file written from List1, item i as record i + 1 numbered
    // i + 1 (or by the item's number, see Numerotation). False when it could not be written
    // (reported).
    bool sauve();
    // The records that `sauve` writes.
    QList<FicheProposition> fiches() const;

    // EnregistreElementCode / EnregistreElementListe. True when the label passed the tests: an
    // addition made, or a modification asked (whatever the answer). An addition to a list that
    // holds 32,767 items is refused as a full file ("Fichier complet : enregistrement impossible").
    bool enregistre();
    // The modification of the item in the fields, after "Confirmation de la modification": on Yes
    // its text and code become these. Whatever the answer, the fields are emptied, the edit ends
    // and no item stays selected. False, and nothing asked, when there is no item to modify.
    bool modifie(const QString& texte, const QString& code);
    // EditeElementCode / EditeElementListe.
    void edite();
    // SelectionneElementCode / SelectionneElement.
    void selectionne();
    // The delete routine of the table, for a key-down code.
    void supprime(int codeTouche);

    // The item selected in List1, -1 when none.
    int selection() const;
    // The item "Enregistrer" and the delete keys act on: the one in the fields while it is being
    // modified, else the one selected; -1 when none.
    int cible() const { return edite_.cible(c_.liste); }
    // The edit flag: the fields hold an item double-clicked for modification.
    bool edition() const { return edite_.actif(); }
    void deselectionne();
    // Adds an item at a position (-1: the end, or its sorted place in a sorted list).
    void insere(int position, const QString& texte, int numero, const QString& code);

    bool selectionFaite = false;  // the user pressed a mouse button on the list
    bool drapeauTouche = false;   // an erasing key went down in a code field

private:
    bool controleCode();
    void videChamps();
    void fermeApresAjout();

    Fenetre* fenetre_;
    const Liste::ModeleListe& m_;
    Controles c_;
    Liste::ElementEdite edite_;
};

// A list window built from its table: Frame1, List1, Label1, Text1, (Label2, Text2, (Label3,
// Text3,)) Command1.
class FenetreListe : public Fenetre {
    Q_OBJECT

public:
    explicit FenetreListe(const Liste::ModeleListe& modele);

    EditeurListe& editeur() { return editeur_; }
    QListWidget* List1();
    QLineEdit* Text1();
    QLineEdit* Text2();
    QLineEdit* Text3();
    QPushButton* Command1();

protected:
    void construire() override;
    // MetPremierPlan, then the list read.
    void Form_Load() override;
    // The list written (a failure keeps the window open), then the shell's windows shown again.
    void Form_Unload(bool& annule) override;
    // "Enregistrer".
    virtual void Command1_Click();
    // The key and focus conventions of the label field (EntreePasseChamp) and of the code field
    // (SignaleEffacementCode and the code filter of the table).
    virtual ConventionsSaisie::Regles reglesLibelle();
    virtual ConventionsSaisie::Regles reglesCode();
    // The background frame, parent of the controls.
    QFrame* Frame1() const { return cadre_; }
    // A label of the list windows' style: white bold on orange.
    QLabel* etiquette(const QString& nom, const QString& texte, const Liste::Rect& r);
    // Sizes the window around its controls, at its designed place.
    void ajusteTaille();

    const Liste::ModeleListe& modele_;
    EditeurListe editeur_;

private:
    QFrame* cadre_ = nullptr;
};
