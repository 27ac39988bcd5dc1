#pragma once
// What the animal lists of the movement module share (the two lot lists and the whole-herd list):
// the 35 columns of the herd in the widths of these lists and the lot settings file, the reader of
// the herd that every fill writes "Repro/Engr" with, the pop-up menu headed by the entry card
// ("Voir la Fiche d'Entrée", and "Voir la Fiche de Sortie" greyed) before the sorts and the search
// of the whole herd, and the animal windows closed with the list.
#include <QString>
#include <functional>

#include "ui/FenetreTroupeau.h"

class ListeAnimaux : public FenetreTroupeau {
    Q_OBJECT

public:
    // "Voir la Fiche d'Entrée": the entry card opened afresh on the current animal.
    void VoirFicheEntree();

    // What a list lists at its load, and how its load writes "Bande".
    struct Lecture {
        std::function<bool(int numLot)> lot;  // the lot texts' numbers listed; none: every animal not deleted
        bool bandeTroisChiffres = true;
        bool ordreFiches = false;  // record order (else the newest first)
        int largeurSite = 2000;    // "Site - Bâtiment"
    };
    // The configuration of a list of that caption, reading the herd so.
    static ConfigFenetreTroupeau configuration(const QString& legende, const Lecture& lecture);

    // The tick of `Timer1`: the caption becomes its fixed part, the day of the working date, the
    // clock's date and time, and its end (`legendeHorloge`).
    void HorlogeTitre();

protected:
    ListeAnimaux(const QString& nom, const ConfigFenetreTroupeau& config);
    void construire() override;
    void Form_Unload(bool& annule) override;
    // What the clock shows before the day and after the time.
    virtual QString legendeHorloge() const = 0;
    virtual QString finLegendeHorloge() const { return {}; }
    // The day of the working date, then the clock started.
    void demarreHorloge();

private:
    QString nomJour_;
};
