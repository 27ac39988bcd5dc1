#pragma once
// The litter birth sheet "Repro_Entrées": the birth of one litter of the sow whose farrowing the
// event entry is recording. The sheet shows the sow, the parity and the farrowing date, takes the
// litter's counts, time, attendant, weight and destination (type, category, lot), and keeps the
// litter's pedigree out of sight: the sow's line from her pedigree, the sire from her last service
// and his line from his boar card. "Enregistrement" records the farrowing whole: the litter in every
// animal file with its lot entry, growth record and plan reminders, the sow's farrowing event,
// state, lactation and card; then the sheet and the event entry close.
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

    // The farrowing the sheet records: the sow as the register's female grid hands her over, her
    // breed, the event as the entry window holds it, and whether the intervention window follows.
    struct MiseBas {
        EnregistrementRepro::Femelle femelle;
        QString race;
        EnregistrementRepro::Evenement evenement;
        bool avecIntervention = false;
    };

    // Shows the sheet for a farrowing given whole. Shown by name (the event entry's "Mise bas"),
    // the sheet takes the farrowing from the register's chosen female and the entry window when it
    // loads, and the event again from the entry window when it saves. It keeps the sow it loaded:
    // deleted since, its save writes nothing.
    static Repro_Entrees& ouvre(const MiseBas& m);

    const MiseBas& miseBas() const { return m_; }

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
    // A save refused: the farmer told; for a sow deleted since, the sheet and her event entry close.
    void refuse(const ResultatAjout& r);

    // The sow from the register, the event from the event entry, when they are still open.
    static void depuisRegistre(MiseBas& m);
    static void depuisSaisie(MiseBas& m);

    MiseBas m_;
    Charges charges_;     // what names the sow, as loaded
    bool donne_ = false;  // given whole by `ouvre`, not read from the event entry
};
