/*
 * Builds the reproduction event window shared by the entry and the consultation, and implements
 * the entry. `construire` lays out ten type options, three date fields that share one calendar,
 * read-only label and boar boxes, the intervener list, the observation, the parity box and two
 * save buttons. `Option1_Click` and `MaskEdBoxDate_Change` then show, hide and fill the check and
 * term dates through `CalculeDatesRepro`, and can open the boar picker. `Repro_Saisie::Form_Load`
 * takes the female from the register's selected `Grid2` row, with `enChargement_` raised
 * meanwhile. `Command1_Click` reads the window through `evenement()`, hands a farrowing to the
 * birth sheet, and saves every other type through `EnregistrementRepro::enregistre` against
 * `charges_`.
 */
#include "reproduction/Repro_Saisie.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "reproduction/Repro.h"
#include "reproduction/Repro_ListeTaureaux.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Couleurs.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"
#include "ui/SaisieEvenement.h"

namespace {
using Controles::indexe;
using Controles::police;

const QColor Rouge(192, 0, 0);

void messageArret(const QString& texte) { Messages::boite(texte, Messages::BoutonOK | Messages::IconeCritique); }

// The register, when it is loaded.
Repro* registre() {
    // Null when the register window is not found or is not loaded; callers then fall back to an
    // empty female and an empty parity.
    Fenetre* f = Fenetres::trouve(Repro::nom());
    return f && f->estChargee() ? static_cast<Repro*>(f) : nullptr;
}

// Parses, rounds, then saturates to the int range, so a long run of digits clamps instead of
// overflowing; "3" gives 3.
int nombre(const QString& t) { return Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(t))); }
}  // namespace

// `consultation_` selects the layout variants in `construire` (widths, positions, window size) and
// the branches taken in `Option1_Click`.
FenetreSaisieRepro::FenetreSaisieRepro(const QString& nom, bool consultation) : Fenetre(nom), consultation_(consultation) {}

QGroupBox* FenetreSaisieRepro::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }
// `indexe` forms the control name from a base name and an index; it must match the names
// `construire` registers, or the lookup finds no control.
QRadioButton* FenetreSaisieRepro::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
ChampDateMasque* FenetreSaisieRepro::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QPushButton* FenetreSaisieRepro::CommandDate(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandDate"), i)); }
QLabel* FenetreSaisieRepro::Label(int i) { return controle<QLabel>(indexe(QStringLiteral("Label"), i)); }
QLineEdit* FenetreSaisieRepro::Text0(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text0"), i)); }
// The single list, button and text box are still registered under index 0, so their names follow
// the indexed pattern.
QComboBox* FenetreSaisieRepro::Combo1() { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), 0)); }
QPushButton* FenetreSaisieRepro::CommandPlus() { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), 0)); }
QTextEdit* FenetreSaisieRepro::RichTextBox() { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), 0)); }
QLabel* FenetreSaisieRepro::LabelRg() { return controle<QLabel>(QStringLiteral("LabelRg")); }
QLineEdit* FenetreSaisieRepro::TextRg() { return controle<QLineEdit>(QStringLiteral("TextRg")); }
QPushButton* FenetreSaisieRepro::Command1(int i) { return controle<QPushButton>(indexe(QStringLiteral("Command1"), i)); }
CadreCalendrier* FenetreSaisieRepro::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void FenetreSaisieRepro::construire() {
    setCaption(legende());
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, QColor(213, 180, 159));
    const Controles::Apparence etiquettes{police(8.25, true), Rouge, Qt::white};

    QGroupBox* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {120, 120, 10065, 3735},
                                        {police(9.75, true), QColor(255, 224, 192), QColor(0, 0, 64)});
    for (int i = 1; i <= 10; ++i) {
        // Three options per row, with column 0 wider; e.g. i = 5 gives row 1, column 1, so left
        // 1920 and top 360 + 600 = 960.
        const int ligne = (i - 1) / 3, colonne = (i - 1) % 3;
        static const int gauches[] = {120, 1920, 3480};
        auto* o = Controles::option<QRadioButton>(cadre, indexe(QStringLiteral("Option1"), i), Repros::Libelle(i),
                                                  {gauches[colonne], 360 + 600 * ligne, colonne == 0 ? 1695 : 1455, 375},
                                                  etiquettes);
        // `i` is captured by value, so each option reports its own index.
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    // One calendar serves all three date fields; it is passed to each `champDate` below.
    auto* calendrier = new CadreCalendrier(cadre);
    calendrier->place(5400, 720);
    calendrier->cibleLocale();
    QFont italique = calendrier->font();
    italique.setItalic(true);
    calendrier->setFont(italique);

    Controles::etiquette(cadre, QStringLiteral("Repro_SaisieLabel6(0)"), QStringLiteral("   le"), {5040, 240, 495, 255}, etiquettes);
    const struct {
        int i;
        Controles::Rect champ, bouton;
        Controles::Rect etiquette;
        const char16_t* texte;
    } dates[] = {
        {0, {5520, 240, 1095, 285}, {6600, 240, 495, 375}, {}, nullptr},
        {1, {8040, 240, 1095, 285}, {9120, 240, 495, 375}, {7320, 240, 735, 255}, u" Voir le"},
        {2, {3240, 2160, 1095, 285}, {4320, 2160, 495, 375}, {1800, 2160, 1455, 255}, u" Terme le"},
    };
    // Date 0 (the event date) stays visible. Dates 1 and 2 get a label and start hidden, and
    // `Option1_Click` shows them according to the type.
    for (const auto& d : dates) {
        const Controles::ChampDate c = Controles::champDate(cadre, d.i, d.champ, d.bouton, calendrier);
        c.champ->setEntreePasseChamp(true);
        c.champ->setCouleursFocus(true);
        c.champ->setRetourArriereVide(true);
        // Every date field is connected, but `MaskEdBoxDate_Change` acts on index 0 only, so
        // writing the computed dates cannot trigger a recompute.
        connect(c.champ, &QLineEdit::textChanged, this, [this, i = d.i] { MaskEdBoxDate_Change(i); });
        if (d.texte) {
            QLabel* l = Controles::etiquette(cadre, indexe(QStringLiteral("Label"), d.i), QString::fromUtf16(d.texte), d.etiquette, etiquettes);
            l->hide();
            c.champ->hide();
            c.bouton->hide();
        }
    }

    const Controles::Apparence gris{police(8.25), QColor(224, 224, 224), Qt::black};
    // Builds a disabled, frameless, greyed box that only code fills. `evenement` reads index 0 as
    // the event label and indexes 1 to 3 as the male, its complement and its breed.
    auto boite = [&](QWidget* parent, int i, const Controles::Rect& r, bool gras) {
        QLineEdit* t = Controles::place(new QLineEdit(parent), indexe(QStringLiteral("Text0"), i), r);
        t->setEnabled(false);
        t->setFrame(false);
        Controles::applique(t, {police(8.25, gras), gris.fond, gris.texte});
        Controles::grise(t);
        return t;
    };
    boite(cadre, 0, {5040, 720, 2175, 285}, true);
    boite(cadre, 1, {7320, 720, consultation_ ? 1845 : 1725, 285}, false)->hide();
    boite(cadre, 3, {5040, 1080, 3000, 285}, false)->hide();
    // Box 2 is parented to the surface rather than the frame, at a position that depends on
    // `consultation_`.
    boite(s, 2, {720, consultation_ ? 360 : 480, 1300, 285}, false)->hide();

    Controles::etiquette(cadre, QStringLiteral("Label2"), QStringLiteral(" Intervenant"), {5040, 1560, 1095, 255}, etiquettes);
    // The list's text length is bounded by the width of `FicheRepro::Intervenant`.
    Controles::liste(cadre, indexe(QStringLiteral("Combo1"), 0), {6120, 1560, 3015, 315}, true, Controles::largeur(&FicheRepro::Intervenant));
    QPushButton* plus = Controles::plus(cadre, indexe(QStringLiteral("CommandPlus"), 0), {9240, 1560, 255, 285});
    connect(plus, &QPushButton::clicked, this, [] { OuvreListeVeterinaires(); });
    Controles::etiquette(cadre, QStringLiteral("Repro_SaisieLabel7"), QStringLiteral(" Obs."), {5040, 2040, 735, 255}, etiquettes);
    Controles::boiteTexte(cadre, indexe(QStringLiteral("RichTextBox"), 0), {5760, 2040, 3615, 1095}, Controles::largeur(&FicheRepro::Observation));

    Controles::etiquette(cadre, QStringLiteral("LabelRg"), QStringLiteral(" Rang portée"), {1800, 2640, 1455, 255}, etiquettes)->hide();
    QLineEdit* rang = Controles::place(new QLineEdit(cadre), QStringLiteral("TextRg"), {3240, 2640, 375, 285});
    rang->setAlignment(Qt::AlignCenter);
    // At most two characters of parity; `evenement` turns the text into a number through `nombre`.
    rang->setMaxLength(2);
    FiltreRang(rang);
    rang->hide();

    const Controles::Rect boutons[] = {{480, 3120, 1215, 495}, {2400, 3120, 2895, 495}};
    const QString legendes[] = {QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer avec Intervention sanitaire")};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = Controles::bouton(cadre, indexe(QStringLiteral("Command1"), i), legendes[i], boutons[i]);
        // The forms' font, not the frame's large caption font, so that the longer caption fits.
        b->setFont(police(8.25));
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // The calendar was created before the controls that follow, so it is raised to draw above
    // them.
    calendrier->raise();
    // The client size differs between the two variants, and is then frozen with `setFixedSize`.
    tailleClient(consultation_ ? 10335 : 10275, consultation_ ? 3990 : 3945);
    setFixedSize(size());
    move(Twips::px(2550), Twips::px(4335));
}

void FenetreSaisieRepro::Form_Activate() {
    // An activation that arrives once the window has closed itself loads nothing again.
    if (!estChargee()) return;
    // The intervener list is reloaded on every activation, so veterinarians added through "+"
    // appear.
    RechargeVeterinaires(Combo1());
}

// Returns the first checked option from 1 to 10; 0 when none is checked, which both saves refuse.
int FenetreSaisieRepro::typeChoisi() {
    for (int i = 1; i <= 10; ++i)
        if (Option1(i)->isChecked()) return i;
    return 0;
}

// A snapshot of the controls as they stand; the parity goes through `nombre` and the observation
// through `Controles::texteEnregistre`.
EnregistrementRepro::Evenement FenetreSaisieRepro::evenement() {
    EnregistrementRepro::Evenement e;
    e.type = typeChoisi();
    e.libelle = Text0(0)->text();
    e.date = MaskEdBoxDate(0)->text();
    e.voir = MaskEdBoxDate(1)->text();
    e.terme = MaskEdBoxDate(2)->text();
    e.male = Text0(1)->text();
    e.complementMale = Text0(2)->text();
    e.raceMale = Text0(3)->text();
    e.intervenant = Combo1()->currentText();
    e.observation = Controles::texteEnregistre(RichTextBox());
    e.rang = nombre(TextRg()->text());
    return e;
}

void FenetreSaisieRepro::ouvrePicker() {
    Repro_ListeTaureaux& picker = Fenetres::get<Repro_ListeTaureaux>();
    // Visibility is read before `afficher`, to tell a first showing from a picker that is already
    // open.
    const bool deja = picker.isVisible();
    picker.afficher();
    // Already shown: brought to the front and filled again.
    if (deja) picker.Remplit();
}

// Called both on a click and from code (the consultation's load with the stored type). It resets
// the derived fields, shows the check date for types up to `Retour` and the term for breeding or
// pregnancy types, then fills them from the current event date.
void FenetreSaisieRepro::Option1_Click(int i) {
    // A call from code checks the option itself, so `typeChoisi` agrees afterwards.
    if (!Option1(i)->isChecked()) Option1(i)->setChecked(true);
    Text0(0)->clear();
    // The entry empties the boar boxes on every type change; the consultation leaves them for its
    // load to fill.
    if (!consultation_)
        for (int k = 1; k <= 3; ++k) Text0(k)->clear();
    LabelRg()->hide();
    TextRg()->hide();
    // Both dates are emptied first, so a type that has no check date or no term leaves none
    // behind.
    MaskEdBoxDate(1)->setText(ChampDateMasque::Vide);
    MaskEdBoxDate(2)->setText(ChampDateMasque::Vide);
    Text0(0)->setText(Repros::Libelle(i));
    const bool voir = i <= Repros::Retour;
    const bool terme = (i >= Repros::Insemination && i <= Repros::Transplantation) || i == Repros::Gestation;
    for (QWidget* w : {static_cast<QWidget*>(Label(1)), static_cast<QWidget*>(MaskEdBoxDate(1)), static_cast<QWidget*>(CommandDate(1))})
        w->setVisible(voir);
    for (QWidget* w : {static_cast<QWidget*>(Label(2)), static_cast<QWidget*>(MaskEdBoxDate(2)), static_cast<QWidget*>(CommandDate(2))})
        w->setVisible(terme);
    const DatesRepro d = CalculeDatesRepro(i, MaskEdBoxDate(0)->text());
    if (voir) MaskEdBoxDate(1)->setText(d.voir);
    if (i >= Repros::Insemination && i <= Repros::Transplantation) {
        MaskEdBoxDate(2)->setText(d.terme);
        // In the entry the picker stays closed while `Form_Load` runs. The consultation never
        // raises `enChargement_`, so loading a breeding event opens the picker.
        if (!enChargement_ || consultation_) ouvrePicker();
    }
    // The parity shows for a farrowing, and for an abortion only in the entry; the entry proposes
    // the register's parity + 1, e.g. 3 gives 4.
    if (i == Repros::MiseBas || (i == Repros::Avortement && !consultation_)) {
        LabelRg()->show();
        if (!consultation_) TextRg()->setText(QString::number(rangRegistre_ + 1));
        TextRg()->show();
        if (!consultation_) TextRg()->setFocus();
    }
}

void FenetreSaisieRepro::MaskEdBoxDate_Change(int j) {
    // Only the event date drives the computation, and not during the entry's load, which writes
    // that date itself.
    if (j != 0 || enChargement_) return;
    const int type = typeChoisi();
    // Types outside `Chaleurs`..`Retour` have no derived dates, so the current ones are kept.
    if (type < Repros::Chaleurs || type > Repros::Retour) return;
    const DatesRepro d = CalculeDatesRepro(type, MaskEdBoxDate(0)->text());
    MaskEdBoxDate(1)->setText(d.voir);
    if (type >= Repros::Insemination && type <= Repros::Transplantation) {
        MaskEdBoxDate(2)->setText(d.terme);
        // The picker opens only when the computation found a valid date, so a date typed halfway
        // does not open it.
        if (d.valide) ouvrePicker();
    }
}

// ---------------------------------------------------------------------------------------------
// The entry.

Repro_Saisie::Repro_Saisie() : FenetreSaisieRepro(nom(), false) {}

// Reads columns 0 and 2 to 6 of the register's selected row. It returns a default `Femelle` when
// the register is not loaded or the selection is the header row or out of range.
EnregistrementRepro::Femelle Repro_Saisie::femelle() {
    EnregistrementRepro::Femelle f;
    Repro* r = registre();
    if (!r) return f;
    Grille* g = r->Grid2();
    const int l = g->RowSel();
    if (l < 1 || l >= g->Rows()) return f;
    f.numero = nombre(g->TextMatrix(l, 0));
    f.identification = g->TextMatrix(l, 2);
    f.bande = nombre(g->TextMatrix(l, 3));
    f.nom = g->TextMatrix(l, 4);
    f.lot = g->TextMatrix(l, 5);
    f.categorie = g->TextMatrix(l, 6);
    return f;
}

void Repro_Saisie::Form_Load() {
    MetPremierPlan(this);
    // Raised before the event date is set below, so that setting it neither recomputes the dates
    // nor opens the picker.
    enChargement_ = true;
    FrameCalendrier()->afficheDateDuJour();
    MaskEdBoxDate(0)->setText(Module1.DateJour.texte());
    RemplitVeterinaires(Combo1());
    // Loaded again after a refused save, the entry keeps its female, named as her identity record
    // now names her, and the parity it showed.
    if (rechargement()) {
        // When `Animaux::vivant` finds no live animal, `femelle_` stays as it was kept before.
        if (const auto id = Animaux::vivant(femelle_.numero)) femelle_ = EnregistrementRepro::Femelle::depuis(femelle_.numero, *id);
    } else {
        rangTexte_.clear();
        if (Repro* r = registre()) {
            Grille* g = r->Grid2();
            const int l = g->RowSel();
            g->setRow(l);
            g->setCol(8);
            // Column 8 holds the parity text; it is shown in `TextRg` below, and its number
            // becomes `rangRegistre_`.
            rangTexte_ = g->TextMatrix(l, 8).trimmed();
        }
        rangRegistre_ = nombre(rangTexte_);
        femelle_ = femelle();
    }
    TextRg()->setText(rangTexte_);
    // Captures what names the female now, so the save can tell whether she was deleted or renamed
    // in the meantime.
    charges_ = EnregistrementRepro::femelleChargee(femelle_.numero);
    enChargement_ = false;
}

void Repro_Saisie::Form_Activate() {
    if (!estChargee()) return;
    FenetreSaisieRepro::Form_Activate();
    const Fenetre* feuille = Fenetres::trouve(FeuilleNaissance);
    // While the birth sheet is loaded the entry stays disabled; it is re-enabled only once the
    // sheet is closed.
    if (!feuille || !feuille->estChargee()) active(true);
}

// Closing the entry also closes the boar picker it may have opened.
void Repro_Saisie::Form_Unload(bool&) { FermetureFenetresLiees({QStringLiteral("Repro_ListeTaureaux")}); }

void Repro_Saisie::active(bool oui) {
    for (int i = 1; i <= 10; ++i) Option1(i)->setEnabled(oui);
    for (int i = 0; i <= 2; ++i) {
        MaskEdBoxDate(i)->setEnabled(oui);
        CommandDate(i)->setEnabled(oui);
    }
    Command1(0)->setEnabled(oui);
    Command1(1)->setEnabled(oui);
}

void Repro_Saisie::ouvreFeuilleNaissance() {
    // When no window of that name is registered, this returns with the controls left enabled.
    if (!Fenetres::parNom(FeuilleNaissance)) return;
    active(false);
    OuvreFenetre(FeuilleNaissance);
}

void Repro_Saisie::Command1_Click(int index) {
    using Resultat = EnregistrementRepro::Resultat;
    // Reset first, so every early return leaves it at 0; it becomes -1 only for button 1 once a
    // type is chosen.
    Module1.SuiteIntervention = 0;
    if (Controles::refuseTropLong(this)) return;
    const int type = typeChoisi();
    if (type == 0) {
        messageArret(QStringLiteral("Veuillez choisir un Evénement"));
        return;
    }
    if (index == 1) Module1.SuiteIntervention = -1;
    const EnregistrementRepro::Evenement ev = evenement();
    if (type == Repros::MiseBas) {
        // The birth sheet records the farrowing whole, or nothing when it is closed unsaved.
        if (EnregistrementRepro::controleMiseBas(ev) == Resultat::DateAbsente) {
            messageArret(QStringLiteral("Veuillez renseigner la date"));
            return;
        }
        ouvreFeuilleNaissance();
        return;
    }
    // `charges_` lets the save refuse when the female changed or was deleted since the load.
    const Resultat r = EnregistrementRepro::enregistre(femelle_, ev, charges_);
    switch (r.etat) {
        case Resultat::DateAbsente: messageArret(QStringLiteral("Veuillez renseigner la date")); return;
        case Resultat::SansLactation:
            messageArret(QStringLiteral("Cet animal n'est pas enregistré en lactation - Sevrage impossible"));
            return;
        case Resultat::Echec:
            SignaleErreurAjout(r.ecriture);
            // Nothing can be recorded any more for a female deleted since.
            if (r.ecriture.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
            return;
        case Resultat::Ok: break;
    }
    // The health act entered next links itself to this event.
    Module1.NumFicheRepro = static_cast<int16_t>(r.numero);
    // Button 1 opens the health window only when one is registered under that name; otherwise the
    // entry closes as after a plain save.
    if (index == 1 && Fenetres::parNom(QStringLiteral("Repro_Interventions"))) {
        enregistrementFait();
        OuvreFenetre(QStringLiteral("Repro_Interventions"));
        return;
    }
    fermeApresEnregistrement();
}

DECLARE_FENETRE(Repro_Saisie)
