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
#include "store/Fichiers.h"
#include "ui/Grille.h"

namespace {
const std::vector<QString> Titres = {QString(), QStringLiteral("N° Lot"), QStringLiteral("Nom du Lot"), QStringLiteral("Localisation 1"),
                                     QStringLiteral("Site - Bâtiment"), QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};
const std::vector<int> Largeurs = {0, 700, 3000, 0, 3000, 1000, 1000, 4000};
const QColor Blanc(255, 255, 255);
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
        // The stays of the period by lot, in increasing movement number, read from the file held
        // in memory.
        const QByteArray contenu = Fichiers::litTout(Lots::Mouvements.fichier);
        const int nombre = FichierCompteOps::lisibles(Lots::Mouvements, contenu.size(), FicheLot::Longueur);
        QHash<int, std::vector<int>> parLot;
        // Records read in place (the file holds them whole up to `nombre`).
        auto fiche = [&contenu](int k) -> const FicheLot& {
            return *reinterpret_cast<const FicheLot*>(contenu.constData() + qsizetype(k - 1) * FicheLot::Longueur);
        };
        const int entiers = int(std::min<qsizetype>(nombre, contenu.size() / FicheLot::Longueur));
        for (int k = 1; k <= entiers; ++k) {
            const FicheLot& m = fiche(k);
            if (Lots::Vivant(m) && Lots::DansPeriode(m, debut, fin)) parLot[m.NumLot].push_back(k);
        }
        std::vector<int> ordre;
        for (auto l = lots.crbegin(); l != lots.crend(); ++l) {
            const int n = l->toInt();
            const auto it = parLot.constFind(n);
            if (it != parLot.constEnd() && Conversions::Format(n, QStringLiteral("0000")) == *l) ordre.insert(ordre.end(), it->begin(), it->end());
        }
        g.setRows(std::max(2, int(ordre.size()) + 1));
        int ligne = 0;
        for (int k : ordre) {
            LignesLots::Ecrit(g, ++ligne, k, fiche(k));
            // Black is the cells' own colour: only the repeated ones are painted.
            for (int c : {1, 2})
                if (g.Octets(ligne, c) == g.Octets(ligne - 1, c)) g.setCellForeColor(ligne, c, Blanc);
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
