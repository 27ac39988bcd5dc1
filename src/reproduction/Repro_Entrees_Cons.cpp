#include "reproduction/Repro_Entrees_Cons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "ui/ImpressionRegistre.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"

namespace {
using Controles::indexe;
using EnregistrementPortee::Genre;
using namespace ListesChoix;

const QColor Fond(5, 40, 80);
const QColor Gris(224, 224, 224);
const QColor Enregistre(150, 180, 220);
enum Vue { Fermee, Nouvelle, Chargee };

double val(const QString& t) { return Conversions::Val(t); }
int entier(const QString& t) { return Conversions::Sature<int>(Conversions::Arrondi(val(t))); }
QString f000(double v) { return Conversions::Format(v, QStringLiteral("000")); }

// An exit card shown through its opener, for the current litter (and event): a card left open for
// another one loads afresh, one open for these keeps what was typed (`CarteSortie::ouvre`).
void ouvreSortie(const QString& nom) {
    if (Fenetre* carte = Fenetres::parNom(nom)) QMetaObject::invokeMethod(carte, "ouvre");
}
}  // namespace

Repro_Entrees_Cons::Repro_Entrees_Cons() : FenetrePortee(nom()) {}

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

    QGroupBox* f0 = cadre(s, QStringLiteral("Frame(0)"), QString(), {120, 60, 7800, 1035});
    etiquette(f0, QStringLiteral("Label3(0)"), QStringLiteral(" N°"), {120, 240, 495, 255});
    // The litter's key: shown, never typed over.
    Controles::place(new QLineEdit(f0), QStringLiteral("Text(0)"), {600, 240, 2400, 285})->setReadOnly(true);
    etiquette(f0, QStringLiteral("Label3(1)"), QStringLiteral(" Bande"), {3120, 240, 735, 255});
    Controles::nombre(f0, QStringLiteral("TextNb(0)"), {3840, 240, 495, 285}, 3)->setReadOnly(true);
    etiquette(f0, QStringLiteral("Label3(2)"), QStringLiteral(" Race"), {4440, 240, 615, 255});
    liste(f0, 1, {5040, 240, 2295, 315}, {7380, 240, 255, 285});
    const char16_t* const comptes[] = {u" Nés vivants", u" Mâles", u" Femelles", u" Momifiés", u" Morts-nés"};
    for (int k = 0; k < 5; ++k) {
        const int x = 120 + k * 1530;
        etiquette(f0, indexe(QStringLiteral("Label4"), k), QString::fromUtf16(comptes[k]), {x, 660, 1035, 255});
        nombre(f0, k + 1, {x + 1020, 660, 450, 285}, 3);
    }

    QGroupBox* f1 = cadre(s, QStringLiteral("Frame(1)"), QStringLiteral("Naissance"), {120, 1140, 3840, 2880});
    etiquette(f1, QStringLiteral("Label5(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    construitCalendrier(s, 4200, 1200);
    date(f1, 0, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    controle<QPushButton>(QStringLiteral("CommandDate(0)"))->hide();
    etiquette(f1, QStringLiteral("Label5(1)"), QStringLiteral(" Heure"), {2400, 300, 615, 255});
    Controles::place(new ChampHeureMasque(f1), QStringLiteral("MaskEdBoxHeure"), {3060, 300, 615, 285});
    etiquette(f1, QStringLiteral("Label5(2)"), QStringLiteral(" Intervenant"), {120, 720, 1095, 255});
    liste(f1, 3, {1200, 720, 2175, 315}, {3420, 720, 255, 285});
    etiquette(f1, QStringLiteral("Label5(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(f1, 0, {720, 1140, 2955, 1095});
    etiquette(f1, QStringLiteral("Label5(4)"), QStringLiteral(" Poids tot."), {120, 2400, 975, 255});
    nombre(f1, 6, {1080, 2400, 855, 285}, 0);
    etiquette(f1, QStringLiteral("Label5(5)"), QStringLiteral(" Poids unit."), {1920, 2400, 1095, 255});
    nombre(f1, 7, {3000, 2400, 675, 285}, 0);

    // The purchase of a litter bought in, over the birth frame.
    QGroupBox* mvt = cadre(s, QStringLiteral("MvtFrame"), QStringLiteral("Entrée"), {120, 1140, 3840, 2880});
    etiquette(mvt, QStringLiteral("MvtLabel2(0)"), QStringLiteral(" Date"), {120, 240, 615, 255});
    date(mvt, 5, {720, 240, 1215, 285}, {1980, 240, 375, 285});
    controle<QPushButton>(QStringLiteral("CommandDate(5)"))->hide();
    etiquette(mvt, QStringLiteral("MvtLabel2(1)"), QStringLiteral(" Origine achat"), {120, 600, 1335, 255});
    liste(mvt, 0, {1440, 600, 1935, 315}, {3420, 600, 255, 285});
    etiquette(mvt, QStringLiteral("MvtLabel2(2)"), QStringLiteral(" Transporteur"), {120, 960, 1335, 255});
    liste(mvt, 7, {1440, 960, 1935, 315}, {3420, 960, 255, 285});
    etiquette(mvt, QStringLiteral("MvtLabel2(3)"), QStringLiteral(" Véhicule"), {120, 1320, 975, 255});
    texte(mvt, 6, {1080, 1320, 855, 285});
    etiquette(mvt, QStringLiteral("MvtLabel2(4)"), QStringLiteral(" Facture"), {1980, 1320, 855, 255});
    texte(mvt, 5, {2820, 1320, 855, 285});
    const struct {
        int i;
        const char16_t* texte;
        int x, y;
    } achats[] = {{15, u" Nb animaux", 120, 1680}, {14, u" Poids tot.", 1980, 1680}, {16, u" Poids unit.", 120, 2040},
                  {17, u" Prix tot.", 1980, 2040}, {18, u" Prix unit.", 120, 2400}};
    for (const auto& a : achats) {
        etiquette(mvt, indexe(QStringLiteral("MvtLabel3"), a.i), QString::fromUtf16(a.texte), {a.x, a.y, 1095, 255});
        nombre(mvt, a.i, {a.x + 1080, a.y, 675, 285}, 0);
    }
    etiquette(mvt, QStringLiteral("MvtLabel2(5)"), QStringLiteral(" Observation"), {1980, 2400, 1095, 255});
    remarques(mvt, 6, {3060, 2400, 615, 375});
    mvt->hide();

    QGroupBox* f2 = cadre(s, QStringLiteral("Frame(2)"), QString(), {4080, 1140, 3840, 2880});
    etiquette(f2, QStringLiteral("Label6(0)"), QStringLiteral(" Type"), {120, 240, 1095, 255});
    liste(f2, 2, {1200, 240, 2175, 315}, {3420, 240, 255, 285});
    etiquette(f2, QStringLiteral("Label6(1)"), QStringLiteral(" Catégorie"), {120, 600, 1095, 255});
    liste(f2, 4, {1200, 600, 2175, 315}, {3420, 600, 255, 285});
    etiquette(f2, QStringLiteral("Label6(2)"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(f2, 5, {120, 1260, 3255, 315}, {3420, 1260, 255, 285});
    etiquette(f2, QStringLiteral("Label6(3)"), QStringLiteral(" Site - Bâtiment - Place"), {120, 1620, 2295, 255});
    texte(f2, 1, {120, 1920, 1095, 285});
    texte(f2, 2, {1260, 1920, 2415, 285});
    etiquette(f2, QStringLiteral("Label6(4)"), QStringLiteral(" Du"), {120, 2280, 495, 255});
    date(f2, 1, {600, 2280, 1215, 285}, {1860, 2280, 375, 285});
    etiquette(f2, QStringLiteral("Label6(5)"), QStringLiteral(" Obs"), {2280, 2280, 495, 255});
    remarques(f2, 1, {2760, 2280, 915, 495});

    // The head counts on the working date.
    QGroupBox* etat = cadre(s, QStringLiteral("Frame3"), QStringLiteral("Etat au"), {8040, 60, 4200, 2220});
    etiquette(etat, QStringLiteral("LabelGr(12)"), QStringLiteral("Age (jours)"), {120, 240, 1215, 255});
    compteur(etat, 12, {1320, 240, 615, 285});
    const char16_t* const compteurs[] = {u"Vivants", u"Mâles",   u"Femelles", u"Morts",  u"dont <48h", u"Retirés",
                                         u"Sevrés",  u"A sevrer", u"Adoptés",  u"Sortis", u"Reste (M)", u"Reste (F)"};
    for (int k = 0; k < 12; ++k) {
        const int x = 120 + (k % 3) * 1360, y = 660 + (k / 3) * 360;
        etiquette(etat, indexe(QStringLiteral("LabelGr"), k), QString::fromUtf16(compteurs[k]), {x, y, 855, 255});
        compteur(etat, k, {x + 840, y, 450, 285});
    }
    etat->setEnabled(false);

    construitEvenements(s);

    // The buttons, top right.
    auto* c1 = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrement"), {12360, 120, 2520, 495});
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
    image->setText(QStringLiteral("Imprimer"));
    image->setCursor(Qt::PointingHandCursor);
    Controles::applique(image, {Controles::police(8.25, true), QColor(), Qt::white});
    connect(image, &Image::Click, this, &Repro_Entrees_Cons::Image1_Click);
    Controles::place(new Grille(s), QStringLiteral("Grid2"), {120, 8340, 14760, 1500});
    Controles::place(new Grille(s), QStringLiteral("Grid2bis"), {120, 8340, 14475, 1500})->hide();

    // The pedigree, laid over the middle of the window, read-only.
    auto* genealogie = Controles::place(new QGroupBox(s), QStringLiteral("GénéalogieFrame1"), {120, 60, 12120, 7860});
    Controles::fond(genealogie, QColor(216, 226, 245));
    construitArbre(genealogie, QStringLiteral("GFrame"), QStringLiteral("Text(4)"), true);
    etiquette(genealogie, QStringLiteral("GénéalogieLabel1"), QStringLiteral(" Observation"), {120, 6240, 1215, 255});
    remarques(genealogie, 5, {1320, 6240, 8000, 855})->setReadOnly(true);
    auto* fermer = Controles::bouton(genealogie, QStringLiteral("CommandGénéa"), QStringLiteral("X"), {11640, 180, 375, 315});
    connect(fermer, &QPushButton::clicked, this, &Repro_Entrees_Cons::CommandGenea_Click);
    genealogie->hide();
    FrameCalendrier()->raise();

    for (int i : {5, 6, 15})
        connect(Combo1(i), &QComboBox::activated, this, [this, i] {
            if (i == 5) afficheLot(5, Text(1), Text(2), MaskEdBoxDate(1), RichTextBox(1));
            if (i == 6) afficheLot(6, nullptr, Text(3), nullptr, nullptr);
            if (i == 15) afficheLot(15, Text(11), Text(12), MaskEdBoxDate(4), RichTextBox(4));
        });

    tailleClient(15000, 9960);
    setFixedSize(size());
}

void Repro_Entrees_Cons::construitEvenements(QWidget* s) {
    QGroupBox* options = cadre(s, QStringLiteral("Frame4"), QStringLiteral("Evénement"), {8040, 2340, 6840, 795});
    const struct {
        int i;
        const char16_t* texte;
    } choix[] = {{8, u"Entrée"}, {0, u"Naiss"},  {1, u"Mort"},  {2, u"Adopt"}, {3, u"Retrait"},
                 {4, u"Sevrage"}, {5, u"Pesée"}, {6, u"Généa"}, {7, u"Sortie"}};
    int k = 0;
    for (const auto& c : choix) {
        const Rect r{60 + (k % 5) * 1350, 240 + (k / 5) * 270, 1300, 255};
        auto* o = Controles::option<QRadioButton>(options, indexe(QStringLiteral("Option1"), c.i), QString::fromUtf16(c.texte), r,
                                                  {Controles::police(8.25, true), QColor(), Qt::white});
        connect(o, &QRadioButton::clicked, this, [this, i = c.i] { Option1_Click(i); });
        ++k;
    }

    QGroupBox* mort = cadre(s, QStringLiteral("Frame(3)"), QStringLiteral("Mort"), {120, 4080, 3840, 1980});
    etiquette(mort, QStringLiteral("MortLabel(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(mort, 2, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(mort, QStringLiteral("MortLabel(1)"), QStringLiteral("Mâles"), {120, 720, 615, 255});
    nombre(mort, 8, {720, 720, 450, 285}, 3);
    etiquette(mort, QStringLiteral("MortLabel(2)"), QStringLiteral("Fem."), {1320, 720, 495, 255});
    nombre(mort, 9, {1800, 720, 450, 285}, 3);
    etiquette(mort, QStringLiteral("MortLabel(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(mort, 2, {720, 1140, 2955, 735});

    QGroupBox* adoption = cadre(s, QStringLiteral("Frame(4)"), QStringLiteral("Adoption - Retrait"), {4080, 4080, 3840, 1980});
    etiquette(adoption, QStringLiteral("MvtLabel1(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(adoption, 3, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(adoption, QStringLiteral("MvtLabel1(1)"), QStringLiteral("Mâles"), {120, 660, 615, 255});
    nombre(adoption, 10, {720, 660, 450, 285}, 3);
    etiquette(adoption, QStringLiteral("MvtLabel1(2)"), QStringLiteral("Fem."), {1320, 660, 495, 255});
    nombre(adoption, 11, {1800, 660, 450, 285}, 3);
    etiquette(adoption, QStringLiteral("MvtLabel1(5)"), QStringLiteral(" Destination"), {120, 1020, 1095, 255});
    liste(adoption, 6, {1200, 1020, 2175, 315}, {3420, 1020, 255, 285});
    texte(adoption, 3, {1200, 1380, 2475, 285});
    etiquette(adoption, QStringLiteral("MvtLabel1(3)"), QStringLiteral(" Obs"), {120, 1740, 615, 255});
    remarques(adoption, 3, {720, 1680, 2955, 255});

    QGroupBox* sevrage = cadre(s, QStringLiteral("Frame(5)"), QStringLiteral("Sevrage"), {8040, 3180, 3240, 1980});
    etiquette(sevrage, QStringLiteral("SevLabel(0)"), QStringLiteral(" Date"), {120, 300, 615, 255});
    date(sevrage, 4, {720, 300, 1215, 285}, {1980, 300, 375, 285});
    etiquette(sevrage, QStringLiteral("SevLabel(1)"), QStringLiteral("Mâles"), {120, 720, 615, 255});
    nombre(sevrage, 12, {720, 720, 450, 285}, 3);
    etiquette(sevrage, QStringLiteral("SevLabel(2)"), QStringLiteral("Fem."), {1320, 720, 495, 255});
    nombre(sevrage, 13, {1800, 720, 450, 285}, 3);
    etiquette(sevrage, QStringLiteral("SevLabel(3)"), QStringLiteral(" Obs"), {120, 1140, 615, 255});
    remarques(sevrage, 4, {720, 1140, 2400, 735});

    QGroupBox* lot = cadre(s, QStringLiteral("Frame(6)"), QString(), {11400, 3180, 3480, 2880});
    etiquette(lot, QStringLiteral("Sev2Label(0)"), QStringLiteral(" Type"), {120, 240, 975, 255});
    liste(lot, 12, {1080, 240, 1935, 315}, {3060, 240, 255, 285});
    etiquette(lot, QStringLiteral("Sev2Label(1)"), QStringLiteral(" Catégorie"), {120, 600, 975, 255});
    liste(lot, 14, {1080, 600, 1935, 315}, {3060, 600, 255, 285});
    etiquette(lot, QStringLiteral("Sev2Label(2)"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(lot, 15, {120, 1260, 2895, 315}, {3060, 1260, 255, 285});
    etiquette(lot, QStringLiteral("Sev2Label(3)"), QStringLiteral(" Site - Bâtiment - Place"), {120, 1620, 2295, 255});
    texte(lot, 11, {120, 1920, 1095, 285});
    texte(lot, 12, {1260, 1920, 2055, 285});
    auto* pesee = Controles::bouton(lot, QStringLiteral("Command4"), QStringLiteral("Pesée/Sevrage"), {1680, 2400, 1635, 435});
    connect(pesee, &QPushButton::clicked, this, &Repro_Entrees_Cons::Command4_Click);
    lot->hide();
}

// --- Loading -----------------------------------------------------------------------------------------

void Repro_Entrees_Cons::Form_Load() {
    numFiche_ = Module1.NumFicheAnimal;
    numEvenement_ = 0;
    EvenementChoisi = MalesEvenement = FemellesEvenement = 0;
    DateEvenementChoisi.clear();
    MetPremierPlan(this);
    setCaption(Legende + Module1.SuffixeTitre);

    remplitReference(Combo1(1), FichiersListes::Races, false);
    for (int i : {2, 12}) remplitReference(Combo1(i), FichiersListes::Types, true);
    remplitTiers(Combo1(3), Tiers::Sanitaires);
    for (int i : {4, 14}) remplitReference(Combo1(i), FichiersListes::Categories, true);
    // The lots of the adoption and weaning frames are listed when those frames first open: a
    // farm can hold 32,767 lots.
    remplitLots(Combo1(5));
    lotsEvenements_ = false;
    controle<QGroupBox>(QStringLiteral("Frame3"))->setTitle(QStringLiteral("Etat au ") + Module1.DateJour.texte());

    FicheIdentite id{};
    if (numFiche_ < 1 || numFiche_ > FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) ||
        !Enregistrements::lit(Animaux::Identites.fichier, numFiche_, id) || id.NumIdentification.supprime()) {
        Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        QTimer::singleShot(0, this, [this] { decharger(); });
        return;
    }
    chargeIdentite(id);
    // Texts as stored are shown from their start.
    for (QLineEdit* t : surface()->findChildren<QLineEdit*>()) t->setCursorPosition(0);
    FermeCadres();
    controle<QGroupBox>(QStringLiteral("MvtFrame"))->setVisible(!id.OrigineAchat.trimmed().isEmpty());
    chargeEvenements(id);

    FicheGenea g{};
    if (Enregistrements::lit(Animaux::Genea, numFiche_, g))
        for (int j = 0; j < ArbreGenealogique::NbCases; ++j) arbre()->affiche(j, *Animaux::ancetre(static_cast<const FicheGenea&>(g), j));
    arbre()->rang()->setText(QString::number(g.RangPortee));
    fixeTexteEnregistre(RichTextBox(5), g.Observation.trimmed());
    chargePlan();
}

void Repro_Entrees_Cons::chargeIdentite(const FicheIdentite& id) {
    const QString nom = id.Nom.texte();
    Text(0)->setText(id.NumIdentification.texte());
    TextNb(0)->setText(f000(id.Bande));
    for (int k = 0; k < 5; ++k) TextNb(k + 1)->setText(nom.mid(4 * k, 3));
    TextNb(6)->setText(nom.mid(20, 9));
    for (int k = 1; k <= 3; ++k) naissance_[size_t(k)] = entier(TextNb(k)->text());
    fixeTexte(Combo1(1), id.Race.texte());
    fixeTexte(Combo1(2), id.TypeEntree.texte());
    chargeMasque(MaskEdBoxDate(0), id.DateNaissance.texte());
    chargeMasque(MaskEdBoxHeure(), id.HeureEntree.texte());
    fixeTexte(Combo1(3), id.InterventionNaissance.texte());
    fixeTexteEnregistre(RichTextBox(0), id.ObservationNaissance.texte());
    fixeTexte(Combo1(4), id.Categorie.texte());
    fixeTexte(Combo1(5), id.Lot.texte());
    Text(1)->setText(id.Localisation.texte());
    Text(2)->setText(id.SiteBatiment.texte());
    chargeMasque(MaskEdBoxDate(1), id.DateDebutLot.texte());
    fixeTexteEnregistre(RichTextBox(1), id.ObservationLot.texte());
    chargeMasque(MaskEdBoxDate(5), id.DateEntree.texte());
    Combo1(0)->setEditText(id.OrigineAchat.texte());
    Combo1(7)->setEditText(id.Transporteur.texte());
    Text(6)->setText(id.Vehicule.texte());
    Text(5)->setText(id.Facture.texte());
    TextNb(15)->setText(TextNb(1)->text());
    TextNb(14)->setText(id.Poids.texte());
    TextNb(16)->setText(id.PoidsUnitaire.texte());
    TextNb(17)->setText(id.Prix.texte());
    TextNb(18)->setText(id.PrixUnitaire.texte());
    fixeTexteEnregistre(RichTextBox(6), id.ObservationEntree.texte());

    // The age on the working date, either way round; 0 without both dates.
    const auto ne = LitDateStockee(id.DateNaissance.texte());
    const auto jour = LitDateStockee(Module1.DateJour.texte());
    TextNbGr(12)->setText(QString::number(ne && jour ? std::abs(ne->daysTo(*jour)) : 0));
    const double total = val(TextNb(6)->text()), vivants = val(TextNb(1)->text());
    TextNb(7)->setText(total > 0 && vivants > 0 ? Conversions::Nombre(total / vivants) : QString());
    const QString effectifs = id.Effectifs.texte();
    for (int k = 0; k < 12; ++k) TextNbGr(k)->setText(effectifs.mid(3 * k, 3));
}

void Repro_Entrees_Cons::chargeEvenements(const FicheIdentite& id) {
    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    g->setCols(7);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const int largeurs[] = {0, 1000, 2500, 600, 600, 2500, 7000};
    const char* const titres[] = {"", "Date", "Evénement", "Mâles", "Fem.", "", "Observation"};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, largeurs[c]);
        if (c > 0) {
            g->setColAlignment(c, Grille::GaucheCentre);
            g->setCellAlignment(0, c, Grille::CentreHaut);
        }
        g->setTextMatrix(0, c, QString::fromUtf8(titres[c]));
    }
    const auto evenements = Portees::evenements(id.NumIdentification.texte(), id.Bande);
    g->setRows(std::max<int>(2, int(evenements.size()) + 1));
    int r = 0;
    for (const auto& [numero, e] : evenements) {
        ++r;
        g->setTextMatrix(r, 0, QString::number(numero));
        g->setTextMatrix(r, 1, e.DateEvenement.texte());
        g->setTextMatrix(r, 2, e.Evenement.texte());
        g->setTextMatrix(r, 3, Conversions::Nombre(e.NbMales));
        g->setTextMatrix(r, 4, Conversions::Nombre(e.NbFemelles));
        g->setTextMatrix(r, 5, e.Lot.texte());
        g->setTextMatrix(r, 6, e.Observation.texte());
    }
    g->setRow(0);
    g->termineRemplissage();
}

void Repro_Entrees_Cons::chargePlan() {
    const QString cle = Text(0)->text().trimmed() + u' ' + TextNb(0)->text().trimmed();
    const QByteArray cleOctets = CodePage::encode(cle);
    // The litter's live reminders, by their date key, read in one pass.
    struct Rappel {
        QByteArray date;
        FicheAgenda fiche;
    };
    std::vector<Rappel> rappels;
    const int n = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        if (std::memcmp(p + offsetof(FicheAgenda, Domaine), "@@@", 3) == 0) continue;
        const char* animal = p + offsetof(FicheAgenda, Animal);
        int debut = 0, fin = 40;
        while (debut < fin && (animal[debut] == ' ' || animal[debut] == 0)) ++debut;
        while (fin > debut && (animal[fin - 1] == ' ' || animal[fin - 1] == 0)) --fin;
        if (QByteArrayView(animal + debut, fin - debut) != QByteArrayView(cleOctets)) continue;
        FicheAgenda f;
        std::memcpy(static_cast<void*>(&f), p, sizeof f);
        const char* d = f.DateAgenda.octets;
        rappels.push_back({QByteArray(d + 6, 4) + QByteArray(d + 3, 2) + QByteArray(d, 2), f});
    }
    std::stable_sort(rappels.begin(), rappels.end(), [](const Rappel& a, const Rappel& b) { return a.date < b.date; });

    Grille* g = Grid2();
    g->commenceRemplissage();
    g->Clear();
    g->setCols(7);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const int largeurs[] = {0, 1000, 2600, 2600, 0, 0, 8000};
    const char* const titres[] = {"", "Date", "Acte", "Objet", "Animal", "Lot", "Observation"};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, largeurs[c]);
        g->setColAlignment(c, Grille::GaucheCentre);
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setTextMatrix(0, c, QString::fromUtf8(titres[c]));
    }
    g->setRows(std::max<int>(2, int(rappels.size()) + 1));
    for (size_t p = 0; p < rappels.size(); ++p) {
        const FicheAgenda& f = rappels[p].fiche;
        const int r = int(p) + 1;
        g->setTextMatrix(r, 0, QString::number(p));
        g->setTextMatrix(r, 1, f.DateAgenda.texte());
        g->setTextMatrix(r, 2, f.Domaine.trimmed());
        g->setTextMatrix(r, 3, f.Objet.trimmed());
        g->setTextMatrix(r, 4, f.Animal.trimmed());
        g->setTextMatrix(r, 5, f.LotAgenda.trimmed());
        g->setTextMatrix(r, 6, f.Note.trimmed());
    }
    g->setRow(0);
    g->termineRemplissage();
}

void Repro_Entrees_Cons::Form_Activate() {
    const int animal = Module1.NumFicheAnimal;
    if (animal > 0 && animal != numFiche_) {
        QTimer::singleShot(0, this, [this] {
            if (decharger()) afficher();
        });
        return;
    }
    std::vector<AjoutRapide::Entree> table{
        {listePlus(1), [this] { return Combo1(1); }, [this] { remplitRaces(false); }},
        {listePlus(2), [this] { return Combo1(2); }, [this] { remplitReference(Combo1(2), FichiersListes::Types, true); }},
        {listePlus(2), [this] { return Combo1(12); }, [this] { remplitReference(Combo1(12), FichiersListes::Types, true); }},
        {listePlus(3), [this] { return Combo1(3); }, [this] { remplitTiers(Combo1(3), Tiers::Sanitaires); }},
        {listePlus(4), [this] { return Combo1(4); }, [this] { remplitReference(Combo1(4), FichiersListes::Categories, true); }},
        {listePlus(4), [this] { return Combo1(14); }, [this] { remplitReference(Combo1(14), FichiersListes::Categories, true); }},
        {listePlus(5), [this] { return Combo1(5); }, [this] { remplitLots(Combo1(5)); }},
        {listePlus(5), [this] { return Combo1(15); }, [this] { if (lotsEvenements_) remplitLots(Combo1(15)); }},
        {listePlus(5), [this] { return Combo1(6); }, [this] { if (lotsEvenements_) remplitLots(Combo1(6)); }},
    };
    AjoutRapide::rechargeApresAjout(table);
}

void Repro_Entrees_Cons::Form_Unload(bool&) { Module1.ListeAppelee.clear(); }

// --- Frames ------------------------------------------------------------------------------------------

void Repro_Entrees_Cons::vueCadre(QWidget* cadre, int vue) {
    cadre->setEnabled(vue != Fermee);
    Controles::fond(cadre, vue == Fermee ? Gris : vue == Nouvelle ? Fond : Enregistre);
}

void Repro_Entrees_Cons::FermeCadres() {
    controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->hide();
    for (int i = 0; i <= 5; ++i) vueCadre(Frame(i), Fermee);
    Frame(6)->hide();
    vueCadre(controle<QGroupBox>(QStringLiteral("MvtFrame")), Fermee);
}

// An event loaded by a double-click is not recorded again: a new event, or an exit opened from the
// log, starts from empty frames. Without a loaded event the frames keep what was typed.
void Repro_Entrees_Cons::videCadresEvenement() {
    if (numEvenement_ == 0) return;
    for (int i : {2, 3, 4}) MaskEdBoxDate(i)->vide();
    for (int i : {8, 9, 10, 11, 12, 13}) TextNb(i)->clear();
    for (int i : {2, 3, 4}) RichTextBox(i)->clear();
    for (int i : {6, 12, 14, 15}) {
        Combo1(i)->setCurrentIndex(-1);
        Combo1(i)->setEditText(QString());
    }
    for (int i : {3, 11, 12}) Text(i)->clear();
    numEvenement_ = 0;
}

void Repro_Entrees_Cons::listeLotsEvenements() {
    if (lotsEvenements_) return;
    lotsEvenements_ = true;
    for (int i : {15, 6}) {
        const QString texte = Combo1(i)->currentText();
        remplitLots(Combo1(i));
        Combo1(i)->setEditText(texte);
    }
}

void Repro_Entrees_Cons::Grid1_DblClick() {
    Grille* g = Grid1();
    const int ligne = g->Row(), colonne = g->Col();
    g->setRow(ligne);
    g->setCol(0);
    const int numero = Conversions::Sature<int16_t>(Conversions::Arrondi(val(g->TextMatrix(ligne, 0))));
    Module1.NumFichePortee = static_cast<int16_t>(numero);
    if (numero == 0) return;
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            g->setCellBackColor(r, c, r % 2 == 1 ? QColor(255, 255, 225) : QColor(255, 255, 255));
            g->setCellForeColor(r, c, QColor(0, 0, 0));
        }
    g->setCellBackColor(ligne, colonne, QColor(0, 0, 100));
    g->setCellForeColor(ligne, colonne, QColor(255, 255, 255));

    const auto lu = Portees::lit(numero);
    if (!lu) return;
    const FichePortee& e = *lu;
    const QString nomEvenement = e.Evenement.trimmed();
    const int genre = nomEvenement == QStringLiteral("Adoption") ? 2
                      : nomEvenement == QStringLiteral("Retrait") ? 3
                      : nomEvenement == QStringLiteral("Mort")    ? 4
                      : nomEvenement == QStringLiteral("Sevrage") ? 5
                      : nomEvenement == Portees::Sortie           ? 6
                                                                  : 0;
    if (genre == 0) return;
    EvenementChoisi = genre;
    FermeCadres();
    const bool modifiable = genre != 6;
    Command1()->setVisible(!modifiable);
    Command2()->setVisible(modifiable);
    Command3()->setVisible(modifiable);
    if (!modifiable) {
        // An exit is corrected in its own window; an event loaded earlier leaves the frames, so
        // that "Enregistrement" cannot record it again.
        videCadresEvenement();
        Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
        ouvreSortie(QStringLiteral("Ident_Sorties_Engr_Cons"));
        return;
    }
    numEvenement_ = numero;
    listeLotsEvenements();
    MalesEvenement = Conversions::Sature<int>(Conversions::Arrondi(e.NbMales));
    FemellesEvenement = Conversions::Sature<int>(Conversions::Arrondi(e.NbFemelles));
    const QString males = f000(e.NbMales), femelles = f000(e.NbFemelles);
    if (genre == 2 || genre == 3) {
        vueCadre(Frame(4), Chargee);
        Frame(4)->setTitle(genre == 2 ? QStringLiteral("Adoption") : QStringLiteral("Retrait"));
        controle<QLabel>(QStringLiteral("MvtLabel1(5)"))->setText(genre == 2 ? QStringLiteral("Origine") : QStringLiteral("Destination"));
        chargeMasque(MaskEdBoxDate(3), e.DateEvenement.texte());
        DateEvenementChoisi = e.DateEvenement.texte();
        TextNb(10)->setText(males);
        TextNb(11)->setText(femelles);
        Combo1(6)->setEditText(e.Lot.trimmed());
        Text(3)->setText(e.SiteBatiment.trimmed());
        fixeTexteEnregistre(RichTextBox(3), e.Observation.trimmed());
    } else if (genre == 4) {
        vueCadre(Frame(3), Chargee);
        chargeMasque(MaskEdBoxDate(2), e.DateEvenement.texte());
        DateEvenementChoisi = e.DateEvenement.texte();
        TextNb(8)->setText(males);
        TextNb(9)->setText(femelles);
        fixeTexteEnregistre(RichTextBox(2), e.Observation.trimmed());
    } else {
        vueCadre(Frame(5), Chargee);
        Frame(5)->raise();
        Controles::fond(Frame(6), Enregistre);
        Frame(6)->show();
        chargeMasque(MaskEdBoxDate(4), e.DateEvenement.texte());
        TextNb(12)->setText(males);
        TextNb(13)->setText(femelles);
        Combo1(15)->setEditText(e.Lot.trimmed());
        Text(12)->setText(e.SiteBatiment.trimmed());
        Combo1(12)->setEditText(e.Type.trimmed());
        Combo1(14)->setEditText(e.Categorie.trimmed());
        fixeTexteEnregistre(RichTextBox(4), e.Observation.trimmed());
    }
}

void Repro_Entrees_Cons::Option1_Click(int i) {
    Command2()->hide();
    Command3()->hide();
    Command1()->show();
    videCadresEvenement();
    FermeCadres();
    QGroupBox* mvt = controle<QGroupBox>(QStringLiteral("MvtFrame"));
    if (i >= 2 && i <= 4) listeLotsEvenements();
    switch (i) {
        case 0:
            for (int k = 0; k <= 2; ++k) vueCadre(Frame(k), Nouvelle);
            mvt->hide();
            break;
        case 1:
            vueCadre(Frame(3), Nouvelle);
            MaskEdBoxDate(2)->fixeTexte(Module1.DateJour.texte());
            break;
        case 2:
        case 3:
            vueCadre(Frame(4), Nouvelle);
            MaskEdBoxDate(3)->fixeTexte(Module1.DateJour.texte());
            Frame(4)->setTitle(i == 2 ? QStringLiteral("Adoption") : QStringLiteral("Retrait"));
            controle<QLabel>(QStringLiteral("MvtLabel1(5)"))->setText(i == 2 ? QStringLiteral("Origine") : QStringLiteral("Destination"));
            break;
        case 4:
            vueCadre(Frame(5), Nouvelle);
            Frame(5)->raise();
            MaskEdBoxDate(4)->fixeTexte(Module1.DateJour.texte());
            Frame(6)->show();
            break;
        case 5: OuvreFenetre(QStringLiteral("Ident_Pesée")); break;
        case 6:
            controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->show();
            controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->raise();
            break;
        case 7:
            Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
            ouvreSortie(QStringLiteral("Ident_Sorties_Engr"));
            break;
        case 8:
            vueCadre(mvt, Nouvelle);
            mvt->show();
            mvt->raise();
            vueCadre(Frame(0), Nouvelle);
            break;
        default: break;
    }
}

// The weighing at weaning: the litter weighing window with the weaned piglets.
void Repro_Entrees_Cons::Command4_Click() {
    Fenetre* pesee = Fenetres::parNom(QStringLiteral("Ident_Pesée"));
    if (!pesee) return;
    pesee->charger();
    for (int k = 0; k < 4; ++k)
        if (auto* l = pesee->findChild<QLabel*>(indexe(QStringLiteral("LabelTitre"), k))) l->clear();
    auto ecrit = [pesee](int k, const QString& t) {
        if (auto* l = pesee->findChild<QLineEdit*>(indexe(QStringLiteral("TextGris0"), k))) l->setText(t);
    };
    ecrit(1, QString::number(entier(TextNb(12)->text()) + entier(TextNb(13)->text())));
    ecrit(0, TextNbGr(12)->text());
    ecrit(7, TextNb(7)->text());
    const QString titres[] = {Combo1(15)->currentText(), Text(0)->text(), TextNb(0)->text()};
    for (int k = 0; k < 3; ++k)
        if (auto* l = pesee->findChild<QLabel*>(indexe(QStringLiteral("LabelTitre"), k))) l->setText(titres[k]);
    pesee->afficher();
}

void Repro_Entrees_Cons::CommandGenea_Click() {
    controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->hide();
    for (int i = 0; i <= 6; ++i) {
        QRadioButton* o = Option1(i);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The litter totals: a changed birth count moves the living, the piglets to wean and that sex's
// counts by the difference; the unit weight follows the counts and the total weight.
void Repro_Entrees_Cons::TotauxPortee(int i) {
    if (i == 2 || i == 3) {
        const int nouveau = entier(TextNb(i)->text());
        const int d = nouveau - naissance_[size_t(i)];
        naissance_[size_t(i)] = nouveau;
        NesVivants();
        if (d != 0) {
            Effectifs e = effectifs();
            e[Effectifs::Vivants] += d;
            e[Effectifs::ASevrer] += d;
            e[i == 2 ? Effectifs::Males : Effectifs::Femelles] += d;
            e[i == 2 ? Effectifs::ResteMales : Effectifs::ResteFemelles] += d;
            afficheEffectifs(e);
        }
    }
    if (i == 2 || i == 3 || i == 6) PoidsUnitaire(i == 6);
}

// --- Saves -------------------------------------------------------------------------------------------

Effectifs Repro_Entrees_Cons::effectifs() {
    Effectifs e;
    for (int k = 0; k < 12; ++k) e[k] = entier(TextNbGr(k)->text());
    return e;
}

void Repro_Entrees_Cons::afficheEffectifs(const Effectifs& e) {
    for (int k = 0; k < 12; ++k) TextNbGr(k)->setText(f000(e[k]));
}

FichePortee Repro_Entrees_Cons::evenement(Genre g, const Effectifs& apres, int m, int f) {
    FichePortee p = Portees::vierge();
    p.NumIdentification = Text(0)->text().trimmed();
    p.Bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNb(0)->text())));
    apres.poste(p);
    p.AgeJours = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNbGr(12)->text())));
    p.NbMales = float(m);
    p.NbFemelles = float(f);
    p.PrixKgVif = p.PrixKgCarcasse = p.Gras = 0.0f;
    p.Lot = QString();
    p.SiteBatiment = QString();
    p.Type = QString();
    p.Categorie = QString();
    p.Localisation = QString();
    switch (g) {
        case Genre::Mort:
            p.Evenement = Frame(3)->title();
            p.DateEvenement = MaskEdBoxDate(2)->text();
            p.Observation = texteEnregistre(RichTextBox(2));
            break;
        case Genre::Adoption:
        case Genre::Retrait:
            p.Evenement = Frame(4)->title();
            p.DateEvenement = MaskEdBoxDate(3)->text();
            p.Lot = Combo1(6)->currentText();
            p.SiteBatiment = Text(3)->text();
            p.Observation = texteEnregistre(RichTextBox(3));
            break;
        case Genre::Sevrage:
            p.Evenement = Frame(5)->title();
            p.DateEvenement = MaskEdBoxDate(4)->text();
            p.Lot = Combo1(15)->currentText();
            p.SiteBatiment = Text(12)->text();
            p.Type = Combo1(12)->currentText();
            p.Categorie = Combo1(14)->currentText();
            p.Observation = texteEnregistre(RichTextBox(4));
            break;
    }
    return p;
}

// The members the window shows over the stored record; the others keep their bytes.
void Repro_Entrees_Cons::posteFiche(FicheIdentite& id) {
    QString resume;
    for (int k = 1; k <= 5; ++k) resume += f000(val(TextNb(k)->text())) + u'/';
    resume += Conversions::Format(val(TextNb(6)->text()), QStringLiteral("000000.00"));
    id.NumIdentification = Text(0)->text().trimmed();
    id.Bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNb(0)->text())));
    id.Nom = resume;
    id.Race = Combo1(1)->currentText();
    id.TypeEntree = Combo1(2)->currentText();
    id.DateEntree = MaskEdBoxDate(5)->text();
    id.HeureEntree = MaskEdBoxHeure()->text();
    id.PoidsTotal = TextNb(14)->text();
    id.DateNaissance = MaskEdBoxDate(0)->text();
    id.HeureNaissance = MaskEdBoxHeure()->text();
    id.PoidsNaissance = TextNb(7)->text();
    id.InterventionNaissance = Combo1(3)->currentText();
    id.ObservationNaissance = texteEnregistre(RichTextBox(0));
    id.OrigineAchat = Combo1(0)->currentText();
    id.Transporteur = Combo1(7)->currentText();
    id.Vehicule = Text(6)->text();
    id.Facture = Text(5)->text();
    id.NbAnimaux = TextNbGr(0)->text();
    id.Poids = TextNb(14)->text();
    id.PoidsUnitaire = TextNb(16)->text();
    id.Prix = TextNb(17)->text();
    id.PrixUnitaire = TextNb(18)->text();
    id.ObservationEntree = texteEnregistre(RichTextBox(6));
    id.Categorie = Combo1(4)->currentText();
    id.Lot = Combo1(5)->currentText();
    id.Localisation = Text(1)->text();
    id.SiteBatiment = Text(2)->text();
    id.DateDebutLot = MaskEdBoxDate(1)->text();
    id.ObservationLot = texteEnregistre(RichTextBox(1));
    QString effectifs;
    for (int k = 0; k < 12; ++k) effectifs += f000(val(TextNbGr(k)->text()));
    id.Effectifs = effectifs;
}

bool Repro_Entrees_Cons::enregistre(EnregistrementPortee::Sauvegarde& s, const Effectifs& apres) {
    if (!EnregistrementPortee::dansLimites(apres)) {
        Messages::boite(EnregistrementPortee::EffectifsIncorrects, Messages::BoutonOK | Messages::IconeCritique);
        return false;
    }
    const Effectifs avant = effectifs();
    afficheEffectifs(apres);
    s.numFicheAnimal = numFiche_;
    s.bande = TextNb(0)->text().trimmed();
    s.lot = Combo1(5)->currentText();
    s.carte = [this](FicheIdentite& id) { posteFiche(id); };
    const ResultatAjout r = EnregistrementPortee::enregistre(s);
    if (!r.ok()) {
        afficheEffectifs(avant);
        if (r.etat == ResultatAjout::Erreur && r.fichier == Animaux::Identites.fichier)
            Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        else SignaleAjout(r, QStringLiteral("Erreur d'enregistrement : "), QString());
        return false;
    }
    decharger();
    return true;
}

void Repro_Entrees_Cons::Command1_Click() {
    if (!ControlesFiche()) return;
    Effectifs e = effectifs();
    EnregistrementPortee::Sauvegarde s;
    const QString naissance = MaskEdBoxDate(0)->text();
    const struct {
        int date, males, femelles;
    } cadres[] = {{2, 8, 9}, {3, 10, 11}, {4, 12, 13}};
    for (const auto& c : cadres) {
        const int m = entier(TextNb(c.males)->text()), f = entier(TextNb(c.femelles)->text());
        if (val(MaskEdBoxDate(c.date)->text()) <= 0 || (m <= 0 && f <= 0)) continue;
        const Genre g = c.date == 2   ? Genre::Mort
                        : c.date == 4 ? Genre::Sevrage
                        : Frame(4)->title() == QStringLiteral("Adoption") ? Genre::Adoption
                                                                          : Genre::Retrait;
        EnregistrementPortee::appliqueRegles(e, g, m, f,
                                             g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, MaskEdBoxDate(2)->text()));
        if (!EnregistrementPortee::dansLimites(e)) break;
        s.ajouts.push_back(evenement(g, e, m, f));
    }
    enregistre(s, e);
}

void Repro_Entrees_Cons::Command2_Click() {
    if (numEvenement_ == 0) return;
    const QString naissance = MaskEdBoxDate(0)->text();
    Effectifs e = effectifs();
    Genre g = Genre::Sevrage;
    int m = 0, f = 0;
    QString date;
    switch (EvenementChoisi) {
        case 2:
        case 3:
            g = EvenementChoisi == 2 ? Genre::Adoption : Genre::Retrait;
            m = entier(TextNb(10)->text());
            f = entier(TextNb(11)->text());
            break;
        case 4:
            g = Genre::Mort;
            m = entier(TextNb(8)->text());
            f = entier(TextNb(9)->text());
            date = MaskEdBoxDate(2)->text();
            break;
        case 5:
            m = entier(TextNb(12)->text());
            f = entier(TextNb(13)->text());
            break;
        default: return;
    }
    EnregistrementPortee::appliqueRegles(e, g, MalesEvenement, FemellesEvenement,
                                         g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, DateEvenementChoisi), -1);
    EnregistrementPortee::appliqueRegles(e, g, m, f, g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, date));
    EnregistrementPortee::Sauvegarde s;
    s.numReecrit = numEvenement_;
    s.reecrit = evenement(g, e, m, f);
    enregistre(s, e);
}

void Repro_Entrees_Cons::Command3_Click() {
    if (numEvenement_ == 0) return;
    Messages::bip();
    if (Messages::boite(Confirmation, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme, TitreSuppression) !=
        Messages::Oui)
        return;
    Effectifs e = effectifs();
    const Genre g = EvenementChoisi == 2   ? Genre::Adoption
                    : EvenementChoisi == 3 ? Genre::Retrait
                    : EvenementChoisi == 4 ? Genre::Mort
                                           : Genre::Sevrage;
    EnregistrementPortee::appliqueRegles(
        e, g, MalesEvenement, FemellesEvenement,
        g == Genre::Mort && EnregistrementPortee::mortPrecoce(MaskEdBoxDate(0)->text(), DateEvenementChoisi), -1);
    EnregistrementPortee::Sauvegarde s;
    s.numSupprime = numEvenement_;
    enregistre(s, e);
}

// --- Print -------------------------------------------------------------------------------------------

void Repro_Entrees_Cons::Image1_Click() {
    ConfigImpression c;
    c.colonnes = {{QString(), 0, {}, 0},
                  {QStringLiteral("Date"), 1000, {1}, 12},
                  {QStringLiteral("Acte"), 2000, {2}, 24},
                  {QStringLiteral("Objet"), 2000, {3}, 24},
                  {QStringLiteral("Lot"), 2500, {5}, 30},
                  {QStringLiteral("Observation"), 6400, {6}, 76}};
    c.titre = QStringLiteral("Plan d'interventions     - ");
    c.suiteTitre = QStringLiteral("       ") + Text(0)->text() + TextNb(0)->text();
    c.finRegle = 15400;
    c.largeurReference = 14475;
    c.rogne = false;
    ImpressionRegistre(*Grid2(), *Grid2bis(), c);
}

DECLARE_FENETRE(Repro_Entrees_Cons)
