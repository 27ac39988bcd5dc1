/*
 * Builds two windows: the consultation lays two labelled tables on the left and two titled frames
 * on the right of a dark red surface, with a menu that closes it or opens the weighing sheet, and
 * the graph holds one curve chart as large as its client area. In each window, construire creates
 * the controls and names them, Form_Load fills or arranges them, and the accessors find controls
 * again by those object names, so a name changed in one place must change in the other. Form_Load
 * gives each table its header row and gives the chart two sample curves.
 */
#include "growth/Viande_Consultation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "platform/PremierPlan.h"
#include "store/Module1.h"
#include "ui/Couleurs.h"
#include "ui/GraphiqueCourbes.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
// One colour for the surface, both labels and both frames, each with white text.
const QColor Fond(128, 0, 0);

// The font is taken by value, so the caller's font stays as it was and the changed copy is
// returned.
QFont grasItalique(QFont f) {
    f.setPointSizeF(9.75);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// The header row of an empty table: every column centred at `largeur`, then the wider ones.
void enTetes(Grille* g, const QStringList& titres, std::initializer_list<int> larges) {
    // One row that is also the fixed row, so the table holds only its headers; with the widths
    // below the weighings take 5 × 1000 + 2000 = 7000 twips and the aptitudes 2 × 1000 + 2 × 2000
    // = 6000, both inside the grid's 7455.
    g->setCols(int(titres.size()));
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    for (int c = 0; c < titres.size(); ++c) {
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setColWidth(c, 1000);
        g->setTextMatrix(0, c, titres[c]);
    }
    for (int c : larges) g->setColWidth(c, 2000);
}
}  // namespace

Viande_Consultation::Viande_Consultation() : Fenetre(nom()) {}

// These object names must match the ones given to the grids in construire, or controle finds
// nothing.
Grille* Viande_Consultation::grillePesees() { return controle<Grille>(QStringLiteral("ViandePeséeMSFlexGrid1")); }
Grille* Viande_Consultation::grilleAptitudes() { return controle<Grille>(QStringLiteral("ViandeAptitudesMSFlexGrid1")); }

void Viande_Consultation::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Performances Croissance - Engraissement"));
    bordureFixe();
    QWidget* s = surface();
    Colore(s, Fond, Qt::white);
    // Each label sits 120 twips above the top of its grid's 255-twip band: 120 over 480, 3600 over
    // 4080.
    const struct {
        const char16_t *nom, *texte;
        int haut, largeur;
    } etiquettes[] = {{u"Viande_ConsLabel1", u"Pesées", 120, 1935}, {u"Viande_ConsLabel2", u"Aptitudes et Performances", 3600, 3135}};
    for (const auto& e : etiquettes) {
        auto* l = new QLabel(QString::fromUtf16(e.texte), s);
        l->setObjectName(QString::fromUtf16(e.nom));
        l->setFont(grasItalique(l->font()));
        Colore(l, Fond, Qt::white);
        Twips::place(l, 120, e.haut, e.largeur, 255);
    }
    const struct {
        const char16_t* nom;
        int haut;
    } grilles[] = {{u"ViandePeséeMSFlexGrid1", 480}, {u"ViandeAptitudesMSFlexGrid1", 4080}};
    for (const auto& e : grilles) {
        auto* g = new Grille(s);
        g->setObjectName(QString::fromUtf16(e.nom));
        Twips::place(g, 120, e.haut, 7455, 2865);
    }
    const struct {
        const char16_t *nom, *titre;
        int haut;
    } cadres[] = {{u"ViandeGraphiqueFrame1", u"Graphique de croissance", 0},
                  {u"ViandeGraphiqueFrame2", u"Graphique Aptitudes et Performances", 3600}};
    // The frames start at 7800, to the right of where the grids end (120 + 7455 = 7575).
    for (const auto& e : cadres) {
        auto* f = new QGroupBox(QString::fromUtf16(e.titre), s);
        f->setObjectName(QString::fromUtf16(e.nom));
        f->setFont(grasItalique(f->font()));
        Colore(f, Fond, Qt::white);
        Twips::place(f, 7800, e.haut, 7335, 3375);
    }
    menuFermer();
    connect(elementMenu(QStringLiteral("MenuPesée"), QStringLiteral("Enregistrer Pesée")), &QAction::triggered, this,
            [] { OuvreFenetre(QStringLiteral("Viande_Pesée")); });
    // No window records aptitudes alone: the weighing sheet records them with the weighings.
    elementMenu(QStringLiteral("MenuAptitude"), QStringLiteral("Enregistrer Aptitude"));
    elementMenu(QStringLiteral("MenuAide"), QStringLiteral("Aide"));
    // Wide enough for the frames (7800 + 7335 = 15135) and tall enough for the lower grid (4080 +
    // 2865 = 6945) and frame (3600 + 3375 = 6975).
    tailleClient(15270, 7485);
}

void Viande_Consultation::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    // Placed at the screen's top-left corner each time it loads.
    move(0, 0);
    enTetes(grillePesees(), {QStringLiteral("Date"), QStringLiteral("Poids"), QStringLiteral("Ecart"), QStringLiteral("GMQ"),
                             QStringLiteral("Ecart"), QStringLiteral("Observation")},
            {5});
    enTetes(grilleAptitudes(), {QStringLiteral("Date"), QStringLiteral("Aptitude"), QStringLiteral("Niveau"), QStringLiteral("Observation")},
            {1, 3});
}

Viande_Graph::Viande_Graph() : Fenetre(nom()) {}

// Found by the name construire gives the chart.
GraphiqueCourbes* Viande_Graph::Graph1() { return controle<GraphiqueCourbes>(QStringLiteral("Graph1")); }

void Viande_Graph::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Croissance - Engraissement"));
    bordureFixe();
    Colore(surface(), QColor(252, 248, 228), Qt::black);
    auto* g = new GraphiqueCourbes(surface());
    g->setObjectName(QStringLiteral("Graph1"));
    // The chart covers the whole client area, which tailleClient below gives the same size.
    Twips::place(g, 0, 0, 9255, 5415);
    g->titres(QStringLiteral("Age (jours)"), QStringLiteral("Poids (kg)"));
    tailleClient(9255, 5415);
}

void Viande_Graph::Form_Load() {
    // Two sample curves of four points; "Animal" above "Type" at each point.
    Graph1()->donne({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                    {{QStringLiteral("Type"), QColor(0, 255, 0), {45, 90, 120, 150}},
                     {QStringLiteral("Animal"), QColor(255, 0, 0), {60, 100, 130, 180}}});
    // Maximised only after the curves are given, so the chart is first drawn with its data.
    setWindowState(Qt::WindowMaximized);
}

DECLARE_FENETRE(Viande_Consultation)
DECLARE_FENETRE(Viande_Graph)
