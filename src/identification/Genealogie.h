#pragma once
// The pedigree windows: `Ident_Généalogie_Cons`, opened by the edit card's "Suite (Généalogie)",
// shows and records the pedigree of the animal being edited; its twins `Ident_Généalogie` and
// `Repro_Généalogie` record that of the animal created last, the second prefilled from the sow
// chosen in the reproduction register, her own pedigree, her last service and its boar's card.
// One window class configured by a small table; the ancestors are the shared pedigree tree.
#include <QString>

#include "store/Charges.h"
#include "ui/Controles.h"
#include "ui/Fenetre.h"

class ArbreGenealogique;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class FenetreGenealogie : public Fenetre {
    Q_OBJECT

public:
    // Whose pedigree the window records.
    enum class Animal {
        Courant,       // the animal `NumFicheAnimal` of the edit card
        Nouveau,       // the animal created last
        Reproduction,  // the animal created last, prefilled from the reproduction register
    };
    struct Modele {
        QString nom;
        QString legende;
        QString mere, pere;           // the ancestor frames' designed captions
        Controles::Rect choixRace;    // the breed chooser
        Animal animal = Animal::Courant;
    };

    ArbreGenealogique* arbre();
    QCheckBox* Check1();
    QLineEdit* Text();
    QTextEdit* RichTextBox();
    QPushButton* Command1();
    QPushButton* CommandPlus(int i);

    // The slot whose lists wait for a reload after a quick add (-1: none) and the record the window
    // saves to.
    int EmplacementEnAttente() const { return emplacementEnAttente_; }
    int numeroFiche() const { return numero_; }

    // "+" of slot control i: the breeding-animal list of its line, for a quick add.
    void OuvreListeReproducteurs(int i);
    // "Enregistrer".
    void Command1_Click();

protected:
    explicit FenetreGenealogie(Modele modele);
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void prerenseigneReproduction();
    // The pedigree record of the animal as it stands, shown and kept as loaded.
    void afficheFiche();
    // The animal whose pedigree the window records, kept as its identity record names it: its save
    // writes nothing once it is deleted. None kept when the record does not hold it.
    void retientAnimal();

    Modele modele_;
    ArbreGenealogique* arbre_ = nullptr;
    int emplacementEnAttente_ = -1;
    int numero_ = 0;
    // The pedigree record as loaded, which the save must find unchanged, and the animal.
    Charges charges_;
    // The key of the pedigree record: the current-animal file's values 2 to 4 read at load.
    QString ident_, bande_, nom_;
};

class IdentGenealogieCons : public FenetreGenealogie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Généalogie_Cons"); }
    IdentGenealogieCons();
};

class IdentGenealogie : public FenetreGenealogie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Généalogie"); }
    IdentGenealogie();
};

class ReproGenealogie : public FenetreGenealogie {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Généalogie"); }
    ReproGenealogie();
};
