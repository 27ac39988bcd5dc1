#pragma once
// The health intervention window (`SaisieIntervention`): the date, the kind, the object, who acted,
// the prescription number, the cost, the analyses and an observation of one act, and the grid of its
// prescription lines, which its prescription-line window fills. "Enregistrer" saves one act per
// animal with a copy of every line the grid lists, its reminders and the withdrawal end of each
// animal. The entry of the health register and the windows of the reproduction acts and of the
// consultations are configurations of it.
//
// In an entry window the grid lists pending lines ("\Sanitaire\ProvOrdo.fic"): they belong to the
// window, which saves the lines its grid lists; a deleted row leaves the save, and closing the
// window discards them (the pending counter goes back to 0 when no other entry is open).
#include <QString>
#include <vector>

#include "store/Charges.h"
#include "store/EnregistrementSanitaire.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class Grille;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

struct ConfigSaisieIntervention {
    QString legende;       // designed caption (the farm identity is appended at load)
    QString prescription;  // the window of its prescription lines
    bool options = true;   // the three kinds; without them the act is of kind `type`
    int type = 1;
    bool colonnesLait = false;       // the milk withdrawal and milkings columns shown, centred with the meat one
    bool ajoutsRapides = true;       // the two "+" open their lists, which the activation reloads after an add
    bool ligneParDoubleClic = false; // a double-click on a line opens the prescription-line window
    bool rappelsSoins = true;        // the save writes the recall and treatment reminders
    // A consultation: act `NumFicheMedic` shown with its stored lines and corrected; its save keeps
    // the act's number and its own animal.
    bool consultation = false;
    QStringList fermeesAvec = {};  // windows closed with it, beside its prescription-line window
    bool ligneParClic = false;     // a click on a line opens the prescription-line window
    bool boutonLignes = true;      // the prescriptions button shown
    bool horloge = false;          // its timer writes the health register's caption clock
    bool legendesSansBlanc = false;  // the kinds' captions of the object's label without their leading blank
    bool identiteAvantActe = false;  // a consultation's caption keeps the farm identity before the act's animal
    // Its place on the screen (twips; negative: the system's), client height and grid top.
    int gauche = -1, haut = -1;
    int hauteurClient = 3855;
    int hautGrille = 1920;

    // The settings of the acts recorded with a reproduction event: no kinds to choose (kind 2), the
    // milk columns shown, no quick adds, a line opened by a double-click, no health reminders.
    static ConfigSaisieIntervention pourReproduction(const QString& legende, const QString& prescription);
};

class SaisieIntervention : public Fenetre {
    Q_OBJECT

public:
    static constexpr int ColonnesLignes = 11;
    // A consultation's save refused because the act was deleted since it was shown.
    static inline const QString ActeSupprime =
        QStringLiteral("Cet acte n'existe plus : il a été supprimé du registre sanitaire depuis son affichage.\r"
                       "Rien n'a été enregistré.");

    ChampDateMasque* MaskEdBoxDate(int i = 0);
    QRadioButton* Option(int i);  // Option1, Option2, Option3
    QLabel* Label1();
    QComboBox* Combo1(int i);
    QPushButton* CommandPlus(int i);
    QTextEdit* RichTextBox(int i);
    QLineEdit* Text(int i = 0);
    QLineEdit* TextNb(int i = 1);
    QPushButton* Command0();
    QPushButton* Command1();
    Grille* Grid1();
    CadreCalendrier* FrameCalendrier();

    // The kind of act chosen: 0, 1 or 2.
    int typeIntervention();
    // `Option1` and `Option2`: the label and the object list of that kind.
    void ChoisitType(int type);
    // "+" beside the parties (0) and the objects (1).
    void CommandPlus_Click(int i);
    // "Prescriptions Médicaments": the prescription-line window, placed at its designed spot.
    void OuvrePrescription();
    // The row a new line goes to: row 1 while it is the only row and holds no line, else a new row.
    int ligneNouvelle();
    // A line's row: its record number, the trimmed members and its dosage text.
    void ecritLigne(int ligne, int numero, const FicheOrdonnance& f, const QString& posologie);
    // The erasing keys in the grid: after a confirmation, the current line leaves the grid.
    virtual void SupprimeLignePrescription(int codeTouche);
    // "Enregistrer".
    virtual void Command1_Click();
    // A double-click on a line (`ConsulteLignePrescription`): its row made current, its number into
    // `NumFicheOrdonnance`, and the prescription-line window shown when the row holds a line.
    void ConsulteLignePrescription();

    // The record numbers of the lines the grid lists, in the order of the rows.
    std::vector<int> numerosLignes();

    // The animals of the act kept in `charges` for the commit of a save made for them, as the window
    // names them: an entry's listed animals, a consultation's animal of the act.
    void retientAnimaux(Charges& charges);
    // A save refused because one of those animals was deleted since the window showed it: the
    // message, naming the animal when the act is for several.
    void SignaleAnimalParti(const ResultatAjout& resultat);
    // A consultation: the act's stored lines listed again in the grid, copies folded.
    void ListeLignesActe();

protected:
    SaisieIntervention(const QString& nom, const ConfigSaisieIntervention& config);

    // The animals of the act, in their order; rows without an animal are left out (an entry's).
    virtual std::vector<EnregistrementSanitaire::Animal> animaux() { return {}; }
    // The grid whose rows 1 to `derniere` list the animals of an entry (a register's strip), null for
    // none. Loaded again after a refused save, the window names them there as their identity records
    // now name them, so that what it shows and saves is the animals as they stand.
    virtual Grille* bandeAnimaux(int& /*derniere*/) { return nullptr; }
    // The reproduction event the save links to the act (0: none).
    virtual int evenementLie() { return 0; }

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

    // The act as the fields give it.
    EnregistrementSanitaire::Acte acte();
    // The checks of a save; false, with its message shown, when one fails.
    bool controleSaisie(const std::vector<FicheOrdonnance>& lignes, bool animauxPresents);
    // The grid laid out empty: its headings and one empty row.
    void videGrille();

    const ConfigSaisieIntervention& config_;

private:
    // A consultation: act n read into the fields and its lines listed; false when it is no act.
    // The act is kept as read: its save writes nothing over a change made since by another window.
    bool chargeActe(int n);
    void enregistreConsultation();
    // "Prescriptions Médicaments" of a consultation: the line of the grid's current row.
    void OuvreLigneCourante();

    int acte_ = 0;  // the act consulted
    EnregistrementSanitaire::Animal animal_;  // its own animal, as read
    Charges charges_;  // the act as the consultation read it
    void remplitIntervenants();
    void remplitObjets();
};
