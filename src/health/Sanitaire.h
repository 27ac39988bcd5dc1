#pragma once
// The health register: the health acts of a date range, newest first, laid out column by column by
// the register's settings, with "Détails" and the caption clock; the whole register on request. A
// double-click on an act opens its pop-up menu. Below it, `Grid2` gathers the animals of the next
// intervention: "Elevage" opens the herd picker that fills it, Delete takes an animal out, and the
// right button opens the intervention entry window for them. The herd filter and "Sortis" only set
// the working state, which the picker reads. Each activation lists the acts again.
#include <memory>

#include "ui/FenetreRegistre.h"
#include "ui/ReglageColonnes.h"

class Grille;

namespace Soins {
// The acts for the register's grid, the date range of the reading applied (no range when both of
// its texts are empty).
std::unique_ptr<FichesLues> LitActes(const Lecture& lecture);
// The 14 columns of the list of animals of the next intervention and of the herd picker: their
// headings, and the widths `Grid2` takes after "Elevage".
QString TitreAnimaux(int colonne);
int LargeurAnimaux(int colonne);
inline constexpr int ColonnesAnimaux = 14;
}  // namespace Soins

class Sanitaire : public FenetreRegistre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire"); }
    Sanitaire();

    static const ConfigRegistre& config();

    Grille* Grid2();

    // "Ensemble du Troupeau": every act, whatever its date.
    void EnsembleActes();
    // "Effacer l'enregistrement": after a confirmation, the act of the chosen row deleted with its
    // reminders and its animal's state when it names it; the register reloaded.
    void SupprimeActeSanitaire();
    // "Elevage": `Grid2` emptied and laid out, then the herd picker shown.
    void PrepareListeAnimaux();
    // The erasing keys in `Grid2`: the selected animal taken out of the list.
    void RetireAnimalListe(int codeTouche);
    // The right button in `Grid2`: the intervention entry window for the animals listed.
    void OuvreSaisieIntervention(Qt::MouseButton bouton);

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void disposeGrid2(bool apresElevage);
    Grille* grid2_ = nullptr;
};

// The column settings of the health register: one box for each of its columns 2 to 17.
class Sanitaire_Parametres : public ReglageColonnes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Paramètres"); }
    Sanitaire_Parametres();
    static const ConfigReglageColonnes& config();

protected:
    void construire() override;
};
