#pragma once
// The prescription-line window (`SaisiePrescription`): the medicine catalogue as a list, whose pick
// fills the line, the choice lists of the health lists and the health parties, the dosage, the
// duration, the withdrawals, the purchase details and the treatment dates of one line.
// "Enregistrer" appends it to the pending lines, adds its row to the grid of the intervention
// window that opened it and closes the window. The windows of the reproduction acts and of the
// consultations are configurations of it.
#include <QString>

#include "store/Charges.h"
#include "store/FicheOrdonnance.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class SaisieIntervention;

struct ConfigSaisiePrescription {
    QString legende;       // designed caption (the farm identity is appended at load)
    QString intervention;  // the intervention window whose grid takes the line
    bool suffixe = true;        // the farm identity appended to the caption
    bool choixLibres = true;    // the administration, packaging, indication and supplier lists take typed text
    bool unitesLibres = false;  // the two unit lists take typed text
    bool laitVisible = false;   // the milk withdrawal and the milkings shown
    bool datesDerivees = true;  // the treatment start from the act and the end from the days
    // A consultation: stored line `NumFicheOrdonnance` shown (on opening, and when its act's window
    // chooses another line) and corrected with its copies; the row of the intervention window showing
    // it refreshed.
    bool consultation = false;

    // A consultation's settings: typed text in every list, the milk withdrawal shown, the dates as
    // stored and no farm identity appended; `intervention`: the act consultation that opens it.
    static ConfigSaisiePrescription pourConsultation(const QString& legende, const QString& intervention);
};

class SaisiePrescription : public Fenetre {
    Q_OBJECT

public:
    static constexpr int NombreChoix = 6;
    // A consultation's save refused because the line was deleted since it was shown.
    // A treatment that would end before it starts (its withdrawal would end before the act).
    static inline const QString FinAvantDebut =
        QStringLiteral("Fin Traitement antérieure au Début Traitement\rEnregistrement impossible");
    static inline const QString LigneSupprimee =
        QStringLiteral("Cette ligne de prescription n'existe plus : elle a été supprimée depuis son affichage.\r"
                       "Rien n'a été enregistré.");

    QListWidget* List0();
    QLineEdit* Text(int i);
    QLineEdit* TextNb(int i);
    QComboBox* Combo1(int i);
    QPushButton* Commandplus0();
    QPushButton* Commandplus(int i);
    QRadioButton* Option1(int i);
    QCheckBox* Check1(int i);
    QTextEdit* RichTextBox1();
    ChampDateMasque* MaskEdBoxDate(int i);
    QPushButton* Command1();
    CadreCalendrier* FrameCalendrier();

    // The choice lists and the medicines read again; `premiere`: the first item of each of the
    // first five lists chosen, otherwise the user's choices kept.
    void RechargeListesPrescription(bool premiere);
    // The medicine chosen in List0 onto the line.
    void ChargeMedicamentPrescription();
    // Leaving the start date or the days: the end date from them.
    void CalculeFin();
    // The line as the controls give it (a pending line: number 0, no prescription number).
    FicheOrdonnance ligne();
    // Its dosage text, from the controls' whole texts.
    QString posologie();
    // "Enregistrer".
    virtual void Command1_Click();
    // A consultation: stored line n into the controls (nothing for a line that cannot be read), kept
    // as read so that its save writes nothing over a change made since by another window.
    void ChargeLigne(int n);
    // A consultation shown by its opener for stored line n: loaded for another line, it shows line n
    // afresh; loaded for this one, it comes to the front with what was typed. Its activation never
    // changes the line it shows.
    void ouvreLigne(int n);

protected:
    SaisiePrescription(const QString& nom, const ConfigSaisiePrescription& config);

    // The intervention window, when it is loaded (never loaded for this).
    SaisieIntervention* intervention();

    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

    const ConfigSaisiePrescription& config_;

private:
    void enregistreConsultation();
    int chargee_ = 0;  // the stored line shown by a consultation
    Charges charges_;  // that line as the consultation read it
    // Whether the user may type in choice list i.
    bool saisissable(int i) const;
    void remplitChoix(int i);
    void remplitMedicaments(bool garde);
};
