/*
 * Builds the entry card's window: a fixed border, the caption, a background colour, then the
 * identity frame with its top, purchase and lot parts, then the hidden frames, the rules and the
 * tab order, and last the position and a frozen size. Every choice reads the layout record m_, and
 * its genre changes which controls exist and what a shared index holds. For example, TextNb(0) is
 * the order number of a group but the total birth weight of a single animal. The saves later reach
 * each control by its name and index, so a control placed here under another index is read as a
 * different field.
 */
#include "identification/CarteEntree.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "store/FicheIdentite.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Controles.h"
#include "ui/Twips.h"

// The card's design: its frames and controls, as each genre shows them, and their tab order.

namespace {
using Rect = CarteEntree::Rect;
using Controles::grise;
using Controles::indexe;
using Controles::largeur;
using Controles::nombre;
using Controles::place;
using Controles::police;

namespace {
// The weights and prices typed on the cards are stored in ten-character members: a box takes no
// more, so nothing typed is cut at the save.
constexpr int LargeurNombre = largeur(&FicheIdentite::Poids);
// The five members must share one width, so that the single LargeurNombre limit fits each box it
// is given to; widening one member alone stops the build here.
static_assert(largeur(&FicheIdentite::Prix) == LargeurNombre && largeur(&FicheIdentite::PoidsTotal) == LargeurNombre &&
              largeur(&FicheIdentite::PoidsNaissance) == LargeurNombre && largeur(&FicheIdentite::NbAnimaux) == LargeurNombre);
}  // namespace

// The card's background colour, painted onto the surface in construire.
const QColor Fond(5, 40, 80);

// Names each box "RichTextBox" with index i, so the saves read RichTextBox(0) as the birth
// observation, RichTextBox(1) as the entry observation and RichTextBox(2) as the lot observation.
QTextEdit* boiteTexte(QWidget* parent, int i, const Rect& r, int longueur) {
    return Controles::boiteTexte(parent, indexe(QStringLiteral("RichTextBox"), i), r, longueur);
}
}  // namespace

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
    // Called only once every builder above has placed its controls, since the rules and the tab
    // order act on controls that must already exist.
    lieRegles();
    appliqueOrdreTab();

    move(Twips::px(m_.fenetre.gauche), Twips::px(m_.fenetre.haut));
    tailleClient(m_.fenetre.largeur, m_.fenetre.hauteur);
    // Locks the size that tailleClient has just set, so the user cannot resize the card.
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
        // In a group, TextNb(0) is the order number: three characters, matching the 999 ceiling
        // that controleSaisie enforces. TextNb(2) and TextNb(3) hold the males and the females.
        nombre(f, indexe(QStringLiteral("TextNb"), 0), {4920, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelMales"), QStringLiteral(" Mâles"), {5400, 360, 780, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 2), {6195, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelFemelles"), QStringLiteral(" Femelles"), {6720, 360, 1035, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 3), {7770, 360, 450, 285}, 3);
        etiquetteCarte(f, QStringLiteral("LabelTotal"), QStringLiteral("Total"), {8280, 360, 705, 255});
        QLineEdit* total = nombre(f, indexe(QStringLiteral("TextNb"), 1), {9000, 360, 500, 285});
        // The total starts at 1 and is greyed. The save still checks it against EffectifMaximum.
        total->setText(QStringLiteral("1"));
        grise(total);
    } else {
        auto* frame4 = place(new QWidget(f), QStringLiteral("Frame4"), {6360, 240, 2775, 615});
        // A single animal's sex is read from Option2(0) to Option2(2); whichever is checked
        // becomes Sexe. The hidden group options continue at index 3, so their indices never clash
        // with these.
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 0), QStringLiteral("M"), {240, 240, 615, 255});
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 1), QStringLiteral("F"), {1080, 240, 615, 255});
        optionCarte<QRadioButton>(frame4, indexe(QStringLiteral("Option2"), 2), QStringLiteral("MF"), {1920, 240, 615, 255})->hide();
    }

    etiquetteCarte(f, QStringLiteral("LabelDateEntree"), QStringLiteral(" Date Entrée"), {120, 840, 1200, 255});
    // Date index 0 is the entry date, which a group cannot leave empty. Index 3 is the birth date
    // and index 4 is the lot date.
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
        // TextNb(10) and TextNb(11) are refused when negative. A group stores TextNb(11) as its
        // birth weight, both on the identity record and on the meat record.
        nombre(f, indexe(QStringLiteral("TextNb"), 10), {5160, 1320, 855, 285}, LargeurNombre);
        etiquetteCarte(f, QStringLiteral("LabelPoidsIndivNaissance"), QStringLiteral(" Poids indiv. naissance"),
                  {6120, 1320, 2115, 255});
        nombre(f, indexe(QStringLiteral("TextNb"), 11), {8280, 1320, 855, 285}, LargeurNombre);
    }

    // True only on the edit card; it is passed for the race, category and lot lists, while the
    // type list always gets true.
    const bool saisissable = m_.genre == Genre::Consultation;
    etiquetteCarte(f, QStringLiteral("LabelRace"), QStringLiteral(" Race"), {120, 1800, 1095, 255});
    // Each list is limited to its record member's width. The type list, Combo1(2), must not be
    // empty when saving.
    liste(f, 1, {1200, 1800, 3015, 315}, saisissable, largeur(&FicheIdentite::Race));
    plus(f, 1, {4320, 1800, 255, 300});
    etiquetteCarte(f, QStringLiteral("LabelType"), QStringLiteral(" Type"), {4680, 1800, 975, 255});
    liste(f, 2, {5640, 1800, 3015, 315}, true, largeur(&FicheIdentite::TypeEntree));
    plus(f, 2, {8880, 1800, 255, 255});

    // Command1 goes to Command1_Click. On the edit card, index 0 keeps the card open and opens the
    // pedigree, and any other index closes it after writing the register row.
    place(new QPushButton(QStringLiteral("Enregistrement"), f), indexe(QStringLiteral("Command1"), 1), {3240, 5880, 1695, 495});
    if (m_.genre == Genre::Consultation) {
        // Command2 exists only on the edit card and opens the exit card on the animal shown.
        place(new QPushButton(QStringLiteral("Sortie"), f), QStringLiteral("Command2"), {120, 5880, 1095, 495});
        // The edit card's one way to the animal's pedigree: in sight, beside "Enregistrement".
        place(new QPushButton(QStringLiteral("Suite (Généalogie)"), f), indexe(QStringLiteral("Command1"), 0), {1380, 5880, 1695, 495});
    }
}

void CarteEntree::construitAchat(QWidget* f) {
    const bool groupe = m_.genre == Genre::Groupe;
    auto* mvt = place(new QWidget(f), QStringLiteral("MvtFrame1"), {120, 2160, 4815, 3555});
    etiquetteCarte(mvt, QStringLiteral("LabelOrigineAchat"), QStringLiteral(" Origine achat"), {120, 240, 1215, 255});
    // Combo1(4) and Combo1(5) are read through libelleFournisseur, which stores the label kept in
    // the item's data when the list shows that item, and the typed text otherwise.
    liste(mvt, 4, {1320, 240, 3015, 315}, true, largeur(&FicheIdentite::OrigineAchat));
    plus(mvt, 4, {4440, 240, 255, 285});
    etiquetteCarte(mvt, QStringLiteral("LabelTransporteur"), QStringLiteral(" Transporteur"), {120, 720, 1215, 255});
    liste(mvt, 5, {1320, 720, 3015, 315}, true, largeur(&FicheIdentite::Transporteur));
    plus(mvt, 5, {4440, 720, 255, 285});
    etiquetteCarte(mvt, QStringLiteral("LabelVehicule"), QStringLiteral(" Véhicule"), {120, 1080, 1215, 255});
    Controles::saisie(mvt, indexe(QStringLiteral("Text"), 2), {1320, 1080, 1095, 285}, largeur(&FicheIdentite::Vehicule));
    etiquetteCarte(mvt, QStringLiteral("LabelFacture"), QStringLiteral(" Facture"), {120, 1560, 1215, 255});
    Controles::saisie(mvt, indexe(QStringLiteral("Text"), 3), {1320, 1560, 855, 285}, largeur(&FicheIdentite::Facture));

    QLabel* nbAnimaux = etiquetteCarte(mvt, QStringLiteral("LabelNbAnimaux"), QStringLiteral(" Nb animaux"), {2520, 1560, 1215, 255});
    // Hidden in every genre.
    nbAnimaux->hide();
    if (groupe) {
        // A hidden copy of the total, starting at 1. It is stored as NbAnimaux and is checked
        // against the same head-count ceiling as the visible counts.
        QLineEdit* nb = nombre(mvt, indexe(QStringLiteral("TextNb"), 14), {3720, 1560, 495, 285});
        nb->setText(QStringLiteral("1"));
        nb->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPoids"), QStringLiteral(" Poids tot."), {120, 1920, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 6), {1320, 1920, 855, 285}, LargeurNombre);
        etiquetteCarte(mvt, QStringLiteral("LabelPoidsUnit"), QStringLiteral(" Poids unit."), {2520, 1920, 1215, 255});
        // The group save stores TextNb(7) as the unit weight and TextNb(9) as the unit price.
        grise(nombre(mvt, indexe(QStringLiteral("TextNb"), 7), {3720, 1920, 855, 285}));
        etiquetteCarte(mvt, QStringLiteral("LabelPrix"), QStringLiteral(" Prix tot."), {120, 2280, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 8), {1320, 2280, 855, 285}, LargeurNombre);
        etiquetteCarte(mvt, QStringLiteral("LabelPrixUnit"), QStringLiteral(" Prix unit."), {2520, 2280, 1215, 255});
        grise(nombre(mvt, indexe(QStringLiteral("TextNb"), 9), {3720, 2280, 855, 285}));
    } else {
        QLineEdit* nb = nombre(mvt, indexe(QStringLiteral("TextNb"), 4), {3720, 1560, 375, 285});
        // A single animal keeps "01" here; posteCarte saves it as NbAnimaux even though the box
        // stays hidden.
        nb->setText(QStringLiteral("01"));
        grise(nb);
        nb->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPoids"), QStringLiteral(" Poids"), {120, 1920, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 5), {1320, 1920, 855, 285}, LargeurNombre);
        etiquetteCarte(mvt, QStringLiteral("LabelPoidsUnit"), QStringLiteral(" Poids unit."), {2520, 1920, 1215, 255})->hide();
        // Hidden, yet posteCarte still saves TextNb(6) and TextNb(8) as the unit weight and the
        // unit price.
        QLineEdit* poidsUnit = nombre(mvt, indexe(QStringLiteral("TextNb"), 6), {3720, 1920, 855, 285});
        grise(poidsUnit);
        poidsUnit->hide();
        etiquetteCarte(mvt, QStringLiteral("LabelPrix"), QStringLiteral(" Prix"), {120, 2280, 1215, 255});
        nombre(mvt, indexe(QStringLiteral("TextNb"), 7), {1320, 2280, 855, 285}, LargeurNombre);
        etiquetteCarte(mvt, QStringLiteral("LabelPrixUnit"), QStringLiteral(" Prix unit."), {2520, 2280, 1215, 255})->hide();
        QLineEdit* prixUnit = nombre(mvt, indexe(QStringLiteral("TextNb"), 8), {3720, 2280, 855, 285});
        grise(prixUnit);
        prixUnit->hide();
    }
    etiquetteCarte(mvt, QStringLiteral("LabelObservationAchat"), QStringLiteral(" Observation"), {120, 2640, 1215, 255});
    boiteTexte(mvt, 1, {1320, 2640, 3255, 735}, largeur(&FicheIdentite::ObservationEntree));

    auto* calendrier = new CadreCalendrier(mvt);
    // The calendar sits inside the purchase frame, at coordinates taken from the layout record.
    calendrier->place(m_.calendrierGauche, m_.calendrierHaut);
}

void CarteEntree::construitLot(QWidget* f) {
    const bool consultation = m_.genre == Genre::Consultation;
    // The lot frame's rectangle comes from the layout record rather than from a fixed value.
    auto* lot = place(new QWidget(f), QStringLiteral("LotFrame1"), m_.cadreLot);
    etiquetteCarte(lot, QStringLiteral("LabelCategorie"), QStringLiteral(" Catégorie"), {120, 240, 1935, 255});
    // The category, Combo1(6), must not be empty when saving. The lot, Combo1(7), also names the
    // lot entry and the group's agenda entry.
    liste(lot, 6, {360, 480, 3015, 315}, consultation, largeur(&FicheIdentite::Categorie));
    plus(lot, 6, {3480, 480, 255, 255});
    etiquetteCarte(lot, QStringLiteral("LabelLot"), QStringLiteral(" Lot d'appartenance"), {120, 960, 1935, 255});
    liste(lot, 7, {360, 1200, 3015, 315}, consultation, largeur(&FicheIdentite::Lot));
    plus(lot, 7, {3480, 1200, 255, 255});
    etiquetteCarte(lot, QStringLiteral("LabelSite"), consultation ? QStringLiteral(" Localisation   1") : QStringLiteral("Site"),
              {120, 1680, 1935, 255})
        ->hide();
    // Text(4) is hidden but is still saved as Localisation and as the location of the lot entry.
    // It is 1695 wide in a group and 3015 otherwise.
    QLineEdit* site = place(new QLineEdit(lot), indexe(QStringLiteral("Text"), 4),
                            {360, 1920, m_.genre == Genre::Groupe ? 1695 : 3015, 285});
    grise(site);
    site->hide();
    etiquetteCarte(lot, QStringLiteral("LabelBatiment"),
              consultation ? QStringLiteral(" Site - Bâtiment") : QStringLiteral("Site - Bâtiment - Place"), {120, 2400, 1935, 255});
    // Text(5) is drawn without a frame and greyed. It is saved as SiteBatiment.
    QLineEdit* batiment = place(new QLineEdit(lot), indexe(QStringLiteral("Text"), 5), {360, 2640, 3015, 285});
    batiment->setFrame(false);
    grise(batiment);
    etiquetteCarte(lot, QStringLiteral("LabelDu"), QStringLiteral(" Du"), {120, 3120, 375, 255});
    // The lot date, MaskEdBoxDate(4), is also the date of the lot's entry movement.
    Controles::champDate(lot, 4, {480, 3120, 1095, 285}, {1560, 3120, 495, 375});
    etiquetteCarte(lot, QStringLiteral("LabelObservationLot"), QStringLiteral(" Observation"), {120, 3600, 1215, 255});
    boiteTexte(lot, 2, {1320, 3600, 2895, 495}, largeur(&FicheIdentite::ObservationLot));
}

void CarteEntree::construitCaches(QWidget* s) {
    const bool groupe = m_.genre == Genre::Groupe;
    // The birth frame, out of the user's sight.
    QGroupBox* naissance = cadreCarte(s, QStringLiteral("NaissanceFrame1"), QStringLiteral("Naissance"), {120, 6720, 9360, 3015});
    // While this frame stays hidden, its dates and time are out of sight: controleDatesHeures
    // skips them, and ficheCarte writes back the values that were read.
    naissance->hide();
    liste(naissance, 0, {120, 240, 3015, 315}, true, 0);
    plus(naissance, 0, {3240, 240, 255, 255});
    // Combo1(3) is the origin, read through libelleFournisseur(3).
    liste(naissance, 3, {120, 600, 3015, 315}, true, largeur(&FicheIdentite::Origine));
    plus(naissance, 3, {3240, 600, 255, 255});
    if (!groupe) {
        // Only a single animal gets TextNb(0) and TextNb(3) here, as the total weight and the
        // birth weight. In a group those indices already belong to the counts at the top.
        nombre(naissance, indexe(QStringLiteral("TextNb"), 0), {3600, 240, 855, 285}, LargeurNombre);
        nombre(naissance, indexe(QStringLiteral("TextNb"), 3), {3600, 600, 855, 285}, LargeurNombre);
    }
    // Check1(0) and Check1(1) go with dates 1 and 2, and are stored as Notification and Passeport,
    // 1 when checked.
    optionCarte<QCheckBox>(naissance, indexe(QStringLiteral("Check1"), 0), QStringLiteral(" Notification"), {120, 960, 1455, 255});
    Controles::champDate(naissance, 1, {1680, 960, 1095, 285}, {2880, 960, 495, 375});
    optionCarte<QCheckBox>(naissance, indexe(QStringLiteral("Check1"), 1), QStringLiteral(" Passeport"), {120, 1440, 1455, 255});
    Controles::champDate(naissance, 2, {1680, 1440, 1095, 285}, {2880, 1440, 495, 375});
    place(new ChampHeureMasque(naissance), indexe(QStringLiteral("MaskEdBoxHeure"), 1), {3600, 960, 615, 285});
    boiteTexte(naissance, 0, {4560, 240, 3255, 735}, largeur(&FicheIdentite::ObservationNaissance));
    auto* frame1 = place(new QWidget(naissance), QStringLiteral("Frame1"), {4560, 1080, 4695, 1455});
    const QString aides[5] = {QStringLiteral("1- Sans aide"), QStringLiteral("2- Aide facile"), QStringLiteral("3- Aide difficile"),
                              QStringLiteral("4- Césarienne"), QStringLiteral("5- Embryotomie")};
    for (int i = 0; i < 5; ++i)
        optionCarte<QRadioButton>(frame1, indexe(QStringLiteral("Option3"), i), aides[i], {0, 280 * i, 2295, 255});
    // Checking the first row makes an untouched card save AideNaissance 0.
    Option3(0)->setChecked(true);
    optionCarte<QRadioButton>(naissance, indexe(QStringLiteral("Option0"), 0), QStringLiteral("Laitier"), {120, 1920, 1095, 255})->hide();
    optionCarte<QRadioButton>(naissance, indexe(QStringLiteral("Option0"), 1), QStringLiteral("Allaitant"), {1320, 1920, 1095, 255})->hide();
    QGroupBox* sexe = cadreCarte(naissance, QStringLiteral("Frame2"), QStringLiteral("Sexe"), {120, 2280, 4335, 615});
    const QString sexes[5] = {QStringLiteral("FF"), QStringLiteral("MF"), QStringLiteral("FM"), QStringLiteral("MA"), QStringLiteral("FA")};
    // These are Option2(3) to Option2(7), each 840 further right; for example, "MA" is i = 3,
    // which gives Option2(6) at x = 2640. posteCarte reads only Option2(0) to Option2(2).
    for (int i = 0; i < 5; ++i)
        optionCarte<QRadioButton>(sexe, indexe(QStringLiteral("Option2"), i + 3), sexes[i], {120 + 840 * i, 240, 735, 255});
    // On the other genres Command1(0) is placed here, so that index exists on every card.
    if (m_.genre != Genre::Consultation)
        place(new QPushButton(QStringLiteral("Suite (Généalogie)"), naissance), indexe(QStringLiteral("Command1"), 0),
              {4560, 2520, 1695, 375});
    place(new QPushButton(QStringLiteral("Photo"), naissance), QStringLiteral("CommandPhoto"), {6360, 2520, 1095, 375});

    // The hidden frame of the country code, the order number and the name.
    QGroupBox* frame6 = cadreCarte(s, QStringLiteral("Frame6"), QStringLiteral("Frame6"), {1920, 1440, 6495, 1095});
    frame6->hide();
    QLineEdit* pays = place(new QLineEdit(frame6), indexe(QStringLiteral("Text"), 0), {120, 240, 375, 285});
    pays->setAlignment(Qt::AlignCenter);
    // Defaults to "FR" and is saved as CodePays. A group's save clears it.
    pays->setText(QStringLiteral("FR"));
    pays->setMaxLength(largeur(&FicheIdentite::CodePays));
    place(new QLineEdit(frame6), indexe(QStringLiteral("Text"), 1), {600, 240, 735, 285})->setMaxLength(5);
    if (groupe) {
        // TextNb(4) and TextNb(5) feed the group's summary. The save formats counts 1 to 5 as
        // "000", each followed by a slash, and then adds the total weight.
        nombre(frame6, indexe(QStringLiteral("TextNb"), 4), {1440, 240, 450, 285}, 3);
        nombre(frame6, indexe(QStringLiteral("TextNb"), 5), {1920, 240, 450, 285}, 3);
        // The group's twelve head counts ("Etat au"), kept by the count rules and stored by the save.
        QGroupBox* genealogie =
            cadreCarte(s, QStringLiteral("GénéalogieFrame1"), QStringLiteral("Généalogie"), {10000, 120, 9495, 3015});
        genealogie->hide();
        QGroupBox* etat = cadreCarte(genealogie, QStringLiteral("XFrame3"), QStringLiteral("Etat au"), {120, 240, 9255, 1095});
        for (int i = 0; i < 12; ++i) {
            // TextNbGr(0) to TextNbGr(11), each 760 further right; for example, i = 11 sits at x =
            // 8480. At the save, TextNbGr(9) becomes "000", TextNbGr(10) and TextNbGr(11) copy
            // TextNbGr(1) and TextNbGr(2), and the twelve three-digit fields join into a
            // 36-character Effectifs.
            QLineEdit* t = nombre(etat, indexe(QStringLiteral("TextNbGr"), i), {120 + 760 * i, 480, 615, 285}, 3);
            grise(t);
        }
    } else {
        // For a single animal, TextNb(1) is the order number and TextNb(2) is the name, stored as
        // Bande and Nom.
        nombre(frame6, indexe(QStringLiteral("TextNb"), 1), {1440, 240, 615, 285});
        nombre(frame6, indexe(QStringLiteral("TextNb"), 2), {2160, 240, 1455, 285}, largeur(&FicheIdentite::Nom));
    }
}

void CarteEntree::appliqueOrdreTab() {
    // The order comes from the layout record and applies to the whole surface, hidden frames
    // included.
    Controles::ordreTab(surface(), m_.ordreTab);
}
