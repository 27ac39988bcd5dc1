#pragma once
// The masked text box. Its text always holds the whole mask: every placeholder shows the typed
// character or the prompt "_", every other character of the mask stands fixed ("__/__/____").
// Placeholders: "#" a digit, "?" a letter, "A" a letter or a digit, "&" any character; "\" makes the
// next mask character a fixed one. Typing overwrites the placeholder at the caret and steps over the
// fixed characters; a character the placeholder refuses changes nothing (no placeholder takes one the
// files' code page cannot hold). A paste is trimmed as in every box (ConventionsSaisie::texteColle).
// A text set by program that does not fit the mask is refused: the box keeps its text. Without a
// mask it is a plain text box, with the rules of every box.
#include <QLineEdit>
#include <functional>
#include <vector>

class QMenu;

class ChampMasque : public QLineEdit {
    Q_OBJECT
    // The box's value, prompts included; a text that does not fit the mask is refused.
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(QString Mask READ masque WRITE setMasque)

public:
    static constexpr QChar Invite = u'_';

    explicit ChampMasque(QWidget* parent = nullptr);
    explicit ChampMasque(const QString& masque, QWidget* parent = nullptr);

    QString masque() const { return masque_; }
    // Sets the mask; the text becomes the empty mask.
    void setMasque(const QString& masque);
    // The mask with the prompt in every placeholder.
    QString texteVide() const;
    bool estVide() const { return text() == texteVide(); }
    // Whether the user typed in the box since the program last set its text: the checks of typed
    // input leave a text the program set (a stored date, even partial) as it stands.
    bool saisi() const { return saisi_; }

    // Whether a text fits the mask: as long as it, each fixed character in its place, each
    // placeholder holding the prompt or a character it accepts.
    bool convient(const QString& texte) const;
    // Sets the text when it fits; false, the text unchanged, otherwise. The empty text empties the
    // box (the empty mask).
    bool fixeTexte(const QString& texte);
    void setText(const QString& texte) { fixeTexte(texte); }
    // Back to the empty mask, the caret at the start.
    void vide();

    // Enter moves the focus to the next field of the tab order, by a queued Tab.
    void setEntreePasseChamp(bool oui) { entreePasseChamp_ = oui; }
    // Focus colours: white on dark blue while the box has the focus; the box's check sets the rest
    // colours back when it is left.
    void setCouleursFocus(bool oui) { couleursFocus_ = oui; }
    // Backspace beeps and empties the whole box, which keeps the focus.
    void setRetourArriereVide(bool oui) { retourArriereVide_ = oui; }

    // The rule of the box's keys, applied to every character typed or pasted before the mask sees
    // it: it gives the character to place, or a null character to refuse it (a paste stops there).
    void setRegleCaractere(std::function<QChar(QChar)> regle) { regle_ = std::move(regle); }

    // The pop-up menu of the box (copy, cut, paste and delete keeping to the mask). The caller owns it.
    QMenu* menuContextuel();
    // Types the clipboard's text at the caret as the keys would, or nothing at all, with a beep, when
    // the box's rule or its mask refuses one of its characters; what goes past the mask's end is left
    // out, as typed characters are.
    void colle();

signals:
    // The box was left and its check has run (the text is the one kept).
    void quitte();

protected:
    // The check run when the box loses the focus to another control of the program; false when it
    // refused the text (the box then takes the focus back).
    virtual bool controle() { return true; }
    // One beep, the empty mask, the focus kept: the reset of a refused entry.
    void refuse();
    // The value of the digits a part of the text begins with ("1_" reads 1, "__" reads 0).
    static int chiffresEnTete(const QString& texte, int debut, int longueur);

    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Case {
        enum Genre { Fixe, Chiffre, Lettre, LettreOuChiffre, Tout };
        Genre genre;
        QChar fixe;
    };

    // A text being edited: the selection [debut, fin), the caret at `debut` when they are equal.
    struct Edition {
        QString texte;
        int debut;
        int fin;
    };
    enum class Pose { Posee, Refusee, Pleine };

    bool estFixe(int i) const { return cases_[i].genre == Case::Fixe; }
    bool accepte(int i, QChar c) const;
    // A typed character (the box's rule already applied) placed at the caret, or over the selection;
    // Pleine when no placeholder is left after the caret.
    Pose pose(Edition& e, QChar c) const;
    // Typed character at the caret (or over the selection); false when refused.
    bool tape(QChar c);
    // The text typed as the keys would type it, or nothing when a character is refused.
    void colle(const QString& texte);
    void effaceArriere();
    void effaceAvant();
    void effaceSelection();
    void coupe();
    // Sets a text built by editing and places the caret; a user edit.
    void applique(const QString& texte, int curseur);
    void verifieTexte(const QString& texte);
    int debutSelection() const;
    int finSelection() const;

    QString masque_;
    std::vector<Case> cases_;
    QString dernier_;  // the last text that fitted
    std::function<QChar(QChar)> regle_;
    bool entreePasseChamp_ = false;
    bool couleursFocus_ = false;
    bool retourArriereVide_ = false;
    bool saisi_ = false;
};
