/*
 * The prescription-line window: it builds the fields of one medicine line, fills them from a
 * catalogue medicine picked in List0 or from a stored line, and saves them. Form_Load fills the
 * choice lists and, in a consultation, loads the line named by `Module1.NumFicheOrdonnance`;
 * Form_Activate refills the lists and keeps what was chosen. Command1_Click checks the fields and
 * then either corrects the loaded stored line or adds a pending line, and writes the result into
 * the grid of the intervention window named in the config. That window is used only while it is
 * loaded. `chargee_` and `charges_` carry the loaded line from ChargeLigne to its save.
 */
#include "health/SaisiePrescription.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <cmath>
#include <type_traits>

#include "health/SaisieIntervention.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheMedicament.h"
#include "store/FicheOrdonnance.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Grille.h"
#include "ui/Echecs.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"
#include "ui/NombreNegatif.h"
#include "ui/Tris.h"

namespace {
using Controles::indexe;
using Controles::police;
using Controles::Rect;

// The six choice lists: their file (none for the health parties), the end rule of their list
// (a label below "0", else a record never written), whether the user may type, the width the
// record keeps.
struct Choix {
    // Null only for the supplier box, which remplitChoix fills with the health parties instead of
    // a list file.
    const QString* fichier;
    // Chooses `Listes::lit` when true, else `Listes::litJusquAuNul`.
    bool finParCaractere;
    // Not the editability itself: it picks which config switch rules the box, `choixLibres` when
    // true and `unitesLibres` when false.
    bool saisissable;
    // Passed to the box when it is built, and to `choisitEgal` when a catalogue text is matched
    // against a pick-only box.
    int largeur;
};
using Controles::largeur;
// Indexed like `Combo1(0..5)` and like the `membres` array in afficheProduit: administration,
// packaging, unit, unit-per, indication, supplier. Only the two unit boxes depend on
// `unitesLibres`.
const Choix ChoixLigne[SaisiePrescription::NombreChoix] = {
    {&FichiersListes::ModeAdministration, true, true, largeur(&FicheOrdonnance::Administration)},
    {&FichiersListes::Conditionnement, false, true, largeur(&FicheOrdonnance::Conditionnement)},
    {&FichiersListes::Unites, false, false, largeur(&FicheOrdonnance::Unite)},
    {&FichiersListes::UnitesPar, false, false, largeur(&FicheOrdonnance::UnitePar)},
    {&FichiersListes::Affections, false, true, largeur(&FicheOrdonnance::Indication)},
    {nullptr, false, true, largeur(&FicheOrdonnance::Fournisseur)},
};

// Whole days from a typed number: floored, with zero or less giving 0, and capped so the int
// conversion stays in range. A text Val reads as 7.9 gives 7; one read as -3 gives 0.
int joursEntiers(const QString& texte) {
    const double v = std::floor(Conversions::Val(texte));
    return v <= 0 ? 0 : int(std::min(v, 3660000.0));
}

// The product of a catalogue medicine or of a stored line onto the controls, from its name to its
// total quantity (the expiry and treatment dates are the caller's); choice box i takes its stored
// text through `choisit(i, texte)`.
template <class Fiche, class Choisit>
void afficheProduit(SaisiePrescription& w, const Fiche& f, Choisit choisit) {
    w.Text(0)->setText(f.NomProduit.trimmed());
    w.Text(1)->setText(f.MatiereActive.trimmed());
    const QString membres[SaisiePrescription::NombreChoix] = {f.Administration.texte(), f.Conditionnement.texte(), f.Unite.texte(),
                                                              f.UnitePar.texte(),       f.Indication.texte(),      f.Fournisseur.texte()};
    for (int i = 0; i < SaisiePrescription::NombreChoix; ++i) choisit(i, membres[i]);
    w.TextNb(0)->setText(f.Quantite.trimmed());
    w.TextNb(1)->setText(f.Frequence.trimmed());
    // `ModeDuree` 0 checks "pendant" and any other value checks "tous les"; ligne writes 0 or 1
    // back from the same buttons.
    w.Option1(f.ModeDuree != 0 ? 1 : 0)->setChecked(true);
    w.TextNb(2)->setText(f.NbJours.trimmed());
    w.TextNb(3)->setText(f.RemanenceLait.trimmed());
    w.TextNb(4)->setText(f.RemanenceViande.trimmed());
    w.TextNb(5)->setText(f.TraitesEliminees.trimmed());
    // `PreventifCuratif` 0 is preventive, 1 curative and 2 both; any other value leaves both boxes
    // unchecked. This is the inverse of the mapping in ligne.
    w.Check1(0)->setChecked(f.PreventifCuratif == 0 || f.PreventifCuratif == 2);
    w.Check1(1)->setChecked(f.PreventifCuratif == 1 || f.PreventifCuratif == 2);
    // A stored line shows its own remarks; a catalogue medicine's are copied to the line, cut to its
    // field.
    if constexpr (std::is_same_v<Fiche, FicheOrdonnance>) Controles::fixeTexteEnregistre(w.RichTextBox1(), f.ObservationProduit.texte());
    else Controles::fixeTexteCopie(w.RichTextBox1(), f.ObservationProduit.texte());
    w.Text(2)->setText(f.Facture.trimmed());
    // The purchase date goes into field 0. The expiry, start, end and reminder dates (fields 1 to
    // 4) are set by the callers.
    w.MaskEdBoxDate(0)->setText(f.DateAchat.trimmed());
    w.TextNb(6)->setText(f.CoutUnitaire.trimmed());
    w.TextNb(7)->setText(f.QuantiteTotale.trimmed());
}
}  // namespace

// A consultation edits one stored line: the caption gets no suffix, every choice box accepts
// typing, the milk fields are shown, and the end date is never derived from the start.
ConfigSaisiePrescription ConfigSaisiePrescription::pourConsultation(const QString& legende, const QString& intervention) {
    return {
        .legende = legende,
        .intervention = intervention,
        .suffixe = false,
        .choixLibres = true,
        .unitesLibres = true,
        .laitVisible = true,
        .datesDerivees = false,
        .consultation = true,
    };
}

SaisiePrescription::SaisiePrescription(const QString& nom, const ConfigSaisiePrescription& config) : Fenetre(nom), config_(config) {}

// Example: box 2 (units) has a false flag, so it accepts typing only when `unitesLibres` is set;
// box 0 follows `choixLibres`.
bool SaisiePrescription::saisissable(int i) const { return ChoixLigne[i].saisissable ? config_.choixLibres : config_.unitesLibres; }

QListWidget* SaisiePrescription::List0() { return controle<QListWidget>(QStringLiteral("List0")); }
QLineEdit* SaisiePrescription::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QLineEdit* SaisiePrescription::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QComboBox* SaisiePrescription::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* SaisiePrescription::Commandplus0() { return controle<QPushButton>(QStringLiteral("Commandplus0")); }
QPushButton* SaisiePrescription::Commandplus(int i) { return controle<QPushButton>(indexe(QStringLiteral("Commandplus"), i)); }
QRadioButton* SaisiePrescription::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
QCheckBox* SaisiePrescription::Check1(int i) { return controle<QCheckBox>(indexe(QStringLiteral("Check1"), i)); }
QTextEdit* SaisiePrescription::RichTextBox1() { return controle<QTextEdit>(QStringLiteral("RichTextBox1")); }
ChampDateMasque* SaisiePrescription::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QPushButton* SaisiePrescription::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* SaisiePrescription::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

// Null when no window of that name exists, when it is not loaded, or when it is not an
// intervention window. Every write into a grid goes through this check.
SaisieIntervention* SaisiePrescription::intervention() {
    Fenetre* f = Fenetres::trouve(config_.intervention);
    return f && f->estChargee() ? dynamic_cast<SaisieIntervention*>(f) : nullptr;
}

void SaisiePrescription::construire() {
    setCaption(config_.legende);
    bordureFixe();
    QWidget* s = surface();
    // The frame covers the whole client area, the same 6615 by 10395 that tailleClient sets at the
    // end.
    QGroupBox* f = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {0, 0, 6615, 10395});
    Controles::fond(f, QColor(0, 100, 150));
    f->setAutoFillBackground(true);
    const Controles::Apparence legende{police(8.25, true), QColor(0, 130, 190), Qt::white};
    auto etiquette = [&](int i, const QString& texte, const Rect& r) {
        QLabel* l = Controles::etiquette(f, indexe(QStringLiteral("Label1"), i), texte, r, legende);
        l->setAutoFillBackground(true);
        return l;
    };
    auto nombre = [&](int i, const Rect& r, int longueur) {
        QLineEdit* t = Controles::place(new QLineEdit(f), indexe(QStringLiteral("TextNb"), i), r);
        Controles::borne(t, longueur);
        return t;
    };
    // Collected while the boxes are built, so that the tab order can be set once every control
    // exists.
    QComboBox* choix[NombreChoix] = {};
    QPushButton* plus[NombreChoix] = {};
    auto liste = [&](int i, const Rect& r) {
        choix[i] = Controles::liste(f, indexe(QStringLiteral("Combo1"), i), r, saisissable(i), ChoixLigne[i].largeur);
        // The "+" beside the line's boxes have no action.
        plus[i] = Controles::plus(f, indexe(QStringLiteral("Commandplus"), i), {6240, r.haut, 255, 285});
    };

    QListWidget* list0 = Controles::listeLibelles(f, QStringLiteral("List0"), {120, 240, 3495, 2400});
    list0->setUniformItemSizes(true);
    // A medicine chosen by the mouse or the keys (the focus alone makes a current row, not a choice).
    connect(list0, &QListWidget::itemSelectionChanged, this, &SaisiePrescription::ChargeMedicamentPrescription);
    QPushButton* plus0 = Controles::plus(f, QStringLiteral("Commandplus0"), {3720, 2400, 255, 285});
    // A medicine added in that window shows here the next time this window is activated, because
    // Form_Activate reloads List0 and keeps the chosen medicine.
    connect(plus0, &QPushButton::clicked, this, [] { OuvreFenetre(QStringLiteral("PropSanitMédicaments")); });

    etiquette(0, QStringLiteral(" Nom"), {120, 2880, 1575, 255});
    QLineEdit* text0 = Controles::grise(Controles::place(new QLineEdit(f), indexe(QStringLiteral("Text"), 0), {1740, 2880, 4335, 285}));
    etiquette(1, QStringLiteral(" Matière active"), {120, 3240, 1575, 255});
    Controles::grise(Controles::place(new QLineEdit(f), indexe(QStringLiteral("Text"), 1), {1740, 3240, 4335, 285}));
    etiquette(3, QStringLiteral(" Administration"), {120, 3600, 1575, 255});
    liste(0, {1740, 3600, 4335, 315});
    etiquette(2, QStringLiteral(" Conditionnement"), {120, 3960, 1575, 255});
    liste(1, {1740, 3960, 4335, 315});
    etiquette(4, QStringLiteral(" Posologie :"), {120, 4440, 1575, 255});
    etiquette(5, QStringLiteral("Qté"), {1740, 4440, 375, 255});
    QLineEdit* qte = nombre(0, {2160, 4440, 735, 285}, largeur(&FicheOrdonnance::Quantite));
    etiquette(6, QStringLiteral("Unité"), {3000, 4440, 615, 255});
    liste(2, {3660, 4440, 2415, 315});
    etiquette(7, QStringLiteral(" par"), {3000, 4800, 615, 255});
    liste(3, {3660, 4800, 2415, 315});
    etiquette(8, QStringLiteral(" Fréquence :"), {120, 5160, 1575, 255});
    QLineEdit* frequence = nombre(1, {1740, 5160, 495, 285}, largeur(&FicheOrdonnance::Frequence));
    etiquette(9, QStringLiteral("par jour"), {2280, 5160, 855, 255});
    auto* pendant = Controles::option<QRadioButton>(f, indexe(QStringLiteral("Option1"), 0), QStringLiteral("pendant"), {3240, 5160, 1095, 255}, legende);
    auto* tous = Controles::option<QRadioButton>(f, indexe(QStringLiteral("Option1"), 1), QStringLiteral("tous les"), {3240, 5520, 1095, 255}, legende);
    QLineEdit* jours = nombre(2, {4440, 5280, 615, 285}, largeur(&FicheOrdonnance::NbJours));
    etiquette(10, QStringLiteral("jours"), {5160, 5280, 615, 255});
    // The milk withdrawal and the milkings are filled from the catalogue and stored, never shown.
    QLabel* laitLegende = etiquette(11, QStringLiteral(" Rémanence lait (jours)"), {120, 5880, 2175, 255});
    QLineEdit* lait = nombre(3, {2400, 5880, 615, 285}, largeur(&FicheOrdonnance::RemanenceLait));
    etiquette(12, QStringLiteral(" Rémanence viande (jours)"), {3240, 5880, 2295, 255});
    QLineEdit* viande = nombre(4, {5640, 5880, 615, 285}, largeur(&FicheOrdonnance::RemanenceViande));
    QLabel* traitesLegende = etiquette(13, QStringLiteral(" Traites éliminées"), {120, 6240, 2175, 255});
    QLineEdit* traites = nombre(5, {2400, 6240, 615, 285}, largeur(&FicheOrdonnance::TraitesEliminees));
    // The labels are hidden together with their boxes. The boxes still carry the catalogue values
    // into ligne.
    for (QWidget* w : {static_cast<QWidget*>(laitLegende), static_cast<QWidget*>(lait), static_cast<QWidget*>(traitesLegende),
                       static_cast<QWidget*>(traites)})
        w->setVisible(config_.laitVisible);
    auto* preventif = Controles::option<QCheckBox>(f, indexe(QStringLiteral("Check1"), 0), QStringLiteral("Préventif"), {3240, 6240, 1335, 255}, legende);
    auto* curatif = Controles::option<QCheckBox>(f, indexe(QStringLiteral("Check1"), 1), QStringLiteral("Curatif"), {4680, 6240, 1335, 255}, legende);
    etiquette(15, QStringLiteral(" Indications"), {120, 6600, 1575, 255});
    liste(4, {1740, 6600, 4335, 315});
    etiquette(18, QStringLiteral(" Fournisseur"), {120, 7080, 1575, 255});
    liste(5, {1740, 7080, 4335, 315});

    // One calendar serves all five date fields.
    auto* calendrier = new CadreCalendrier(f);
    calendrier->place(1200, 3600);
    etiquette(16, QStringLiteral(" Facture"), {120, 7560, 1575, 255});
    QLineEdit* facture =
        Controles::saisie(f, indexe(QStringLiteral("Text"), 2), {1740, 7560, 1335, 285}, largeur(&FicheOrdonnance::Facture, 10));
    etiquette(14, QStringLiteral(" Date achat"), {3240, 7560, 1335, 255});
    // Date fields 0 to 4 are, as ligne reads them, purchase, expiry, treatment start, treatment
    // end and reminder.
    const Controles::ChampDate achat = Controles::champDate(f, 0, {4680, 7560, 1095, 285}, {5880, 7530, 375, 345}, calendrier);
    etiquette(17, QStringLiteral(" Coût unitaire"), {120, 8040, 1575, 255});
    QLineEdit* unitaire = nombre(6, {1740, 8040, 1095, 285}, largeur(&FicheOrdonnance::CoutUnitaire));
    etiquette(24, QStringLiteral(" Qté totale"), {3240, 8040, 1335, 255});
    QLineEdit* totale = nombre(7, {4680, 8040, 1095, 285}, largeur(&FicheOrdonnance::QuantiteTotale));
    etiquette(20, QStringLiteral(" Péremption"), {120, 8520, 1575, 255});
    const Controles::ChampDate peremption = Controles::champDate(f, 1, {1740, 8520, 1095, 285}, {2880, 8490, 375, 345}, calendrier);
    etiquette(21, QStringLiteral(" Début Traitement"), {3240, 8520, 1440, 255});
    const Controles::ChampDate debut = Controles::champDate(f, 2, {4680, 8520, 1095, 285}, {5880, 8490, 375, 345}, calendrier);
    etiquette(22, QStringLiteral(" Fin Traitement"), {120, 9000, 1575, 255});
    const Controles::ChampDate fin = Controles::champDate(f, 3, {1740, 9000, 1095, 285}, {2880, 8970, 375, 345}, calendrier);
    etiquette(23, QStringLiteral(" Rappel"), {3240, 9000, 1335, 255});
    const Controles::ChampDate rappel = Controles::champDate(f, 4, {4680, 9000, 1095, 285}, {5880, 8970, 375, 345}, calendrier);
    etiquette(19, QStringLiteral(" Observations"), {120, 9360, 1575, 255});
    QTextEdit* observation = Controles::boiteTexte(f, QStringLiteral("RichTextBox1"), {120, 9600, 4575, 735},
                                                   Controles::largeur(&FicheOrdonnance::ObservationProduit));
    QPushButton* enregistrer = Controles::bouton(f, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {4920, 9600, 1455, 615});
    connect(enregistrer, &QPushButton::clicked, this, &SaisiePrescription::Command1_Click);
    // Raised after every sibling is built, so the calendar draws above the frame's other controls
    // when it opens.
    calendrier->raise();
    // Leaving the start date recomputes the end date. Leaving the days box does the same, through
    // the `sortie` hook below.
    if (config_.datesDerivees) connect(debut.champ, &ChampMasque::quitte, this, &SaisiePrescription::CalculeFin);

    using namespace ConventionsSaisie;
    installe(facture, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp});
    for (QLineEdit* t : {qte, frequence, viande, unitaire, totale})
        installe(t, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});
    installe(jours, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal,
                     .sortie = [this] {
                         if (config_.datesDerivees) CalculeFin();
                     }});
    // The hidden milk boxes get no input conventions; they are also passed over in the Enter
    // order.
    if (config_.laitVisible)
        for (QLineEdit* t : {lait, traites})
            installe(t, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});
    // The line's fields first, in the order Enter follows (the hidden milk boxes are passed over),
    // then the buttons and the choices made by the mouse.
    Controles::ordreTab({choix[0], choix[1], qte, choix[2], choix[3], frequence, jours, lait, viande, traites, choix[4], choix[5], facture,
                         achat.champ, unitaire, totale, peremption.champ, debut.champ, fin.champ, rappel.champ, observation,
                         enregistrer, list0, plus[5], plus[4], plus[3], plus[2], plus[1], pendant, tous, preventif, curatif, plus[0],
                         calendrier->findChild<QWidget*>(QStringLiteral("CommandCalend")),
                         calendrier->findChild<QWidget*>(QStringLiteral("MonthViewCommand")), calendrier->MonthView(),
                         achat.bouton, peremption.bouton, debut.bouton, fin.bouton, rappel.bouton, plus0});
    (void)text0;
    // The size is fixed once the layout is done, so the twip positions above stay valid.
    tailleClient(6615, 10395);
    setFixedSize(size());
}

// The defaults are set first, then the lists are filled, and a loaded line overrides both. A new
// line therefore starts as "pendant" and curative only (`PreventifCuratif` 1).
void SaisiePrescription::Form_Load() {
    MetPremierPlan(this);
    if (config_.suffixe) setCaption(Caption() + Module1.SuffixeTitre);
    FrameCalendrier()->afficheDateDuJour();
    Option1(0)->setChecked(true);
    Check1(1)->setChecked(true);
    RechargeListesPrescription(true);
    // A consultation shows the line its opener chose; loaded again after a refused save, its own.
    const int ligne = rechargement() ? chargee_ : int(Module1.NumFicheOrdonnance);
    chargee_ = 0;
    // Outside a consultation, or when no line was chosen, the window starts with no line loaded,
    // so a consultation save writes nothing.
    charges_.oublie();
    if (config_.consultation && ligne != 0) ChargeLigne(ligne);
}

void SaisiePrescription::Form_Activate() {
    RechargeListesPrescription(false);
}

// The same line is not read again, so changes already typed into the fields stay.
void SaisiePrescription::ouvreLigne(int n) {
    if (estChargee() && n != chargee_) ChargeLigne(n);
    afficher();
}

// `chargee_` is set before the read. A failed read (n below 1, or no record) still records n, and
// it leaves the fields as they were.
void SaisiePrescription::ChargeLigne(int n) {
    FicheOrdonnance f{};
    chargee_ = n;
    charges_.oublie();
    // `charges_` keeps the record as it was read, for `corrigeLigne` to compare against at save
    // time.
    if (n < 1 || !charges_.lit(Ordonnances::Stockees.fichier, n, f)) return;
    // The line is corrected for the animal of the act that shows it.
    if (SaisieIntervention* s = intervention()) s->retientAnimaux(charges_);
    // Stored texts go into the boxes trimmed, whether or not a box accepts typing.
    afficheProduit(*this, f, [this](int i, const QString& texte) { ListesChoix::fixeTexte(Combo1(i), texte.trimmed()); });
    MaskEdBoxDate(1)->setText(f.Peremption.texte());
    MaskEdBoxDate(2)->setText(f.DebutTraitement.texte());
    MaskEdBoxDate(3)->setText(f.FinTraitement.texte());
    MaskEdBoxDate(4)->setText(f.DateRappel.texte());
}

// Fills one choice box from its entry in `ChoixLigne`.
void SaisiePrescription::remplitChoix(int i) {
    const Choix& c = ChoixLigne[i];
    QComboBox* combo = Combo1(i);
    if (!c.fichier) {
        ListesChoix::remplitTiers(combo, Tiers::Sanitaires);
        return;
    }
    // The end rule of the list picks the reader: a label below "0" or the first record never
    // written.
    ListesChoix::remplitElements(combo, c.finParCaractere ? Listes::lit(*c.fichier) : Listes::litJusquAuNul(*c.fichier), true);
}

void SaisiePrescription::remplitMedicaments(bool garde) {
    QListWidget* l = List0();
    // Signals are blocked, so that clearing the list and restoring its current row do not fire
    // ChargeMedicamentPrescription and overwrite the fields.
    const QSignalBlocker bloque(l);
    const QList<QListWidgetItem*> choisis = l->selectedItems();
    // The medicine chosen before, by its catalogue number. It is 0 on the first fill or when
    // nothing was selected, and 0 or a negative number is never restored.
    const int avant = garde && !choisis.isEmpty() ? choisis.first()->data(ListesChoix::RoleNumero).toInt() : 0;
    const std::vector<Medicaments::Nom> noms = Medicaments::liste();
    std::vector<int> indices(noms.size());
    for (size_t i = 0; i < noms.size(); ++i) indices[i] = int(i);
    // Positions into `noms`, ordered by medicine name. Each item carries its catalogue number
    // under `RoleNumero`.
    indices = Tris::ordonne(indices, GenreCle::Texte, [&](int i) { return noms[size_t(i)].nom; }, true);
    l->clear();
    for (int i : indices) {
        auto* it = new QListWidgetItem(noms[size_t(i)].nom);
        it->setData(ListesChoix::RoleNumero, noms[size_t(i)].numero);
        l->addItem(it);
        if (avant > 0 && noms[size_t(i)].numero == avant) l->setCurrentItem(it);
    }
}

// The first fill selects the first entry of every non-empty box except the supplier box. Later
// fills keep each box's choice through `rechargeEnGardant`, and keep List0's selection.
void SaisiePrescription::RechargeListesPrescription(bool premiere) {
    for (int i = 0; i < NombreChoix; ++i) {
        if (premiere) {
            remplitChoix(i);
            if (i < NombreChoix - 1 && Combo1(i)->count() > 0) Combo1(i)->setCurrentIndex(0);
        } else {
            ListesChoix::rechargeEnGardant(Combo1(i), [this, i] { remplitChoix(i); });
        }
    }
    remplitMedicaments(!premiere);
}

void SaisiePrescription::ChargeMedicamentPrescription() {
    const QList<QListWidgetItem*> choisis = List0()->selectedItems();
    // With no selection (for example after clear), nothing changes. An unreadable medicine also
    // leaves the fields as they were.
    if (choisis.isEmpty()) return;
    QListWidgetItem* it = choisis.first();
    FicheMedicament m;
    if (!Medicaments::lit(it->data(ListesChoix::RoleNumero).toInt(), m)) return;
    // An editable box takes the stored text; a pick-only one its equal entry, or none.
    afficheProduit(*this, m, [this](int i, const QString& texte) {
        if (saisissable(i)) ListesChoix::fixeTexte(Combo1(i), texte.trimmed());
        else ListesChoix::choisitEgal(Combo1(i), texte, ChoixLigne[i].largeur);
    });
    // The catalogue expiry goes in trimmed. The start and end dates change only when dates are
    // derived.
    MaskEdBoxDate(1)->setText(m.Peremption.trimmed());
    if (!config_.datesDerivees) return;
    // Without a loaded intervention window, the start date keeps its current text.
    if (SaisieIntervention* s = intervention()) MaskEdBoxDate(2)->setText(s->MaskEdBoxDate(0)->text());
    const QDate debut = EnregistrementSanitaire::date(MaskEdBoxDate(2)->text());
    const int jours = joursEntiers(TextNb(2)->text());
    // Here the end is set only for more than one day. CalculeFin sets it for one day too. Example:
    // a start date and NbJours "5" give an end 5 days later.
    if (debut.isValid() && jours > 1) MaskEdBoxDate(3)->setText(Conversions::TexteDate(debut.addDays(jours)));
}

// Sets the end to the start plus whole days. An invalid start or 0 days leaves the end untouched.
// Example: "3.5" days sets the end 3 days after the start.
void SaisiePrescription::CalculeFin() {
    const QDate debut = EnregistrementSanitaire::date(MaskEdBoxDate(2)->text());
    const int jours = joursEntiers(TextNb(2)->text());
    if (debut.isValid() && jours > 0) MaskEdBoxDate(3)->setText(Conversions::TexteDate(debut.addDays(jours)));
}

// Reads the line from the fields. The record number and the prescription number are left empty,
// and the four reserve fields are blank; the store gives the line its number.
FicheOrdonnance SaisiePrescription::ligne() {
    FicheOrdonnance f{};
    f.NumFiche = 0;
    f.NumOrdonnance = QString();
    f.NomProduit = Text(0)->text();
    f.MatiereActive = Text(1)->text();
    f.Administration = Combo1(0)->currentText();
    f.Conditionnement = Combo1(1)->currentText();
    f.Quantite = TextNb(0)->text();
    f.Unite = Combo1(2)->currentText();
    f.UnitePar = Combo1(3)->currentText();
    f.Frequence = TextNb(1)->text();
    f.ModeDuree = Option1(0)->isChecked() ? 0 : 1;
    f.NbJours = TextNb(2)->text();
    f.RemanenceLait = TextNb(3)->text();
    f.RemanenceViande = TextNb(4)->text();
    f.TraitesEliminees = TextNb(5)->text();
    const bool preventif = Check1(0)->isChecked(), curatif = Check1(1)->isChecked();
    // Both boxes checked give 2 and preventive only gives 0. Curative only, and neither box
    // checked, both give 1.
    f.PreventifCuratif = preventif && curatif ? 2 : preventif ? 0 : 1;
    f.Indication = Combo1(4)->currentText();
    f.ObservationProduit = Controles::texteEnregistre(RichTextBox1());
    f.Fournisseur = Combo1(5)->currentText();
    f.Facture = Text(2)->text();
    f.DateAchat = MaskEdBoxDate(0)->text();
    f.CoutUnitaire = TextNb(6)->text();
    f.QuantiteTotale = TextNb(7)->text();
    f.Peremption = MaskEdBoxDate(1)->text();
    f.DebutTraitement = MaskEdBoxDate(2)->text();
    f.FinTraitement = MaskEdBoxDate(3)->text();
    f.DateRappel = MaskEdBoxDate(4)->text();
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    f.ReserveDate1 = QString();
    f.ReserveDate2 = QString();
    return f;
}

// The dosage text that the intervention grid shows in the line's row, built from the same fields
// that ligne stores.
QString SaisiePrescription::posologie() {
    return Ordonnances::TextePosologie(TextNb(0)->text(), Combo1(2)->currentText(), Combo1(3)->currentText(), TextNb(1)->text(),
                                       Option1(0)->isChecked() ? 0 : 1, TextNb(2)->text());
}

void SaisiePrescription::enregistreConsultation() {
    // The line this window loaded, whatever line was chosen elsewhere since; nothing is written
    // without one.
    const int n = chargee_;
    FicheOrdonnance f = ligne();
    // Without a loaded line, no correction is attempted: an empty result goes to
    // SignaleErreurAjout.
    const ResultatAjout r = n > 0 ? EnregistrementSanitaire::corrigeLigne(n, f, charges_) : ResultatAjout{};
    // A line deleted since it was shown has nothing left to correct: the window says so and closes.
    if (n > 0 && r.ok() && r.premier == 0) {
        Messages::boite(LigneSupprimee, Messages::BoutonOK | Messages::IconeExclamation, Echecs::Titre);
        fermeApresEnregistrement();
        return;
    }
    if (!SignaleErreurAjout(r)) {
        // Its act's animal deleted: nothing is left to correct.
        if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
        return;
    }
    // The caller's row that shows this line takes it.
    SaisieIntervention* s = intervention();
    Grille* g = s ? s->Grid1() : nullptr;
    // Runs only when the correction wrote something. Every row whose first column holds n is
    // rewritten, so duplicate rows all take the new text.
    for (int l = 1; r.premier > 0 && g && l < g->Rows(); ++l)
        if (Conversions::Val(g->TextMatrix(l, 0)) == n) {
            // Set because ligne leaves the number at 0, and the row must show the stored line's
            // number.
            f.NumFiche = int16_t(n);
            s->ecritLigne(l, n, f, posologie());
        }
    fermeApresEnregistrement();
}

void SaisiePrescription::Command1_Click() {
    // The checks run in order: texts too long, an end before the start (only when both dates are
    // valid), then negative numbers. The first failure stops the save.
    if (Controles::refuseTropLong(this)) return;
    const QDate debut = EnregistrementSanitaire::date(MaskEdBoxDate(2)->text());
    const QDate fin = EnregistrementSanitaire::date(MaskEdBoxDate(3)->text());
    if (debut.isValid() && fin.isValid() && fin < debut) {
        Messages::boite(FinAvantDebut, Messages::BoutonOK | Messages::IconeCritique);
        MaskEdBoxDate(3)->setFocus();
        return;
    }
    // The unit cost (TextNb 6) is not among the numbers checked for a negative sign.
    if (NombreNegatif::refuse({TextNb(0), TextNb(1), TextNb(2), TextNb(3), TextNb(4), TextNb(5), TextNb(7)})) return;
    if (config_.consultation) {
        enregistreConsultation();
        return;
    }
    const FicheOrdonnance f = ligne();
    // Filled by `ajouteProvisoire` with the record number of the new pending line.
    int numero = 0;
    // The line belongs to the act of the intervention window's animals.
    SaisieIntervention* s = intervention();
    Charges animaux;
    if (s) s->retientAnimaux(animaux);
    // The line is stored even without a loaded intervention window, but it is then listed in no
    // grid.
    const ResultatAjout r = Ordonnances::ajouteProvisoire(f, numero, animaux);
    // An animal of the act deleted since it was shown: the intervention window reports it, naming
    // the animal when there are several, and this window closes.
    if (s && r.etat == ResultatAjout::Supprime) {
        s->SignaleAnimalParti(r);
        fermeApresEnregistrement();
        return;
    }
    if (!SignaleErreurAjout(r)) return;
    // `ligneNouvelle` reuses row 1 while it is the only row and is empty, and otherwise appends a
    // row.
    if (s) s->ecritLigne(s->ligneNouvelle(), numero, f, posologie());
    fermeApresEnregistrement();
}
