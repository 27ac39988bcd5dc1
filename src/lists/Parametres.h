#pragma once
// The software settings: the default breed and destination of a new animal (`ParametresAffichage`,
// "\Propos\Paramètres\Affichages.fic") and the three plan switches (`ParametresPlans`,
// "\Propos\Sanitaire\Plans.fic"). Only "Enregistrer" writes them.
#include "store/ParametresLogiciel.h"
#include "ui/Fenetre.h"

class Parametres : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Paramètres"); }
    Parametres();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void litAffichage();
    void litRaces();
    void litPlans();
    void Command1_Click();
    void Command2_Click();

    ParametresAffichage affichage_;  // the display settings as read
    bool recharge_ = false;  // the breed list was opened by "+"
};
