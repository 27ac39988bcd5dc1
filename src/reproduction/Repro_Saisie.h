#pragma once
// The reproduction event entry (`Repro_Saisie`) and its consultation twin (`Repro_Saisie_Cons`): one
// design, the ten event types as option buttons, the event date with the check date (" Voir le") and
// the expected farrowing (" Terme le") computed from it, the parity, the boar picked in
// `Repro_ListeTaureaux`, the intervener and an observation. The entry records an event of the female
// chosen in the register (a farrowing hands over to the birth sheet); the consultation corrects a
// recorded event.
#include "store/EnregistrementRepro.h"
#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class FenetreSaisieRepro : public Fenetre {
    Q_OBJECT

public:
    QGroupBox* Frame1();
    QRadioButton* Option1(int i);  // 1 to 10
    ChampDateMasque* MaskEdBoxDate(int i);
    QPushButton* CommandDate(int i);
    QLabel* Label(int i);  // 1 " Voir le", 2 " Terme le"
    QLineEdit* Text0(int i);
    QComboBox* Combo1();
    QPushButton* CommandPlus();
    QTextEdit* RichTextBox();
    QLabel* LabelRg();
    QLineEdit* TextRg();
    QPushButton* Command1(int i);
    CadreCalendrier* FrameCalendrier();

    // The event type chosen, 0 for none.
    int typeChoisi();
    // The event as the window holds it.
    EnregistrementRepro::Evenement evenement();

    // The type choice (the click of option i).
    void Option1_Click(int i);
    // `CalculeDatesRepro` on the change of date box j: only the event date recomputes.
    void MaskEdBoxDate_Change(int j);
    // "Enregistrer" (0), "Enregistrer avec Intervention sanitaire" (1).
    virtual void Command1_Click(int index) = 0;

protected:
    FenetreSaisieRepro(const QString& nom, bool consultation);
    void construire() override;
    void Form_Activate() override;

    // Shows the boar picker (or brings it to the front and fills it again).
    void ouvrePicker();
    // The caption of the window before its identity text.
    virtual QString legende() const = 0;

    bool consultation_;
    // The parity the register shows for the female, proposed + 1 for an abortion or a farrowing.
    int rangRegistre_ = 0;
    bool enChargement_ = false;
};

class Repro_Saisie : public FenetreSaisieRepro {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Saisie"); }
    // The birth sheet that records a farrowing: "Mise bas" shows it by this name once the program
    // has it, and its save records the farrowing through EnregistrementRepro::miseBas.
    static inline const QString FeuilleNaissance = QStringLiteral("Repro_Entrées");
    Repro_Saisie();

    // The female chosen in the register: the selected row of its `Grid2`.
    static EnregistrementRepro::Femelle femelle();

    void Command1_Click(int index) override;
    // "Mise bas": the birth sheet shown; while it is open the types, the dates and the buttons are
    // disabled (they come back when the entry becomes active with the sheet closed).
    void ouvreFeuilleNaissance();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;
    QString legende() const override { return QStringLiteral("Tramivo - KESTRANE - Reproduction - Saisie d'événement"); }

private:
    void active(bool oui);

    // The female it loaded and what names her in her identity record: the save is made for her, and
    // writes nothing once she is deleted.
    EnregistrementRepro::Femelle femelle_;
    QString rangTexte_;  // the parity the register showed her with
    Charges charges_;
};

class Repro_Saisie_Cons : public FenetreSaisieRepro {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Saisie_Cons"); }
    Repro_Saisie_Cons();

    void Command1_Click(int index) override;

protected:
    void Form_Load() override;
    void Form_Unload(bool& annule) override;
    QString legende() const override { return QStringLiteral("Tramivo - KESTRANE - Reproduction - Consultation"); }

private:
    int numero_ = 0, animal_ = 0;  // the event it loaded and its female, kept whatever becomes current
    FicheRepro lue_{};             // the record shown, as read
    Charges charges_;              // that record and what names its female, as loaded
};
