/*
 * Lays out the frame and grid from the Modele and fills the grid by running the subclass's Remplit
 * between commenceRemplissage and termineRemplissage. To print, PreparePrint runs first, each
 * visible column is described by its heading and width, and the grid goes to ImpressionRegistre
 * with a hidden helper grid.
 */
#include "movements/RegistreLots.h"

#include <QGroupBox>
#include <QMenuBar>

#include "movements/Mouvements.h"
#include "platform/PremierPlan.h"
#include "store/Module1.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/ImpressionRegistre.h"

namespace {
QString dateDuRegistre(int i) {
    Fenetre* f = Fenetres::trouve(Mouvements::nom());
    // With the lot register not loaded, both ends of the period read as ChampDateMasque::Vide.
    if (!f || !f->estChargee()) return ChampDateMasque::Vide;
    return static_cast<Mouvements*>(f)->MaskEdBoxDate(i)->text();
}
}  // namespace

// 12 gives "12", while 0 gives an empty text.
QString TexteCompte(long long n) { return n == 0 ? QString() : QString::number(n); }

RegistreLots::RegistreLots(const QString& nom, const Modele& m) : Fenetre(nom), m_(m) {}

Grille* RegistreLots::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QGroupBox* RegistreLots::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }

void RegistreLots::construire() {
    setCaption(m_.legende);
    bordureFixe();
    QWidget* s = surface();
    QGroupBox* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {0, 0, m_.largeur, m_.hauteur},
                                        {Controles::police(9.75, true, true), m_.fondCadre});
    // The grid starts hautGrille down the frame and ends 360 twips above its bottom.
    auto* g = Controles::place(new Grille(cadre), QStringLiteral("Grid1"), {120, m_.hautGrille, m_.largeurGrille, m_.hauteur - m_.hautGrille - 360});
    g->setFont(Controles::police(8.25));  // the form's font, not the frame's title font
    g->setFixedRows(1);
    g->setFixedCols(0);
    connect(elementMenu(QStringLiteral("MenuImpr"), QStringLiteral("Impression")), &QAction::triggered, this, &RegistreLots::MenuImpr_Click);
    tailleClient(m_.largeur, m_.hauteur);
}

void RegistreLots::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    Grille* g = Grid1();
    g->commenceRemplissage();
    Remplit();
    g->termineRemplissage();
}

QString RegistreLots::debutPeriode() { return dateDuRegistre(0); }
QString RegistreLots::finPeriode() { return dateDuRegistre(1); }

void RegistreLots::complete(Grille& g, int c) {
    for (int r = 0; r < g.Rows(); ++r) {
        const QString t = g.TextMatrix(r, c);
        // Row 0, the heading, is padded too. "12" becomes eight blanks then "12", and a text of
        // ten or more characters stays as it is.
        if (t.size() < 10) g.setTextMatrix(r, c, t.rightJustified(10, u' '));
    }
}

void RegistreLots::MenuImpr_Click() {
    Grille* g = Grid1();
    ConfigImpression config;
    // PreparePrint runs before any cell is read, since it rewrites cells.
    config.titre = PreparePrint();
    config.dateAuTitre = dateAuTitre();
    config.finRegle = m_.finRegle;
    config.largeurReference = m_.largeurGrille;
    config.rogne = false;
    for (int c = 0; c < g->Cols(); ++c)
        if (g->ColWidth(c) > 0) config.colonnes.push_back({g->TextMatrix(0, c), g->ColWidth(c), {c}});
    Grille* table = findChild<Grille*>(QStringLiteral("Grid1bis"));
    // The helper grid is made once, hidden, and reused by later prints of this window.
    if (!table) {
        table = new Grille(surface());
        table->setObjectName(QStringLiteral("Grid1bis"));
        table->hide();
    }
    ImpressionRegistre(*g, *table, config);
}
