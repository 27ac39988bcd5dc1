#pragma once
// What the animal record cards share, the entry cards and the exit cards alike: their look (frames,
// labels, option buttons, lists and "+" buttons), the controls every one of them has, the number
// boxes' field rules, a stored date or time put into a masked box, the lot chosen in a lot list, and
// the "+" buttons that open a list window for a quick add.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "store/FicheLot.h"
#include "ui/Controles.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class ChampHeureMasque;
class ChampMasque;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CarteAnimal : public Fenetre {
    Q_OBJECT

public:
    using Rect = Controles::Rect;

    // Controls by design name (loading the card when needed).
    ChampDateMasque* MaskEdBoxDate(int i);
    ChampHeureMasque* MaskEdBoxHeure(int i);
    QComboBox* Combo1(int i);
    QLineEdit* Text(int i);
    QLineEdit* TextNb(int i);
    QCheckBox* Check1(int i);
    QPushButton* CommandPlus(int i);
    CadreCalendrier* FrameCalendrier();

protected:
    explicit CarteAnimal(const QString& nom) : Fenetre(nom) {}

    // The cards' look: frames in bold italic white on dark blue, labels and options in bold white
    // on blue.
    static QGroupBox* cadreCarte(QWidget* parent, const QString& nom, const QString& titre, const Rect& r);
    static QLabel* etiquetteCarte(QWidget* parent, const QString& nom, const QString& texte, const Rect& r);
    static Controles::Apparence apparenceEtiquette();
    template <class T>
    static T* optionCarte(QWidget* parent, const QString& nom, const QString& texte, const Rect& r) {
        return Controles::option<T>(parent, nom, texte, r, apparenceEtiquette());
    }
    static QPushButton* plus(QWidget* parent, int i, const Rect& r);
    // A list Combo1(i); an editable one takes at most `longueur` characters, its member's width.
    static QComboBox* liste(QWidget* parent, int i, const Rect& r, bool saisissable, int longueur);

    // A stored date or time into a masked box; a blank or unfitting one leaves the box empty.
    static void chargeMasque(ChampMasque* m, const QString& stocke);

    // The rules of a number box (FiltreDecimal): white on blue with the focus, Enter to the next
    // field, digits and one point (a comma typed becomes it), any other key empties the box;
    // `sortie` runs when the box is left, after the colours are restored. A box of whole numbers
    // takes digits only.
    void installeNombre(QLineEdit* t, const std::function<void()>& sortie, bool chiffresSeuls = false);

    // A "+" button: the list window that `listes` names for that index opens for a quick add
    // (nothing when the program has no such window yet).
    static void ouvreListe(const QStringList& listes, int index);
};
