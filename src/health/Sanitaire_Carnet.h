#pragma once
// The health log: for a range of dates, every recorded health act, newest first, with the lines of
// its prescription (the copies made for the other animals of the act folded) and, for each line,
// the meat-sale date: the day after the end of its meat withdrawal. "Consulter" lists the range;
// "Impression" prints the grid as it stands.
#include <QString>

#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class Grille;
class QPushButton;

class Sanitaire_Carnet : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Carnet"); }
    static constexpr int Colonnes = 12;
    Sanitaire_Carnet();

    Grille* Grid1();
    ChampDateMasque* MaskEdBoxDate(int i);
    QPushButton* Command0();
    CadreCalendrier* FrameCalendrier();

    // The acts of the range held (none before the first "Consulter"), each with its lines.
    void Recharge();
    // "Consulter": the range checked, then the log filled.
    void Command0_Click();
    // "Impression": the log printed under the farm line and the period.
    void Impression();

protected:
    void construire() override;
    void Form_Load() override;

private:
    // Leaving a date box: the range taken, a start after the end refused.
    void QuitteDate(int index);
    QString cleDebut_, cleFin_;
};
