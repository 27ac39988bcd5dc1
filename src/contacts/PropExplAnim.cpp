#include "contacts/PropExplAnim.h"

#include <QGroupBox>
#include <QHash>
#include <QStringList>

#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheProposition.h"
#include "store/FichiersListes.h"
#include "store/ReglesAnimaux.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/Twips.h"

namespace {
const QColor Gris(211, 211, 211);
const QString Entier = QStringLiteral("##0");
const QString Decimales = QStringLiteral("0.00");

// The columns: header, width.
struct Colonne {
    const char16_t* titre;
    int largeur;
};
const Colonne Colonnes[4] = {{u"Catégorie", 3500}, {u"Nombre", 1400}, {u"PPE-PTE/animal", 1400}, {u"PPE total", 1400}};
}  // namespace

PropExplAnim::PropExplAnim() : Fenetre(nom()) {}

Grille* PropExplAnim::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }

void PropExplAnim::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Animaux sur l'exploitation"));
    bordureFixe();
    constexpr int Largeur = 7935 - 90, Hauteur = 3495 - 405;
    auto* cadre = Controles::cadre(surface(), QStringLiteral("AnimRecapFrame"), QStringLiteral("Récapitulation automatique"),
                                   {0, 0, Largeur, Hauteur});
    auto* g = Controles::place(new Grille(cadre), QStringLiteral("Grid1"), {120, 240, Largeur - 240, Hauteur - 360});
    g->setCols(4);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setRows(1);
    tailleClient(Largeur, Hauteur);
    setFixedSize(size());
    move(Twips::px(345), Twips::px(4335));
}

void PropExplAnim::Form_Load() {
    MetPremierPlan(this);
    Grille* g = Grid1();
    g->commenceRemplissage();
    for (int c = 0; c < 4; ++c) {
        g->setColWidth(c, Colonnes[c].largeur);
        g->setColAlignment(c, c == 0 ? Grille::GaucheCentre : Grille::CentreCentre);
        g->setCellAlignment(0, c, Grille::CentreCentre);
        g->setTextMatrix(0, c, QString::fromUtf16(Colonnes[c].titre));
    }

    // One row per category, in list order, its coefficient shown with two decimals.
    QHash<QString, QList<int>> lignesDe;
    for (const ElementListe& e : Listes::lit(FichiersListes::Categories)) {
        const int r = g->Rows();
        g->setRows(r + 1);
        g->setTextMatrix(r, 0, e.libelle.trimmed());
        g->setTextMatrix(r, 2, Conversions::Format(Conversions::Val(e.code), Decimales));
        lignesDe[e.libelle.trimmed()].append(r);
    }

    // The animals on the farm: each record counts the animals it stands for in every row of its
    // category (trimmed names compared exactly); a category no row holds (one a farrowing writes, or
    // one since taken out of the list) counts in a row of its own, named as stored, with no
    // coefficient.
    QHash<QString, double> nombres;
    AnimauxLus::parcourt(false, false, [&](int, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
        if (!id) return;
        const int n = EffectifRestant(*id);
        if (n > 0) nombres[id->Categorie.trimmed()] += n;
    });
    QStringList horsListe;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        if (!lignesDe.contains(it.key())) horsListe << it.key();
    horsListe.sort();
    for (const QString& categorie : horsListe) {
        const int r = g->Rows();
        g->setRows(r + 1);
        g->setTextMatrix(r, 0, categorie);
        lignesDe[categorie].append(r);
    }
    const int total = g->Rows();
    g->setRows(total + 1);
    g->setTextMatrix(total, 0, QStringLiteral("TOTAL"));
    for (int r = 1; r <= total; ++r) g->setCellBackColor(r, 2, Gris);
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        for (int r : lignesDe.value(it.key())) g->setTextMatrix(r, 1, Conversions::Format(it.value(), Entier));

    // Each row's total from the figures as shown, then the TOTAL row.
    double totalNombre = 0, totalPpe = 0;
    for (int r = 1; r < total; ++r) {
        const double ppe = Conversions::Val(g->TextMatrix(r, 1)) * Conversions::Val(g->TextMatrix(r, 2));
        g->setTextMatrix(r, 3, Conversions::Format(ppe, Decimales));
        totalNombre += Conversions::Val(g->TextMatrix(r, 1));
        totalPpe += Conversions::Val(g->TextMatrix(r, 3));
        g->setTextMatrix(total, 1, Conversions::Format(totalNombre, Entier));
        g->setTextMatrix(total, 3, Conversions::Format(totalPpe, Decimales));
    }
    g->termineRemplissage();
}

DECLARE_FENETRE(PropExplAnim)
