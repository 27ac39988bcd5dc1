/*
 * Lists the health interventions on buildings in a grid and lets a pop-up menu delete a record or
 * sort the rows. BatimentsLus feeds the grid: column 0 holds the record number and columns 1 to 5
 * the stored bytes of the five members, while config() fixes titles, widths and sort keys once for
 * every window. Each activation reloads the grid and drops the marked row. A double-click stores
 * its column in colonneTri_, which Trie later sorts by, and marks its row; Efface takes the record
 * number from column 0 of the current row.
 */
#include "health/Sanitaire_Batiments.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheBatimentSanitaire.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/Navigation.h"

namespace {
using BatimentsSanitaires::Lus;

// The columns: the record number (hidden), then the five members shown.
const Lus::Membre Membres[5] = {Lus::Date, Lus::Batiment, Lus::Intervention, Lus::Cout, Lus::Observation};

class BatimentsLus : public FichesLues {
public:
    int nombre() const override { return lus_.nombre(); }
    bool supprime(int n) const override { return lus_.supprime(n); }
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne) const override {
        g.setOctets(ligne, 0, QByteArray::number(n));
        // Column c shows Membres[c - 1]: column 1 is the date and column 5 the observation.
        for (int c = 1; c <= 5; ++c) g.setOctets(ligne, c, lus_.octets(n, Membres[c - 1]));
    }
    QStringList valeurs(int n, int colonne) const override { return {cle(n, colonne)}; }
    QString cle(int n, int colonne) const override {
        // Outside 1 to 5, including the hidden column 0, the key is the record number itself.
        if (colonne < 1 || colonne > 5) return QString::number(n);
        const QByteArray b = lus_.octets(n, Membres[colonne - 1]);
        return CodePage::decode(b.constData(), int(b.size()));
    }

private:
    Lus lus_;
};

ColonneTroupeau colonne(const QString& titre, int largeur, GenreCle cle) {
    return {titre, titre, titre, largeur, largeur, largeur, GenreRecherche::Aucune, {}, cle};
}

// Costs sort as numbers, dates by year, month and day, the texts alphabetically.
const ConfigTroupeau& config() {
    static const ConfigTroupeau c = [] {
        ConfigTroupeau r;
        // The zero width keeps the record-number column hidden; each column's key kind decides how
        // it sorts.
        r.colonnes = {colonne(QString(), 0, GenreCle::Aucune),
                      colonne(QStringLiteral("Date"), 1000, GenreCle::Date),
                      colonne(QStringLiteral("Bâtiment"), 2000, GenreCle::Texte),
                      colonne(QStringLiteral("Intervention"), 2000, GenreCle::Texte),
                      colonne(QStringLiteral("Cout"), 1000, GenreCle::Nombre),
                      colonne(QStringLiteral("Observation"), 5000, GenreCle::Texte)};
        // Each reload builds a fresh reader; the Lecture argument is not used.
        r.lit = [](const Lecture&) { return std::make_unique<BatimentsLus>(); };
        r.premiereTeinte = 1;
        r.ordre = OrdreTroupeau::Fiches;
        return r;
    }();
    return c;
}

// Dark blue background for the marked cell, drawn with white text.
const QColor Marque(0, 0, 100);
}  // namespace

Sanitaire_Batiments::Sanitaire_Batiments() : Fenetre(nom()) {}
Sanitaire_Batiments::~Sanitaire_Batiments() = default;

Grille* Sanitaire_Batiments::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QMenu* Sanitaire_Batiments::MenuFlot() {
    // menuFlot_ stays null until construire has run, so charger() comes before it is read.
    charger();
    return menuFlot_;
}

void Sanitaire_Batiments::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Interventions sanitaires sur les bâtiments"));
    QWidget* s = surface();
    auto* grille = new Grille(s);
    grille->setObjectName(QStringLiteral("Grid1"));
    auto* disposition = new QVBoxLayout(s);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(grille);
    registre_ = std::make_unique<GrilleTroupeau>(grille, nullptr, config());
    connect(grille, &Grille::DblClick, this, &Sanitaire_Batiments::Grid1_DblClick);

    connect(elementMenu(QStringLiteral("MenuEnr"), QStringLiteral("Enregistrement")), &QAction::triggered, this,
            [] { OuvreFenetre(QStringLiteral("Sanitaire_Bat_Enr")); });
    // "Imprimer" has no action.
    elementMenu(QStringLiteral("MenuImpr"), QStringLiteral("Imprimer"));

    menuFlot_ = new QMenu(QStringLiteral("Menu Flottant"), s);
    menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
    QAction* efface = menuFlot_->addAction(QStringLiteral("Effacer l'enregistrement"));
    efface->setObjectName(QStringLiteral("MenuFlotEffacer"));
    connect(efface, &QAction::triggered, this, &Sanitaire_Batiments::Efface);
    menuFlot_->addSeparator();
    QAction* plus = menuFlot_->addAction(QStringLiteral("Tri croissant"));
    plus->setObjectName(QStringLiteral("MenuFlotTriPlus"));
    connect(plus, &QAction::triggered, this, [this] { Trie(true); });
    QAction* moins = menuFlot_->addAction(QStringLiteral("Tri décroissant"));
    moins->setObjectName(QStringLiteral("MenuFlotTriMoins"));
    connect(moins, &QAction::triggered, this, [this] { Trie(false); });

    tailleClient(11205, 5000);
    ligneMarquee_ = -1;
}

void Sanitaire_Batiments::Form_Load() {
    MetPremierPlan(this);
}

void Sanitaire_Batiments::Form_Activate() {
    ChargeRegistreBatiments();
}

void Sanitaire_Batiments::ChargeRegistreBatiments() {
    charger();
    // Row indices change on reload, so the menu is hidden and the old mark forgotten without
    // recolouring it.
    menuFlot_->hide();
    registre_->Recharge();
    ligneMarquee_ = -1;
    relu();
}

void Sanitaire_Batiments::demarque() {
    Grille* g = Grid1();
    // Row 0 is the header, and a stale index past the last row is skipped rather than coloured.
    if (ligneMarquee_ >= 1 && ligneMarquee_ < g->Rows())
        for (int c = 0; c < g->Cols(); ++c) {
            g->setCellBackColor(ligneMarquee_, c, QColor());
            g->setCellForeColor(ligneMarquee_, c, QColor());
        }
    ligneMarquee_ = -1;
}

void Sanitaire_Batiments::Grid1_DblClick() {
    Grille* g = Grid1();
    colonneTri_ = g->ColSel();
    const int r = g->RowSel();
    // colonneTri_ is already updated when a row without a record (column 0 reading 0) returns
    // here.
    if (Conversions::Val(g->TextMatrix(r, 0)) == 0) return;
    // The previous mark is cleared first, so at most one cell stays coloured.
    demarque();
    g->setRow(r);
    g->setCol(colonneTri_);
    g->setCellBackColor(r, colonneTri_, Marque);
    g->setCellForeColor(r, colonneTri_, Qt::white);
    ligneMarquee_ = r;
    menuFlot_->popup(QCursor::pos());
}

void Sanitaire_Batiments::Efface() {
    menuFlot_->hide();
    Messages::bip();
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un enregistrement sanitaire (Bâtiments)")) != Messages::Oui)
        return;
    Grille* g = Grid1();
    // The row was set by the double-click, so the number is that of the marked record.
    const int k = int(Conversions::Val(g->TextMatrix(g->Row(), 0)));
    if (k <= 0) return;
    // On failure the file is named and the grid left as it was.
    if (!BatimentsSanitaires::supprime(k)) {
        SignaleEchec(BatimentsSanitaires::Interventions.fichier);
        return;
    }
    // The reload removes the deleted record's row and resets the mark.
    ChargeRegistreBatiments();
}

void Sanitaire_Batiments::Trie(bool croissant) {
    menuFlot_->hide();
    // The column comes from the last double-click: after one on "Cout" (column 4) the rows sort as
    // numbers.
    registre_->trie(colonneTri_, croissant);
    // Sorting moves rows, so the marked index no longer points at the marked cell and is dropped.
    ligneMarquee_ = -1;
}

DECLARE_FENETRE(Sanitaire_Batiments)
