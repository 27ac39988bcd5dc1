#pragma once
// The pedigree tree of fourteen ancestor slots, shared by the breeding-animal cards, the genealogy
// and the litter windows. Slot j is made of the controls of index 2j and 2j + 1: the frame
// `Frame(2j)` (its caption: the prefix "Mère  " or "Père  " then the ancestor's breed), the box
// `CheckInscr(2j)`, the number list `Combo(2j)` and the hidden name holder `Combo(2j+1)`. Slot 0 is
// the mother, 1 the father; the dam and sire of slot j are slots 2j + 2 and 2j + 3. Dam slots (j
// even) list the breeding females, sire slots the boars; the seven dam lists share one list model,
// and so do the seven sire lists; each item carries its card's number and its breed. The breed
// chooser `Frame2` "Races porcines" (`List1`, `CommandFermer`) gives a slot its breed.
//
// A plan lays the tree out and sets its ways: the cards' plan, or that of the pedigree windows, whose
// number lists show the country code and national number while the name lists, beside them, offer
// the identifications of the same cards item for item.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FicheReproducteur.h"
#include "ui/Controles.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class ModeleCartes;
class QWidget;

class ArbreGenealogique : public QObject {
    Q_OBJECT

public:
    static constexpr int NbCases = 14;
    // The item role holding the breed of an item of a number list.
    static constexpr int RoleRace = Qt::UserRole + 10;

    struct Plan {
        // Slot j's frame in the tree frame, and inside it its number list, its name list (none: the
        // hidden holders without items) and its box, with or without its caption "Inscr".
        Controles::Rect (*cadre)(int j) = nullptr;
        Controles::Rect (*numero)(int j) = nullptr;
        Controles::Rect (*nom)(int j) = nullptr;
        Controles::Rect (*inscription)(int j) = nullptr;
        bool (*inscriptionLegendee)(int j) = nullptr;
        QString mere, pere;  // the frames' designed captions
        QColor fond{};       // the frames' background; invalid: the surface's
        bool traits = false;  // lines join each pair of parents to the frame of their child
        // A delete key in a list where no entry was chosen empties that list's text alone (else it
        // always clears the slot's choice).
        bool effaceSelonChoix = false;
        // The litter rank in the mother's frame: its label (none when unnamed) and its box, which the
        // user may type in or not.
        QString nomEtiquetteRang, etiquetteRang;
        Controles::Rect rectEtiquetteRang, rectRang;
        bool rangSaisissable = false;
        // The breed chooser on the surface, its list and its "X".
        Controles::Rect choixRace, listeRaces, fermerRaces;
        QColor fondChoixRace{}, encreChoixRace{};
        // The design names of the slot frames (`Frame(2j)`, `GFrame(2j)`), of the hidden frame of
        // the name holders and of the rank box.
        QString nomCadre = QStringLiteral("Frame"), nomCadreNoms = QStringLiteral("Frame4"), nomRang = QStringLiteral("Text");
        // Shown only: no pick, no delete key, no breed chooser.
        bool lectureSeule = false;
    };
    // The breeding-animal cards' tree; with `avecRang`, the mother's frame holds " Rang Portée".
    static Plan planCartes(bool avecRang);
    // The litter windows' tree: the cards' layout with the rank, its frames, name holders' frame and
    // rank box named as given, no breed chooser; read-only where asked.
    static Plan planPortee(const QString& nomCadre, const QString& nomRang, bool lectureSeule);
    // The pedigree windows' tree: frames designed with those captions, the breed chooser there.
    static Plan planGenealogie(const QString& mere, const QString& pere, const Controles::Rect& choixRace);

    // Builds the slots inside `cadre` (the frame `GénéalogieFrame1`) and the breed chooser on
    // `surface`.
    ArbreGenealogique(QWidget* cadre, QWidget* surface, bool avecRang) : ArbreGenealogique(cadre, surface, planCartes(avecRang)) {}
    ArbreGenealogique(QWidget* cadre, QWidget* surface, const Plan& plan);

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
    // The dam lists filled with the females and the sire lists with the boars, in record order;
    // the slots keep what they show.
    void remplitModeles(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats);
    // `RemplitListesArbre`: the tree emptied, then the lists filled.
    void remplitListes(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats);
    // The lists refilled, every slot keeping what it shows.
    void rechargeListes(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats);
    // After a quick add from slot control i: the lists of its line filled again from these cards;
    // every slot keeps what it shows, and a card the lists did not hold is chosen in slot i.
    void rechargeApresAjout(int i, Reproducteurs::Cartes cartes);
    // The breed chooser's labels, as stored.
    void remplitRaces(const QStringList& libelles);

    // `AfficheAscendant`: the caption is the slot's prefix, or the text given, then the breed.
    void affiche(int j, const Ancetre& a);
    void affiche(int j, const Ancetre& a, const QString& avant);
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
    void remplitModele(ModeleCartes* m, Reproducteurs::Cartes cartes);
    bool nomsListes() const { return plan_.nom != nullptr; }

    Plan plan_;
    std::vector<QGroupBox*> cadres_;
    std::vector<QCheckBox*> inscriptions_;
    std::vector<QComboBox*> combos_;  // 28: number lists at even indexes, name holders at odd ones
    ModeleCartes* meres_;
    ModeleCartes* peres_;
    QLineEdit* rang_ = nullptr;
    QGroupBox* choixRace_ = nullptr;
    QListWidget* races_ = nullptr;
    int indexCadreChoix_ = 0;
};
