#pragma once
// The animal entry cards are one design: the breeding-animal card, the fattening-group card and the
// edit card of an entered animal share their frames, their load, their reload after a quick add,
// their "+" and calendar buttons and their field rules. This class builds the design and carries
// every handler; each card gives its table (ModeleCarte) and its genre.
//
// Controls the user never sees (the birth frame, the hidden frame of the country code, order number
// and name, the head-count boxes of a group) are real hidden controls: the load fills them and the
// save reads them like the others.
#include <QString>
#include <QStringList>

#include "identification/CarteAnimal.h"
#include "store/FicheIdentite.h"

class CadreCalendrier;
class ChampDateMasque;
class ChampHeureMasque;
class ChampMasque;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class CarteEntree : public CarteAnimal {
    Q_OBJECT

public:
    enum class Genre {
        Reproducteur,  // "Ident_Entrées": a purchased breeding animal
        Groupe,        // "Ident_Entrées_Engr": a fattening group
        Consultation,  // "Ident_Entrées_Cons": the edit card of the animal NumFicheAnimal
    };

    // The table of one card.
    struct ModeleCarte {
        Genre genre = Genre::Reproducteur;
        QString legende{};      // designed caption, the farm identity appended at load
        QString titreCadre{};   // caption of IdentFrame1
        Rect fenetre{};         // designed left, top and client size
        Rect cadre{};           // IdentFrame1
        Rect cadreLot{};        // LotFrame1
        int calendrierGauche = 0, calendrierHaut = 0;  // FrameCalendrier in MvtFrame1
        QStringList ordreTab{};  // design names, in the order Enter and Tab follow
    };

    // Texts of the messages of the saves.
    static inline const QString IdentificationIncorrecte =
        QStringLiteral("N° d'Identification incorrect\rEnregistrement impossible");
    static inline const QString NumeroInvalide = QStringLiteral(
        "NUMERO NATIONAL D'IDENTIFICATION\rNuméro invalide\rLe numéro doit comporter au moins 7 caractères\rdu type FR32ABC");
    static inline const QString SansNaissance = QStringLiteral(
        "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
        "Confirmer l'enregistrement sans Date de naissance ?");
    static inline const QString TitreNaissance = QStringLiteral("Date de Naissance");
    static inline const QString TypeVide = QStringLiteral("Type - Veuillez choisir le Type");
    static inline const QString CategorieVide = QStringLiteral("Catégorie - Veuillez choisir la catégorie");
    static inline const QString DejaEnregistre =
        QStringLiteral("N° d'Identification déjà enregistré\rConfirmer l'enregistrement ?");
    static inline const QString DateEntreeVide = QStringLiteral("Date Entrée - Veuillez saisir la date d'entrée");
    static inline const QString OrdreTropGrand = QStringLiteral("Numéro d'ordre supérieur à 999");
    static inline const QString CodePaysIncorrect = QStringLiteral("Code pays incorrect");

    // Masks of the identification box: as designed, and the looser one after a Backspace.
    static inline const QString MasqueIdentifiant = QStringLiteral("??##AAA_####_#####");
    static inline const QString MasqueLibre = QStringLiteral("&&&&&&&_####_&&&&&");

    Genre genre() const { return m_.genre; }
    // Edit card: the animal it shows (0 while not loaded).
    int numeroFiche() const { return estChargee() ? numFiche_ : 0; }

    // Controls by design name (loading the card when needed).
    ChampMasque* MaskEdBoxIdent();
    QLineEdit* TextNbGr(int i);
    QTextEdit* RichTextBox(int i);
    QRadioButton* Option1(int i);
    QRadioButton* Option2(int i);
    QRadioButton* Option3(int i);
    QPushButton* Command1(int i);

protected:
    CarteEntree(const QString& nom, const ModeleCarte& modele);

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    // Building.
    void construitHaut(QWidget* cadre);
    void construitAchat(QWidget* cadre);
    void construitLot(QWidget* cadre);
    void construitCaches(QWidget* cadre);
    void lieRegles();
    void appliqueOrdreTab();

    // ChargeFicheEntree and, for the edit card, the animal's record (numFiche_) as it stands.
    void ChargeFicheEntree();
    void chargeAnimal();
    // The choice lists.
    void remplitRaces(bool commeStockes);
    // RechargeApresAjout: the list named by ListeAppelee is read again, keeping the user's choice or
    // choosing the item just added.
    void RechargeApresAjout();
    // OuvreListeEntree ("+").
    void OuvreListeEntree(int index);
    // AfficheLotEntree: a lot chosen shows its place, site and building, start date and remarks.
    void AfficheLotEntree(int index);

    // Field rules.
    void NumeroteGroupe();
    void CalculePoidsMoyen(int i);
    void CalculeTotauxGroupe(int i);
    void ControleCodePays(int i);

    // The saves.
    void Command1_Click(int index);
    void Command2_Click();
    bool controleSaisie();
    bool controleDatesHeures();
    bool enVue(QWidget* w);
    void enregistreNouveau();
    void enregistreCorrection(int index);
    // The card's members over an identity record (all the card shows or carries).
    void posteAchat(FicheIdentite& id);
    void posteLot(FicheIdentite& id);
    void posteCarte(FicheIdentite& id);
    // Edit card: the record `lu` with the card's members put over it; a date or time out of sight
    // stays as `lu` holds it.
    FicheIdentite ficheCarte(const FicheIdentite& lu);
    // The supplier label of a supplier combo: the label of the chosen item, else the text.
    QString libelleFournisseur(int index);
    // The new or corrected animal's row in an open register.
    void ecritLigneRegistre(int n, bool nouvelle);
    // The boars' list, prefilled, for a boar that has no card there yet.
    void ouvreFicheVerrat(const FicheIdentite& id);

    const ModeleCarte& m_;
    int numFiche_ = 0;  // edit card: the record it loaded, where its save writes
    FicheIdentite charge_{};  // edit card: that record as it loaded it
    FicheIdentite montre_{};  // and what the card made of it as it showed it
};
