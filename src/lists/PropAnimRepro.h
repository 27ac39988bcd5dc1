#pragma once
// The breeding-animal lists: the cards of the breeding females (`PropAnimReproFem`) and of the
// boars (`PropAnimReproMâles`), one window class configured by its name, caption and files. On the
// left the list of cards, on the right the card: identification, breed, origin, herd-book
// registration; below, the pedigree tree and the observation. A card picked in the list is shown
// and saved back at its own number; a new card is appended under the counter.
#include <QString>
#include <vector>

#include "store/Charges.h"
#include "store/FichierCompte.h"
#include "ui/Fenetre.h"
#include "ui/Prerenseignable.h"

class ArbreGenealogique;
class ChampMasque;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class FenetreReproducteurs : public Fenetre, public Prerenseignable {
    Q_OBJECT

public:
    struct Modele {
        QString nom;
        QString titre;
        FichierCompte fichier;  // the window's own cards and counter
    };
    static const QString Masque;

    ArbreGenealogique* arbre() const { return arbre_; }
    QListWidget* List0();
    ChampMasque* MaskEdBoxIdent();
    QComboBox* Combo1();
    QComboBox* Combo2();
    QCheckBox* Check1();
    QLineEdit* Text();
    QLineEdit* Text1(int i);
    QTextEdit* RichTextBox();
    QPushButton* Command1();

    // The entry card of a "Verrats": its identification, breed and origin written into a new card.
    void prerenseigne(const QString& identification, const QString& race, const QString& origine) override;

    // "Enregistrer".
    void Command1_Click();
    // A click on an item of the list: its card shown.
    void List0_Click();
    // A key in the list: a delete key deletes the picked card.
    void List0_KeyDown(int code);

protected:
    explicit FenetreReproducteurs(Modele modele);

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // The lists reloaded; with `videCarte`, the card emptied as well (a new card).
    void RemplitListesReproducteurs(bool videCarte);
    void videCarte();
    void fixeIdentification(const QString& texte);
    // Card n shown as it stands, and kept as loaded.
    void afficheFiche(int n);
    // The number of the card on row `ligne` of the list; 0 for none.
    int numeroLigne(int ligne) const;

    Modele modele_;
    ArbreGenealogique* arbre_ = nullptr;
    std::vector<int> numerosListe_;  // the card of each row of the list
    int ficheAffichee_ = 0;  // the number of the card shown; 0 for a new card
    Charges charges_;        // that card as loaded, which its save must find unchanged
    // The card shown: its identification as the box showed it, and as stored.
    QString identificationAffichee_, identificationStockee_;
    bool vientDeCharger_ = false;
};

class PropAnimReproFem : public FenetreReproducteurs {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimReproFem"); }
    PropAnimReproFem();
};

class PropAnimReproMales : public FenetreReproducteurs {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimReproMâles"); }
    PropAnimReproMales();
};
