#pragma once
// The kit that builds a window from its designed geometry: fonts, twips rectangles, indexed design
// names and the usual controls of the entry cards and settings windows. Every builder names the
// control with its design name, places it at its designed rectangle and returns it; colours go
// through Colore.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/Texte.h"
#include "ui/Twips.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;

namespace Controles {
// A designed rectangle in twips: left, top, width, height.
struct Rect {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// The forms' font: "MS Sans Serif" (Liberation Sans Narrow on Debian) unless another family is named.
QFont police(double taille, bool gras = false, bool italique = false, const QString& famille = QStringLiteral("MS Sans Serif"),
             bool souligne = false);

// The design name of a control array's element: "Combo1(2)".
QString indexe(const QString& nom, int i);

// Names a control and places it at its designed rectangle.
template <class T>
T* place(T* w, const QString& nom, const Rect& r) {
    w->setObjectName(nom);
    Twips::place(w, r.gauche, r.haut, r.largeur, r.hauteur);
    return w;
}

// Font and colours of a family of controls. An invalid colour leaves the palette's own.
struct Apparence {
    QFont police = Controles::police(8.25);
    QColor fond{};
    QColor texte{};
};
// Applies an appearance: its font, then its colours (a background alone fills only the background).
void applique(QWidget* w, const Apparence& a);
// The background of a surface or frame, its text colours left alone (ColoreFond).
void fond(QWidget* w, const QColor& couleur);
// The face of a push button.
void faceBouton(QPushButton* b, const QColor& couleur);

QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r, const Apparence& a = {});
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const Rect& r, const Apparence& a = {});
// An option button or check box (T is QRadioButton or QCheckBox).
template <class T>
T* option(QWidget* parent, const QString& nom, const QString& texte, const Rect& r, const Apparence& a = {}) {
    T* o = place(new T(texte, parent), nom, r);
    applique(o, a);
    return o;
}
// What a box bound to a text member of a record format holds: the member's width, or the box's
// designed width `dessin` where that is wider, never less, so that a stored value shows and saves
// back whole. `largeur(&FicheMedic::Cout)` is 10, `largeur(&FicheProposition::LibelleAnimal, 30)` 40.
template <class Fiche, int N>
constexpr int largeur(Texte<N> Fiche::*, int dessin = 0) {
    return dessin > N ? dessin : N;
}
// Stops a one-line box, the edit line of an editable list, or a plain multi-line box of the kit, at
// `longueur` characters (0 leaves it as it is), a multi-line box's line break counting two: a key
// beyond is refused with a beep in every kind of box, pasted and dropped characters beyond are not
// taken, and a text a one-line box is given by program shows what the field keeps of it. The box keeps the rules of every box (ConventionsSaisie).
void borne(QWidget* boite, int longueur);

// A choice list: editable (the user may type a text of his own, at most `longueur` characters when
// given) or fixed; typing never inserts an item.
QComboBox* liste(QWidget* parent, const QString& nom, const Rect& r, bool saisissable, int longueur = 0);
// A list box of stored labels: it scrolls down only, and its items keep their trailing blanks.
QListWidget* listeLibelles(QWidget* parent, const QString& nom, const Rect& r);
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const Rect& r);
// A one-line text box of at most `longueur` characters when given.
QLineEdit* saisie(QWidget* parent, const QString& nom, const Rect& r, int longueur = 0);
// A number box: right-aligned, at most `longueur` characters when given.
QLineEdit* nombre(QWidget* parent, const QString& nom, const Rect& r, int longueur = 0);
// The "+" button that opens a list for a quick add: 12-point bold.
QPushButton* plus(QWidget* parent, const QString& nom, const Rect& r);
// A multi-line text box of plain text whose Tab moves to the next field, for a record field of
// `longueur` bytes when given (`largeur(&Fiche::Membre)`, as a one-line box). A paste of data that
// has no format inserts nothing. What the farmer types and pastes holds in the field: a character the
// files' code page lacks is refused, typed or pasted (a paste refused whole), with a beep; a tab
// becomes a blank; its line breaks stay, each counting the two bytes (CR LF) the file stores; a key
// past the field's width is refused with a beep, a paste cut to what fits. What it loads it never
// cuts (fixeTexteEnregistre); what the program copies there from another record it cuts to the
// field (fixeTexteCopie); a save refuses a value that does not fit (refuseTropLong), which then can
// only be one the farmer typed or pasted.
QTextEdit* boiteTexte(QWidget* parent, const QString& nom, const Rect& r, int longueur = 0);
// A value as its record stores it (the whole member, `Texte::texte()`), loaded into a plain
// multi-line box: shown whole, without the blanks and zero bytes around it, each line break (CR LF,
// LF or CR alone) one line.
void fixeTexteEnregistre(QTextEdit* t, const QString& enregistre);
// A value copied into a plain multi-line box from a member of another record (a picked lot's
// remarks, `Texte::texte()`), the record it comes from keeping it whole: its first characters as
// stored that fit the box's field (one byte each, a CR LF whole or not at all), loaded as
// fixeTexteEnregistre loads a value. Unchanged, the box gives them back as stored, so that a save
// never refuses a text the farmer did not type.
void fixeTexteCopie(QTextEdit* t, const QString& source);
// What a plain multi-line box gives its record: the value it loaded, byte for byte, while it shows
// it unchanged; else its text with each line break as CR LF.
QString texteEnregistre(const QTextEdit* t);
// The check of a save, over the plain multi-line boxes of a window bound to a record field: the
// first whose value for its record (texteEnregistre, blanks at its end aside) passes the field's
// width gets a beep, the message "Ce texte est trop long pour sa fiche…" with its length and the
// field's width (critical, OK), and the focus at its first character past the width; true then, and
// the save stops, writing nothing, so that the farmer shortens it.
bool refuseTropLong(QWidget* fenetre);
// A rich-text box whose Tab moves to the next field: its text goes to a rich-text file, which holds
// every character. A paste of data that has no format inserts nothing.
QTextEdit* boiteRiche(QWidget* parent, const QString& nom, const Rect& r);
// A box the user cannot type in, greyed.
QLineEdit* grise(QLineEdit* t);

// A date box and its calendar button, named MaskEdBoxDate(i) and CommandDate(i) (or the button
// name given, indexed), tied to the window's calendar frame for index i when one is given. The
// button shows the picture given, else "..." with the tool tip "Calendrier".
struct ChampDate {
    ChampDateMasque* champ = nullptr;
    QPushButton* bouton = nullptr;
};
ChampDate champDate(QWidget* parent, int i, const Rect& champ, const Rect& bouton, CadreCalendrier* calendrier = nullptr,
                    const QIcon& image = {}, const QString& nomBouton = QStringLiteral("CommandDate"));

// Finishes the controls a window has built (its surface and everything on it):
// - a frame's font is its caption's alone: a control inside it that sets no font of its own takes
//   the font around the frame, not the caption's;
// - a text box (and the edit line of a combo) shows a value set by program from its first
//   character, trailing blanks of the stored value out of sight, instead of scrolled to its end;
// - every one-line box and editable list keeps the rules of every box (ConventionsSaisie): no
//   character the files cannot hold, no line break pasted.
void acheve(QWidget* surface);
// The same for a control built after its window was finished (a control made when first shown).
void acheveAjout(QWidget* controle);
// Shows a text in a box from its first character (the caret at the start).
void montreDebut(QLineEdit* t);

// Chains Tab (and Enter where a field passes on) through the controls in this order; a missing
// control (null, or a design name not found below `surface`) is passed over.
void ordreTab(const std::vector<QWidget*>& ordre);
void ordreTab(const QWidget* surface, const QStringList& noms);
}  // namespace Controles
