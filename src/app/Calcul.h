#pragma once
// The desk calculator: four operations, a percentage key, a memory and a franc/euro converter. Its
// state belongs to the window object and so outlives the window: closing the calculator and opening
// it again keeps the waiting operation, the memory and the currency.
#include <QString>
#include <cstdint>

#include "ui/Fenetre.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class Calcul : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Calcul"); }
    Calcul() : Fenetre(nom()) {}

    // Francs to one euro.
    static constexpr double Taux = 6.55957;

protected:
    void construire() override;
    void Form_Load() override;

private:
    void Chiffre(int chiffre);
    void Point();
    void Operation(bool Calcul::*drapeau, bool afficheTotal);
    void Egal();
    void Pourcent();
    void ToucheC();
    void ToucheCE();
    void ToucheMC();
    void ToucheMRC();
    void ToucheMemoire(int signe);
    void Text1_Change();
    void Option1_Click();
    void Option2_Click();

    bool operationEnAttente() const { return Addition || Soustraction || Multiplication || Division; }
    void finOperation();
    // "Erreur" in the display; the waiting operation ends.
    void erreur();
    double valeurAffichee() const;
    void convertit(bool versFrancs);

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLabel* label1_ = nullptr;

    // The calculator's state, from the start of the program to its end. Amounts are fixed-point
    // currency in ten-thousandths.
    bool NouveauNombre = false;
    bool Addition = false;
    bool Soustraction = false;
    bool Multiplication = false;
    bool Division = false;
    int64_t Total = 0;
    int64_t Memoire = 0;
    bool ModeEuro = false;
};
