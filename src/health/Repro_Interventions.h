#pragma once
// The health act recorded with a reproduction event: the intervention window for the female of the
// event, shown by the event entry's "Enregistrer avec Intervention sanitaire". One act of the
// reproduction kind, its object preset from the event type; its save links the event to the act and
// to the act's last line. Opening it closes the event window.
#include "health/SaisieIntervention.h"

class Repro_Interventions : public SaisieIntervention {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Interventions"); }
    Repro_Interventions();

protected:
    // The female of the event: row 1 of the reproduction register's `Grid2`.
    std::vector<EnregistrementSanitaire::Animal> animaux() override;
    Grille* bandeAnimaux(int& derniere) override;
    // The event the event entry saved last, while it waits for its act.
    int evenementLie() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    bool fermeSaisie_ = false;  // the event window still to close, once this window is active
};
