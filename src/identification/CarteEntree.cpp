#include "identification/CarteEntree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "identification/CarteSortie.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "store/ParametresLogiciel.h"
#include "store/ReglesAnimaux.h"
#include "ui/AjoutRapide.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/FenetreRegistre.h"
#include "ui/FiltreIdentifiantMasque.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"
#include "ui/Prerenseignable.h"
#include "ui/Twips.h"

namespace {
using Rect = CarteEntree::Rect;
using Controles::grise;
using Controles::indexe;
using Controles::nombre;
using Controles::place;
using Controles::police;
using namespace ListesChoix;

const QColor Fond(5, 40, 80);

// The list window that each "+" opens, by index; its name is also the quick-add tag.
const QStringList ListesPlus = {
    QStringLiteral("PropAnimEntrées"),    QStringLiteral("PropAnimRaces"),      QStringLiteral("PropAnimTypes"),
    QStringLiteral("PropTiersFournAnim"), QStringLiteral("PropTiersFournAnim"), QStringLiteral("PropTiersFournDiv"),
    QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimLots"),
};

QTextEdit* boiteTexte(QWidget* parent, int i, const Rect& r) {
    return Controles::boiteTexte(parent, indexe(QStringLiteral("RichTextBox"), i), r);
}

// Unchecks every button of an exclusive set.
void decoche(const QList<QRadioButton*>& options) {
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}
}  // namespace

CarteEntree::CarteEntree(const QString& nom, const ModeleCarte& modele) : CarteAnimal(nom), m_(modele) {}

// --- Controls ----------------------------------------------------------------------------------------

ChampMasque* CarteEntree::MaskEdBoxIdent() { return controle<ChampMasque>(QStringLiteral("MaskEdBoxIdent")); }





QLineEdit* CarteEntree::TextNbGr(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNbGr"), i)); }
QTextEdit* CarteEntree::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QRadioButton* CarteEntree::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
QRadioButton* CarteEntree::Option2(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option2"), i)); }
QRadioButton* CarteEntree::Option3(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option3"), i)); }

QPushButton* CarteEntree::Command1(int i) { return controle<QPushButton>(indexe(QStringLiteral("Command1"), i)); }



// --- Design ------------------------------------------------------------------------------------------

void CarteEntree::construire() {
    bordureFixe();
    setCaption(m_.legende);
    QWidget* s = surface();
    Controles::fond(s, Fond);

    QGroupBox* identFrame = cadreCarte(s, QStringLiteral("IdentFrame1"), m_.titreCadre, m_.cadre);
    construitHaut(identFrame);
    construitAchat(identFrame);
    construitLot(identFrame);
    construitCaches(s);
    lieRegles();
    appliqueOrdreTab();

    move(Twips::px(m_.fenetre.gauche), Twips::px(m_.fenetre.haut));
    tailleClient(m_.fenetre.largeur, m_.fenetre.hauteur);
    setFixedSize(size());
}

void CarteEntree::construitHaut(QWidget* f) {
    const bool groupe = m_.genre == Genre::Groupe;
    etiquetteCarte(f, QStringLiteral("LabelIdent"), groupe ? QStringLiteral(" Numéro") : QStringLiteral(" N° individuel"),
              {120, 360, 1215, 255});
    auto* ident = place(new ChampMasque(MasqueIdentifiant, f), QStringLiteral("MaskEdBoxIdent"), {1320, 360, 2535, 300});
    ident->setFont(police(9.75, true));

    if (groupe) {
        etiquetteCarte(f, QStringLiteral("LabelBande"), QStringLiteral(" Bande"), {3960, 360, 945, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 0), {4920, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelMales"), QStringLiteral(" Mâles"), {5400, 360, 780, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 2), {6195, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelFemelles"), QStringLiteral(" Femelles"), {6720, 360, 1035, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 3), {7770, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelTotal"), QStringLiteral("Total"), {8280, 360, 705, 255});
        QLineEdit* total = nombre(f, indexe(QStringLiteral("TextNb"), 1), {9000, 360, 500, 285});
        total->setText(QStringLiteral("1"));
        grise(total);
    } else {
        auto* frame4 = place(new QWidget(f), QStringLiteral("Frame4"), {6360, 240, 2775, 615});
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 0), QStringLiteral("M"), {240, 240, 615, 255});
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 1), QStringLiteral("F"), {1080, 240, 615, 255});
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 2), QStringLiteral("MF"), {1920, 240, 615, 255})->hide();
    }

    etiquetteCarte(f, QStringLiteral("LabelDateEntree"), QStringLiteral(" Date Entrée"), {120, 840, 1200, 255});
    Controles::champDate(f, 0, {1320, 840, 1095, 285}, {2400, 840, 495, 375});
    etiquetteCarte(f, QStringLiteral("LabelHeure"), QStringLiteral(" Heure"), {3120, 840, 735, 255});
    place(new ChampHeureMasque(f), indexe(QStringLiteral("MaskEdBoxHeure"), 0), {3840, 840, 615, 285});

    // The destination is chosen at load; the user never sees it.
    auto* frame5 = place(new QWidget(f), QStringLiteral("Frame5"), {5280, 840, 3975, 615});
    optionCarte<QRadioButton>(frame5, indexe(QStringLiteral("Option1"), 0), QStringLiteral("Reproduction"), {0, 0, 1815, 255})
        ->setChecked(true);
    optionCarte<QRadioButton>(frame5, indexe(QStringLiteral("Option1"), 1), QStringLiteral(" Engraissement"), {1920, 0, 1815, 255})
        ->setEnabled(false);
    frame5->hide();

    etiquetteCarte(f, QStringLiteral("LabelNaissance"), QStringLiteral(" Naissance"), {120, 1320, 1200, 255});
    Controles::champDate(f, 3, {1320, 1320, 1095, 285}, {2400, 1320, 495, 375});
    if (groupe) {
        etiquetteCarte(f, QStringLiteral("LabelPoidsTotNaissance"), QStringLiteral(" Poids tot. naissance"), {3360, 1320, 1755, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 10), {5160, 1320, 855, 285});
        etiquetteCarte(f, QStringLiteral("LabelPoidsIndivNaissance"), QStringLiteral(" Poids indiv. naissance"),
                  {6120, 1320, 2115, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 11), {8280, 1320, 855, 285});
    }

    const bool saisissable = m_.genre == Genre::Consultation;
    etiquetteCarte(f, QStringLiteral("LabelRace"), QStringLiteral(" Race"), {120, 1800, 1095, 255});
    liste(f, 1, {1200, 1800, 3015, 315}, saisissable);
    plus(f, 1, {4320, 1800, 255, 300});
    etiquetteCarte(f, QStringLiteral("LabelType"), QStringLiteral(" Type"), {4680, 1800, 975, 255});
    liste(f, 2, {5640, 1800, 3015, 315}, true);
    plus(f, 2, {8880, 1800, 255, 255});

    place(new QPushButton(QStringLiteral("Enregistrement"), f), indexe(QStringLiteral("Command1"), 1), {3240, 5880, 1695, 495});
    if (m_.genre == Genre::Consultation) {
        place(new QPushButton(QStringLiteral("Sortie"), f), QStringLiteral("Command2"), {120, 5880, 1095, 495});
        // The edit card's one way to the animal's pedigree: in sight, beside "Enregistrement".
        place(new QPushButton(QStringLiteral("Suite (Généalogie)"), f), indexe(QStringLiteral("Command1"), 0), {1380, 5880, 1695, 495});
    }
}

void CarteEntree::construitAchat(QWidget* f) {
    const bool groupe = m_.genre == Genre::Groupe;
    auto* mvt = place(new QWidget(f), QStringLiteral("MvtFrame1"), {120, 2160, 4815, 3555});
    etiquetteCarte(mvt, QStringLiteral("LabelOrigineAchat"), QStringLiteral(" Origine achat"), {120, 240, 1215, 255});
    liste(mvt, 4, {1320, 240, 3015, 315}, true);
    plus(mvt, 4, {4440, 240, 255, 285});
    etiquetteCarte(mvt, QStringLiteral("LabelTransporteur"), QStringLiteral(" Transporteur"), {120, 720, 1215, 255});
    liste(mvt, 5, {1320, 720, 3015, 315}, true);
    plus(mvt, 5, {4440, 720, 255, 285});
    etiquetteCarte(mvt, QStringLiteral("LabelVehicule"), QStringLiteral(" Véhicule"), {120, 1080, 1215, 255});
    place(new QLineEdit(mvt), indexe(QStringLiteral("Text"), 2), {1320, 1080, 1095, 285});
    etiquetteCarte(mvt, QStringLiteral("LabelFacture"), QStringLiteral(" Facture"), {120, 1560, 1215, 255});
    place(new QLineEdit(mvt), indexe(QStringLiteral("Text"), 3), {1320, 1560, 855, 285});

    QLabel* nbAnimaux = etiquetteCarte(mvt, QStringLiteral("LabelNbAnimaux"), QStringLiteral(" Nb animaux"), {2520, 1560, 1215, 255});
    nbAnimaux->hide();
    if (groupe) {
        QLineEdit* nb = nombre(mvt, indexe(QStringLiteral("TextNb"), 14), {3720, 1560, 495, 285});
        nb->setText(QStringLiteral("1"));
        nb->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPoids"), QStringLiteral(" Poids tot."), {120, 1920, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 6), {1320, 1920, 855, 285});
        etiquetteCarte(mvt, QStringLiteral("LabelPoidsUnit"), QStringLiteral(" Poids unit."), {2520, 1920, 1215, 255});
        grise(nombre(mvt, indexe(QStringLiteral("TextNb"), 7), {3720, 1920, 855, 285}));
        etiquetteCarte(mvt, QStringLiteral("LabelPrix"), QStringLiteral(" Prix tot."), {120, 2280, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 8), {1320, 2280, 855, 285});
        etiquetteCarte(mvt, QStringLiteral("LabelPrixUnit"), QStringLiteral(" Prix unit."), {2520, 2280, 1215, 255});
        grise(nombre(mvt, indexe(QStringLiteral("TextNb"), 9), {3720, 2280, 855, 285}));
    } else {
        QLineEdit* nb = nombre(mvt, indexe(QStringLiteral("TextNb"), 4), {3720, 1560, 375, 285});
        nb->setText(QStringLiteral("01"));
        grise(nb);
        nb->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPoids"), QStringLiteral(" Poids"), {120, 1920, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 5), {1320, 1920, 855, 285});
        etiquetteCarte(mvt, QStringLiteral("LabelPoidsUnit"), QStringLiteral(" Poids unit."), {2520, 1920, 1215, 255})->hide();
        QLineEdit* poidsUnit = nombre(mvt, indexe(QStringLiteral("TextNb"), 6), {3720, 1920, 855, 285});
        grise(poidsUnit);
        poidsUnit->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPrix"), QStringLiteral(" Prix"), {120, 2280, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 7), {1320, 2280, 855, 285});
        etiquetteCarte(mvt, QStringLiteral("LabelPrixUnit"), QStringLiteral(" Prix unit."), {2520, 2280, 1215, 255})->hide();
        QLineEdit* prixUnit = nombre(mvt, indexe(QStringLiteral("TextNb"), 8), {3720, 2280, 855, 285});
        grise(prixUnit);
        prixUnit->hide();
    }
    etiquetteCarte(mvt, QStringLiteral("LabelObservationAchat"), QStringLiteral(" Observation"), {120, 2640, 1215, 255});
    boiteTexte(mvt, 1, {1320, 2640, 3255, 735});

    auto* calendrier = new CadreCalendrier(mvt);
    calendrier->place(m_.calendrierGauche, m_.calendrierHaut);
}

void CarteEntree::construitLot(QWidget* f) {
    const bool consultation = m_.genre == Genre::Consultation;
    auto* lot = place(new QWidget(f), QStringLiteral("LotFrame1"), m_.cadreLot);
    etiquetteCarte(lot, QStringLiteral("LabelCategorie"), QStringLiteral(" Catégorie"), {120, 240, 1935, 255});
    liste(lot, 6, {360, 480, 3015, 315}, consultation);
    plus(lot, 6, {3480, 480, 255, 255});
    etiquetteCarte(lot, QStringLiteral("LabelLot"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(lot, 7, {360, 1200, 3015, 315}, consultation);
    plus(lot, 7, {3480, 1200, 255, 255});
    etiquetteCarte(lot, QStringLiteral("LabelSite"), consultation ? QStringLiteral(" Localisation   1") : QStringLiteral("Site"),
              {120, 1680, 1935, 255})
        ->hide();
    QLineEdit* site = place(new QLineEdit(lot), indexe(QStringLiteral("Text"), 4),
                            {360, 1920, m_.genre == Genre::Groupe ? 1695 : 3015, 285});
    grise(site);
    site->hide();
    etiquetteCarte(lot, QStringLiteral("LabelBatiment"),
              consultation ? QStringLiteral(" Site - Bâtiment") : QStringLiteral("Site - Bâtiment - Place"), {120, 2400, 1935, 255});
    QLineEdit* batiment = place(new QLineEdit(lot), indexe(QStringLiteral("Text"), 5), {360, 2640, 3015, 285});
    batiment->setFrame(false);
    grise(batiment);
    etiquetteCarte(lot, QStringLiteral("LabelDu"), QStringLiteral(" Du"), {120, 3120, 375, 255});
    Controles::champDate(lot, 4, {480, 3120, 1095, 285}, {1560, 3120, 495, 375});
    etiquetteCarte(lot, QStringLiteral("LabelObservationLot"), QStringLiteral(" Observation"), {120, 3600, 1215, 255});
    boiteTexte(lot, 2, {1320, 3600, 2895, 495});
}

void CarteEntree::construitCaches(QWidget* s) {
    const bool groupe = m_.genre == Genre::Groupe;
    // The birth frame, out of the user's sight.
    QGroupBox* naissance = cadreCarte(s, QStringLiteral("NaissanceFrame1"), QStringLiteral("Naissance"), {120, 6720, 9360, 3015});
    naissance->hide();
    liste(naissance, 0, {120, 240, 3015, 315}, true);
    plus(naissance, 0, {3240, 240, 255, 255});
    liste(naissance, 3, {120, 600, 3015, 315}, true);
    plus(naissance, 3, {3240, 600, 255, 255});
    if (!groupe) {
        nombre(naissance, indexe(QStringLiteral("TextNb"), 0), {3600, 240, 855, 285});
        nombre(naissance, indexe(QStringLiteral("TextNb"), 3), {3600, 600, 855, 285});
    }
    optionCarte<QCheckBox>(naissance, indexe(QStringLiteral("Check1"), 0), QStringLiteral(" Notification"), {120, 960, 1455, 255});
    Controles::champDate(naissance, 1, {1680, 960, 1095, 285}, {2880, 960, 495, 375});
    optionCarte<QCheckBox>(naissance, indexe(QStringLiteral("Check1"), 1), QStringLiteral(" Passeport"), {120, 1440, 1455, 255});
    Controles::champDate(naissance, 2, {1680, 1440, 1095, 285}, {2880, 1440, 495, 375});
    place(new ChampHeureMasque(naissance), indexe(QStringLiteral("MaskEdBoxHeure"), 1), {3600, 960, 615, 285});
    boiteTexte(naissance, 0, {4560, 240, 3255, 735});
    auto* frame1 = place(new QWidget(naissance), QStringLiteral("Frame1"), {4560, 1080, 4695, 1455});
    const QString aides[5] = {QStringLiteral("1- Sans aide"), QStringLiteral("2- Aide facile"), QStringLiteral("3- Aide difficile"),
                              QStringLiteral("4- Césarienne"), QStringLiteral("5- Embryotomie")};
    for (int i = 0; i < 5; ++i)
        optionCarte<QRadioButton>(frame1, indexe(QStringLiteral("Option3"), i), aides[i], {0, 280 * i, 2295, 255});
    Option3(0)->setChecked(true);
    optionCarte<QRadioButton>(naissance, indexe(QStringLiteral("Option0"), 0), QStringLiteral("Laitier"), {120, 1920, 1095, 255})->hide();
    optionCarte<QRadioButton>(naissance, indexe(QStringLiteral("Option0"), 1), QStringLiteral("Allaitant"), {1320, 1920, 1095, 255})->hide();
    QGroupBox* sexe = cadreCarte(naissance, QStringLiteral("Frame2"), QStringLiteral("Sexe"), {120, 2280, 4335, 615});
    const QString sexes[5] = {QStringLiteral("FF"), QStringLiteral("MF"), QStringLiteral("FM"), QStringLiteral("MA"), QStringLiteral("FA")};
    for (int i = 0; i < 5; ++i)
        optionCarte<QRadioButton>(sexe, indexe(QStringLiteral("Option2"), i + 3), sexes[i], {120 + 840 * i, 240, 735, 255});
    if (m_.genre != Genre::Consultation)
        place(new QPushButton(QStringLiteral("Suite (Généalogie)"), naissance), indexe(QStringLiteral("Command1"), 0),
              {4560, 2520, 1695, 375});
    place(new QPushButton(QStringLiteral("Photo"), naissance), QStringLiteral("CommandPhoto"), {6360, 2520, 1095, 375});

    // The hidden frame of the country code, the order number and the name.
    QGroupBox* frame6 = cadreCarte(s, QStringLiteral("Frame6"), QStringLiteral("Frame6"), {1920, 1440, 6495, 1095});
    frame6->hide();
    QLineEdit* pays = place(new QLineEdit(frame6), indexe(QStringLiteral("Text"), 0), {120, 240, 375, 285});
    pays->setAlignment(Qt::AlignCenter);
    pays->setText(QStringLiteral("FR"));
    pays->setMaxLength(2);
    place(new QLineEdit(frame6), indexe(QStringLiteral("Text"), 1), {600, 240, 735, 285})->setMaxLength(5);
    if (groupe) {
        nombre(frame6, indexe(QStringLiteral("TextNb"), 4), {1440, 240, 450, 285}, 3);
        nombre(frame6, indexe(QStringLiteral("TextNb"), 5), {1920, 240, 450, 285}, 3);
        // The group's twelve head counts ("Etat au"), kept by the count rules and stored by the save.
        QGroupBox* genealogie =
            cadreCarte(s, QStringLiteral("GénéalogieFrame1"), QStringLiteral("Généalogie"), {10000, 120, 9495, 3015});
        genealogie->hide();
        QGroupBox* etat = cadreCarte(genealogie, QStringLiteral("XFrame3"), QStringLiteral("Etat au"), {120, 240, 9255, 1095});
        for (int i = 0; i < 12; ++i) {
            QLineEdit* t = nombre(etat, indexe(QStringLiteral("TextNbGr"), i), {120 + 760 * i, 480, 615, 285}, 3);
            grise(t);
        }
    } else {
        nombre(frame6, indexe(QStringLiteral("TextNb"), 1), {1440, 240, 615, 285});
        nombre(frame6, indexe(QStringLiteral("TextNb"), 2), {2160, 240, 1455, 285});
    }
}

void CarteEntree::lieRegles() {
    using namespace ConventionsSaisie;
    ChampMasque* ident = MaskEdBoxIdent();
    ident->setEntreePasseChamp(true);
    ident->setCouleursFocus(true);
    FiltreIdentifiantMasque::installe(ident, MasqueLibre);
    if (m_.genre == Genre::Groupe) connect(ident, &ChampMasque::quitte, this, &CarteEntree::NumeroteGroupe);

    for (int i = 0; i <= 5; ++i) {
        QLineEdit* t = Text(i);
        Regles r;
        r.couleurs = Couleurs::Aucune;
        r.toucheBas = ToucheBas::EffacementVideChamp;
        r.filtre = i == 0 ? Filtre::CodeLettre : Filtre::Aucun;
        r.entree = [t] { ColoreTexteFocus(t, true); };
        r.sortie = [this, i] { ControleCodePays(i); };
        installe(t, r);
        if (i == 1) t->installEventFilter(this);
    }

    for (QLineEdit* t : surface()->findChildren<QLineEdit*>()) {
        const QString nom = t->objectName();
        if (!nom.startsWith(QStringLiteral("TextNb("))) continue;
        const int i = nom.mid(7, nom.size() - 8).toInt();
        if (m_.genre == Genre::Groupe) installeNombre(t, [this, i] { CalculeTotauxGroupe(i); });
        else installeNombre(t, [this, i] { CalculePoidsMoyen(i); });
    }
    if (m_.genre == Genre::Groupe)
        connect(TextNb(1), &QLineEdit::textChanged, this, [this](const QString& t) { TextNb(14)->setText(t); });

    for (int i = 0; i < 8; ++i) {
        connect(Combo1(i), &QComboBox::activated, this, [this, i] { AfficheLotEntree(i); });
        connect(CommandPlus(i), &QPushButton::clicked, this, [this, i] { OuvreListeEntree(i); });
    }
    CadreCalendrier* calendrier = FrameCalendrier();
    for (int i = 0; i < 5; ++i)
        calendrier->associe(i, MaskEdBoxDate(i), controle<QPushButton>(indexe(QStringLiteral("CommandDate"), i)));
    for (int i = 0; i < 2; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    if (auto* sortie = controle<QPushButton>(QStringLiteral("Command2")))
        connect(sortie, &QPushButton::clicked, this, &CarteEntree::Command2_Click);
}

void CarteEntree::appliqueOrdreTab() {
    Controles::ordreTab(surface(), m_.ordreTab);
}

// --- Life cycle --------------------------------------------------------------------------------------

void CarteEntree::Form_Load() {
    MetPremierPlan(this);
    ChargeFicheEntree();
    if (m_.genre == Genre::Consultation) chargeAnimal();
    MaskEdBoxIdent()->setFocus();
}

void CarteEntree::Form_Activate() {
    RechargeApresAjout();
}

// VideNomAppelant.
void CarteEntree::Form_Unload(bool& /*annule*/) {
    Module1.ListeAppelee.clear();
}

void CarteEntree::ChargeFicheEntree() {
    const bool consultation = m_.genre == Genre::Consultation;
    for (int i = 0; i < 5; ++i)
        if (consultation || i == 0 || i == 4) MaskEdBoxDate(i)->fixeTexte(Module1.DateJour.texte());
    setCaption(m_.legende + Module1.SuffixeTitre);

    const ParametresAffichage affichage = ParametresAffichage::lit();
    // A fattening group is always stored with the fattening destination.
    const bool engraissement = m_.genre == Genre::Groupe || affichage.DestinationDefaut() != 0;
    Option1(engraissement ? 1 : 0)->setChecked(true);

    if (consultation) {
        remplitReference(Combo1(0), FichiersListes::Entrees, false, true);
        if (Combo1(0)->count() > 0) Combo1(0)->setCurrentIndex(0);
    }
    remplitRaces(false);
    remplitReference(Combo1(2), FichiersListes::Types, false);
    if (m_.genre != Genre::Reproducteur) {
        // The type list is preselected on the default breed's code as well.
        for (int i = 0; i < Combo1(2)->count(); ++i)
            if (Conversions::Val(Combo1(2)->itemData(i, RoleCode).toString()) == affichage.RaceDefaut())
                Combo1(2)->setCurrentIndex(i);
    }
    Combo1(3)->clear();
    if (consultation) remplitTiers(Combo1(3), Tiers::FournisseursAnimaux, true);
    remplitTiers(Combo1(4), Tiers::FournisseursAnimaux, true);
    remplitTiers(Combo1(5), Tiers::FournisseursDivers);
    remplitReference(Combo1(6), FichiersListes::Categories, true);
    remplitLots(Combo1(7));
}

void CarteEntree::chargeAnimal() {
    numFiche_ = Module1.NumFicheAnimal;
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, numFiche_, id)) return;

    Text(0)->setText(id.CodePays.trimmed());
    ChampMasque* ident = MaskEdBoxIdent();
    const QString numero = id.NumIdentification.trimmed();
    if (!ident->fixeTexte(numero)) {
        // An identification typed under the looser mask keeps that mask.
        ident->setMasque(MasqueLibre);
        if (!ident->fixeTexte(numero)) ident->fixeTexte(numero.leftJustified(18, ChampMasque::Invite, true));
    }
    TextNb(1)->setText(QString::number(id.Bande));
    TextNb(2)->setText(id.Nom.trimmed());
    fixeTexte(Combo1(1), id.Race.trimmed());
    Option1(id.Destination != 0 ? 1 : 0)->setChecked(true);
    fixeTexte(Combo1(2), id.TypeEntree.trimmed());
    chargeMasque(MaskEdBoxDate(0), id.DateEntree.texte());
    chargeMasque(MaskEdBoxHeure(0), id.HeureEntree.texte());
    TextNb(0)->setText(id.PoidsTotal.trimmed());
    Check1(0)->setChecked(id.Notification != 0);
    chargeMasque(MaskEdBoxDate(1), id.DateNotification.texte());
    Check1(1)->setChecked(id.Passeport != 0);
    chargeMasque(MaskEdBoxDate(2), id.DatePasseport.texte());
    chargeMasque(MaskEdBoxDate(3), id.DateNaissance.texte());
    chargeMasque(MaskEdBoxHeure(1), id.HeureNaissance.texte());
    TextNb(3)->setText(id.PoidsNaissance.trimmed());
    fixeTexteEnregistre(RichTextBox(0), id.ObservationNaissance.trimmed());
    fixeTexte(Combo1(3), id.Origine.trimmed());
    decoche({Option2(0), Option2(1), Option2(2)});
    const QString sexe = id.Sexe.trimmed();
    for (int i = 0; i < 3; ++i)
        if (Option2(i)->text().trimmed() == sexe) Option2(i)->setChecked(true);
    if (id.AideNaissance >= 0 && id.AideNaissance <= 4) Option3(id.AideNaissance)->setChecked(true);
    fixeTexte(Combo1(4), id.OrigineAchat.trimmed());
    fixeTexte(Combo1(5), id.Transporteur.trimmed());
    Text(2)->setText(id.Vehicule.trimmed());
    Text(3)->setText(id.Facture.trimmed());
    TextNb(4)->setText(id.NbAnimaux.trimmed());
    TextNb(5)->setText(id.Poids.trimmed());
    TextNb(6)->setText(id.PoidsUnitaire.trimmed());
    TextNb(7)->setText(id.Prix.trimmed());
    TextNb(8)->setText(id.PrixUnitaire.trimmed());
    fixeTexteEnregistre(RichTextBox(1), id.ObservationEntree.trimmed());
    fixeTexte(Combo1(6), id.Categorie.trimmed());
    fixeTexte(Combo1(7), id.Lot.trimmed());
    Text(4)->setText(id.Localisation.trimmed());
    Text(5)->setText(id.SiteBatiment.trimmed());
    chargeMasque(MaskEdBoxDate(4), id.DateDebutLot.texte());
    fixeTexteEnregistre(RichTextBox(2), id.ObservationLot.trimmed());
}

// --- Choice lists ------------------------------------------------------------------------------------

// The breeds, the default breed chosen (the last one carrying its code).
void CarteEntree::remplitRaces(bool commeStockes) {
    QComboBox* c = Combo1(1);
    remplitReference(c, FichiersListes::Races, commeStockes);
    const double defaut = ParametresAffichage::lit().RaceDefaut();
    int choisi = -1;
    for (int i = 0; i < c->count(); ++i)
        if (Conversions::Val(c->itemData(i, RoleCode).toString()) == defaut) choisi = i;
    c->setCurrentIndex(choisi);
}

// The quick adds of the card: each tag reloads its combos. The list of entries is only reloaded
// by the edit card, which shows it; the supplier list of the edit card's purchase is reloaded, the
// others' emptied; a lot chosen again shows its boxes.
void CarteEntree::RechargeApresAjout() {
    const bool consultation = m_.genre == Genre::Consultation;
    std::vector<AjoutRapide::Entree> table;
    if (consultation)
        table.push_back({ListesPlus[0], [this] { return Combo1(0); },
                         [this] { remplitReference(Combo1(0), FichiersListes::Entrees, true, true); }});
    table.push_back({ListesPlus[1], [this] { return Combo1(1); }, [this] { remplitRaces(true); }});
    table.push_back({ListesPlus[2], [this] { return Combo1(2); }, [this] { remplitReference(Combo1(2), FichiersListes::Types, true); }});
    table.push_back({ListesPlus[3], [this] { return Combo1(3); },
                     consultation ? std::function<void()>([this] { remplitTiers(Combo1(3), Tiers::FournisseursAnimaux); }) : nullptr});
    table.push_back({ListesPlus[4], [this] { return Combo1(4); }, [this] { remplitTiers(Combo1(4), Tiers::FournisseursAnimaux); }});
    table.push_back({ListesPlus[5], [this] { return Combo1(5); }, [this] { remplitTiers(Combo1(5), Tiers::FournisseursDivers); }});
    table.push_back({ListesPlus[6], [this] { return Combo1(6); },
                     [this] { remplitReference(Combo1(6), FichiersListes::Categories, true); }});
    table.push_back({ListesPlus[7], [this] { return Combo1(7); }, [this] { remplitLots(Combo1(7)); }, [this] {
                         // The lot boxes show the lot chosen, none when no lot is chosen.
                         if (Combo1(7)->currentIndex() >= 0) AfficheLotEntree(7);
                     }});
    AjoutRapide::rechargeApresAjout(table);
}

void CarteEntree::OuvreListeEntree(int index) {
    ouvreListe(ListesPlus, index);
}

void CarteEntree::AfficheLotEntree(int index) {
    if (index != 7) return;
    const auto lot = lotChoisi(Combo1(7));
    if (!lot) return;
    Text(4)->setText(lot->Localisation.trimmed());
    Text(5)->setText(lot->SiteBatiment.trimmed());
    chargeMasque(MaskEdBoxDate(4), lot->DateDebut.texte());
    fixeTexteEnregistre(RichTextBox(2), lot->Observation.trimmed());
}

// --- Field rules -------------------------------------------------------------------------------------

bool CarteEntree::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return CarteAnimal::eventFilter(objet, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const QString nom = objet->objectName();
    const QString t = k->text();
    const QChar c = t.size() == 1 ? t[0] : QChar();
    // The box receives the capital in place of the small letter typed.
    auto majuscule = [&] {
        QKeyEvent autre(QEvent::KeyPress, k->key(), k->modifiers(), QString(c.toUpper()));
        QCoreApplication::sendEvent(objet, &autre);
        return true;
    };

    if (nom == u"Text(1)") return c >= u'a' && c <= u'z' ? majuscule() : false;
    return CarteAnimal::eventFilter(objet, e);
}

void CarteEntree::ControleCodePays(int i) {
    QLineEdit* t = Text(i);
    if (i != 0 || t->text().size() == 2) {
        ColoreTexteFocus(t, false);
        return;
    }
    Messages::boite(CodePaysIncorrect, Messages::BoutonOK | Messages::IconeCritique);
}

void CarteEntree::CalculePoidsMoyen(int i) {
    auto parTete = [this](int total, int unitaire) {
        const double v = Conversions::Val(TextNb(total)->text());
        if (v <= 0) {
            TextNb(unitaire)->clear();
            return;
        }
        TextNb(total)->setText(Conversions::Format(v, QStringLiteral("0.00")));
        if (Conversions::Val(TextNb(4)->text()) < 1) TextNb(4)->setText(QStringLiteral("1"));
        TextNb(unitaire)->setText(Conversions::Format(v / Conversions::Val(TextNb(4)->text()), QStringLiteral("0.00")));
    };
    if (i == 5) parTete(5, 6);
    if (i == 7) parTete(7, 8);
}

void CarteEntree::CalculeTotauxGroupe(int i) {
    auto val = [this](int k) { return Conversions::Val(TextNb(k)->text()); };
    auto format = [](double v) { return Conversions::Format(v, QStringLiteral("#0.00")); };
    // A per-head value follows its total, and is emptied when there is no total to divide.
    auto parTete = [&](int total, int unitaire) {
        const double n = val(1), v = val(total);
        TextNb(unitaire)->setText(v > 0 && n > 0 ? format(v / n) : QString());
    };
    if (i == 2 || i == 3) {
        TextNb(1)->setText(Conversions::Nombre(val(2) + val(3)));
        TextNbGr(7)->setText(TextNb(1)->text());
        TextNb(14)->setText(TextNb(1)->text());
        parTete(6, 7);
        parTete(8, 9);
    } else if (i == 6 || i == 8 || i == 10) {
        if (val(i) > 0 && val(1) > 0) TextNb(i)->setText(format(val(i)));
        parTete(i, i + 1);
    } else if (i == 11) {
        const double v = val(11), n = val(1);
        if (v > 0 && n > 0) {
            TextNb(11)->setText(format(v));
            TextNb(10)->setText(format(v * n));
        }
    }
    for (int k = 0; k < 3; ++k) TextNbGr(k)->setText(TextNb(k + 1)->text());
}

void CarteEntree::NumeroteGroupe() {
    ChampMasque* ident = MaskEdBoxIdent();
    const QString t = ident->text();
    QString annee = t.mid(8, 4);
    if (Conversions::Val(annee) < 2000) {
        annee = MaskEdBoxDate(0)->text().right(4);
        // Without an entry date the identifier takes the year of the working date.
        if (MaskEdBoxDate(0)->estVide()) annee = Module1.DateJour.texte().mid(6, 4);
    }
    ident->fixeTexte(t.left(8) + annee + QStringLiteral("______"));
    const int rang = EnregistrementAnimal::prochainRang(ident->text());
    if (rang > 999) {
        TextNb(0)->clear();
        Messages::boite(OrdreTropGrand, Messages::BoutonOK | Messages::IconeCritique);
        return;
    }
    TextNb(0)->setText(Conversions::Format(rang, QStringLiteral("000")));
}

// --- Saves -------------------------------------------------------------------------------------------

void CarteEntree::Command1_Click(int index) {
    if (m_.genre == Genre::Consultation) enregistreCorrection(index);
    else enregistreNouveau();
}

void CarteEntree::Command2_Click() {
    // The exit card opens on the animal this card shows.
    if (numFiche_ > 0) Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
    if (auto* carte = qobject_cast<CarteSortie*>(Fenetres::parNom(QStringLiteral("Ident_Sorties")))) carte->ouvre();
}

// Whether a control is in the user's sight: shown, and inside the card's client area (the birth
// frame of the edit card lies below it).
bool CarteEntree::enVue(QWidget* w) {
    if (!w->isVisibleTo(surface())) return false;
    const QRect client(0, 0, Twips::px(m_.fenetre.largeur), Twips::px(m_.fenetre.hauteur));
    return client.intersects(QRect(w->mapTo(surface(), QPoint(0, 0)), w->size()));
}

// A date or time box in sight must hold a whole date or time, or nothing: each box not empty is
// checked again as when it is left. Boxes out of sight carry what was read, which the user cannot
// mend.
bool CarteEntree::controleDatesHeures() {
    for (int i = 0; i < 5; ++i) {
        ChampDateMasque* d = MaskEdBoxDate(i);
        if (enVue(d) && !d->estVide() && !d->ControleDate()) {
            d->setFocus();
            return false;
        }
    }
    for (int i = 0; i < 2; ++i) {
        ChampHeureMasque* h = MaskEdBoxHeure(i);
        if (enVue(h) && !h->estVide() && !h->ControleHeure()) {
            h->setFocus();
            return false;
        }
    }
    return true;
}

bool CarteEntree::controleSaisie() {
    const int critique = Messages::BoutonOK | Messages::IconeCritique;
    const bool groupe = m_.genre == Genre::Groupe;
    ChampMasque* ident = MaskEdBoxIdent();
    const QString t = ident->text();
    int caracteres = 0;
    for (const QChar c : t)
        if (c != ChampMasque::Invite && c != u' ') ++caracteres;
    if (groupe ? t.left(7).contains(ChampMasque::Invite) || caracteres < 5 : caracteres < 5) {
        Messages::boite(groupe ? NumeroInvalide : IdentificationIncorrecte, critique);
        ident->setFocus();
        return false;
    }
    if (groupe && MaskEdBoxDate(0)->estVide()) {
        Messages::boite(DateEntreeVide, critique);
        MaskEdBoxDate(0)->setFocus();
        return false;
    }
    if (!controleDatesHeures()) return false;
    if (groupe) {
        // An order number emptied or never given is taken afresh; three digits at most.
        int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(TextNb(0)->text())));
        if (rang < 1) {
            rang = EnregistrementAnimal::prochainRang(t);
            if (rang <= 999) TextNb(0)->setText(Conversions::Format(rang, QStringLiteral("000")));
        }
        if (rang > 999) {
            Messages::boite(OrdreTropGrand, critique);
            TextNb(0)->setFocus();
            return false;
        }
    }
    if (Conversions::Val(MaskEdBoxDate(3)->text()) == 0 &&
        Messages::boite(SansNaissance, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        TitreNaissance) != Messages::Oui)
        return false;
    if (Combo1(2)->currentText().trimmed().isEmpty()) {
        Messages::boite(TypeVide, critique);
        Combo1(2)->setFocus();
        return false;
    }
    if (Combo1(6)->currentText().trimmed().isEmpty()) {
        Messages::boite(CategorieVide, critique);
        Combo1(6)->setFocus();
        return false;
    }
    const int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(TextNb(groupe ? 0 : 1)->text())));
    if (EnregistrementAnimal::identificationPresente(t, rang, m_.genre == Genre::Consultation ? numFiche_ : 0) &&
        Messages::boite(DejaEnregistre, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme) !=
            Messages::Oui)
        return false;
    return true;
}

QString CarteEntree::libelleFournisseur(int index) {
    QComboBox* c = Combo1(index);
    const int i = c->currentIndex();
    if (i >= 0 && c->currentText() == c->itemText(i)) return c->itemData(i, RoleLibelle).toString();
    return c->currentText();
}

// The purchase fields, the same on every card.
void CarteEntree::posteAchat(FicheIdentite& id) {
    id.OrigineAchat = libelleFournisseur(4);
    id.Transporteur = libelleFournisseur(5);
    id.Vehicule = Text(2)->text();
    id.Facture = Text(3)->text();
}

// The entry observation, category and lot fields, the same on every card.
void CarteEntree::posteLot(FicheIdentite& id) {
    id.ObservationEntree = texteEnregistre(RichTextBox(1));
    id.Categorie = Combo1(6)->currentText();
    id.Lot = Combo1(7)->currentText();
    id.Localisation = Text(4)->text();
    id.SiteBatiment = Text(5)->text();
    id.DateDebutLot = MaskEdBoxDate(4)->text();
    id.ObservationLot = texteEnregistre(RichTextBox(2));
}

void CarteEntree::posteCarte(FicheIdentite& id) {
    auto entier = [](const QString& t) { return Conversions::Sature<int16_t>(Conversions::Arrondi(Conversions::Val(t))); };
    id.CodePays = Text(0)->text();
    id.NumIdentification = MaskEdBoxIdent()->text();
    id.Bande = entier(TextNb(1)->text());
    id.Nom = TextNb(2)->text();
    id.Race = Combo1(1)->currentText();
    id.Destination = Option1(0)->isChecked() ? 0 : 1;
    id.TypeEntree = Combo1(2)->currentText();
    id.DateEntree = MaskEdBoxDate(0)->text();
    id.HeureEntree = MaskEdBoxHeure(0)->text();
    id.PoidsTotal = TextNb(0)->text();
    id.Notification = Check1(0)->isChecked() ? 1 : 0;
    id.DateNotification = MaskEdBoxDate(1)->text();
    id.Passeport = Check1(1)->isChecked() ? 1 : 0;
    id.DatePasseport = MaskEdBoxDate(2)->text();
    id.DateNaissance = MaskEdBoxDate(3)->text();
    id.HeureNaissance = MaskEdBoxHeure(1)->text();
    id.PoidsNaissance = TextNb(3)->text();
    id.ObservationNaissance = texteEnregistre(RichTextBox(0));
    id.Origine = libelleFournisseur(3);
    for (int i = 0; i < 3; ++i)
        if (Option2(i)->isChecked()) id.Sexe = Option2(i)->text();
    for (int i = 0; i < 5; ++i)
        if (Option3(i)->isChecked()) id.AideNaissance = static_cast<int16_t>(i);
    posteAchat(id);
    id.NbAnimaux = TextNb(4)->text();
    id.Poids = TextNb(5)->text();
    id.PoidsUnitaire = TextNb(6)->text();
    id.Prix = TextNb(7)->text();
    id.PrixUnitaire = TextNb(8)->text();
    posteLot(id);
}

void CarteEntree::enregistreNouveau() {
    if (!controleSaisie()) return;
    const bool groupe = m_.genre == Genre::Groupe;
    EnregistrementAnimal::NouvelAnimal a;
    FicheIdentite& id = a.identite;
    FicheViande& v = a.viande;
    auto val = [this](int k) { return Conversions::Val(TextNb(k)->text()); };

    if (groupe) {
        const QString ident = MaskEdBoxIdent()->text().trimmed();
        a.ordre = TextNb(0)->text().trimmed();
        const int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(a.ordre)));
        QString resume;
        for (int k = 1; k <= 5; ++k) resume += Conversions::Format(val(k), QStringLiteral("000")) + u'/';
        resume += Conversions::Format(val(6), QStringLiteral("000000.00"));
        TextNbGr(9)->setText(QStringLiteral("000"));
        TextNbGr(10)->setText(TextNbGr(1)->text());
        TextNbGr(11)->setText(TextNbGr(2)->text());
        QString effectifs;
        for (int k = 0; k < 12; ++k)
            effectifs += Conversions::Format(Conversions::Val(TextNbGr(k)->text()), QStringLiteral("000"));

        id.CodePays = QString();
        id.NumIdentification = ident;
        id.Bande = static_cast<int16_t>(rang);
        id.Nom = resume;
        id.Race = Combo1(1)->currentText();
        id.Destination = 1;
        id.TypeEntree = Combo1(2)->currentText();
        id.CodeSortie = QStringLiteral(" ");
        id.DateEntree = MaskEdBoxDate(0)->text();
        id.HeureEntree = MaskEdBoxHeure(0)->text();
        id.PoidsTotal = TextNb(6)->text();
        id.DateNaissance = MaskEdBoxDate(3)->text();
        id.HeureNaissance = MaskEdBoxHeure(1)->text();
        id.PoidsNaissance = TextNb(11)->text();
        id.Sexe.efface();
        posteAchat(id);
        id.NbAnimaux = TextNb(14)->text();
        id.Poids = TextNb(6)->text();
        id.PoidsUnitaire = TextNb(7)->text();
        id.Prix = TextNb(8)->text();
        id.PrixUnitaire = TextNb(9)->text();
        posteLot(id);
        id.Effectifs = effectifs;

        // The age in days at the working date, either way round; a birth more than 32767 days
        // away (a mistyped year) is held at the largest value the record can store.
        qint64 age = 0;
        const auto naissance = LitDateStockee(id.DateNaissance.texte());
        const auto jour = LitDateStockee(Module1.DateJour.texte());
        if (naissance && jour) age = std::min<qint64>(std::abs(naissance->daysTo(*jour)), INT16_MAX);
        v.DatePesee = MaskEdBoxDate(0)->text();
        v.AgeJours = static_cast<int16_t>(age);
        v.PoidsNaissance = TextNb(11)->text();
        v.PoidsTotal = TextNb(6)->text();
        v.NbAnimaux = Conversions::Sature<int16_t>(Conversions::Arrondi(val(1)));
        v.Poids = TextNb(7)->text();
        a.planSanitaire = true;
        a.animalAgenda = ident + u' ' + a.ordre;
        a.lotAgenda = Combo1(7)->currentText();
    } else {
        posteCarte(id);
        id.CodeSortie = QStringLiteral(" ");
        id.InterventionNaissance = Combo1(2)->currentText();
        a.ordre = TextNb(1)->text().trimmed();
        v.DatePesee = MaskEdBoxDate(3)->text();
        v.AgeJours = 1;
        v.PoidsNaissance = TextNb(3)->text();
        v.PoidsTotal = TextNb(3)->text();
        v.Poids = TextNb(3)->text();
        v.NbAnimaux = 1;
        a.animalAgenda = MaskEdBoxIdent()->text();
        a.noteAgenda = texteEnregistre(RichTextBox(0));
    }
    v.NumIdentification = id.NumIdentification.texte();
    v.Bande = id.Bande;
    v.Nom = id.Nom.texte();
    v.Categorie = id.Categorie.texte();
    v.Lot = id.Lot.texte();
    a.entreeLot.CleAnimal = Lots::CleAnimal(id);
    a.entreeLot.Lot = id.Lot.texte();
    a.entreeLot.Mouvement = QStringLiteral("E");
    a.entreeLot.DateMouvement = MaskEdBoxDate(4)->text();
    a.entreeLot.Localisation = Text(4)->text();
    a.entreeLot.SiteBatiment = Text(5)->text();

    const ResultatAjout r = EnregistrementAnimal::cree(a);
    if (!SignaleAjout(r, QStringLiteral("Erreur d'enregistrement : "), QString())) return;
    Module1.NumFicheAnimal = static_cast<int16_t>(r.premier);
    if (!groupe) ouvreFicheVerrat(id);
    ecritLigneRegistre(r.premier, true);
    Module1.NumFicheAnimal = 0;
    decharger();
}

void CarteEntree::enregistreCorrection(int index) {
    const int n = numFiche_;
    // An animal deleted since the card opened is not brought back half.
    if (!EnregistrementAnimal::existe(n)) {
        Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        return;
    }
    if (!controleSaisie()) return;
    const ResultatAjout r = EnregistrementAnimal::corrige(n, [this](FicheIdentite& id) {
        const FicheIdentite lu = id;
        posteCarte(id);
        // A date or time out of sight goes back as it was read.
        if (!enVue(MaskEdBoxDate(0))) id.DateEntree = lu.DateEntree;
        if (!enVue(MaskEdBoxDate(1))) id.DateNotification = lu.DateNotification;
        if (!enVue(MaskEdBoxDate(2))) id.DatePasseport = lu.DatePasseport;
        if (!enVue(MaskEdBoxDate(3))) id.DateNaissance = lu.DateNaissance;
        if (!enVue(MaskEdBoxDate(4))) id.DateDebutLot = lu.DateDebutLot;
        if (!enVue(MaskEdBoxHeure(0))) id.HeureEntree = lu.HeureEntree;
        if (!enVue(MaskEdBoxHeure(1))) id.HeureNaissance = lu.HeureNaissance;
    });
    if (!SignaleAjout(r, QStringLiteral("Erreur d'enregistrement : "), QString())) return;
    FicheIdentite id{};
    if (Enregistrements::lit(Animaux::Identites.fichier, n, id)) ouvreFicheVerrat(id);
    if (index == 0) {
        Module1.NumFicheAnimal = static_cast<int16_t>(n);
        OuvreFenetre(QStringLiteral("Ident_Généalogie_Cons"));
        return;
    }
    ecritLigneRegistre(n, false);
    Module1.NumFicheAnimal = 0;
    decharger();
}

void CarteEntree::ecritLigneRegistre(int n, bool nouvelle) {
    if (auto* registre = qobject_cast<FenetreRegistre*>(Fenetres::trouve(QStringLiteral("Identification"))))
        registre->ecritLigne(n, nouvelle);
}

void CarteEntree::ouvreFicheVerrat(const FicheIdentite& id) {
    if (id.Categorie.trimmed() != u"Verrats") return;
    if (Reproducteurs::aFiche(Reproducteurs::Verrats, id.NumIdentification.trimmed())) return;
    Fenetre* verrats = OuvreFenetre(QStringLiteral("PropAnimReproMâles"));
    if (!verrats) return;
    // The list shows an identification that does not fit its mask as it stands.
    if (auto* carte = dynamic_cast<Prerenseignable*>(verrats))
        carte->prerenseigne(id.NumIdentification.trimmed(), id.Race.trimmed(), id.OrigineAchat.trimmed());
}
