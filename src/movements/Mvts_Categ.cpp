// The head counts by lot and category ("Effectifs par Lots et Catégories"): for every lot, the
// animals on the farm in each of six fixed categories (a group or litter counts the animals it
// still has), a total per lot of all its animals whatever their category, and a totals row; printed
// as the "Etat des Lots au" report.
#include <QGroupBox>
#include <QHash>
#include <algorithm>
#include <array>

#include "movements/RegistreLots.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"

namespace {
// The six categories counted, in the order of their columns 3 to 8.
const QString Categories[6] = {QStringLiteral("Porcs à l'engrais"), QStringLiteral("Porcelets <8 kg"), QStringLiteral("Porcelets >8 <25 kg"),
                               QStringLiteral("Truies"), QStringLiteral("Truies + Portée"), QStringLiteral("Verrats")};
const QString Titres[14] = {QString(), QStringLiteral("N° Lot"), QStringLiteral("Nom Lot"), QStringLiteral("Engraissement"),
                            QStringLiteral("< 8 kg"), QStringLiteral(">8 <25 kg"), QStringLiteral("Truies"), QStringLiteral("Truies + Portée"),
                            QStringLiteral("Verrats"), QString(), QString(), QString(), QStringLiteral("TOTAL"), QStringLiteral("Observation")};
const int Largeurs[14] = {0, 1000, 2000, 1200, 1200, 1200, 1200, 1200, 1200, 0, 0, 0, 1200, 3400};
// The animals of a lot in each of the six categories, then all of them.
using Comptes = std::array<long long, 7>;
constexpr size_t Total = 6;
}  // namespace

class Mvts_Categ : public RegistreLots {

public:
    static QString nom() { return QStringLiteral("Mvts_Categ"); }
    Mvts_Categ()
        : RegistreLots(nom(), {QStringLiteral("Tramivo - KESTRANE - Animaux sur l'exploitation (Effectifs  par Lots et Catégories)"), 14895, 3495,
                               QColor(177, 227, 172), 14595, 360, 15400}) {}

protected:
    void Remplit() override {
        Frame1()->setTitle(QStringLiteral("Situation au ") + Module1.DateJour.texte());
        Grille& g = *Grid1();
        g.Clear();
        g.setRows(2);
        g.setCols(14);
        for (int c = 0; c < 14; ++c) {
            g.setCellAlignment(0, c, Grille::CentreHaut);
            if (c >= 1 && c <= 12) g.setColAlignment(c, Grille::CentreHaut);
            g.setColWidth(c, Largeurs[c]);
            g.setTextMatrix(0, c, Titres[c]);
        }
        // The animals present, counted once for all lots: in their category's column, and in their
        // lot's total whatever their category (a sow a farrowing wrote "Reproduction" counts there
        // alone).
        QHash<QString, int> categorie;
        for (int i = 0; i < 6; ++i) categorie.insert(Categories[i], i);
        QHash<int, Comptes> parLot;
        AnimauxLus::parcourt(false, false, [&](int, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
            if (!id) return;
            const int n = EffectifRestant(*id);
            if (n <= 0) return;
            const int lot = Lots::NumeroLot(id->Lot.texte());
            if (lot <= 0) return;
            Comptes& c = parLot[lot];
            c[Total] += n;
            if (const auto k = categorie.constFind(id->Categorie.trimmed()); k != categorie.constEnd()) c[size_t(*k)] += n;
        });
        // The lots by descending label.
        std::vector<std::pair<QString, int>> lots;
        for (const Lots::ElementLot& e : Lots::liste()) lots.push_back({e.libelle, e.numLot});
        std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        g.setRows(std::max<int>(2, int(lots.size()) + 1));
        Comptes totaux{};
        int ligne = 0;
        for (const auto& [libelle, n] : lots) {
            const std::optional<FicheLot> lot = Lots::lit(n);
            ++ligne;
            g.setTextMatrix(ligne, 0, QString::number(n));
            g.setTextMatrix(ligne, 1, Conversions::Format(n, QStringLiteral("0000")));
            if (lot) {
                g.setTextMatrix(ligne, 2, lot->NomLot.trimmed());
                g.setTextMatrix(ligne, 13, lot->Observation.trimmed());
            }
            const Comptes c = parLot.value(n);
            for (int i = 0; i < 6; ++i) g.setTextMatrix(ligne, 3 + i, TexteCompte(c[size_t(i)]));
            g.setTextMatrix(ligne, 12, TexteCompte(c[Total]));
            for (size_t i = 0; i < c.size(); ++i) totaux[i] += c[i];
        }
        const int total = g.Rows();
        g.setRows(total + 1);
        g.setTextMatrix(total, 2, QStringLiteral("TOTAL"));
        for (int i = 0; i < 6; ++i) g.setTextMatrix(total, 3 + i, TexteCompte(totaux[size_t(i)]));
        g.setTextMatrix(total, 12, TexteCompte(totaux[Total]));
        for (int l = 1; l < g.Rows(); l += 2) g.setRowBackColor(l, GrilleTroupeau::Teinte());
    }

    QString PreparePrint() override {
        for (int c = 1; c < 14; ++c) complete(*Grid1(), c);
        return QStringLiteral("Etat des Lots au ");
    }
    bool dateAuTitre() const override { return true; }
};


DECLARE_FENETRE(Mvts_Categ)
