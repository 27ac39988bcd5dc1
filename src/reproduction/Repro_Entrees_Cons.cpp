/*
 * Lays out the litter record's window by creating every control under a fixed object name on the
 * window's surface, so the accessors here and the record's other handlers find them later through
 * `controle` by that name. `construire` places the litter's key and birth counts, then the birth
 * and purchase frames, which share one rectangle. It goes on to the lot frame and the disabled
 * head-count frame, calls `construitEvenements` for the event options and their frames, and ends
 * with the buttons, both plan grids and the pedigree panel. Buttons, options, the log's
 * double-click, the printer image and three lot lists are wired to the record's handlers here, so
 * nothing reacts before the design exists. The purchase frame, two of the three buttons, the spare
 * plan grid, the pedigree panel and the weaning lot frame start hidden.
 */
#include "reproduction/Repro_Entrees_Cons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>

#include "reproduction/Repro_Entrees_ConsInterne.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "ui/ListeDeroulante.h"
#include "ui/Navigation.h"
#include "ui/Pictogrammes.h"

// The litter record's controls and design. Its load is in Repro_Entrees_ConsChargement.cpp, its
// event frames in Repro_Entrees_ConsEvenements.cpp, their saves in
// Repro_Entrees_ConsEnregistrement.cpp, the windows it opens or prints in Repro_Entrees_ConsFenetres.cpp.

namespace {
using Controles::indexe;
using Controles::largeur;
using Repro_Entrees_ConsInterne::Fond;
}  // namespace

// Passes the window's name to FenetrePortee; the controls themselves are made later, in
// `construire`.
Repro_Entrees_Cons::Repro_Entrees_Cons() : FenetrePortee(nom()) {}

// Each accessor looks its control up by the object name `construire` gave it. Indexed names come
// from `indexe`, so `Option1(8)` finds the radio button that `construitEvenements` created under
// `indexe("Option1", 8)`.
Grille* Repro_Entrees_Cons::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
Grille* Repro_Entrees_Cons::Grid2() { return controle<Grille>(QStringLiteral("Grid2")); }
Grille* Repro_Entrees_Cons::Grid2bis() { return controle<Grille>(QStringLiteral("Grid2bis")); }
QRadioButton* Repro_Entrees_Cons::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
QGroupBox* Repro_Entrees_Cons::Frame(int i) { return controle<QGroupBox>(indexe(QStringLiteral("Frame"), i)); }
QPushButton* Repro_Entrees_Cons::Command2() { return controle<QPushButton>(QStringLiteral("Command2")); }
QPushButton* Repro_Entrees_Cons::Command3() { return controle<QPushButton>(QStringLiteral("Command3")); }

// --- Design ------------------------------------------------------------------------------------------

void Repro_Entrees_Cons::construire() {
    bordureFixe();
    setCaption(Legende);
    QWidget* s = surface();
    Controles::fond(s, Fond);

    // Rectangles read as {left, top, width, height}. Frame(0) spans the top left and holds the
    // key, the band, the breed and the five birth counts.
    QGroupBox* f0 = cadre(s, QStringLiteral("Frame(0)"), QString(), {120, 60, 7800, 1035});
    etiquette(f0, QStringLiteral("Label3(0)"), QStringLiteral(" N°"), {120, 240, 495, 255});
    // The litter's key: shown, never typed over.
    Controles::place(new QLineEdit(f0), QStringLiteral("Text(0)"), {600, 240, 2400, 285})->setReadOnly(true);
    etiquette(f0, QStringLiteral("Label3(1)"), QStringLiteral(" Bande"), {3120, 240, 735, 255});
    // The band goes in TextNb(0), three characters wide and read-only like the key; the birth
    // counts therefore start at TextNb(1).
    Controles::nombre(f0, QStringLiteral("TextNb(0)"), {3840, 240, 495, 285}, 3)->setReadOnly(true);
    etiquette(f0, QStringLiteral("Label3(2)"), QStringLiteral(" Race"), {4440, 240, 615, 255});
    // The breed list is Combo1(1). Its entry length is taken by `largeur` from the identity
    // record's Race field, as every list and box here takes its own field's width.
    liste(f0, 1, {5040, 240, 2295, 315}, {7380, 240, 255, 285}, largeur(&FicheIdentite::Race));
    const char16_t* const comptes[] = {u" Nés vivants", u" Mâles", u" Femelles", u" Momifiés", u" Morts-nés"};
    // The counts go to TextNb(1)..TextNb(5) in the order of `comptes`. For k = 2 ("Femelles"), the
    // label sits at x = 120 + 2·1530 = 3180 and its box 1020 further, at 4200.
    for (int k = 0; k < 5; ++k) {
        const int x = 120 + k * 1530;
        etiquette(f0, indexe(QStringLiteral("Label4"), k), QString::fromUtf16(comptes[k]), {x, 660, 1035, 255});
        nombre(f0, k + 1, {x + 1020, 660, 450, 285}, 3);
    }

    QGroupBox* f1 = cadre(s, QStringLiteral("Frame(1)"), QStringLiteral("Naissance"), {120, 1140, 3840, 2880});
    etiquette(f1, QStringLiteral("Label5(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    // The calendar frame is built on the surface itself, not inside the birth frame; it is raised
    // at the very end of `construire` so that controls placed after it cannot cover it.
    construitCalendrier(s, 4200, 1200);
    date(f1, 0, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    // The birth date's calendar button is hidden, so this date is edited only through its mask.
    controle<QPushButton>(QStringLiteral("CommandDate(0)"))->hide();
    etiquette(f1, QStringLiteral("Label5(1)"), QStringLiteral(" Heure"), {2400, 300, 615, 255});
    // The hour is a masked time editor placed directly rather than through a helper; the load
    // reaches it as MaskEdBoxHeure().
    Controles::place(new ChampHeureMasque(f1), QStringLiteral("MaskEdBoxHeure"), {3060, 300, 615, 285});
    etiquette(f1, QStringLiteral("Label5(2)"), QStringLiteral(" Intervenant"), {120, 720, 1095, 255});
    // Combo1(3) lists the attendants; the load fills it from the sanitary third parties.
    liste(f1, 3, {1200, 720, 2175, 315}, {3420, 720, 255, 285}, largeur(&FicheIdentite::InterventionNaissance));
    etiquette(f1, QStringLiteral("Label5(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(f1, 0, {720, 1140, 2955, 1095}, largeur(&FicheIdentite::ObservationNaissance));
    etiquette(f1, QStringLiteral("Label5(4)"), QStringLiteral(" Poids tot."), {120, 2400, 975, 255});
    // The total weight shows the nine characters of the litter's summary ("000000.00").
    nombre(f1, 6, {1080, 2400, 855, 285}, 9);
    etiquette(f1, QStringLiteral("Label5(5)"), QStringLiteral(" Poids unit."), {1920, 2400, 1095, 255});
    nombre(f1, 7, {3000, 2400, 675, 285}, largeur(&FicheIdentite::PoidsNaissance));

    // The purchase of a litter bought in, over the birth frame.
    QGroupBox* mvt = cadre(s, QStringLiteral("MvtFrame"), QStringLiteral("Entrée"), {120, 1140, 3840, 2880});
    etiquette(mvt, QStringLiteral("MvtLabel2(0)"), QStringLiteral(" Date"), {120, 240, 615, 255});
    date(mvt, 5, {720, 240, 1215, 285}, {1980, 240, 375, 285});
    // As for the birth date, the purchase date keeps its mask but loses its calendar button.
    controle<QPushButton>(QStringLiteral("CommandDate(5)"))->hide();
    etiquette(mvt, QStringLiteral("MvtLabel2(1)"), QStringLiteral(" Origine achat"), {120, 600, 1335, 255});
    liste(mvt, 0, {1440, 600, 1935, 315}, {3420, 600, 255, 285}, largeur(&FicheIdentite::OrigineAchat));
    etiquette(mvt, QStringLiteral("MvtLabel2(2)"), QStringLiteral(" Transporteur"), {120, 960, 1335, 255});
    liste(mvt, 7, {1440, 960, 1935, 315}, {3420, 960, 255, 285}, largeur(&FicheIdentite::Transporteur));
    etiquette(mvt, QStringLiteral("MvtLabel2(3)"), QStringLiteral(" Véhicule"), {120, 1320, 975, 255});
    texte(mvt, 6, {1080, 1320, 855, 285}, largeur(&FicheIdentite::Vehicule));
    etiquette(mvt, QStringLiteral("MvtLabel2(4)"), QStringLiteral(" Facture"), {1980, 1320, 855, 255});
    texte(mvt, 5, {2820, 1320, 855, 285}, largeur(&FicheIdentite::Facture));
    // The head count shows the born alive; the weights and prices feed the purchase's members.
    const struct {
        int i;
        const char16_t* texte;
        int x, y;
        int longueur;
    } achats[] = {{15, u" Nb animaux", 120, 1680, 0},
                  {14, u" Poids tot.", 1980, 1680, largeur(&FicheIdentite::Poids)},
                  {16, u" Poids unit.", 120, 2040, largeur(&FicheIdentite::PoidsUnitaire)},
                  {17, u" Prix tot.", 1980, 2040, largeur(&FicheIdentite::Prix)},
                  {18, u" Prix unit.", 120, 2400, largeur(&FicheIdentite::PrixUnitaire)}};
    // Label and box take the same index. For a.i = 16, MvtLabel3 with index 16 sits at (120, 2040)
    // and TextNb(16) at (120 + 1080, 2040) = (1200, 2040).
    for (const auto& a : achats) {
        etiquette(mvt, indexe(QStringLiteral("MvtLabel3"), a.i), QString::fromUtf16(a.texte), {a.x, a.y, 1095, 255});
        nombre(mvt, a.i, {a.x + 1080, a.y, 675, 285}, a.longueur);
    }
    etiquette(mvt, QStringLiteral("MvtLabel2(5)"), QStringLiteral(" Observation"), {1980, 2400, 1095, 255});
    remarques(mvt, 6, {3060, 2400, 615, 375}, largeur(&FicheIdentite::ObservationEntree));
    // Hidden at build; the load shows it only for a litter whose purchase origin holds text.
    mvt->hide();

    // Frame(2) sits right of the birth frame at the same height. It holds the type (Combo1(2)),
    // the category (Combo1(4)), the lot (Combo1(5)), Text(1), Text(2), MaskEdBoxDate(1) and
    // RichTextBox(1); the lot's change handler at the end of `construire` passes these to
    // `afficheLot`.
    QGroupBox* f2 = cadre(s, QStringLiteral("Frame(2)"), QString(), {4080, 1140, 3840, 2880});
    etiquette(f2, QStringLiteral("Label6(0)"), QStringLiteral(" Type"), {120, 240, 1095, 255});
    liste(f2, 2, {1200, 240, 2175, 315}, {3420, 240, 255, 285}, largeur(&FicheIdentite::TypeEntree));
    etiquette(f2, QStringLiteral("Label6(1)"), QStringLiteral(" Catégorie"), {120, 600, 1095, 255});
    liste(f2, 4, {1200, 600, 2175, 315}, {3420, 600, 255, 285}, largeur(&FicheIdentite::Categorie));
    etiquette(f2, QStringLiteral("Label6(2)"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(f2, 5, {120, 1260, 3255, 315}, {3420, 1260, 255, 285}, largeur(&FicheIdentite::Lot));
    etiquette(f2, QStringLiteral("Label6(3)"), QStringLiteral(" Site - Bâtiment - Place"), {120, 1620, 2295, 255});
    texte(f2, 1, {120, 1920, 1095, 285}, largeur(&FicheIdentite::Localisation));
    texte(f2, 2, {1260, 1920, 2415, 285}, largeur(&FicheIdentite::SiteBatiment));
    etiquette(f2, QStringLiteral("Label6(4)"), QStringLiteral(" Du"), {120, 2280, 495, 255});
    date(f2, 1, {600, 2280, 1215, 285}, {1860, 2280, 375, 285});
    etiquette(f2, QStringLiteral("Label6(5)"), QStringLiteral(" Obs"), {2280, 2280, 495, 255});
    remarques(f2, 1, {2760, 2280, 915, 495}, largeur(&FicheIdentite::ObservationLot));

    // The head counts on the working date.
    QGroupBox* etat = cadre(s, QStringLiteral("Frame3"), QStringLiteral("Etat au"), {8040, 60, 4200, 2220});
    etiquette(etat, QStringLiteral("LabelGr(12)"), QStringLiteral("Age (jours)"), {120, 240, 1215, 255});
    // TextNbGr(12), the age in days, is placed apart from the twelve counts that follow.
    compteur(etat, 12, {1320, 240, 615, 285});
    const char16_t* const compteurs[] = {u"Vivants", u"Mâles",   u"Femelles", u"Morts",  u"dont <48h", u"Retirés",
                                         u"Sevrés",  u"A sevrer", u"Adoptés",  u"Sortis", u"Reste (M)", u"Reste (F)"};
    // Three counts to a row over four rows. k = 7 ("A sevrer") lands in column 1, row 2, at x =
    // 1480 and y = 1380, with its box at 2320. TextNbGr(k) is what the load fills with the k-th
    // three-character slice of the stored head counts.
    for (int k = 0; k < 12; ++k) {
        const int x = 120 + (k % 3) * 1360, y = 660 + (k / 3) * 360;
        etiquette(etat, indexe(QStringLiteral("LabelGr"), k), QString::fromUtf16(compteurs[k]), {x, y, 855, 255});
        compteur(etat, k, {x + 840, y, 450, 285});
    }
    // The whole frame is disabled: its counts are shown, never typed.
    etat->setEnabled(false);

    // The event options and the death, adoption–removal, weaning and weaning-lot frames are built
    // on the same surface.
    construitEvenements(s);

    // The buttons, top right.
    auto* c1 = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrement"), {12360, 120, 2520, 495});
    // Command1 and Command2 share one rectangle, so only one of them may show at a time. Command2
    // and Command3 start hidden: they serve a logged event loaded for change or deletion.
    auto* c2 = Controles::bouton(s, QStringLiteral("Command2"), QStringLiteral("Enregistrement des modifications"), {12360, 120, 2520, 495});
    auto* c3 = Controles::bouton(s, QStringLiteral("Command3"), QStringLiteral("Suppression de l'enregistrement"), {12360, 720, 2520, 495});
    c2->hide();
    c3->hide();
    connect(c1, &QPushButton::clicked, this, &Repro_Entrees_Cons::Command1_Click);
    connect(c2, &QPushButton::clicked, this, &Repro_Entrees_Cons::Command2_Click);
    connect(c3, &QPushButton::clicked, this, &Repro_Entrees_Cons::Command3_Click);

    // The event log and the plan of interventions.
    auto* g1 = Controles::place(new Grille(s), QStringLiteral("Grid1"), {120, 6120, 14760, 1800});
    connect(g1, &Grille::DblClick, this, &Repro_Entrees_Cons::Grid1_DblClick);
    etiquette(s, QStringLiteral("Label2"), QStringLiteral("Plan d'interventions"), {120, 8040, 3000, 255});
    auto* image = Controles::place(new Image(s), QStringLiteral("Image1"), {13680, 7980, 1200, 315});
    // The printer image acts as a button: its click runs Image1_Click, and the pointing cursor and
    // tooltip mark it as clickable.
    image->setPixmap(ImageImprimante());
    image->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    image->setToolTip(QStringLiteral("Imprimer"));
    image->setCursor(Qt::PointingHandCursor);
    connect(image, &Image::Click, this, &Repro_Entrees_Cons::Image1_Click);
    // Grid2 and the hidden Grid2bis share position and height, Grid2bis being 285 narrower. The
    // load fills Grid2 only.
    Controles::place(new Grille(s), QStringLiteral("Grid2"), {120, 8340, 14760, 1500});
    Controles::place(new Grille(s), QStringLiteral("Grid2bis"), {120, 8340, 14475, 1500})->hide();

    // The pedigree, laid over the middle of the window, read-only; its tree is built when first shown.
    auto* genealogie = Controles::place(new QGroupBox(s), QStringLiteral("GénéalogieFrame1"), {120, 60, 12120, 7860});
    Controles::fond(genealogie, QColor(216, 226, 245));
    // `afficheGenealogie` builds the tree only while this flag is false, so each built design
    // makes its tree once, on first showing.
    arbreConstruit_ = false;
    etiquette(genealogie, QStringLiteral("GénéalogieLabel1"), QStringLiteral(" Observation"), {120, 6240, 1215, 255});
    // RichTextBox(5) holds the pedigree record's remark and stays read-only; the load fills it
    // whether or not the tree was ever built.
    remarques(genealogie, 5, {1320, 6240, 8000, 855}, largeur(&FicheGenea::Observation))->setReadOnly(true);
    auto* fermer = Controles::bouton(genealogie, QStringLiteral("CommandGénéa"), QStringLiteral("X"), {11640, 180, 375, 315});
    connect(fermer, &QPushButton::clicked, this, &Repro_Entrees_Cons::CommandGenea_Click);
    genealogie->hide();
    // Raised after every other control is placed, so the calendar frame stays above the frames it
    // overlaps.
    FrameCalendrier()->raise();

    // One handler for each lot list. Combo1(5) (the litter's lot), Combo1(6) (adoption
    // destination) and Combo1(15) (weaning lot) each call `afficheLot` with their own location,
    // site, date and remark controls. The adoption frame has only Text(3), hence the null pointers
    // in its call.
    for (int i : {5, 6, 15})
        surChoix(Combo1(i), this, [this, i] {
            if (i == 5) afficheLot(5, Text(1), Text(2), MaskEdBoxDate(1), RichTextBox(1));
            if (i == 6) afficheLot(6, nullptr, Text(3), nullptr, nullptr);
            if (i == 15) afficheLot(15, Text(11), Text(12), MaskEdBoxDate(4), RichTextBox(4));
        });

    // The client area fits the right-hand buttons (12360 + 2520 = 14880) and the foot of the plan
    // grid (8340 + 1500 = 9840). It is then fixed, so the window cannot be resized.
    tailleClient(15000, 9960);
    setFixedSize(size());
}

// Builds the nine event options inside Frame4, then the frames they open.
void Repro_Entrees_Cons::construitEvenements(QWidget* s) {
    QGroupBox* options = cadre(s, QStringLiteral("Frame4"), QStringLiteral("Evénement"), {8040, 2340, 6840, 795});
    const struct {
        int i;
        const char16_t* texte;
    } choix[] = {{8, u"Entrée"}, {0, u"Naiss"},  {1, u"Mort"},  {2, u"Adopt"}, {3, u"Retrait"},
                 {4, u"Sevrage"}, {5, u"Pesée"}, {6, u"Généa"}, {7, u"Sortie"}};
    int k = 0;
    for (const auto& c : choix) {
        // Options are laid five to a row in the order of `choix`, not by index. The eighth entry,
        // Généa (index 6, k = 7), goes to column 2 of row 1, at x = 60 + 2·1350 = 2760 and y = 240
        // + 270 = 510.
        const Rect r{60 + (k % 5) * 1350, 240 + (k / 5) * 270, 1300, 255};
        auto* o = Controles::option<QRadioButton>(options, indexe(QStringLiteral("Option1"), c.i), QString::fromUtf16(c.texte), r,
                                                  {Controles::police(8.25, true), QColor(), Qt::white});
        // The lambda captures the option's own index, not k, so Option1_Click receives 8 for
        // Entrée and 0 for Naiss.
        connect(o, &QRadioButton::clicked, this, [this, i = c.i] { Option1_Click(i); });
        ++k;
    }

    // Frame(3) takes a death: its date is MaskEdBoxDate(2) and the dead males and females go in
    // TextNb(8) and TextNb(9). Its remark width comes from the litter event record, as in every
    // event frame.
    QGroupBox* mort = cadre(s, QStringLiteral("Frame(3)"), QStringLiteral("Mort"), {120, 4080, 3840, 1980});
    etiquette(mort, QStringLiteral("MortLabel(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(mort, 2, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(mort, QStringLiteral("MortLabel(1)"), QStringLiteral("Mâles"), {120, 720, 615, 255});
    nombre(mort, 8, {720, 720, 450, 285}, 3);
    etiquette(mort, QStringLiteral("MortLabel(2)"), QStringLiteral("Fem."), {1320, 720, 495, 255});
    nombre(mort, 9, {1800, 720, 450, 285}, 3);
    etiquette(mort, QStringLiteral("MortLabel(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(mort, 2, {720, 1140, 2955, 735}, largeur(&FichePortee::Observation));

    // Frame(4) serves both adoption and removal. Its males and females are TextNb(10) and
    // TextNb(11), and Combo1(6) with Text(3) gives the destination.
    QGroupBox* adoption = cadre(s, QStringLiteral("Frame(4)"), QStringLiteral("Adoption - Retrait"), {4080, 4080, 3840, 1980});
    etiquette(adoption, QStringLiteral("MvtLabel1(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(adoption, 3, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(adoption, QStringLiteral("MvtLabel1(1)"), QStringLiteral("Mâles"), {120, 660, 615, 255});
    nombre(adoption, 10, {720, 660, 450, 285}, 3);
    etiquette(adoption, QStringLiteral("MvtLabel1(2)"), QStringLiteral("Fem."), {1320, 660, 495, 255});
    nombre(adoption, 11, {1800, 660, 450, 285}, 3);
    etiquette(adoption, QStringLiteral("MvtLabel1(5)"), QStringLiteral(" Destination"), {120, 1020, 1095, 255});
    liste(adoption, 6, {1200, 1020, 2175, 315}, {3420, 1020, 255, 285}, largeur(&FichePortee::Lot));
    texte(adoption, 3, {1200, 1380, 2475, 285}, largeur(&FichePortee::SiteBatiment));
    // One line of remark fits below the site, within the frame: the label on the box's row, the
    // box's text close to its edges.
    etiquette(adoption, QStringLiteral("MvtLabel1(3)"), QStringLiteral(" Obs"), {120, 1680, 615, 255});
    remarques(adoption, 3, {720, 1650, 2955, 315}, largeur(&FichePortee::Observation))->document()->setDocumentMargin(1);

    // Frame(5) takes a weaning: MaskEdBoxDate(4), then TextNb(12) and TextNb(13) for the weaned
    // males and females.
    QGroupBox* sevrage = cadre(s, QStringLiteral("Frame(5)"), QStringLiteral("Sevrage"), {8040, 3180, 3240, 1980});
    etiquette(sevrage, QStringLiteral("SevLabel(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(sevrage, 4, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(sevrage, QStringLiteral("SevLabel(1)"), QStringLiteral("Mâles"), {120, 720, 615, 255});
    nombre(sevrage, 12, {720, 720, 450, 285}, 3);
    etiquette(sevrage, QStringLiteral("SevLabel(2)"), QStringLiteral("Fem."), {1320, 720, 495, 255});
    nombre(sevrage, 13, {1800, 720, 450, 285}, 3);
    etiquette(sevrage, QStringLiteral("SevLabel(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(sevrage, 4, {720, 1140, 2400, 735}, largeur(&FichePortee::Observation));

    // Frame(6), the weaning lot, sits right of the weaning frame and starts hidden. Its
    // Combo1(15), Text(11) and Text(12) feed the lot handler in `construire`, and its button runs
    // Command4_Click.
    QGroupBox* lot = cadre(s, QStringLiteral("Frame(6)"), QString(), {11400, 3180, 3480, 2880});
    etiquette(lot, QStringLiteral("Sev2Label(0)"), QStringLiteral(" Type"), {120, 240, 975, 255});
    liste(lot, 12, {1080, 240, 1935, 315}, {3060, 240, 255, 285}, largeur(&FichePortee::Type));
    etiquette(lot, QStringLiteral("Sev2Label(1)"), QStringLiteral(" Catégorie"), {120, 600, 975, 255});
    liste(lot, 14, {1080, 600, 1935, 315}, {3060, 600, 255, 285}, largeur(&FichePortee::Categorie));
    etiquette(lot, QStringLiteral("Sev2Label(2)"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(lot, 15, {120, 1260, 2895, 315}, {3060, 1260, 255, 285}, largeur(&FichePortee::Lot));
    etiquette(lot, QStringLiteral("Sev2Label(3)"), QStringLiteral(" Site - Bâtiment - Place"), {120, 1620, 2295, 255});
    texte(lot, 11, {120, 1920, 1095, 285}, largeur(&FichePortee::Localisation));
    texte(lot, 12, {1260, 1920, 2055, 285}, largeur(&FichePortee::SiteBatiment));
    auto* pesee = Controles::bouton(lot, QStringLiteral("Command4"), QStringLiteral("Pesée/Sevrage"), {1680, 2400, 1635, 435});
    connect(pesee, &QPushButton::clicked, this, &Repro_Entrees_Cons::Command4_Click);
    lot->hide();
}

DECLARE_FENETRE(Repro_Entrees_Cons)
