#pragma once
// The pedigree tree of fourteen ancestor slots, shared by the breeding-animal cards, the genealogy
// and the litter windows. Slot j is made of the controls of index 2j and 2j + 1: the frame
// `Frame(2j)` (its caption: the prefix "Mère  " or "Père  " then the ancestor's breed), the box
// `CheckInscr(2j)`, the number list `Combo(2j)` and the hidden name holder `Combo(2j+1)`. Slot 0 is
// the mother, 1 the father; the dam and sire of slot j are slots 2j + 2 and 2j + 3. Dam slots (j
// even) list the breeding females, sire slots the boars; the seven dam lists share one list model,
// and so do the seven sire lists; each item carries its card's number and its breed. The breed
// chooser `Frame2` "Races porcines" (`List1`, `CommandFermer`) gives a slot its breed.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheReproducteur.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QStandardItemModel;
class QWidget;

class ArbreGenealogique : public QObject {
    Q_OBJECT

public:
    static constexpr int NbCases = 14;
    // The item role holding the breed of an item of a number list.
    static constexpr int RoleRace = Qt::UserRole + 10;

    // Builds the slots inside `cadre` (the frame `GénéalogieFrame1`) and the breed chooser on
    // `surface`. With `avecRang`, the mother's frame holds " Rang Portée" and its box `Text`.
    ArbreGenealogique(QWidget* cadre, QWidget* surface, bool avecRang);

    static bool estMere(int indexControle) { return indexControle % 4 == 0; }
    static QString prefixe(int indexControle) { return estMere(indexControle) ? QStringLiteral("Mère  ") : QStringLiteral("Père  "); }

    QGroupBox* cadreCase(int j) const;
    QCheckBox* inscription(int j) const;
    QComboBox* numero(int j) const;
    QComboBox* nom(int j) const;
    QLineEdit* rang() const { return rang_; }
    QListWidget* races() const { return races_; }
    QGroupBox* choixRace() const { return choixRace_; }

    // `VideArbre`: every slot empty (bare prefix, box not ticked, no number, no name); the lists keep
    // their items.
    void vide();
    // `RemplitListesArbre`: the tree emptied, then the dam lists filled with the females and the sire
    // lists with the boars, in record order.
    void remplitListes(const std::vector<Reproducteurs::Element>& femelles, const std::vector<Reproducteurs::Element>& verrats);
    // The lists refilled, every slot keeping what it shows.
    void rechargeListes(const std::vector<Reproducteurs::Element>& femelles, const std::vector<Reproducteurs::Element>& verrats);
    // The breed chooser's labels, as stored.
    void remplitRaces(const QStringList& libelles);

    // `AfficheAscendant`.
    void affiche(int j, const Ancetre& a);
    // `LitAscendant`.
    Ancetre lit(int j) const;

    // `ChoisitAscendant`: item p of list control i was picked.
    void choisitAscendant(int i, int p);
    // `EffaceChoixCombo`: a delete key in list control i.
    void effaceChoix(int i);
    // `OuvreCadreChoix`, `ChoisitRace`, and "X".
    void ouvreCadreChoix(int i);
    void choisitRace(int ligne);
    void fermeCadreChoix();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void remplitModele(QStandardItemModel* m, const std::vector<Reproducteurs::Element>& elements);

    std::vector<QGroupBox*> cadres_;
    std::vector<QCheckBox*> inscriptions_;
    std::vector<QComboBox*> combos_;  // 28: number lists at even indexes, name holders at odd ones
    QStandardItemModel* meres_;
    QStandardItemModel* peres_;
    QLineEdit* rang_ = nullptr;
    QGroupBox* choixRace_ = nullptr;
    QListWidget* races_ = nullptr;
    int indexCadreChoix_ = 0;
};
