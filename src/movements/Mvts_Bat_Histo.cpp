// The building occupancy register ("Occupation des Bâtiments"): building by building, in the order
// of the sites and buildings list, the stays of lots that touch the lot register's period, in
// movement order; printed as the "Registre d'occupation des Bâtiments".
#include <QHash>

#include "movements/LignesLots.h"
#include "movements/RegistreLots.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/OperationsLots.h"
#include "ui/Grille.h"

namespace {
const std::vector<QString> Titres = {QString(), QStringLiteral("Site - Bâtiment"), QStringLiteral("N°Lot"), QStringLiteral("Nom Lot"),
                                     QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};
const std::vector<int> Largeurs = {0, 3000, 500, 3000, 1000, 1000, 4000};

// A date shown only when it holds one.
QString dateSiRenseignee(const Texte<10>& d) { return Conversions::Val(d.texte()) > 0 ? d.trimmed() : QString(); }
}  // namespace

class Mvts_Bat_Histo : public RegistreLots {

public:
    static QString nom() { return QStringLiteral("Mvts_Bat_Histo"); }
    Mvts_Bat_Histo()
        : RegistreLots(nom(), {QStringLiteral("Tramivo - KESTRANE - Occupation des Bâtiments"), 13095, 4815, QColor(200, 255, 200), 12900}) {}

protected:
    void Remplit() override {
        Grille& g = *Grid1();
        const QString debut = Lots::CleDateLot(debutPeriode()), fin = Lots::CleDateLot(finPeriode());
        LignesLots::Prepare(g, Titres, Largeurs);
        const std::vector<Lots::Lieu> batiments = Lots::Batiments();
        if (batiments.empty()) return;
        // The stays of the period, by their place as stored, in movement order.
        struct Sejour {
            int numLot;
            QString nom, du, au, observation;
        };
        QHash<QString, std::vector<Sejour>> parLieu;
        int mouvements = 0;
        Lots::parcoursMouvements([&](int, const FicheLot& m) {
            ++mouvements;
            if (!Lots::DansPeriode(m, debut, fin)) return;
            parLieu[m.SiteBatiment.trimmed()].push_back(
                {m.NumLot, m.NomLot.trimmed(), dateSiRenseignee(m.DateDebut), dateSiRenseignee(m.DateFin), m.Observation.trimmed()});
        });
        if (FichierCompteOps::lisibles<FicheLot>(Lots::Mouvements) < 1) return;
        int ligne = 0;
        auto prochaine = [&] {
            if (ligne + 1 >= g.Rows()) g.setRows(g.Rows() + 1);
            return ++ligne;
        };
        for (const Lots::Lieu& b : batiments) {
            const int l = prochaine();
            g.setTextMatrix(l, 1, b.texte);
            g.setRowBackColor(l, GrilleTroupeau::Teinte());
            // A movement keeps the first 40 characters of its place.
            const auto it = parLieu.constFind(b.texte.left(40).trimmed());
            if (it == parLieu.constEnd()) continue;
            for (const Sejour& s : *it) {
                const int r = prochaine();
                g.setTextMatrix(r, 2, Conversions::Format(s.numLot, QStringLiteral("000")));
                g.setTextMatrix(r, 3, s.nom);
                g.setTextMatrix(r, 4, s.du);
                g.setTextMatrix(r, 5, s.au);
                g.setTextMatrix(r, 6, s.observation);
            }
        }
    }

    QString PreparePrint() override {
        complete(*Grid1(), 3);
        return QStringLiteral("Registre d'occupation des Bâtiments -  du ") + debutPeriode() + QStringLiteral("  au  ") + finPeriode();
    }
};


DECLARE_FENETRE(Mvts_Bat_Histo)
