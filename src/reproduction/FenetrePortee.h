#pragma once
// What the two litter windows share: the birth sheet `Repro_Entrées` and the litter record
// `Repro_Entrées_Cons`. Their controls by design name, their choice lists and "+" buttons, the lot
// chosen in a lot list, the pedigree tree, and the field routines of their boxes: the date and time
// checks (`ControleDatePortee`, `ControleHeurePortee`, `EffaceHeure`: the masked boxes), the key
// filter of the count and weight boxes (`FiltreSaisiePortee`) and the litter totals.
#include <QString>

#include "ui/Controles.h"
#include "ui/Fenetre.h"

class ArbreGenealogique;
class CadreCalendrier;
class ChampDateMasque;
class ChampHeureMasque;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class FenetrePortee : public Fenetre {
    Q_OBJECT

public:
    using Rect = Controles::Rect;

    ChampDateMasque* MaskEdBoxDate(int i);
    ChampHeureMasque* MaskEdBoxHeure();
    QComboBox* Combo1(int i);
    QLineEdit* Text(int i);
    QLineEdit* TextNb(int i);
    QLineEdit* TextNbGr(int i);
    QTextEdit* RichTextBox(int i);
    QPushButton* CommandPlus(int i);
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();
    // The pedigree tree (built with the window).
    ArbreGenealogique* arbre() const { return arbre_; }

    // The list window that the "+" of that index opens ("PropAnimRaces" ...); empty for none.
    static QString listePlus(int index);

    static inline const QString SansDate = QStringLiteral(
        "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
        "Confirmer l'enregistrement sans Date de naissance ?");
    static inline const QString SansPoids = QStringLiteral(
        "Attention ! Sans Poids de naissance certaines opérations seront impossibles\r"
        "Confirmer l'enregistrement sans Poids de naissance ?");
    static inline const QString TypeVide = QStringLiteral("Type - Veuillez choisir le Type");
    static inline const QString CategorieVide = QStringLiteral("Catégorie - Veuillez choisir la catégorie");

protected:
    explicit FenetrePortee(const QString& nom) : Fenetre(nom) {}

    // Builders: a frame, a label, a choice list with its "+" beside it, a count or weight box with
    // `FiltreSaisiePortee` (digits; a point too, a comma becoming one, in the weight boxes 6 and 7;
    // any other key empties the box) whose leaving runs `TotauxPortee`, a text box (Backspace,
    // Delete and Cancel empty it), a remarks box, a date box with its calendar button, a grey box.
    static QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r);
    static QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const Rect& r);
    // The boxes and lists take at most `longueur` characters, the width of the member they feed.
    QComboBox* liste(QWidget* parent, int i, const Rect& r, const Rect& plus, int longueur);
    QLineEdit* nombre(QWidget* parent, int i, const Rect& r, int longueur);
    QLineEdit* texte(QWidget* parent, int i, const Rect& r, int longueur);
    static QLineEdit* compteur(QWidget* parent, int i, const Rect& r);
    static QTextEdit* remarques(QWidget* parent, int i, const Rect& r, int longueur);
    ChampDateMasque* date(QWidget* parent, int i, const Rect& r, const Rect& bouton);
    // The calendar frame and the tree, built once per window.
    void construitCalendrier(QWidget* parent, int gauche, int haut);
    void construitArbre(QWidget* cadre, const QString& nomCadre, const QString& rang, bool lectureSeule);

    // The litter totals of a count or weight box that was left.
    virtual void TotauxPortee(int i) = 0;
    // Born alive := males + females, "000".
    void NesVivants();
    // The unit weight: total / born alive, "#0.00", when both are above 0; empty otherwise. With
    // `formate` the total is written back "#0.00" too.
    void PoidsUnitaire(bool formate);

    // A count or weight of the litter or of its events below zero: refused with a message; true then.
    bool refuseNegatifs();
    // The checks of the litter's sheet before a save: a count or weight below zero refused, a missing
    // birth date or total weight confirmed (Yes goes on), a missing type or category refused. False
    // when the save stops.
    bool ControlesFiche();

    // The breeds, the default breed chosen.
    void remplitRaces(bool commeStockes);
    // The lot chosen in list i shows its place, site and building, start date and remarks in the
    // boxes given (nullptr: not shown).
    void afficheLot(int i, QLineEdit* localisation, QLineEdit* site, ChampDateMasque* debut, QTextEdit* observation);

    // A stored date or time into a masked box; a blank or unfitting one leaves it empty.
    static void chargeMasque(QWidget* masque, const QString& stocke);

private:
    ArbreGenealogique* arbre_ = nullptr;
    CadreCalendrier* calendrier_ = nullptr;
};
