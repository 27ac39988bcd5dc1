#pragma once
// The litter birth sheet "Repro_Entrées": the birth of one litter of the sow whose farrowing the
// event entry is recording. The sheet shows the sow, the parity and the farrowing date, takes the
// litter's counts, time, attendant, weight and destination (type, category, lot), and keeps the
// litter's pedigree out of sight: the sow's line from her pedigree, the sire from her last service
// and his line from his boar card. "Enregistrement" records the farrowing whole: the litter in every
// animal file with its lot entry, growth record and plan reminders, the sow's farrowing event,
// state, lactation and card; then the sheet and the event entry close.
#include <functional>

#include "reproduction/FenetrePortee.h"
#include "store/EnregistrementMiseBas.h"

class Repro_Entrees : public FenetrePortee {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Repro_Entrées"); }
    Repro_Entrees();

    static inline const QString Legende = QStringLiteral("Tramivo - KESTRANE - Fiche Portée - Naissance");
    static inline const QString NumeroIncorrect = QStringLiteral("N° de portée incorrect\rEnregistrement impossible");
    static inline const QString NumeroExistant = QStringLiteral("N° de portée déjà enregistré\rEnregistrement impossible");

    // Shows the sheet for a farrowing. `relis`, when given, gives the farrowing again at the save
    // (the event entry stays open behind the sheet).
    static Repro_Entrees& ouvre(const EnregistrementMiseBas::Evenement& ev,
                                std::function<EnregistrementMiseBas::Evenement()> relis = {});

    // The farrowing the sheet records.
    const EnregistrementMiseBas::Evenement& miseBas() const { return ev_; }

    void Command1_Click();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;
    void TotauxPortee(int i) override;

private:
    void chargeGenealogie();
    bool controles();

    EnregistrementMiseBas::Evenement ev_;
    std::function<EnregistrementMiseBas::Evenement()> relis_;
};
