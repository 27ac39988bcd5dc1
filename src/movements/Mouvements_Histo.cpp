/*
 * Implements the two history windows on one base, FenetreHistorique; the two differ only in
 * caption, width, and whether a single lot is shown. construire builds a hidden frame holding the
 * grid. Remplit, called from the static Affiche entries, shows the window, scans the movement file
 * and writes the rows newest first. The lot history takes its lot from the register's selected
 * row; when a row is clicked, it passes that movement's number to the correction through
 * NumFicheLot. reecritMouvement refreshes a single row after a change.
 */
#include "movements/Mouvements_Histo.h"

#include <QGroupBox>

#include "movements/LignesLots.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
const std::vector<QString> Titres = {QString(), QStringLiteral("N° Lot"), QStringLiteral("Nom du Lot"), QStringLiteral("Localisation 1"),
                                     QStringLiteral("Site - Bâtiment"), QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};
// With one lot, the frame's title names that lot, so the number and name columns are hidden; both
// layouts hide the key and column 3.
const std::vector<int> LargeursUnLot = {0, 0, 0, 0, 2000, 1000, 1000, 2000};
const std::vector<int> LargeursTroupeau = {0, 500, 2000, 0, 2000, 1000, 1000, 2000};

// The lot of the register's selected row, "0000" (empty without the register).
QString lotDuRegistre() {
    Fenetre* m = Fenetres::trouve(QStringLiteral("Mouvements"));
    if (!m || !m->estChargee()) return {};
    Grille* g = m->findChild<Grille*>(QStringLiteral("Grid1"));
    if (!g) return {};
    // The selection stays where it is: the row is only read.
    return g->TextMatrix(g->RowSel(), 1);
}

void reecrit(Fenetre& f, int k) {
    if (!f.estChargee()) return;
    // The grid is created in construire, and this relies on it existing once the window is loaded.
    Grille* g = f.findChild<Grille*>(QStringLiteral("Grid1bis"));
    const int ligne = LignesLots::LigneDe(*g, k);
    const std::optional<FicheLot> m = Lots::litMouvement(k);
    // The row is rewritten only when the movement is listed and its record reads.
    if (ligne >= 0 && m) LignesLots::Ecrit(*g, ligne, k, *m);
}
}  // namespace

FenetreHistorique::FenetreHistorique(const QString& nom, const QString& legende, int largeur, bool unLot)
    : Fenetre(nom), legende_(legende), largeur_(largeur), unLot_(unLot) {}

Grille* FenetreHistorique::Grid1bis() { return controle<Grille>(QStringLiteral("Grid1bis")); }
QGroupBox* FenetreHistorique::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }

void FenetreHistorique::construire() {
    setCaption(legende_);
    bordureFixe();
    QWidget* s = surface();
    QGroupBox* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {0, 0, largeur_, 4455},
                                        {Controles::police(9.75, true, true), QColor(200, 255, 200)});
    // The frame stays hidden until the first Remplit shows it.
    cadre->hide();
    auto* g = Controles::place(new Grille(cadre), QStringLiteral("Grid1bis"), {120, 240, largeur_ - 240, 4095});
    // Headings are laid out at construction, so the grid is ready before any fill.
    LignesLots::Prepare(*g, Titres, unLot_ ? LargeursUnLot : LargeursTroupeau);
    tailleClient(largeur_, 4455);
}

void FenetreHistorique::Form_Load() {
    MetPremierPlan(this);
    // The module's suffix is appended to the caption at each load.
    setCaption(Caption() + Module1.SuffixeTitre);
}

void FenetreHistorique::Remplit(const QString& numLot) {
    afficher();
    Grille* g = Grid1bis();
    QGroupBox* cadre = Frame1();
    cadre->show();
    cadre->setTitle(QString());
    // The movements taken, by increasing number; shown from the highest down.
    std::vector<int> numeros;
    QString titre;
    // The scan keeps only the movement numbers; each record is read again in the write loop below.
    Lots::parcoursMouvements([&](int k, const FicheLot& m) {
        // With a lot given, a movement is kept only when its lot number, formatted as "0000",
        // equals that text; lot 7, for example, gives "0007".
        if (!numLot.isEmpty() && Conversions::Format(m.NumLot, QStringLiteral("0000")) != numLot) return;
        numeros.push_back(k);
        // The frame title comes from the lot of the first movement kept.
        if (unLot_ && titre.isEmpty()) titre = Lots::LibelleLot(m.NumLot, m.NomLot.trimmed());
    });
    g->commenceRemplissage();
    // Prepare resets the headings and widths, which drops the rows of an earlier fill before the
    // new size is set.
    LignesLots::Prepare(*g, Titres, unLot_ ? LargeursUnLot : LargeursTroupeau);
    // One heading row plus one row per movement, never fewer than two: no movement leaves one
    // empty row, and 5 movements give 6 rows.
    g->setRows(std::max<int>(2, int(numeros.size()) + 1));
    int ligne = 0;
    // ligne advances only for a record that reads, so an unreadable one leaves an empty row at the
    // end instead of a gap.
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
        if (const std::optional<FicheLot> m = Lots::litMouvement(*it)) LignesLots::Ecrit(*g, ++ligne, *it, *m);
    LignesLots::Teinte(*g);
    g->termineRemplissage();
    // The title is set after the fill; for a lot with no movement it stays blank, as cleared
    // above.
    if (unLot_) cadre->setTitle(titre);
    g->setRow(1);
    g->setCol(1);
}

Mouvements_Lots_Histo::Mouvements_Lots_Histo()
    : FenetreHistorique(nom(), QStringLiteral("Tramivo - KESTRANE - Mouvements de Lots (historique)"), 10710, true) {}

void Mouvements_Lots_Histo::construire() {
    FenetreHistorique::construire();
    bordureFixe();
    connect(Grid1bis(), &Grille::Click, this, &Mouvements_Lots_Histo::Grid1bis_Click);
}

void Mouvements_Lots_Histo::Affiche() {
    const QString lot = lotDuRegistre();
    // The empty row of an empty register shows an empty history.
    Fenetres::get<Mouvements_Lots_Histo>().Remplit(lot.trimmed().isEmpty() ? QStringLiteral("-") : lot);
}

void Mouvements_Lots_Histo::Grid1bis_Click() {
    Grille* g = Grid1bis();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    // Column 0 holds the movement number; an empty row gives 0 and is ignored.
    const int k = Conversions::Sature<int>(Conversions::Val(g->TextMatrix(ligne, 0)));
    if (k <= 0) return;
    Module1.NumFicheLot = int16_t(k);
    // A correction still open on another movement is closed first: it opens on this one.
    FermetureFenetresLiees({QStringLiteral("Mouvements_Lots_Cons")});
    OuvreFenetre(QStringLiteral("Mouvements_Lots_Cons"));
}

void Mouvements_Lots_Histo::reecritMouvement(int k) { reecrit(*this, k); }

Mouvements_Troupeau_Histo::Mouvements_Troupeau_Histo()
    : FenetreHistorique(nom(), QStringLiteral("Tramivo - KESTRANE - Mouvements de l'élevage"), 11130, false) {}

// The empty text selects the movements of every lot.
void Mouvements_Troupeau_Histo::Affiche() { Fenetres::get<Mouvements_Troupeau_Histo>().Remplit(QString()); }

void Mouvements_Troupeau_Histo::reecritMouvement(int k) { reecrit(*this, k); }

DECLARE_FENETRE(Mouvements_Lots_Histo)
DECLARE_FENETRE(Mouvements_Troupeau_Histo)
