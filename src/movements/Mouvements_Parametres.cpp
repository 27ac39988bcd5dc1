// The column settings of the lot animal lists ("Paramètres d'affichage (Lots)"): one box per
// column of the lists, read from and written to "\Propos\Paramètres\MvtsParamètres.fic". The boxes
// of the columns the user may not change are hidden or disabled: their values pass unchanged from
// the file through the window back to the file.
#include <QCheckBox>

#include "ui/ReglageColonnes.h"

namespace {
const ConfigReglageColonnes Config{
    QStringLiteral("Tramivo - KESTRANE - Paramètres d'affichage (Lots)"),
    QStringLiteral("\\Propos\\Paramètres\\MvtsParamètres.fic"),
    {QStringLiteral("Site"), QStringLiteral("Année"), QStringLiteral("Ordre"), QStringLiteral("Sexe"), QStringLiteral("Race"),
     QStringLiteral("Catégorie"), QStringLiteral("N° Mère"), QStringLiteral("Nom Mère"), QStringLiteral("Race Mère"),
     QStringLiteral("N° Père"), QStringLiteral("Nom Père"), QStringLiteral("Race Père"), QStringLiteral("Destination"),
     QStringLiteral("Laitier Allaitant"), QStringLiteral("Etat"), QStringLiteral("Lot"), QStringLiteral("Local 1"),
     QStringLiteral(" Site - Bâtiment"), QStringLiteral("Cause entrée"), QStringLiteral("Date entrée"), QStringLiteral("Origine"),
     QStringLiteral("Observation Entrée"), QStringLiteral("Date naissance"), QStringLiteral("Notification naissance"),
     QStringLiteral("Intervention naissance"), QStringLiteral("Observation naissance"), QStringLiteral("Age"), QStringLiteral("Sortie"),
     QStringLiteral("Date sortie"), QStringLiteral("Destination"), QStringLiteral("Notification sortie"),
     QStringLiteral("Passeport sortie"), QStringLiteral("Observation Sortie"), QStringLiteral("Photo")},
    34,
    // The lists read the file when they open: no open window is laid out again.
    QString()};

// The boxes not shown, and those shown but not to be changed.
constexpr int Caches[] = {8, 11, 14, 15, 17, 19, 24, 25, 26, 28, 31, 32, 34};
constexpr int Grises[] = {16, 18};
}  // namespace

class Mouvements_Parametres : public ReglageColonnes {
public:
    static QString nom() { return QStringLiteral("Mouvements_Paramètres"); }
    Mouvements_Parametres() : ReglageColonnes(nom(), Config) {}

protected:
    void construire() override {
        ReglageColonnes::construire();
        for (int i : Caches) Check(i)->hide();
        for (int i : Grises) Check(i)->setEnabled(false);
    }
};

DECLARE_FENETRE(Mouvements_Parametres)
