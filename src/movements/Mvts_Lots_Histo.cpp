// The lot movement register ("Mouvements de Lots (historique)"): lot by lot, in the reverse order
// of the lot register's rows, the stays of each lot that touch the lot register's period, the
// oldest first; a lot's number and name stand out on its first row only. Printed as the "Registre
// des Mouvements de Lots d'animaux".
#include <QHash>

#include "movements/LignesLots.h"
#include "movements/Mouvements.h"
#include "movements/RegistreLots.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "ui/Grille.h"

namespace {
const std::vector<QString> Titres = {QString(), QStringLiteral("N° Lot"), QStringLiteral("Nom du Lot"), QStringLiteral("Localisation 1"),
                                     QStringLiteral("Site - Bâtiment"), QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};
const std::vector<int> Largeurs = {0, 700, 3000, 0, 3000, 1000, 1000, 4000};
const QColor Blanc(255, 255, 255), Noir(0, 0, 0);
}  // namespace

class Mvts_Lots_Histo : public RegistreLots {

public:
    static QString nom() { return QStringLiteral("Mvts_Lots_Histo"); }
    Mvts_Lots_Histo()
        : RegistreLots(nom(), {QStringLiteral("Tramivo - KESTRANE - Mouvements de Lots (historique)"), 13335, 4455, QColor(200, 255, 200), 13020}) {}

protected:
    void Remplit() override {
        Grille& g = *Grid1();
        const QString debut = Lots::CleDateLot(debutPeriode()), fin = Lots::CleDateLot(finPeriode());
        LignesLots::Prepare(g, Titres, Largeurs);
        // The lots of the register's rows, read without moving its selection.
        QStringList lots;
        Fenetre* f = Fenetres::trouve(Mouvements::nom());
        if (f && f->estChargee()) {
            Grille* r = static_cast<Mouvements*>(f)->Grid1();
            for (int l = 1; l < r->Rows(); ++l) lots << r->TextMatrix(l, 1);
        }
        // The stays of the period by lot, in increasing movement number.
        QHash<QString, std::vector<std::pair<int, FicheLot>>> parLot;
        Lots::parcoursMouvements([&](int k, const FicheLot& m) {
            if (Lots::DansPeriode(m, debut, fin)) parLot[Conversions::Format(m.NumLot, QStringLiteral("0000"))].push_back({k, m});
        });
        int ligne = 0;
        for (auto l = lots.crbegin(); l != lots.crend(); ++l) {
            const auto it = parLot.constFind(*l);
            if (it == parLot.constEnd()) continue;
            for (const auto& [k, m] : *it) {
                if (ligne + 1 >= g.Rows()) g.setRows(g.Rows() + 1);
                LignesLots::Ecrit(g, ++ligne, k, m);
                for (int c : {1, 2}) g.setCellForeColor(ligne, c, g.TextMatrix(ligne, c) == g.TextMatrix(ligne - 1, c) ? Blanc : Noir);
            }
        }
        LignesLots::Teinte(g);
    }

    QString PreparePrint() override {
        // A repeated number or name is printed as a blank.
        Grille& g = *Grid1();
        for (int r = 1; r < g.Rows(); ++r)
            for (int c : {1, 2})
                if (g.CellForeColor(r, c) == Blanc) g.setTextMatrix(r, c, QStringLiteral(" "));
        return QStringLiteral("Registre des Mouvements de Lots d'animaux -  du ") + debutPeriode() + QStringLiteral("  au  ") + finPeriode();
    }
};


DECLARE_FENETRE(Mvts_Lots_Histo)
