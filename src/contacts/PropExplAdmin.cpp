/*
 * Runs the farm sheet window: 17 one-line fields, the observation, a Plan marker and the list of
 * contributors, which the member intervenants_ manages. Form_Load reads the sheet's items into the
 * fields and lets intervenants_ load the contributors. Command0_Click rebuilds the items in the
 * same order and writes both the sheet and the contributors in one Ecritures commit, then closes.
 * The contributors' OK button is handed to intervenants_ alone.
 */
#include "contacts/PropExplAdmin.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "platform/PremierPlan.h"
#include "store/Ecritures.h"
#include "store/FicheExploitation.h"
#include "store/FicheProposition.h"
#include "store/Module1.h"
#include "ui/Echecs.h"
#include "ui/Couleurs.h"
#include "ui/Twips.h"

namespace {
const QColor Fond(255, 192, 128);
const QColor Orange(255, 128, 0);
const QColor Blanc(255, 255, 255);
const QColor Rouge(255, 0, 0);
const QColor RougeCadre(192, 0, 0);

using Controles::indexe;
using Controles::police;
using ConventionsSaisie::Filtre;

// The 17 one-line fields: item index, label, label and field places, longest input, digits only.
struct Champ {
    int index;
    const char16_t* legende;
    Controles::Rect etiquette;
    Controles::Rect champ;
    int longueur;
    bool chiffres = false;
};
// The table is in screen order, so index 12 comes before 11. Each index from 0 to 16 appears
// exactly once, which fills every slot of the tab order.
const Champ Champs[17] = {
    {0, u" Intitulé", {120, 360, 1095, 255}, {1215, 360, 3000, 285}, 40},
    {1, u" N° exploitation", {4320, 360, 1455, 255}, {5775, 360, 1095, 285}, 10},
    {2, u" Responsable", {6975, 360, 1215, 255}, {8190, 360, 3000, 285}, 40},
    {3, u" Adresse", {120, 720, 1095, 255}, {1215, 720, 3000, 285}, 40},
    {4, u" Code postal", {4320, 720, 1455, 255}, {5775, 720, 615, 285}, 5, true},
    {5, u" Ville", {6975, 720, 1215, 255}, {8190, 720, 3000, 285}, 40},
    {6, u" Tél 1", {120, 1080, 735, 255}, {855, 1080, 1455, 285}, 15, true},
    {7, u" Tél 2", {2400, 1080, 735, 255}, {3135, 1080, 1455, 285}, 15, true},
    {8, u" Mobile", {4680, 1080, 855, 255}, {5535, 1080, 1455, 285}, 15, true},
    {9, u" Fax", {7080, 1080, 615, 255}, {7695, 1080, 1455, 285}, 15, true},
    {10, u" Courriel", {120, 1440, 1095, 255}, {1215, 1440, 3000, 285}, 30},
    {12, u" n° TVA", {4320, 1440, 855, 255}, {5175, 1440, 1455, 285}, 15, true},
    {11, u" EDE", {6720, 1440, 615, 255}, {7335, 1440, 1455, 285}, 15},
    {13, u" Note 1", {120, 1800, 1095, 255}, {1215, 1800, 4000, 285}, 40},
    {14, u" Note 2", {5340, 1800, 855, 255}, {6195, 1800, 4000, 285}, 40},
    {15, u" Note 3", {120, 2160, 1095, 255}, {1215, 2160, 4000, 285}, 40},
    {16, u" Note 4", {5340, 2160, 855, 255}, {6195, 2160, 4000, 285}, 40},
};

// The contributors: a label-only list in the order typed, read and written whole; the code is
// written as zero bytes.
const Liste::ModeleListe ModeleIntervenants{
    .nom = QStringLiteral("PropExplAdmin"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Fiche d'exploitation"),
    .fichier = Exploitation::Intervenants,
    .saveur = Liste::Saveur::LibelleSeul,
    .protegeOfficiels = false,
    .suppression = Liste::Suppression::Confirmation,
    .codeEcrit = Liste::CodeEcrit::Zeros,
};
}  // namespace

// The contributor list is built with this window and its model; construire later attaches the
// widgets.
PropExplAdmin::PropExplAdmin() : Fenetre(nom()), intervenants_(this, ModeleIntervenants) {}

QLineEdit* PropExplAdmin::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QTextEdit* PropExplAdmin::RichText() { return controle<QTextEdit>(QStringLiteral("RichText")); }
QListWidget* PropExplAdmin::List1() { return controle<QListWidget>(QStringLiteral("List1")); }
QLineEdit* PropExplAdmin::Text1() { return controle<QLineEdit>(QStringLiteral("Text1")); }
QPushButton* PropExplAdmin::Command0() { return controle<QPushButton>(QStringLiteral("Command0")); }
QPushButton* PropExplAdmin::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }

void PropExplAdmin::construire() {
    setCaption(ModeleIntervenants.titre);
    bordureFixe();
    // The client area and frame size: 13725 by 5025 twips.
    constexpr int Largeur = 13815 - 90, Hauteur = 5430 - 405;
    QWidget* s = surface();
    Controles::fond(s, Fond);
    const Controles::Apparence etiquettes{police(8.25, true), Orange, Blanc};
    const Controles::Apparence cadres{police(9.75, true, true), Fond, RougeCadre};
    auto* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QStringLiteral("Exploitation"), {0, 0, Largeur, Hauteur}, cadres);

    // One slot per field index, so the tab order follows the item index, not the table order.
    std::vector<QWidget*> ordre(17, nullptr);
    for (const Champ& c : Champs) {
        Controles::etiquette(cadre, indexe(QStringLiteral("PropTiersLabel1"), c.index), QString::fromUtf16(c.legende), c.etiquette,
                             etiquettes);
        auto* t = Controles::place(new QLineEdit(cadre), indexe(QStringLiteral("Text"), c.index), c.champ);
        t->setFont(police(8.25));
        t->setMaxLength(c.longueur);
        // Only the postal code is right-aligned.
        if (c.index == 4) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ConventionsSaisie::installe(t, {.couleurs = ConventionsSaisie::Couleurs::ChampActif,
                                        .toucheBas = ConventionsSaisie::ToucheBas::EntreePasseChamp,
                                        .filtre = c.chiffres ? Filtre::Telephone : Filtre::Aucun});
        ordre[size_t(c.index)] = t;
    }
    Controles::etiquette(cadre, indexe(QStringLiteral("PropTiersLabel1"), 17), QStringLiteral(" Obs"), {120, 2520, 1095, 255}, etiquettes);
    QTextEdit* obs = Controles::boiteTexte(cadre, QStringLiteral("RichText"), {1215, 2520, 9975, 1695});
    obs->setFont(police(8.25));
    auto* plan = Controles::bouton(cadre, QStringLiteral("Command2"), QStringLiteral("Plan"), {1215, 4440, 735, 375});
    // The marker starts white on white; Form_Load paints it red when the plan item is not blank.
    QLabel* marque = Controles::etiquette(cadre, QStringLiteral("LabelPlan"), QString(), {2010, 4500, 150, 255}, {police(8.25), Blanc, Blanc});
    marque->setFrameShape(QFrame::Box);
    auto* command0 = Controles::bouton(cadre, QStringLiteral("Command0"), QStringLiteral("Enregistrer"), {9960, 4440, 1215, 375});

    auto* frame2 = Controles::cadre(cadre, QStringLiteral("Frame2"), QStringLiteral("Intervenants"), {11400, 1020, 2295, 3900}, cadres);
    auto* list1 = Controles::listeLibelles(frame2, QStringLiteral("List1"), {120, 240, 2055, 2415});
    Controles::etiquette(frame2, QStringLiteral("Label1"), QStringLiteral(" Nom"), {120, 2760, 2055, 255}, etiquettes);
    auto* text1 = Controles::place(new QLineEdit(frame2), QStringLiteral("Text1"), {120, 3015, 2055, 285});
    ConventionsSaisie::installe(text1, {.couleurs = ConventionsSaisie::Couleurs::TexteFocus,
                                        .toucheBas = ConventionsSaisie::ToucheBas::EntreePasseChamp});
    auto* command1 = Controles::bouton(frame2, QStringLiteral("Command1"), QStringLiteral("OK"), {1680, 3420, 495, 375});
    for (QWidget* w : std::initializer_list<QWidget*>{obs, plan, command0, list1, text1, command1}) w->setFont(police(8.25));

    // The tab order: the fields by index, the observation, the buttons, then the contributors.
    for (QWidget* w : std::initializer_list<QWidget*>{obs, plan, command0, list1, text1, command1}) ordre.push_back(w);
    Controles::ordreTab(ordre);

    connect(command0, &QPushButton::clicked, this, &PropExplAdmin::Command0_Click);
    connect(command1, &QPushButton::clicked, this, [this] { intervenants_.enregistre(); });
    // The third slot is left null for this list.
    intervenants_.attache({list1, text1, nullptr, command1});

    tailleClient(Largeur, Hauteur);
    setFixedSize(size());
    // A fixed place, in twips.
    move(Twips::px(45), Twips::px(1035));
}

void PropExplAdmin::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    // The loop and the two named items below index into this list, so lit must return at least
    // that many items.
    const QStringList items = Exploitation::lit();
    for (int i = 0; i < 17; ++i) Text(i)->setText(items[i]);
    Controles::fixeTexteEnregistre(RichText(), items[Exploitation::Observation]);
    PlanExploitation = items[Exploitation::PlanExploitation];
    // Red marks a plan item holding more than blanks; an empty or blank one leaves the marker
    // white.
    Colore(controle<QLabel>(QStringLiteral("LabelPlan")), PlanExploitation.trimmed().isEmpty() ? Blanc : Rouge, Blanc);
    intervenants_.charge();
}

void PropExplAdmin::Command0_Click() {
    PlanExploitation.clear();
    // Builds the line in the order Form_Load reads it: the 17 fields by index, then the
    // observation, then the plan item.
    QStringList items;
    for (int i = 0; i < 17; ++i) items << Text(i)->text();
    items << Controles::texteEnregistre(RichText()) << PlanExploitation;
    // The sheet and its contributors in one commit: both or neither.
    Ecritures e;
    e.remplace(Exploitation::Fichier, Exploitation::ligne(items));
    // The contributors are written whole, as intervenants_ holds them now.
    e.remplace(intervenants_.modele().fichier, Listes::octets(intervenants_.fiches()));
    // When the commit fails, SignaleAjout reports it and the window stays open with its input.
    if (!SignaleAjout(e.execute())) return;
    fermeApresEnregistrement();
}

DECLARE_FENETRE(PropExplAdmin)
