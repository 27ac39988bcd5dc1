#pragma once
// Shared input conventions of entry fields: focus colours, Enter moving to the next field, the key
// filters of code fields and the check of a one-letter code. A window binds them to a field with one
// call, `ConventionsSaisie::installe(champ, {...})`.
//
// Keys go through two steps: a key-down step that sees the key code (Enter 13,
// Backspace 8, Delete 46, Cancel 3) and a character step that may refuse, replace or let the
// character through. Enter moves on by a queued Tab, handled after the current event and those
// already queued, from wherever the focus stands by then.
//
// A paste into a field (Ctrl+V, Shift+Insert, the pop-up menu's "Paste", the middle button's
// selection, a drop) is trimmed as the farmer meant it, then goes through the same filter, character
// by character, or is refused whole: the field never holds a character its keys would not have put
// there.
//
// Every one-line box keeps three rules, with or without a filter of its own: a character that the
// files' code page (Windows-1252) cannot hold is refused, typed or pasted, with a beep; a key past the
// box's width is refused with a beep, as in a multi-line box (a paste is cut to it without a word);
// a paste holds no line break. The window kit gives them to every box it builds or finishes (`installeBase`);
// `installe` adds a window's conventions to the same box. A multi-line box keeps the code page's
// rule the same way, its line breaks kept, and stops at its field's width, a line break counting the
// two bytes the file stores (`texteMultiligne`).
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

// Focus colours of a text box: white on dark blue with the focus, black on white without it.
inline void ColoreTexteFocus(QWidget* champ, bool focus) {
    QPalette p = champ->palette();
    p.setColor(QPalette::Text, focus ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p.setColor(QPalette::Base, focus ? QColor(0, 0, 128) : QColor(255, 255, 255));
    champ->setPalette(p);
}

namespace ConventionsSaisie {

// Key codes of the key-down step.
enum CodeTouche { AutreTouche = 0, ToucheAnnulation = 3, ToucheRetourArriere = 8, ToucheEntree = 13, ToucheSuppression = 46 };

// The key-down code of a key: Enter (either key), Backspace, Delete, Cancel (Qt::Key_Cancel or
// Ctrl+Pause), otherwise AutreTouche.
int codeTouche(const QKeyEvent* k);
// The character of the character step: 13 for Enter, 8 for Backspace, the typed character
// otherwise; -1 when the key types no character (Delete, Cancel, Tab, arrows, function keys).
int codeCaractere(const QKeyEvent* k);
// True for Backspace, Delete and Cancel.
bool toucheEffacement(int code);

// Queues a Tab keystroke: once the current event and those already queued have been handled, the
// focus moves to the next field of the tab order from wherever it stands.
void EnvoieTabulation();

// Got focus of a member of an array of fields: white on dark blue (the window's own lost-focus
// handler puts black on white back).
inline void ColoreChampActif(QWidget* champ) { ColoreTexteFocus(champ, true); }

enum class Couleurs {
    Aucune,
    TexteFocus,  // ColoreTexteFocus on got focus and lost focus
    ChampActif,  // ColoreChampActif on got focus; black on white on lost focus before `sortie`
};

enum class ToucheBas {
    Aucune,
    EntreePasseChamp,       // Enter sends a Tab
    SignaleEffacementCode,  // Backspace, Delete, Cancel set the key flag; Enter sends a Tab
    EffacementVideChamp,    // Backspace, Delete, Cancel empty the field; Enter sends a Tab
};

enum class Filtre {
    Aucun,          // every character the files can hold passes (Enter presses the button when there is one)
    CodeNumerique,  // FiltreCodeNumerique: digits pass; anything else is refused and empties `aVider`
    CodeLettre,     // FiltreCodeLettre: capitals pass, small letters become capitals, Backspace erases,
                    // anything else is refused (the field keeps its text)
    Decimal,        // digits and the point pass, a comma becomes a point; anything else is refused
                    // and empties `aVider`
    Telephone,      // FiltreTelephone: digits, the space and Backspace pass; anything else is dropped
                    // (the field keeps its text)
    Surface,        // FiltreSurface: digits, the point, the space and Backspace pass, a comma becomes a
                    // point; anything else is dropped (the field keeps its text)
};

struct Regles {
    Couleurs couleurs = Couleurs::TexteFocus;
    ToucheBas toucheBas = ToucheBas::Aucune;
    Filtre filtre = Filtre::Aucun;
    // Small letters, typed or pasted, become capitals.
    bool majuscules = false;
    // A number box holds one point: a second one, typed or pasted, is refused (the box keeps its text).
    bool unPoint = false;
    // Enter in the character step presses this button ("Enregistrer"), its click handler running at
    // once. Without a button Enter is simply accepted.
    QAbstractButton* enregistrer = nullptr;
    // The window's key flag, set by SignaleEffacementCode.
    bool* drapeauTouche = nullptr;
    // The character step lets the one character after an erasing key through unfiltered (and
    // clears the flag). Code fields never do: only their own characters may enter.
    bool lisDrapeau = false;
    // The field emptied by a refused character; the field itself when null.
    QWidget* aVider = nullptr;
    // ControleValeurCode on lost focus: a numeric value above 1 beeps, empties the field and keeps
    // the focus in it.
    bool controleValeurCode = false;
    // Extra handlers of the window: after the colours on got focus, after the colours and checks
    // on lost focus, after a character has been let through or refused (key up).
    std::function<void()> entree{};
    std::function<void()> sortie{};
    std::function<void()> toucheRelevee{};
};

// Binds the conventions to a field, a one-line box or an editable list (an event filter owned by the
// field; a field has one, whose rules these become).
void installe(QWidget* champ, const Regles& regles);
// Gives a field the rules every box keeps, unless it has conventions already.
void installeBase(QWidget* champ);

// The character a filter places for one typed or pasted: the character itself, the point of a comma
// (Decimal, Surface), the capital of a small letter (CodeLettre); a null character for one it
// refuses. Aucun refuses only what the files' code page cannot hold.
QChar caractereAdmis(Filtre filtre, QChar c);
// Whether a filter takes a number (digits, with a point or blanks): what does not fit such a box is
// refused whole, never cut.
bool filtreNombre(Filtre filtre);

// A pasted text as the farmer meant it. In a one-line box: the blanks around it and a final line end
// dropped (a spreadsheet cell comes with one), each line break (CR LF, CR or LF alone, a line or
// paragraph separator) or other control character inside it one blank. In a multi-line box
// (`lignes`), laid out as pasted: its blanks kept, each line break one line feed, each tab or other
// control character one blank.
QString texteColle(const QString& texte, bool lignes = false);

// The bytes a multi-line box's text takes in its record field: one a character, two a line break,
// the CR LF the file stores (CR LF, CR or LF alone, a line or paragraph separator).
int octetsMultiligne(const QString& texte);
// How many characters of the start of a multi-line box's text fit in `place` bytes, so counted, a
// line break whole or not at all (negative `place`: all of them).
qsizetype debutQuiTient(const QString& texte, int place);
// What a multi-line box takes of a text typed there (a key's, an input method's) or pasted (`colle`:
// first through texteColle with its line breaks) where its field has `place` bytes left (negative:
// no field of fixed width): each tab a blank; nothing at all, with a beep, when the files' code page
// cannot hold one of its characters, as a one-line box refuses it, or when a typed text passes the
// field, as a key past it is refused; a pasted text cut to what fits, as a one-line box cuts it.
std::optional<QString> texteMultiligne(const QString& texte, bool colle, int place = -1);

// Pastes a text at the caret of a one-line box (over its selection) as its keys would type it: the
// text trimmed (texteColle), then each character through `regle` (a null character: refused) and the
// code page, or nothing at all, with a beep, when one is refused. The box's width cuts what does not
// fit, as it stops typed characters; in a number box (`nombre`) what does not fit is refused whole.
// False when refused.
bool colle(QLineEdit* boite, const QString& texte, const std::function<QChar(QChar)>& regle, bool nombre = false);

}  // namespace ConventionsSaisie
