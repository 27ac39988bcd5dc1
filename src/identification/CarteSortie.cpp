/*
 * Builds and runs the exit card, which records an animal's or a litter's exit or corrects an exit
 * already saved, depending on the model's genre. construire lays out the controls and then wires
 * them in lieRegles. Form_Load notes the animal and event numbers from Module1 and fills the lists
 * and boxes from the stored records. Command1_Click checks the entries, builds a Sortie from the
 * controls and passes it to the EnregistrementSortie call for the genre. The loaders and the save
 * share numFiche_, numEvenement_ and charges_, the records kept for the save. SortisAvant,
 * ResteMalesAvant and ResteFemellesAvant hold the limits the litter's head counts are checked
 * against.
 */
#include "identification/CarteSortie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/ListeDeroulante.h"
#include "ui/ListesChoix.h"
#include "ui/NombreNegatif.h"
#include "ui/Twips.h"

namespace {
// The Tab order of the exit cards; a litter's card has its two head counts after the time.
QStringList ordreSortie(bool portee) {
    QStringList ordre{QStringLiteral("Combo1(3)"), QStringLiteral("Combo1(0)"), QStringLiteral("MaskEdBoxDate(0)"),
                      QStringLiteral("MaskEdBoxHeure(0)")};
    if (portee) ordre << QStringLiteral("TextNb(10)") << QStringLiteral("TextNb(11)");
    ordre << QStringLiteral("Combo1(1)") << QStringLiteral("Combo1(2)") << QStringLiteral("TextNb(9)") << QStringLiteral("Text(0)")
          << QStringLiteral("Text(1)") << QStringLiteral("TextNb(1)") << QStringLiteral("TextNb(5)") << QStringLiteral("TextNb(7)")
          << QStringLiteral("TextNb(8)") << QStringLiteral("Text(3)") << QStringLiteral("Text(2)") << QStringLiteral("TextNb(3)")
          << QStringLiteral("TextNb(4)") << QStringLiteral("Command1") << QStringLiteral("RichTextBox")
          << QStringLiteral("CommandPlus(0)") << QStringLiteral("CommandPlus(3)") << QStringLiteral("CommandPlus(1)")
          << QStringLiteral("CommandPlus(2)") << QStringLiteral("CommandDate(0)");
    return ordre;
}

using Rect = CarteSortie::Rect;
using Controles::grise;
using Controles::indexe;
using Controles::largeur;
using Controles::nombre;
using Controles::place;
using namespace ListesChoix;

// Background colour of the card surface and of Frame2.
const QColor Fond(5, 40, 80);
// The litter record window, whose head counts an exit changes.
const QString FenetrePortee = QStringLiteral("Repro_Entrées_Cons");

// The litter the litter record window shows, asked by name (0 when it shows none).
int porteeAffichee(Fenetre* portee) {
    // n starts at 0, so if the window has no numeroFiche method, invokeMethod leaves n unchanged
    // and the result reads as "no litter".
    int n = 0;
    QMetaObject::invokeMethod(portee, "numeroFiche", Qt::DirectConnection, Q_RETURN_ARG(int, n));
    return n;
}

double val(const QString& t) { return Conversions::Val(t); }
QString format000(double v) { return Conversions::Format(v, QStringLiteral("000")); }
QString format2(double v) { return Conversions::Format(v, QStringLiteral("#0.00")); }

// Builds the read-only box TextGris(i) in the given rectangle, with or without a frame, and
// returns it greyed.
QLineEdit* gris(QWidget* parent, int i, const Rect& r, bool cadre = true) {
    QLineEdit* t = place(new QLineEdit(parent), indexe(QStringLiteral("TextGris"), i), r);
    t->setFrame(cadre);
    return grise(t);
}
}  // namespace

// Only the model is kept here; the controls are built later by construire.
CarteSortie::CarteSortie(const QString& nom, const ModeleSortie& modele) : CarteAnimal(nom), m_(modele) {}

// Each accessor finds its control by object name, so it works only after construire has placed
// that control.
QLineEdit* CarteSortie::TextGris(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextGris"), i)); }
QTextEdit* CarteSortie::RichTextBox() { return controle<QTextEdit>(QStringLiteral("RichTextBox")); }
QPushButton* CarteSortie::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }

// --- Design ------------------------------------------------------------------------------------------

void CarteSortie::construire() {
    bordureFixe();
    setCaption(m_.legende);
    QWidget* s = surface();
    Controles::fond(s, Fond);

    // Behind the frames, out of sight: the breed and the name.
    etiquetteCarte(s, indexe(QStringLiteral("IdentLabel1"), 4), QStringLiteral(" Race"), {240, 360, 1095, 255})->hide();
    // These boxes are hidden but not idle: the loaders fill TextGris(2) and TextGris(3), and
    // sortie() copies them into the saved record.
    gris(s, 3, {1440, 360, 2800, 285}, false)->hide();
    etiquetteCarte(s, indexe(QStringLiteral("IdentLabel1"), 3), QStringLiteral(" Ordre"), {240, 600, 735, 255})->hide();
    gris(s, 2, {240, 600, 700, 285}, false)->hide();

    construitIdentite(s);
    construitCadre2(s);

    // The calendar serves the three date boxes (exit, notification, passport), each paired with
    // its CommandDate button.
    auto* calendrier = new CadreCalendrier(s);
    calendrier->place(m_.calendrierGauche, m_.calendrierHaut);
    Controles::applique(calendrier, {Controles::police(8.25, false, true), QColor(179, 200, 227), Qt::white});
    for (int i = 0; i < 3; ++i)
        calendrier->associe(i, MaskEdBoxDate(i), controle<QPushButton>(indexe(QStringLiteral("CommandDate"), i)));
    // Raised because it was created after the frames and must show above them.
    calendrier->raise();

    // The rules are wired only after every control exists, since lieRegles looks each control up
    // by name.
    lieRegles();
    // A Tab order given by the model replaces the built-in one; the built-in order depends on
    // whether the card is for a litter.
    Controles::ordreTab(s, m_.ordreTab.isEmpty() ? ordreSortie(dePortee()) : m_.ordreTab);

    move(Twips::px(45), Twips::px(3330));
    tailleClient(12030, 4785);
    // The size is fixed only after tailleClient has set the final client area.
    setFixedSize(size());
}

void CarteSortie::construitIdentite(QWidget* s) {
    const bool portee = dePortee();
    QGroupBox* f = cadreCarte(s, QStringLiteral("IdentFrame1"), QStringLiteral("Identité"), {120, 120, 11775, 1335});
    // The first row of labels and boxes runs along the frame's top edge from its left: the caption
    // stands at the right end of that edge, which the row leaves free.
    f->setAlignment(Qt::AlignRight);
    auto etiquette = [&](const QString& nom, int i, const QString& texte, const Rect& r) {
        return etiquetteCarte(f, indexe(nom, i), texte, r);
    };

    etiquette(QStringLiteral("IdentLabel1"), 0, QStringLiteral(" N°"), {120, 0, 735, 255});
    gris(f, 0, {840, 0, 1800, 285}, false);
    QLabel* bande = etiquette(QStringLiteral("IdentLabel1"), 1, m_.etiquetteBande, {2880, 0, 735, 255});
    // The band rank box takes its width from the model and, like its label, is shown only on a
    // litter's card.
    QLineEdit* rang = gris(f, 1, {3600, 0, m_.largeurBande, 285}, false);
    rang->setAlignment(Qt::AlignRight);
    bande->setVisible(portee);
    rang->setVisible(portee);
    // The entry date label and box exist only when the model asks for them, so TextGris(4) is
    // filled only in that case.
    if (m_.dateEntree) {
        etiquette(QStringLiteral("IdentLabel1"), 2, QStringLiteral(" Date Entrée"), {4440, 0, 1215, 255});
        gris(f, 4, {5640, 0, 1100, 285}, false)->setAlignment(Qt::AlignRight);
    }
    // TextGris(5) stays hidden, but AfficheLieuLot and chargeEvenement fill it, and a litter's
    // save reads it as the location.
    gris(f, 5, {8400, 0, 3015, 285})->hide();

    etiquette(QStringLiteral("MvtLabel2"), 12, QStringLiteral(" Type"), {120, 480, 735, 255});
    liste(f, 0, {840, 480, 3015, 315}, true, largeur(&FicheSortie::TypeSortie));
    plus(f, 0, {3960, 480, 255, 285});
    etiquette(QStringLiteral("IdentLabel1"), 5, QStringLiteral(" Lot"), {4440, 480, 735, 255});
    // The lot shown is the litter event's, or the animal's own.
    liste(f, 3, {5160, 480, 3015, 315}, true, portee ? largeur(&FichePortee::Lot) : largeur(&FicheIdentite::Lot));
    plus(f, 3, {8280, 480, 255, 285});
    // TextGris(6) shows the site and building of the chosen lot.
    gris(f, 6, {8640, 480, 3015, 285});

    etiquette(QStringLiteral("MvtLabel2"), 2, QStringLiteral(" Date Sortie"), {120, 960, 1215, 255});
    Controles::champDate(f, 0, {1320, 960, 1095, 285}, {2400, 960, 495, 375});
    etiquette(QStringLiteral("MvtLabel1"), 17, QStringLiteral(" Heure"), {3120, 960, 735, 255});
    place(new ChampHeureMasque(f), indexe(QStringLiteral("MaskEdBoxHeure"), 0), {3840, 960, 615, 285});

    // The male and female counts and their total belong to litters only; TextNb(0) is greyed
    // because TotalSortiesPortee computes it.
    QWidget* comptes[] = {
        etiquette(QStringLiteral("MvtLabel1"), 0, QStringLiteral(" Mâles"), {5160, 960, 735, 255}),
        nombre(f, indexe(QStringLiteral("TextNb"), 10), {5880, 960, 450, 285}, 3),
        etiquette(QStringLiteral("MvtLabel1"), 1, QStringLiteral(" Femelles"), {6960, 960, 855, 255}),
        nombre(f, indexe(QStringLiteral("TextNb"), 11), {7800, 960, 450, 285}, 3),
        etiquette(QStringLiteral("MvtLabel1"), 10, QStringLiteral(" Nb animaux"), {8640, 960, 1215, 255}),
        grise(nombre(f, indexe(QStringLiteral("TextNb"), 0), {9840, 960, 450, 285}, 3)),
    };
    for (QWidget* w : comptes) w->setVisible(portee);
    // A single animal's card never shows the count, so it is fixed at "01", and that value is
    // saved as NbAnimaux.
    if (!portee) TextNb(0)->setText(QStringLiteral("01"));
}

void CarteSortie::construitCadre2(QWidget* s) {
    const bool portee = dePortee();
    // The frame's left edge comes from the model; the other dimensions are the same for every
    // genre.
    auto* f = place(new QGroupBox(s), QStringLiteral("Frame2"), {m_.cadre2Gauche, 1560, 9975, 3135});
    Controles::fond(f, Fond);
    auto etiquette = [&](const QString& nom, int i, const QString& texte, const Rect& r) {
        return etiquetteCarte(f, indexe(nom, i), texte, r);
    };
    // A box typed into takes at most what its member of the exit record holds (0: a number the save
    // reads, or a box the card computes).
    auto texte = [&](int i, const Rect& r, int longueur) {
        return Controles::saisie(f, indexe(QStringLiteral("Text"), i), r, longueur);
    };
    auto nb = [&](int i, const Rect& r, int longueur = 0) { return nombre(f, indexe(QStringLiteral("TextNb"), i), r, longueur); };

    etiquette(QStringLiteral("MvtLabel2"), 4, QStringLiteral(" Destination"), {120, 240, 1215, 255});
    liste(f, 1, {1320, 240, 3255, 315}, true, largeur(&FicheSortie::DestinationSortie));
    plus(f, 1, {4800, 240, 255, 285});
    etiquette(QStringLiteral("MvtLabel1"), 18, QStringLiteral(" Transport"), {5400, 240, 1215, 255});
    liste(f, 2, {6360, 240, 3135, 315}, true, largeur(&FicheSortie::Transporteur));
    plus(f, 2, {9600, 240, 255, 285});
    etiquette(QStringLiteral("MvtLabel2"), 11, QStringLiteral("Bon"), {120, 720, 1215, 255});
    nb(9, {1320, 720, 1335, 285}, largeur(&FicheSortie::Bon));
    etiquette(QStringLiteral("MvtLabel1"), 19, QStringLiteral(" Véhicule"), {2880, 720, 975, 255});
    texte(0, {3840, 720, 1215, 285}, largeur(&FicheSortie::Vehicule));
    etiquette(QStringLiteral("MvtLabel2"), 1, QStringLiteral(" Facture"), {5400, 720, 1215, 255});
    texte(1, {6360, 720, 1095, 285}, largeur(&FicheSortie::Facture));

    etiquette(QStringLiteral("MvtLabel1"), 11, portee ? QStringLiteral(" Poids total") : QStringLiteral(" Poids"),
              {120, 1200, 1215, 255});
    nb(1, {1320, 1200, 855, 285}, largeur(&FicheSortie::Poids));
    QLabel* poidsUnit = etiquette(QStringLiteral("MvtLabel1"), 12, QStringLiteral(" Poids unit"), {2880, 1200, 1335, 255});
    // The per-head weight is greyed because CalculeUnitaires writes it, dividing TextNb(1) by the
    // head count in TextNb(0).
    QLineEdit* poidsUnitaire = grise(nb(2, {4200, 1200, 855, 285}));
    etiquette(QStringLiteral("MvtLabel2"), 5, QStringLiteral(" Obs"), {5400, 1200, 975, 255});
    Controles::boiteTexte(f, QStringLiteral("RichTextBox"), {6360, 1200, 3255, 735}, largeur(&FicheSortie::Observation));
    etiquette(QStringLiteral("MvtLabel1"), 13, QStringLiteral(" Prix total"), {120, 1680, 1215, 255});
    nb(5, {1320, 1680, 855, 285}, largeur(&FicheSortie::PrixTotal));
    QLabel* prixUnit = etiquette(QStringLiteral("MvtLabel1"), 14, QStringLiteral(" Prix unit."), {2880, 1680, 1335, 255});
    QLineEdit* prixUnitaire = grise(nb(6, {4200, 1680, 855, 285}));
    // The per-head boxes and their labels appear only on a litter's card, the only card where
    // CalculeUnitaires runs.
    for (QWidget* w : {static_cast<QWidget*>(poidsUnit), static_cast<QWidget*>(poidsUnitaire), static_cast<QWidget*>(prixUnit),
                       static_cast<QWidget*>(prixUnitaire)})
        w->setVisible(portee);

    // The price-per-kilo boxes are always shown; the model decides only whether their labels are
    // shown.
    etiquette(QStringLiteral("MvtLabel2"), 7, QStringLiteral(" Px/Kg vif"), {120, 2160, 1215, 255})->setVisible(m_.prixKgEtiquettes);
    nb(7, {1320, 2160, 855, 285});
    etiquette(QStringLiteral("MvtLabel2"), 8, QStringLiteral(" Px/Kg car"), {2880, 2160, 1455, 255})->setVisible(m_.prixKgEtiquettes);
    nb(8, {4200, 2160, 855, 285});
    etiquette(QStringLiteral("MvtLabel2"), 6, QStringLiteral(" Muscle"), {5400, 2160, 1095, 255});
    nb(3, {6360, 2160, 375, 285}, largeur(&FicheSortie::Muscle));
    place(new QPushButton(QStringLiteral("Enregistrer"), f), QStringLiteral("Command1"), {8520, 2280, 1095, 525});
    etiquette(QStringLiteral("MvtLabel2"), 10, QStringLiteral(" Note"), {120, 2640, 1335, 255});
    texte(3, {1320, 2640, 855, 285}, largeur(&FicheSortie::Note));
    etiquette(QStringLiteral("MvtLabel2"), 9, QStringLiteral(" Classement"), {2880, 2640, 1335, 255});
    texte(2, {4200, 2640, 855, 285}, largeur(&FicheSortie::Classement));
    etiquette(QStringLiteral("MvtLabel2"), 0, QStringLiteral(" Gras"), {5400, 2640, 1095, 255});
    nb(4, {6360, 2640, 375, 285});

    // The notification and passport, out of sight.
    optionCarte<QCheckBox>(f, indexe(QStringLiteral("Check1"), 1), QStringLiteral(" Notification"), {120, 3120, 1575, 255})->hide();
    // The notification and passport dates stay hidden but are still loaded by chargeSortie and
    // written by sortie().
    const auto notification = Controles::champDate(f, 1, {1680, 3120, 1095, 285}, {2760, 3120, 495, 375});
    optionCarte<QCheckBox>(f, indexe(QStringLiteral("Check1"), 2), QStringLiteral(" Passeport"), {3600, 3120, 1335, 255})->hide();
    const auto passeport = Controles::champDate(f, 2, {4920, 3120, 1095, 285}, {6000, 3120, 495, 375});
    for (const auto& d : {notification, passeport}) {
        d.champ->hide();
        d.bouton->hide();
    }
}

void CarteSortie::lieRegles() {
    using namespace ConventionsSaisie;
    // FrappeLibre: the text boxes take every key.
    for (int i = 0; i < 4; ++i) {
        Regles r;
        r.couleurs = Couleurs::ChampActif;
        r.toucheBas = ToucheBas::EntreePasseChamp;
        installe(Text(i), r);
    }
    // When a number box is left, a correction does nothing; otherwise the counts are checked, and
    // the per-head values are recomputed only on a litter's card and only if the check passes.
    // Boxes 10 and 11 are flagged as counts for installeNombre.
    for (int i = 0; i <= 11; ++i) {
        QLineEdit* t = TextNb(i);
        const bool compte = i == 10 || i == 11;
        installeNombre(t, [this, i] {
            if (m_.genre == Genre::Correction) return;
            if (!ControleNombreSorties(i)) return;
            if (dePortee()) CalculeUnitaires(i);
        }, compte);
        // On a correction the total is not updated live; chargeEvenement calls TotalSortiesPortee
        // itself after filling the counts.
        if (m_.genre != Genre::Correction)
            connect(t, &QLineEdit::textChanged, this, [this, i] { TotalSortiesPortee(i); });
    }
    for (int i = 0; i < 3; ++i) {
        ChampDateMasque* d = MaskEdBoxDate(i);
        d->setEntreePasseChamp(true);
        d->setCouleursFocus(true);
    }
    MaskEdBoxHeure(0)->setEntreePasseChamp(true);
    MaskEdBoxHeure(0)->setCouleursFocus(true);

    // Each of the four lists has a "plus" button that opens the list the model names for that
    // index.
    for (int i = 0; i < 4; ++i) {
        surChoix(Combo1(i), this, [this, i] { AfficheLieuLot(i); });
        connect(CommandPlus(i), &QPushButton::clicked, this, [this, i] { ouvreListe(m_.listesPlus, i); });
    }
    // A lot typed by hand is no lot of the list: its site and place are not known.
    if (m_.genre != Genre::Correction)
        connect(Combo1(3)->lineEdit(), &QLineEdit::textEdited, this, [this] {
            TextGris(5)->clear();
            TextGris(6)->clear();
        });
    // The only button wired here is Command1; closing is handled outside this card's code.
    connect(Command1(), &QPushButton::clicked, this, &CarteSortie::Command1_Click);
}

// --- Loading -----------------------------------------------------------------------------------------

int CarteSortie::evenementCourant() const {
    // Only a litter exit correction works on an event; every other genre uses event 0.
    return m_.genre == Genre::CorrectionPortee ? Module1.NumFichePortee : 0;
}

void CarteSortie::Form_Load() {
    // Loaded again after a refused save, the card keeps its animal and event.
    if (!rechargement()) {
        // The animal and event are taken from Module1 only on a first load; a reload after a
        // refused save keeps the ones already shown.
        numFiche_ = Module1.NumFicheAnimal;
        numEvenement_ = evenementCourant();
    }
    // The limits are reset before loading so that values from an earlier animal are not reused;
    // only the litter loaders set them again.
    SortisAvant = ResteMalesAvant = ResteFemellesAvant = 0;
    // Records kept from an earlier load are dropped, so the save works only with what this load
    // reads.
    charges_.oublie();
    MetPremierPlan(this);
    if (m_.deplaceAuChargement) move(Twips::px(1500), Twips::px(3500));
    ChargeFicheSortie();
    // Focus goes to the lot list, which comes first in the built-in Tab order.
    Combo1(3)->setFocus();
}

void CarteSortie::ouvre() {
    // If the card is already loaded for another animal or event, it is unloaded first; when the
    // unload is refused, the card stays as it is and is not shown again.
    if (estChargee() && (Module1.NumFicheAnimal != numFiche_ || evenementCourant() != numEvenement_) && !decharger()) return;
    afficher();
}

void CarteSortie::ChargeFicheSortie() {
    // The exit date starts as the working date; chargeSortie and chargeEvenement then replace it
    // with the stored date.
    MaskEdBoxDate(0)->fixeTexte(Module1.DateJour.texte());
    setCaption(m_.legende + Module1.SuffixeTitre);

    // A correction offers the stored exit types, and the other genres offer the type list; the lot
    // list is filled only outside corrections.
    if (m_.genre == Genre::Correction) remplitReference(Combo1(0), FichiersListes::Sorties, false, true);
    else remplitReference(Combo1(0), FichiersListes::Types, false);
    remplitTiers(Combo1(1), Tiers::ClientsAnimaux);
    remplitTiers(Combo1(2), Tiers::FournisseursDivers);
    if (m_.genre != Genre::Correction) remplitLots(Combo1(3));

    bool trouve = false;
    switch (m_.genre) {
        case Genre::Reproducteur:
        case Genre::Portee: trouve = chargeIdentite(); break;
        case Genre::Correction: trouve = chargeSortie(); break;
        // With &&, chargeEvenement runs only if the exit record was read; if either part fails,
        // the card closes as not found.
        case Genre::CorrectionPortee: trouve = chargeSortie() && chargeEvenement(); break;
    }
    if (!trouve) fermeIntrouvable();
}

void CarteSortie::fermeIntrouvable() {
    Messages::boite(Introuvable, Messages::BoutonOK | Messages::IconeCritique);
    // The message comes first; the card then closes when control returns to it.
    fermeAuRetour();
}

bool CarteSortie::chargeIdentite() {
    // An animal that Animaux::vivant does not return makes the load fail, and the card closes as
    // not found.
    const auto lu = Animaux::vivant(numFiche_);
    if (!lu) return false;
    const FicheIdentite& id = *lu;
    // The identity record is kept in charges_ so that the save works from the same record that was
    // shown.
    charges_.animal(numFiche_, id);
    TextGris(0)->setText(id.NumIdentification.trimmed());
    TextGris(1)->setText(format000(id.Bande));
    TextGris(2)->setText(id.Nom.texte());
    TextGris(3)->setText(id.Race.texte());
    if (m_.dateEntree) TextGris(4)->setText(id.DateEntree.texte());
    fixeTexte(Combo1(0), id.TypeEntree.trimmed());
    fixeTexte(Combo1(3), id.Lot.trimmed());
    TextGris(6)->setText(id.SiteBatiment.texte());
    const QString effectifs = id.Effectifs.texte();
    // The male and female counts are read as three characters each, at offsets 30 and 33 of the
    // Effectifs text, and then summed into TextNb(0).
    TextNb(10)->setText(effectifs.mid(30, 3));
    TextNb(11)->setText(effectifs.mid(33, 3));
    TotalSortiesPortee(10);
    // The animal's entry type is shown first, then replaced by the type of its latest exit if it
    // has one.
    if (const auto dernier = EnregistrementSortie::dernier(numFiche_, id))
        fixeTexte(Combo1(0), dernier->fiche.Type.trimmed());
    // Only a new litter exit needs the counts as they stand, since these counts bound what
    // ControleNombreSorties accepts.
    if (m_.genre == Genre::Portee) {
        const Effectifs e = EnregistrementSortie::avant(id);
        SortisAvant = static_cast<int16_t>(e[Effectifs::Sortis]);
        ResteMalesAvant = static_cast<int16_t>(e[Effectifs::ResteMales]);
        ResteFemellesAvant = static_cast<int16_t>(e[Effectifs::ResteFemelles]);
    }
    return true;
}

bool CarteSortie::chargeSortie() {
    const auto id = Animaux::vivant(numFiche_);
    if (!id) return false;
    charges_.animal(numFiche_, *id);
    FicheSortie s{};
    // When no exit record can be read, a blank record fills the boxes, so every box is reset and
    // none keeps an old value.
    if (!charges_.lit(Animaux::Sorties, numFiche_, s)) s = EnregistrementSortie::Sortie::ficheVierge();
    TextGris(0)->setText(s.NumIdentification.trimmed());
    TextGris(1)->setText(QString::number(s.Bande));
    TextGris(2)->setText(s.Nom.trimmed());
    TextGris(3)->setText(s.Race.trimmed());
    fixeTexte(Combo1(0), s.TypeSortie.trimmed());
    fixeTexte(Combo1(1), s.DestinationSortie.trimmed());
    chargeMasque(MaskEdBoxDate(0), s.DateSortie.texte());
    chargeMasque(MaskEdBoxHeure(0), s.HeureSortie.texte());
    fixeTexte(Combo1(2), s.Transporteur.trimmed());
    Text(0)->setText(s.Vehicule.trimmed());
    // The stored number of animals is shown only on a correction; on a litter correction,
    // chargeEvenement recomputes TextNb(0) from the counts.
    if (m_.genre == Genre::Correction) TextNb(0)->setText(s.NbAnimaux.trimmed());
    TextNb(1)->setText(s.Poids.trimmed());
    TextNb(3)->setText(s.Muscle.trimmed());
    TextNb(5)->setText(s.PrixTotal.trimmed());
    Text(1)->setText(s.Facture.trimmed());
    Text(2)->setText(s.Classement.trimmed());
    Text(3)->setText(s.Note.trimmed());
    Check1(1)->setChecked(s.Notification != 0);
    chargeMasque(MaskEdBoxDate(1), s.DateNotification.texte());
    Check1(2)->setChecked(s.Passeport != 0);
    chargeMasque(MaskEdBoxDate(2), s.DatePasseport.texte());
    Controles::fixeTexteEnregistre(RichTextBox(), s.Observation.texte());
    // The delivery note as stored, its ten characters (a member never written reads blank).
    TextNb(9)->setText(s.Bon.texte().replace(QChar(u'\0'), QChar(u' ')));
    return true;
}

bool CarteSortie::chargeEvenement() {
    const auto id = Animaux::vivant(numFiche_);
    // Both the animal and the litter exit event must be found; they are looked up before either
    // result is checked.
    const auto e = EnregistrementSortie::sortieDe(numFiche_, numEvenement_);
    if (!id || !e) return false;
    // The event is kept in charges_ under the litter file, so the correction rewrites the event
    // that was read.
    charges_.retient(Portees::Fichier.fichier, numEvenement_, *e);
    chargeMasque(MaskEdBoxDate(0), e->DateEvenement.texte());
    TextNb(10)->setText(format000(e->NbMales));
    TextNb(11)->setText(format000(e->NbFemelles));
    TotalSortiesPortee(10);
    fixeTexte(Combo1(3), e->Lot.trimmed());
    TextGris(6)->setText(e->SiteBatiment.trimmed());
    TextGris(5)->setText(e->Localisation.trimmed());
    Controles::fixeTexteEnregistre(RichTextBox(), e->Observation.texte());
    TextNb(7)->setText(format2(e->PrixKgVif));
    TextNb(8)->setText(format2(e->PrixKgCarcasse));
    TextNb(4)->setText(format2(e->Gras));
    // An older exit shows its own type: the exit record holds the latest one.
    const auto derniere = EnregistrementSortie::dernier(numFiche_, *id, Portees::Sortie);
    if (!derniere || derniere->numero != numEvenement_) fixeTexte(Combo1(0), e->Type.trimmed());
    // The limits come from the counts before this event, so the event's own heads are not counted
    // against its correction.
    const Effectifs avant = EnregistrementSortie::avant(*id, numEvenement_);
    SortisAvant = static_cast<int16_t>(avant[Effectifs::Sortis]);
    ResteMalesAvant = static_cast<int16_t>(avant[Effectifs::ResteMales]);
    ResteFemellesAvant = static_cast<int16_t>(avant[Effectifs::ResteFemelles]);
    return true;
}

// --- Field rules -------------------------------------------------------------------------------------

void CarteSortie::AfficheLieuLot(int index) {
    // Only the lot list (index 3) shows a location and a site.
    if (index != 3) return;
    const auto lot = lotChoisi(Combo1(3));
    // A lot that is not in the list returns nothing, and the two boxes keep their text.
    if (!lot) return;
    TextGris(5)->setText(lot->Localisation.trimmed());
    TextGris(6)->setText(lot->SiteBatiment.trimmed());
}

void CarteSortie::TotalSortiesPortee(int index) {
    // This runs on every change of any number box, but only the male and female counts change the
    // total: 2 and 3 give 5 in the three-digit pattern.
    if (index != 10 && index != 11) return;
    TextNb(0)->setText(format000(val(TextNb(10)->text()) + val(TextNb(11)->text())));
}

bool CarteSortie::ControleNombreSorties(int index) {
    // Boxes other than the two counts always pass.
    if (index != 10 && index != 11) return true;
    QLineEdit* t = TextNb(index);
    // On a litter's card, an empty or zero count is written as "0", and then padded to the
    // three-digit pattern below.
    if (dePortee() && val(t->text()) == 0) t->setText(QStringLiteral("0"));
    // Both counts are checked against what was left before, whichever box is being left: with 4
    // males remaining, typing 5 clears this box and returns false, so no per-head value is
    // recomputed.
    if (val(TextNb(10)->text()) > ResteMalesAvant || val(TextNb(11)->text()) > ResteFemellesAvant) {
        Messages::bip();
        Messages::boite(TropDeSorties, Messages::BoutonOK | Messages::IconeCritique, TitreSorties);
        t->clear();
        t->setFocus();
        ConventionsSaisie::ColoreChampActif(t);
        return false;
    }
    const QString texte = format000(val(t->text()));
    if (t->text() != texte) t->setText(texte);
    return true;
}

void CarteSortie::CalculeUnitaires(int index) {
    // n is the total head count in TextNb(0); each per-head value is written only when both the
    // total and n are above zero, and is otherwise left as it was.
    const double n = val(TextNb(0)->text());
    auto parTete = [&](int total, int unitaire) {
        const double v = val(TextNb(total)->text());
        if (v > 0 && n > 0) TextNb(unitaire)->setText(format2(v / n));
    };
    // A positive change to either count changes n, so both the per-head weight and the per-head
    // price are recomputed: weight 250 for 5 head gives 50.00.
    if ((index == 10 || index == 11) && val(TextNb(index)->text()) > 0) {
        parTete(1, 2);
        parTete(5, 6);
    }
    // Leaving the weight (1) or the total price (5) reformats that total to two decimals and
    // recomputes its per-head box.
    for (const auto& [total, unitaire] : {std::pair{1, 2}, std::pair{5, 6}}) {
        if (index != total || n <= 0 || val(TextNb(total)->text()) <= 0) continue;
        TextNb(total)->setText(format2(val(TextNb(total)->text())));
        parTete(total, unitaire);
    }
}

// --- Save --------------------------------------------------------------------------------------------

bool CarteSortie::controleSaisie() {
    const int critique = Messages::BoutonOK | Messages::IconeCritique;
    // Each date and time box not empty is checked again as when it is left.
    for (int i = 0; i < 3; ++i) {
        ChampDateMasque* d = MaskEdBoxDate(i);
        // An empty date is accepted here; the exit date is required further down.
        if (!d->estVide() && !d->ControleDate()) {
            d->setFocus();
            return false;
        }
    }
    if (!MaskEdBoxHeure(0)->estVide() && !MaskEdBoxHeure(0)->ControleHeure()) {
        MaskEdBoxHeure(0)->setFocus();
        return false;
    }
    // The exit type is required on every card.
    if (Combo1(0)->currentText().trimmed().isEmpty()) {
        Messages::boite(TypeVide, critique);
        Combo1(0)->setFocus();
        return false;
    }
    // The weight and the litter's head counts.
    if (NombreNegatif::refuse({TextNb(1), TextNb(10), TextNb(11)})) return false;
    // The exit date is checked after the number boxes, so a negative number is reported before a
    // missing date.
    if (MaskEdBoxDate(0)->estVide()) {
        Messages::boite(DateVide, critique);
        MaskEdBoxDate(0)->setFocus();
        return false;
    }
    // A single animal's card needs no head count, so its checks end here.
    if (!dePortee()) return true;
    // A litter exit needs at least one head.
    if (val(TextNb(10)->text()) + val(TextNb(11)->text()) <= 0) {
        Messages::boite(NombreVide, critique);
        TextNb(10)->setFocus();
        return false;
    }
    // The counts are checked again at save time; the index only chooses which box is cleared and
    // focused: males over their limit give 10, and any other case gives 11.
    return ControleNombreSorties(val(TextNb(10)->text()) > ResteMalesAvant ? 10 : 11);
}

EnregistrementSortie::Sortie CarteSortie::sortie() {
    EnregistrementSortie::Sortie s;
    FicheSortie& f = s.fiche;
    f.NumIdentification = TextGris(0)->text();
    // The band text is converted, rounded and limited to the int16_t range before it is stored.
    f.Bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextGris(1)->text())));
    f.Nom = TextGris(2)->text();
    f.Race = TextGris(3)->text();
    f.TypeSortie = Combo1(0)->currentText();
    f.DestinationSortie = Combo1(1)->currentText();
    f.DateSortie = MaskEdBoxDate(0)->text();
    f.HeureSortie = MaskEdBoxHeure(0)->text();
    f.Transporteur = Combo1(2)->currentText();
    f.Vehicule = Text(0)->text();
    // The count is saved as text as shown, for example "01" on a single animal's card.
    f.NbAnimaux = TextNb(0)->text();
    f.Poids = TextNb(1)->text();
    f.Muscle = TextNb(3)->text();
    f.PrixTotal = TextNb(5)->text();
    f.Facture = Text(1)->text();
    f.Classement = Text(2)->text();
    f.Note = Text(3)->text();
    f.Notification = Check1(1)->isChecked() ? 1 : 0;
    f.DateNotification = MaskEdBoxDate(1)->text();
    f.Passeport = Check1(2)->isChecked() ? 1 : 0;
    f.DatePasseport = MaskEdBoxDate(2)->text();
    f.Observation = Controles::texteEnregistre(RichTextBox());
    f.Bon = TextNb(9)->text();
    // Besides the exit record, the type, date, counts, lot and site are passed separately for the
    // save functions to use.
    s.type = Combo1(0)->currentText();
    s.date = MaskEdBoxDate(0)->text();
    s.males = val(TextNb(10)->text());
    s.femelles = val(TextNb(11)->text());
    // Prices per kilo, fat and location are set only for a litter; other cards leave the Sortie
    // defaults.
    if (dePortee()) {
        s.prixKgVif = val(TextNb(7)->text());
        s.prixKgCarcasse = val(TextNb(8)->text());
        s.gras = val(TextNb(4)->text());
        s.localisation = TextGris(5)->text();
    }
    s.lot = Combo1(3)->currentText();
    s.siteBatiment = TextGris(6)->text();
    s.observation = Controles::texteEnregistre(RichTextBox());
    return s;
}

void CarteSortie::Command1_Click() {
    // The length check, the entry checks and only then the building of the record: nothing is
    // built or saved once a check fails.
    if (Controles::refuseTropLong(this)) return;
    if (!controleSaisie()) return;
    const EnregistrementSortie::Sortie s = sortie();
    EnregistrementSortie::Resultat r;
    // Each genre has its own save, and every one of them receives charges_, the records read when
    // the card was loaded.
    switch (m_.genre) {
        case Genre::Reproducteur: r = EnregistrementSortie::enregistreReproducteur(numFiche_, s, charges_); break;
        case Genre::Portee: r = EnregistrementSortie::enregistrePortee(numFiche_, s, charges_); break;
        case Genre::CorrectionPortee: r = EnregistrementSortie::corrigePortee(numFiche_, numEvenement_, s, charges_); break;
        case Genre::Correction: r = EnregistrementSortie::corrigeReproducteur(numFiche_, s, charges_); break;
    }
    switch (r.etat) {
        case EnregistrementSortie::Resultat::Ok: break;
        // If the animal can no longer be found, the card closes with the not-found message.
        case EnregistrementSortie::Resultat::Introuvable: fermeIntrouvable(); return;
        // If the save reports too many exits, the message shows and the card stays open so the
        // counts can be corrected.
        case EnregistrementSortie::Resultat::Depassement:
            Messages::boite(TropDeSorties, Messages::BoutonOK | Messages::IconeCritique, TitreSorties);
            return;
        case EnregistrementSortie::Resultat::Supprime:
            // The animal was deleted since the card showed it: nothing written, the card closes.
            SignaleErreurAjout(r.ajout(), QString());
            fermeApresEnregistrement();
            return;
        // For any other failure, the error is reported and the card stays open.
        default: SignaleErreurAjout(r.ajout(), QString()); return;
    }
    // Only a successful save reaches the follow-up and closing steps.
    apresEnregistrement();
}

// The litter record window, when open on this card's litter, closes (a new exit) or loads the
// litter afresh (a correction); open on another litter, it keeps what it shows.
void CarteSortie::apresEnregistrement() {
    if (dePortee()) {
        // The window is found by name, and it is affected only if it is loaded and shows the
        // litter this card worked on.
        if (Fenetre* portee = Fenetres::trouve(FenetrePortee); portee && portee->estChargee() && porteeAffichee(portee) == numFiche_) {
            // Visibility is read before unloading, so a correction can reopen the window only if
            // it was showing.
            const bool visible = portee->isVisible();
            portee->decharger();
            if (m_.genre == Genre::CorrectionPortee && visible) portee->afficher();
        }
    }
    // The card closes in every case, whether or not the litter window was touched.
    fermeApresEnregistrement(true);
}
